/*
 * Tests ext::scrollToTop, which looks through a screen's view tree for a scroll view and animates
 * it to its top. The scrolling tests build views already scrolled down to 500, call the helper,
 * let the manual clock finish the animation and compare the offset with the inset. The expected
 * result depends on the device model, so the fixture saves that shared setting and puts it back.
 */
#include "traveler/extensions/ui/UIViewControllerExtensions.h"

#include "platform/foundation/system/Device.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScrollToTop : public ::testing::Test {
protected:
    void SetUp() override { previousModel_ = UIDevice::current().modelName(); }
    void TearDown() override { UIDevice::current().setModelName(previousModel_); }

    // 2000 points of content in a 400-point view leave room for the starting offset of 500, so a
    // view that was not touched still reads 500 and is easy to tell from one that moved.
    static std::shared_ptr<UIScrollView> scrolled(CGFloat topInset, bool scrollsToTop = true) {
        auto s = std::make_shared<UIScrollView>(CGRect{0, 0, 320, 400});
        s->setContentSize({320, 2000});
        s->setContentInset(UIEdgeInsets{topInset, 0, 0, 0});
        s->setContentOffset({0, 500});
        s->scrollsToTop = scrollsToTop;
        return s;
    }
    static void finish() { RunLoop::main().advance(1.0); }

    ScopedManualClock clock_;
    std::string previousModel_;
    std::shared_ptr<UIViewController> screen_ = std::make_shared<UIViewController>();
};

TEST_F(ScrollToTop, ScrollsTheFirstScrollViewToMinusItsTopInset) {
    UIDevice::current().setModelName("iPhone 8");
    auto table = scrolled(64);
    screen_->view()->addSubview(table);
    ext::scrollToTop(*screen_);
    EXPECT_TRUE(table->isScrollAnimating());
    finish();
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, -64}));
}

TEST_F(ScrollToTop, SubtractsTheStatusBarOnTheIPhoneX) {
    UIDevice::current().setModelName("iPhone X");
    auto table = scrolled(64);
    screen_->view()->addSubview(table);
    ext::scrollToTop(*screen_);
    finish();
    // With the inset of 64 the offset goes past −64 by the status bar's height; on the iPhone 8
    // above it stops at −64.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, -64 - statusBarHeight());
}

// Depth-first, each view before its subviews: a nested scroll view that
// comes first wins over a later sibling, and one that does not scroll to
// top is passed through to its subviews.
TEST_F(ScrollToTop, OnlyTheFirstEligibleScrollViewInDepthFirstOrderMoves) {
    UIDevice::current().setModelName("iPhone 8");
    auto container = std::make_shared<UIView>(CGRect{0, 0, 320, 400});
    auto off = scrolled(0, false);
    auto nested = scrolled(10);
    auto later = scrolled(20);
    // nested lies inside off, so moving nested to −10 and leaving off at 500 shows the flag
    // excludes a view but not its subtree.
    off->addSubview(nested);
    container->addSubview(off);
    screen_->view()->addSubview(container);
    screen_->view()->addSubview(later);

    ext::scrollToTop(*screen_);
    finish();
    EXPECT_EQ(off->contentOffset(), (CGPoint{0, 500}));
    EXPECT_EQ(nested->contentOffset(), (CGPoint{0, -10}));
    EXPECT_EQ(later->contentOffset(), (CGPoint{0, 500}));
}

TEST_F(ScrollToTop, AScreenWithoutScrollViewsStaysAsItIs) {
    auto plain = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    screen_->view()->addSubview(plain);
    EXPECT_NO_THROW(ext::scrollToTop(*screen_));
}

}  // namespace
