#include "platform/ui/views/UIScrollView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Recorder : UIScrollViewDelegate {
    std::vector<CGPoint> offsets;
    std::vector<std::string> events;
    std::optional<CGPoint> redirect;
    void scrollViewDidScroll(UIScrollView& s) override { offsets.push_back(s.contentOffset()); }
    void scrollViewWillBeginDragging(UIScrollView&) override { events.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging(UIScrollView&, CGPoint, CGPoint& target) override {
        events.push_back("willEndDragging");
        if (redirect) target = *redirect;
    }
    void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override {
        events.push_back(std::string("didEndDragging:") + (decelerate ? "decelerate" : "stop"));
    }
    void scrollViewWillBeginDecelerating(UIScrollView&) override { events.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(UIScrollView&) override { events.push_back("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { events.push_back("didEndScrollingAnimation"); }
};

class UIScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scroll = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 200});
        scroll->setContentSize({400, 1000});
        recorder = std::make_shared<Recorder>();
        scroll->setDelegate(recorder);
    }
    ScopedManualClock clock;
    std::shared_ptr<UIScrollView> scroll;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(UIScrollViewTest, DidScrollOnEveryOffsetChangeAndOnlyOnChanges) {
    int observed = 0;
    scroll->addContentOffsetObserver([&](CGPoint) { ++observed; });
    scroll->setContentOffset({0, 10});
    scroll->setContentOffset({0, 10});  // unchanged
    CGRect b = scroll->bounds();
    b.origin = {0, 20};
    scroll->setBounds(b);  // the bounds origin is the offset
    scroll->setContentOffset({0, -50});  // code may go past the edge
    scroll->setFrame({0, 0, 100, 300});  // a resize is not a scroll
    EXPECT_EQ(recorder->offsets, (std::vector<CGPoint>{{0, 10}, {0, 20}, {0, -50}}));
    EXPECT_EQ(observed, 3);
}

TEST_F(UIScrollViewTest, AnAnimatedOffsetMovesInStepsOnTheClockAndEndsThere) {
    scroll->setContentOffset({0, 300}, true);
    EXPECT_TRUE(recorder->offsets.empty());  // nothing inside the call
    EXPECT_TRUE(scroll->isScrollAnimating());
    RunLoop::main().advance(0.15);
    ASSERT_FALSE(recorder->offsets.empty());
    const CGFloat midway = recorder->offsets.back().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 300);
    for (std::size_t i = 1; i < recorder->offsets.size(); ++i) {
        EXPECT_GT(recorder->offsets[i].y, recorder->offsets[i - 1].y);
    }
    RunLoop::main().advance(0.2);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 300}));
    EXPECT_EQ(recorder->offsets.back(), (CGPoint{0, 300}));
    EXPECT_FALSE(scroll->isScrollAnimating());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"didEndScrollingAnimation"}));
}

TEST_F(UIScrollViewTest, SettingTheOffsetStopsARunningAnimation) {
    scroll->setContentOffset({0, 300}, true);
    RunLoop::main().advance(0.05);
    scroll->setContentOffset({0, 7});
    RunLoop::main().advance(1);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 7}));
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(UIScrollViewTest, DragEndOffersTheTargetAndAppliesTheDelegatesChoice) {
    scroll->simulateBeginDragging();
    EXPECT_TRUE(scroll->isDragging());
    scroll->simulateDragging({0, 40});
    recorder->redirect = CGPoint{0, 120};
    EXPECT_EQ(scroll->simulateEndDragging({0, 1}), (CGPoint{0, 120}));
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 120}));
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"willBeginDragging", "willEndDragging",
                                                          "didEndDragging:decelerate", "willBeginDecelerating",
                                                          "didEndDecelerating"}));
    EXPECT_EQ(recorder->offsets, (std::vector<CGPoint>{{0, 40}, {0, 120}}));
}

struct PagingCase {
    const char* name;
    CGFloat dragTo;
    CGFloat velocity;
    CGFloat target;
};

const PagingCase kPagingCases[] = {
    {"SlowBackToNearest", 130, 0, 100},
    {"SlowOnToNearest", 160, 0, 200},
    {"FlickForward", 110, 0.5, 200},
    {"FlickBack", 190, -0.5, 100},
    {"NeverPastTheLastPage", 310, 2, 300},
    {"NeverBeforeTheFirst", -20, -1, 0},
};

class UIScrollViewPaging : public UIScrollViewTest, public WithCase<PagingCase> {};

CASE_TEST(UIScrollViewPaging, RestsOnAPageInTheDirectionOfTheFlick) {
    scroll->isPagingEnabled = true;
    scroll->simulateBeginDragging();
    scroll->simulateDragging({GetParam().dragTo, 0});
    EXPECT_EQ(scroll->simulateEndDragging({GetParam().velocity, 0}).x, GetParam().target);
    EXPECT_EQ(scroll->contentOffset().x, GetParam().target);
}

INSTANTIATE_CASES(Cases, UIScrollViewPaging, kPagingCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A delegate that zooms one view and writes the zoom callbacks as text.
struct ZoomRecorder : UIScrollViewDelegate {
    std::shared_ptr<UIView> zoomed = std::make_shared<UIView>(CGRect{0, 0, 100, 50});
    std::vector<std::string> events;
    std::shared_ptr<UIView> viewForZooming(UIScrollView&) override { return zoomed; }
    void scrollViewWillBeginZooming(UIScrollView& s, UIView* view) override {
        events.push_back("willBegin:" + std::to_string(s.zoomScale()) + (view == zoomed.get() ? ":view" : ":none"));
    }
    void scrollViewDidZoom(UIScrollView& s) override { events.push_back("didZoom:" + std::to_string(s.zoomScale())); }
    void scrollViewDidEndZooming(UIScrollView&, UIView*, CGFloat scale) override {
        events.push_back("didEnd:" + std::to_string(scale));
    }
};

TEST(UIScrollViewZoom, APinchTellsBeginZoomAndEndAndTheContentFollowsTheZoomedView) {
    auto scroll = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 200});
    auto recorder = std::make_shared<ZoomRecorder>();
    scroll->setDelegate(recorder);
    scroll->maximumZoomScale = 4;
    scroll->simulatePinch(3);
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"willBegin:1.000000:view", "didZoom:3.000000", "didEnd:3.000000"}));
    EXPECT_EQ(scroll->contentSize(), (CGSize{300, 150})) << "the content is the zoomed view";
    recorder->events.clear();
    scroll->simulatePinch(9);
    EXPECT_EQ(recorder->events.back(), "didEnd:4.000000") << "a pinch rests within the maximum";
    scroll->setZoomScale(0.5);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1) << "and within the minimum";
    EXPECT_EQ(scroll->contentSize(), (CGSize{100, 50}));
}

}  // namespace
