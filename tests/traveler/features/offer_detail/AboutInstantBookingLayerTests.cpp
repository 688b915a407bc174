#include "traveler/features/offer_detail/KOZNewOfferDetailAboutInstantBookingLayerViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TouchInjection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The layer presented by a screen in a key window, the web page's route
// answering with a plain page and recording the page kinds asked for.
class InstantBookingLayerTest : public ScreenTest {
protected:
    InstantBookingLayerTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            opened.push_back(link && link->type().is<WebViewType::instantBooking>() ? "instantBooking" : "other");
            return std::make_shared<UIViewController>();
        });
        window.show(screen);
        layer->modalPresentationStyle = UIModalPresentationStyle::popover;
        screen->present(layer, false);
        RunLoop::main().drain();
    }
    void TearDown() override {
        navigator().register_("koz://web", nullptr);
        ScreenTest::TearDown();
    }

    void tapAt(CGPoint point) {
        TouchInjector finger;
        finger.begin(layer->view(), point);
        finger.end();
        RunLoop::main().drain();
    }
    CGPoint middleOf(const std::shared_ptr<UIView>& view) const {
        const auto frame = view->frame();
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }

    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();
    std::shared_ptr<KOZNewOfferDetailAboutInstantBookingLayerViewController> layer =
        std::make_shared<KOZNewOfferDetailAboutInstantBookingLayerViewController>();
    std::vector<std::string> opened;
};

TEST_F(InstantBookingLayerTest, ATapOnTheDetailButtonOpensTheExplanationPageOverTheCardEveryTime) {
    EXPECT_EQ(layer->view()->layer().cornerRadius, 13);
    EXPECT_TRUE(layer->view()->layer().masksToBounds);
    auto button = layer->detailButton.lock();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->superview(), layer->view()) << "its frame is compared in the card's coordinates";

    tapAt(middleOf(button));
    EXPECT_EQ(opened, (std::vector<std::string>{"instantBooking"}));
    auto page = layer->presentedViewController();
    ASSERT_TRUE(page) << "the page comes over the card";
    EXPECT_EQ(screen->presentedViewController(), layer) << "the card stays";

    layer->dismiss(false);
    RunLoop::main().drain();
    ASSERT_FALSE(layer->presentedViewController());
    tapAt(middleOf(button));
    EXPECT_EQ(opened, (std::vector<std::string>{"instantBooking", "instantBooking"}));

    // The console taps the button itself; that opens the same page.
    layer->dismiss(false);
    RunLoop::main().drain();
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(screen->presentedViewController(), layer);
}

TEST_F(InstantBookingLayerTest, ATapAnywhereElseOnTheCardClosesIt) {
    struct Case {
        const char* name;
        CGPoint point;
    };
    auto text = std::dynamic_pointer_cast<UILabel>(layer->view()->subviews().front());
    ASSERT_TRUE(text);
    for (const auto& c : {Case{"onTheText", middleOf(text)}, Case{"inACorner", CGPoint{2, 2}},
                          Case{"justBelowTheButton", CGPoint{middleOf(layer->detailButton.lock()).x,
                                                             layer->detailButton.lock()->frame().maxY()}}}) {
        SCOPED_TRACE(c.name);
        if (!screen->presentedViewController()) {
            screen->present(layer, false);
            RunLoop::main().drain();
        }
        ASSERT_EQ(screen->presentedViewController(), layer);
        tapAt(c.point);
        RunLoop::main().advance(1);
        EXPECT_FALSE(screen->presentedViewController());
        EXPECT_TRUE(opened.empty());
    }
}

}  // namespace
