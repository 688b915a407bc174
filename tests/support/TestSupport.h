#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ManualClock;

// Installs a ManualClock for the life of the object and puts the system clock
// back afterwards. Move time with RunLoop::main().advance(seconds).
// The clock every test program runs on where a test installs none: the
// system clock's pace from one pinned instant, 2026-12-17 13:50 in Seoul, so
// a date a screen shows or a test reads never follows the day or the hour the
// test runs, while real timers and time-outs still take real time. The test
// programs' main installs it; a test that installs a clock of its own puts
// this one back when it ends (ScopedManualClock does). It is one clock for
// the whole run: putting it back goes on from where it reads, never back to
// the pinned instant.
inline constexpr double kPinnedTestInstant = 1'797'483'000.0;
void installPinnedTestClock();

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
    std::optional<std::string> previous_;
};

// A death test's child ends by dying, before any cleanup of its own (its
// fixture's data folder, a test server's certificates): for the life of the
// object TMPDIR is a fresh folder, which the child inherits and makes its
// folders in, and which is removed with all they hold afterwards. Made in
// the death test's body, before its EXPECT_DEATH.
class ScopedChildTemporaryFolder {
public:
    ScopedChildTemporaryFolder();
    ~ScopedChildTemporaryFolder();
    ScopedChildTemporaryFolder(const ScopedChildTemporaryFolder&) = delete;
    ScopedChildTemporaryFolder& operator=(const ScopedChildTemporaryFolder&) = delete;

private:
    std::string path_;
    std::optional<std::string> previous_;
};

// Sets the environment variable `name` to `value`, or removes it when
// `value` is null.
void setOrUnsetEnv(const char* name, const char* value);

// Runs the main run loop until `condition` holds; false after `timeoutSeconds`.
bool runMainUntil(const std::function<bool()>& condition, double timeoutSeconds = 10.0);
