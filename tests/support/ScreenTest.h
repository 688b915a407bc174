#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/FeatureScreens.h"
#include "tests/support/RecordingStatistics.h"
#include "tests/support/ScreenWindow.h"

#include <memory>

// The fixture of screen tests. Each test starts as a fresh process would: the
// application's state put back (resetApplicationStateForTesting()), the
// platform's application object and both analytics generations emptied, no
// toast on screen, and, through RequestTest, the API stand-in settled and
// emptied, nobody's token and a private data folder. `window` hosts the
// screen (ScreenWindow).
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
    void SetUp() override;
    void TearDown() override;

    // A recorder of first-generation analytics in place of the application's
    // senders for the rest of the test (RecordingStatistics), kept in
    // `statistics`.
    RecordingStatistics& recordStatistics(RecordingStatistics::DescribeValue describeValue = nullptr,
                                          RecordingStatistics::DescribeRecord describeRecord = nullptr);

    ScreenWindow window;
    std::shared_ptr<RecordingStatistics> statistics;
};
