// The screens that leave on a failed load, each pushed and presented in its
// own navigation controller, against a server under maintenance: the request
// layer's alert stays on screen, and the screen leaves only once the
// traveller has answered it (backOnceAlertAnswered).
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// One row of the table. request and make belong together: the 503 reply is registered under
// request, so its path has to carry the same id that make puts on the screen.
struct LeavingScreen {
    const char* name;
    const char* request;  // "METHOD path" the screen loads
    // A factory and not a finished screen, because the screen may be built only after SetUp has
    // registered the storyboard, the nibs and the close image.
    std::function<std::shared_ptr<UIViewController>()> make;
    bool presented;  // in its own navigation controller, else pushed
};

// The id goes in before anything loads the view; 7 is what turns the load into GET /v2/guides/7.
std::shared_ptr<UIViewController> guidePage() {
    auto page = std::make_shared<KOZPartnerDetailViewController>();
    page->viewModel->guideID = 7;
    return page;
}

std::shared_ptr<UIViewController> offerPage() {
    auto page = std::make_shared<KOZNewOfferDetailViewController>();
    page->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
    return page;
}

// Both screens appear pushed and presented, since leaving means a pop in one case and a dismissal
// in the other.
const LeavingScreen kLeavingScreens[] = {
    {"GuidePagePushed", "GET /v2/guides/7", guidePage, false},
    {"GuidePagePresented", "GET /v2/guides/7", guidePage, true},
    {"OfferPagePushed", "GET /v2/offers/101", offerPage, false},
    {"OfferPagePresented", "GET /v2/offers/101", offerPage, true},
};

class ScreenLeavingOnAFailedLoad : public ScreenTest, public WithCase<LeavingScreen> {
protected:
    // With manual time the clock moves only through the test's advance calls, so "still there
    // after five seconds" costs no waiting.
    ScreenLeavingOnAFailedLoad() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        KOZNewOfferDetailViewController::registerStoryboard();
        registerCellNibs();
        registerCarouselCellNibs();
        registerOfferDetailRowNibs();
        UIImage::registerAsset("ic_navbar_close_md_gray_800", CGSize{2, 2});
        // Never calls its completion, so no image arrives during the test.
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        root = std::make_shared<UIViewController>();
        navigation = window.showInNavigation(root);
    }
    // The controllers are released before the base class tears down; the shared image loader and
    // asset table are put back last, since they outlive the test.
    void TearDown() override {
        screen.reset();
        navigation.reset();
        ScreenTest::TearDown();
        ImageLoader::shared().setFetch(nullptr);
        UIImage::removeAllAssets();
    }

    void open() {
        screen = GetParam().make();
        if (GetParam().presented) {
            navigation->present(std::make_shared<UINavigationController>(screen), false);
        } else {
            navigation->pushViewController(screen, false);
        }
        settle();
    }
    // Whether the screen is where it was opened.
    bool screenShown() const {
        // Holds under an alert too: an alert presented over the stack leaves its top view
        // controller as it is.
        if (!GetParam().presented) return navigation->topViewController() == screen;
        auto own = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
        return own && own->topViewController() == screen;
    }
    // Follows the presentations upwards from the navigation controller to the last one. If that is
    // no alert, or nothing is presented, the cast gives null.
    std::shared_ptr<UIAlertController> alert() const {
        std::shared_ptr<UIViewController> top = navigation;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIViewController> screen;
};

CASE_TEST(ScreenLeavingOnAFailedLoad, UnderMaintenanceItLeavesOnlyOnceTheAlertIsAnswered) {
    // Set before open(), which starts the load.
    apiServer().setReply(GetParam().request, ApiTestServer::envelope(503, "서버 점검 중입니다."));
    open();
    // Five seconds unanswered: a screen leaving on a timer of its own would be gone by the check
    // below.
    RunLoop::main().advance(5);
    RunLoop::main().drain();
    ASSERT_TRUE(alert()) << "the request layer's alert stays up";
    EXPECT_EQ(alert()->message(), "서버 점검 중입니다.");
    EXPECT_TRUE(screenShown()) << "still there under the alert";

    ASSERT_TRUE(alert()->tapAction(std::string("확인")));
    // The drain runs what the tap queued, and the second after it lets the animated way out
    // finish.
    RunLoop::main().drain();
    RunLoop::main().advance(1);
    EXPECT_FALSE(alert());
    EXPECT_FALSE(screenShown()) << "gone once the alert is answered";
    // Checked for both ways of opening, so a pop must not leave a presentation behind, nor a
    // dismissal a pushed screen.
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(navigation->presentedViewController());
}

INSTANTIATE_CASES(Screens, ScreenLeavingOnAFailedLoad, kLeavingScreens,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
