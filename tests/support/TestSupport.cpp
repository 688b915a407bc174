#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/UserDefaults.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

ScopedManualClock::ScopedManualClock(double start) : clock_(std::make_shared<ManualClock>(start)) {
    Clock::install(clock_);
}

ScopedManualClock::~ScopedManualClock() { Clock::install(nullptr); }

ScopedTempHome::ScopedTempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "koz-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    if (const char* old = std::getenv("KOZ_HOME")) {
        previous_ = old;
        hadPrevious_ = true;
    }
    setenv("KOZ_HOME", path_.c_str(), 1);
    // The shared store follows the data folder of the test that uses it.
    UserDefaults::reopenStandardForTesting();
}

void setOrUnsetEnv(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ScopedTempHome::~ScopedTempHome() {
    if (hadPrevious_) {
        setenv("KOZ_HOME", previous_.c_str(), 1);
    } else {
        unsetenv("KOZ_HOME");
    }
    UserDefaults::reopenStandardForTesting();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool runMainUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    return RunLoop::main().runUntil(condition, timeoutSeconds);
}
