#include "traveler/app/console/AppConsole.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/ui/gallery/GalleryConfiguration.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A gallery prints the photo it shows and the title its screen gave it, and
// `scroll left|right` turns its photos as a finger swipes them.
namespace koz_app_console_gallery_tests {

namespace {

class AppConsoleGalleryTest : public AppConsoleTest {
protected:
    // A gallery of `photos` opened on `start` out of a thumbnail of the test
    // screen, its title overlay set once it is made and retitled on every
    // landing, as the offer page does. Its photos have no address, so no
    // page reaches the network.
    void openGallery(int photos, int start, bool carousel = false) {
        auto thumbnail = std::make_shared<UIImageView>(CGRect{20, 300, 100, 100});
        thumbnail->setImage(std::make_shared<UIImage>("thumb", CGSize{400, 200}, 1.0));
        screen->view()->addSubview(thumbnail);
        auto configuration = defaultGalleryConfiguration();
        if (carousel) configuration.push_back(GalleryConfigurationItem::pagingMode(GalleryPagingMode::carousel));
        auto gallery = GalleryViewController::make(
            std::make_shared<SomeImageProvider>(std::vector<std::string>(static_cast<std::size_t>(photos))), thumbnail,
            photos, start, configuration);
        ASSERT_TRUE(gallery);
        auto header = KOZPhotoLayerHeaderView::make({0, 0, 375, 44});
        gallery->headerView = header;
        gallery->landedPageAtIndexCompletion = [header, photos](int page) {
            header->updateViewWithTitle("사진", photos, page + 1);
        };
        ext::presentImageGallery(*screen, gallery);
        (void)run("screen");
    }
};

struct GalleryTurnCase {
    const char* name;
    int photos;
    int start;
    bool carousel;
    const char* command;
    const char* printed;
    // What the screen then shows of the gallery between its class and its
    // close button (whose icon this program's catalogue lacks).
    const char* shown;
};

const GalleryTurnCase kGalleryTurnCases[] = {
    {"RightTurnsToTheNextPhoto", 3, 0, false, "scroll right", "photo 2 of 3\n",
     "  photo 2 of 3\n  label \"사진 (2 / 3)\"\n"},
    {"LeftTurnsToThePhotoBefore", 3, 2, false, "scroll left", "photo 2 of 3\n",
     "  photo 2 of 3\n  label \"사진 (2 / 3)\"\n"},
    {"TheLastPhotoTurnsNoFurther", 3, 2, false, "scroll right", "scroll: already at the last photo\n",
     "  photo 3 of 3\n  label \"사진 (3 / 3)\"\n"},
    {"TheFirstPhotoTurnsNoFurtherBack", 3, 0, false, "scroll left", "scroll: already at the first photo\n",
     "  photo 1 of 3\n  label \"사진 (1 / 3)\"\n"},
    {"ACarouselTurnsFromItsFirstPhotoToItsLast", 3, 0, true, "scroll left", "photo 3 of 3\n",
     "  photo 3 of 3\n  label \"사진 (3 / 3)\"\n"},
    {"OnePhotoNeverTurns", 1, 0, false, "scroll right", "scroll: already at the last photo\n",
     "  photo 1 of 1\n  label \"사진 (1 / 1)\"\n"},
    {"OnePhotoInACarouselNeverTurns", 1, 0, true, "scroll left", "scroll: already at the first photo\n",
     "  photo 1 of 1\n  label \"사진 (1 / 1)\"\n"},
};

class AppConsoleGalleryTurnTest : public AppConsoleGalleryTest, public WithCase<GalleryTurnCase> {};

}  // namespace

TEST_F(AppConsoleGalleryTest, TheGalleryPrintsThePhotoItOpenedOnBeforeTheTitleItsScreenGaveIt) {
    openGallery(3, 1);
    EXPECT_EQ(run("screen"), "GalleryViewController\n"
                             "  photo 2 of 3\n"
                             "  label \"사진 (2 / 3)\"\n"
                             "  button \"\" #gallery.close\n");
}

CASE_TEST(AppConsoleGalleryTurnTest, ScrollSidewaysTurnsThePhotosFromTheOneShown) {
    const auto& c = GetParam();
    openGallery(c.photos, c.start, c.carousel);
    EXPECT_EQ(run(c.command), c.printed);
    EXPECT_EQ(run("screen"), std::string("GalleryViewController\n") + c.shown + "  button \"\" #gallery.close\n");
}

INSTANTIATE_CASES(Turns, AppConsoleGalleryTurnTest, kGalleryTurnCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_app_console_gallery_tests
