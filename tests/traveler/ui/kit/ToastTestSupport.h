#pragma once

#include "tests/support/FeatureScreens.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIView.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/ToastView.h"
#include "traveler/ui/kit/ToastWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// A manual clock, an empty toast queue and window, the appearance and the
// application as at launch; KOZLog lines are captured (layout writes two per
// pass). Toasts left running by a test are cancelled and their fade-outs
// played to the end.
class ToastFixture : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        ToastCenter::default_().cancelAll();
        RunLoop::main().advance(10);
        const auto leftovers = ToastWindow::shared()->subviews();
        for (const auto& view : leftovers) view->removeFromSuperview();
        ToastView::appearance() = {};
        UIApplication::shared().resetForTesting();
        UIView::resetAnimationRecords();
        resetFeatureScreensForTesting();
    }

    static bool inToastWindow(const std::shared_ptr<Toast>& toast) {
        const auto subviews = ToastWindow::shared()->subviews();
        return std::find(subviews.begin(), subviews.end(), std::static_pointer_cast<UIView>(toast->view())) !=
               subviews.end();
    }

    static double now() { return Clock::current().now(); }

    ScopedManualClock clock;
    ScopedKOZLogCapture log;
};
