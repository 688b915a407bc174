/*
 * Presents galleries through the two helpers, one for a single photo address and one for a
 * ready-made gallery, and checks what ends up on screen and in the debug log. The base fixture
 * supplies the presenter, the thumbnail, the clock and the captured log, and a local server
 * answers the pages' downloads. Each test presents first and then advances the run loop, because
 * launch, landing and completion arrive only as the transition plays out.
 */
#include "traveler/ui/gallery/GalleryPresenting.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/traveler/ui/gallery/GalleryTestSupport.h"

#include <httplib.h>
#undef DELETE

#include <gtest/gtest.h>

namespace {

// Serves a page that is not a photo: the gallery's pages fetch it and show
// nothing, and write nothing to the log.
class GalleryPresentingTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        // The pattern matches any path, and it is registered before start() so that the first
        // request already finds it.
        server.server().Get("/.*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>not a photo</html>", "text/html");
        });
        // A fatal failure in SetUp skips the test body, so no test runs against a server that did
        // not start.
        ASSERT_TRUE(server.start());
    }
    // Destroyed only after TearDown, where the base fixture settles outstanding downloads, so the
    // server can answer until they have ended.
    LocalHTTPServer server;
};

TEST_F(GalleryPresentingTest, OnePhotoGalleryLaunchesThenLandsOnItsPhotoWithTheDefaultDecorations) {
    ext::presentSinglePhotoGallery(*presenter, server.url("/one.jpg"), thumbnail);
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(presenter->presentedViewController());
    ASSERT_TRUE(gallery);
    RunLoop::main().advance(1);
    // galleryLog() keeps only lines that contain a quotation mark, which these messages do.
    EXPECT_EQ(galleryLog(), (std::vector<std::string>{"[\"LAUNCHED\"]", "[\"LANDED AT INDEX: 0\"]"}));
    EXPECT_EQ(gallery->imageCount(), 1);
    // With a single photo there is no page to swipe on to.
    EXPECT_EQ(gallery->galleryDatasource()->viewControllerAfter(*gallery, *gallery->viewControllers().front()),
              nullptr);
    EXPECT_EQ(gallery->footerView, nullptr);
    auto header = std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(gallery->headerView);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame(), (CGRect{0, 20, SCREEN_WIDTH(), 100})) << "centred 20 points from the top";
    EXPECT_FALSE(header->titleLabel->text().has_value()) << "no title is set";
    ASSERT_TRUE(gallery->closeButton());
    EXPECT_EQ(gallery->closeButton()->frame(), (CGRect{8, statusBarHeight(), 44, 44}));
    EXPECT_EQ(gallery->closeButton()->accessibilityIdentifier(), "gallery.close");
}

TEST_F(GalleryPresentingTest, EachWayOutWritesItsLine) {
    ext::presentSinglePhotoGallery(*presenter, server.url("/one.jpg"), thumbnail);
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(presenter->presentedViewController());
    ASSERT_TRUE(gallery);
    RunLoop::main().advance(1);
    // Drops the launch and landing lines, so that only the line for closing is left to compare.
    log.clear();
    gallery->close();
    RunLoop::main().advance(1);
    EXPECT_EQ(galleryLog(), (std::vector<std::string>{"[\"CLOSED\"]"}));
    log.clear();
    // Called directly, without a swipe. The local pointer keeps the gallery alive after it has
    // been closed.
    gallery->swipedToDismissCompletion();
    EXPECT_EQ(galleryLog(), (std::vector<std::string>{"[\"SWIPE-DISMISSED\"]"}));
}

TEST_F(GalleryPresentingTest, PresentingAGalleryHandsTheCompletionToThePresentation) {
    // Two photos starting at index 1. Indexes count from zero, so this opens on the second one.
    auto gallery = GalleryViewController::make(
        std::make_shared<SomeImageProvider>(std::vector<std::string>{server.url("/a.jpg"), server.url("/b.jpg")}),
        thumbnail, 2, 1);
    ASSERT_TRUE(gallery);
    int completions = 0;
    ext::presentImageGallery(*presenter, gallery, [&] { ++completions; });
    EXPECT_EQ(presenter->presentedViewController(), gallery);
    RunLoop::main().advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gallery->currentIndex, 1);
}

TEST_F(GalleryPresentingTest, RefusedGalleriesPresentNothing) {
    auto provider = std::make_shared<SomeImageProvider>(std::vector<std::string>{server.url("/a.jpg")});
    // No photos at all, two photos from a provider with one address, and a start index of 1 where
    // 0 is the only one. What make() answers goes straight to the helper, which must accept it and
    // present nothing.
    for (auto [count, start] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{1, 1}}) {
        ext::presentImageGallery(*presenter, GalleryViewController::make(provider, thumbnail, count, start));
        EXPECT_EQ(presenter->presentedViewController(), nullptr) << count << " from " << start;
    }
    EXPECT_TRUE(galleryLog().empty());
}

}  // namespace
