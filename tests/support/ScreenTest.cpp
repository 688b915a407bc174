#include "tests/support/ScreenTest.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "tests/support/ApplicationState.h"
#include "traveler/ui/kit/ToastCenter.h"

namespace {
void freshApplication() {
    resetApplicationStateForTesting();
    UIApplication::shared().resetForTesting();
    FIRAnalytics::resetForTesting();
    ToastCenter::default_().cancelAll();
}
}  // namespace

void ScreenTest::SetUp() {
    RequestTest::SetUp();
    freshApplication();
}

void ScreenTest::TearDown() {
    window.close();
    settle();
    statistics.reset();
    freshApplication();
    RequestTest::TearDown();
}

RecordingStatistics& ScreenTest::recordStatistics(RecordingStatistics::DescribeValue describeValue,
                                                  RecordingStatistics::DescribeRecord describeRecord) {
    statistics = RecordingStatistics::install(std::move(describeValue), std::move(describeRecord));
    return *statistics;
}
