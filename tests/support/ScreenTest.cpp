#include "tests/support/ScreenTest.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "tests/support/ApplicationState.h"
#include "platform/foundation/runtime/Operation.h"
#include "traveler/ui/kit/Toast.h"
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

std::vector<std::string> ScreenTest::toastsShownOrWaiting() {
    std::vector<std::string> lines;
    for (const auto& operation : ToastCenter::default_().queue().operations())
        if (auto toast = std::dynamic_pointer_cast<Toast>(operation)) lines.push_back(toast->text().value_or(""));
    return lines;
}
