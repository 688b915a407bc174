#pragma once

#include <functional>
#include <memory>
#include <string>

class ManualClock;

// Installs a ManualClock for the life of the object and puts the system clock
// back afterwards. Move time with RunLoop::main().advance(seconds).
class ScopedManualClock {
public:
    explicit ScopedManualClock(double start = 1'700'000'000.0);
    ~ScopedManualClock();
    ManualClock& clock() { return *clock_; }

private:
    std::shared_ptr<ManualClock> clock_;
};

// A fresh temporary data folder set as KOZ_HOME for the life of the object
// (the shared key-value store is reopened on entry and exit);
// removed with its contents afterwards.
class ScopedTempHome {
public:
    ScopedTempHome();
    ~ScopedTempHome();
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// Sets the environment variable `name` to `value`, or removes it when
// `value` is null.
void setOrUnsetEnv(const char* name, const char* value);

// Runs the main run loop until `condition` holds; false after `timeoutSeconds`.
bool runMainUntil(const std::function<bool()>& condition, double timeoutSeconds = 10.0);
