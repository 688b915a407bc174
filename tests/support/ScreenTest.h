#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/FeatureScreens.h"
#include "tests/support/RecordingStatistics.h"
#include "tests/support/ScreenWindow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The fixture of screen tests. Each test starts as a fresh process would: the
// application's state put back (resetApplicationStateForTesting()), the
// platform's application object and both analytics generations emptied, no
// toast on screen, and, through RequestTest, the API stand-in settled and
// emptied, nobody's token and a private data folder. `window` hosts the
// screen (ScreenWindow); a fixture of another kind that shows a screen holds
// a ScreenWindow too, never a UIWindow of its own.
//
// Time: a fixture whose tests move time themselves is made with
// ScreenTest(ManualTime{}) (`Fixture() : ScreenTest(ManualTime{}) {}`, or
// ManualTime{seconds since 1970} for a screen whose dates matter; the
// default reads 1'700'000'000, 2023-11-14 22:13 UTC). Its clock, a
// ManualClock, is installed from the fixture's construction (its members
// and the screens it makes run on it) until the fixture is destroyed, and
// moves only when the test moves it: RunLoop::main().advance(seconds) fires
// every timer falling due on the way, in order, so a three-second toast, a
// debounced search or a banner's turn is tested without waiting, and no date
// a screen shows follows the day the test runs; clock().set(seconds) moves
// it without firing timers, for a test that changes the day before anything
// is scheduled. A wait on the API stand-in's answers (waitFor,
// waitForRequests, runMainUntil) needs no time to pass. A fixture made
// with ManualTime holds no ScopedManualClock of its own. One made without
// runs on the test programs' pinned clock (installPinnedTestClock: real time
// from one instant), for screens whose tests wait on real timers; a
// test of it that needs the manual clock for a while holds a
// ScopedManualClock in its body.
//
// When the test ends the window closes first, so the screen goes off screen
// and, unless the test holds it, is released; then every request still under
// way is answered and the main queue drained, and only then is the state put
// back, every feature's screens struct emptied with it
// (resetFeatureScreensForTesting()), so no late answer and no slot a test
// filled reaches the next test. A fixture whose hooks capture a test's
// locals, which are gone by its TearDown, empties the structs there first;
// one that installs other hooks capturing its own members (routes,
// handlers) removes them in its TearDown before it calls this one. `settle()` (RequestTest) is the wait
// before a check that something did not happen.
class ScreenTest : public RequestTest {
protected:
    // On the manual clock, which reads `start` (seconds since 1970) first.
    struct ManualTime {
        double start = 1'700'000'000.0;
    };
    ScreenTest() = default;
    explicit ScreenTest(ManualTime time) : clock_(std::in_place, time.start) {}

    void SetUp() override;
    void TearDown() override;

    // A recorder of first-generation analytics in place of the application's
    // senders for the rest of the test (RecordingStatistics), kept in
    // `statistics`.
    RecordingStatistics& recordStatistics(RecordingStatistics::DescribeValue describeValue = nullptr,
                                          RecordingStatistics::DescribeRecord describeRecord = nullptr);

    // The text of every toast shown or waiting, in the order they show: what
    // a test counts to see an outcome told once.
    static std::vector<std::string> toastsShownOrWaiting();

    // The manual clock of a fixture made with ManualTime (throws
    // std::bad_optional_access for one made without).
    ManualClock& clock() { return clock_.value().clock(); }

private:
    // First, so the window and the fixture's members are made on it and gone
    // before it is.
    std::optional<ScopedManualClock> clock_;

protected:
    ScreenWindow window;
    std::shared_ptr<RecordingStatistics> statistics;
};
