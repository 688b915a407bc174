/*
 * Checks that touching the offer detail's header photo opens a gallery of the offer's photos, and
 * that no gallery opens when there are none or the request fails. The fixture prepares a window
 * and a screen that knows only the offer's id. Each test sets the server's reply first, then shows
 * the screen, runs the main loop until the request or its result is visible, and only then sends
 * the touch.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "tests/support/ApiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Four photos cover the mixes of sizes: both, large only, none, and original only. Three addresses
// should remain, with the original preferred where both exist.
const char* const kOfferWithPhotos = R"({"offer": {"id": 101, "title": "투어", "photos": [
    {"urls": {"original": "http://127.0.0.1:1/101.jpg", "large": "http://127.0.0.1:1/101_l.jpg"}},
    {"urls": {"large": "http://127.0.0.1:1/101-2_l.jpg"}},
    {"urls": {}},
    {"urls": {"original": "http://127.0.0.1:1/101-3.jpg"}}]}})";

// The offer detail in a key window, its offer answered by the test API.
class OfferDetailGalleryTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        UIApplication::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        screen = std::make_shared<KOZNewOfferDetailViewController>();
        // Set before the screen is shown; the number has to match the path the replies are
        // registered under.
        screen->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
    }
    void TearDown() override {
        UIApplication::shared().resetForTesting();
        RequestTest::TearDown();
    }
    // Kept out of SetUp so that a test can register its reply, or swap the screen, before anything
    // is loaded.
    void showScreen() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<KOZNewOfferDetailViewController> screen;
};

TEST_F(OfferDetailGalleryTest, TheHeaderPhotoOpensTheGalleryOnTheFirstOfTheOffersPhotos) {
    apiServer().setReply("GET /v2/offers/101", ApiTestServer::envelope(200, "", kOfferWithPhotos));
    showScreen();
    // The list stays empty until the answer has been handled, so this wait also orders the touch
    // after the load.
    ASSERT_TRUE(runMainUntil([&] { return !screen->photoURLs().empty(); }));
    EXPECT_EQ(screen->photoURLs(), (std::vector<std::string>{"http://127.0.0.1:1/101.jpg",
                                                             "http://127.0.0.1:1/101-2_l.jpg",
                                                             "http://127.0.0.1:1/101-3.jpg"}))
        << "the largest address of each photo; a photo without one is left out";
    EXPECT_EQ(screen->headerPhotoButton()->accessibilityIdentifier(), "offerDetail.headerPhoto");

    screen->headerPhotoButton()->sendActions(UIControlEvents::touchUpInside);
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(screen->presentedViewController());
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->imageCount(), 3);
    EXPECT_EQ(gallery->startIndex(), 0);
    auto header = std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(gallery->headerView);
    ASSERT_TRUE(header);
    // The caption counts from one while startIndex counts from zero, so index 0 reads as 1 / 3.
    EXPECT_EQ(header->titleLabel->text(), "사진 (1 / 3)");
    ASSERT_TRUE(gallery->simulateSwipe(UIPageViewControllerNavigationDirection::forward));
    ASSERT_TRUE(runMainUntil([&] { return gallery->currentIndex == 1; }));
    EXPECT_EQ(header->titleLabel->text(), "사진 (2 / 3)") << "the overlay follows the landed page";
}

TEST_F(OfferDetailGalleryTest, WithoutPhotosOrWithAFailedRequestTheHeaderPhotoOpensNothing) {
    for (auto reply : {ApiTestServer::envelope(200, "", R"({"offer": {"id": 101}})"),
                       ApiTestServer::envelope(500, "fail")}) {
        apiServer().setReply("GET /v2/offers/101", reply);
        // A new screen for each reply, so that the second round can't show anything left from the
        // first.
        screen = std::make_shared<KOZNewOfferDetailViewController>();
        screen->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
        // Requests add up over the loop. Without this count, the first round's request would end
        // the second round's wait at once.
        const auto before = apiServer().requests().size();
        showScreen();
        ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() > before; }));
        // The wait above ends when the server has seen the request, which doesn't mean the answer
        // was handled; draining lets queued main loop work run before the touch.
        RunLoop::main().drain();
        screen->headerPhotoButton()->sendActions(UIControlEvents::touchUpInside);
        // Only a gallery counts as a failure here; a presented controller of another type passes.
        EXPECT_FALSE(std::dynamic_pointer_cast<GalleryViewController>(screen->presentedViewController()));
    }
}

}  // namespace
