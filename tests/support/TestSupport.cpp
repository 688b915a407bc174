#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/UserDefaults.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

ScopedManualClock::ScopedManualClock(double start) : clock_(std::make_shared<ManualClock>(start)) {
    Clock::install(clock_);
}

namespace {

// One for the whole run, so putting it back never winds time back to the
// pinned instant: a timer or an animation a test left scheduled on it keeps
// its due time instead of lying the run's length ahead, where a later
// console's settle would wait on it.
const std::shared_ptr<Clock>& pinnedTestClock() {
    static const std::shared_ptr<Clock> clock = std::make_shared<ShiftedSystemClock>(kPinnedTestInstant);
    return clock;
}

}  // namespace

void installPinnedTestClock() { Clock::install(pinnedTestClock()); }

ScopedManualClock::~ScopedManualClock() { installPinnedTestClock(); }

namespace {

std::string makeTemporaryFolder(const char* pattern) {
    std::string path = (std::filesystem::temp_directory_path() / pattern).string();
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

ScopedTempHome::ScopedTempHome()
    : path_(makeTemporaryFolder("koz-home-XXXXXX")), previous_(environmentValue("KOZ_HOME")) {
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
    setOrUnsetEnv("KOZ_HOME", previous_ ? previous_->c_str() : nullptr);
    UserDefaults::reopenStandardForTesting();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedChildTemporaryFolder::ScopedChildTemporaryFolder()
    : path_(makeTemporaryFolder("koz-child-XXXXXX")), previous_(environmentValue("TMPDIR")) {
    setenv("TMPDIR", path_.c_str(), 1);
}

ScopedChildTemporaryFolder::~ScopedChildTemporaryFolder() {
    setOrUnsetEnv("TMPDIR", previous_ ? previous_->c_str() : nullptr);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool runMainUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    return RunLoop::main().runUntil(condition, timeoutSeconds);
}
