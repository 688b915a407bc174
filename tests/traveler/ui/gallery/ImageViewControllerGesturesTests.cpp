/*
 * Drives a single image page through taps, pinches, pans, a rotation and its close animation,
 * without a real gallery around it. The page talks to a RecordingGallery, which notes decoration
 * toggles and swipe distances, while scroll offset, zoom scale and alphas are read from the page's
 * own views. Gestures come either as injected touches or as direct calls to the page's handlers,
 * and the run loop's clock must then be advanced before a settled result can be read. The expected
 * numbers rest on a 375 × 400 photo in a 375 × 667 page.
 */
#include "traveler/ui/gallery/ImageViewController.h"

#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/gallery/ImageFadeInHandler.h"
#include "traveler/ui/gallery/ImageViewControllerDelegate.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/TouchInjection.h"
#include "tests/traveler/ui/gallery/GalleryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A gallery as a page sees it: decorations that a single tap toggles, and
// the swipe distances it was told.
class RecordingGallery : public ImageViewControllerDelegate {
public:
    void imageViewController(ImageViewController&, double distanceToEdge) override { distances.push_back(distanceToEdge); }
    void imageViewControllerDidSingleTap(ImageViewController&) override {
        hidden = !hidden;
        ++toggles;
    }
    void imageViewControllerDidAppear(ImageViewController&) override {}
    // The delegate offers a toggle but no plain hide or show, so the page has to ask here first. A
    // toggle sent without asking would bring hidden decorations back.
    bool isHiddenDecorationViews() const override { return hidden; }
    bool isExistFooterView() const override { return false; }

    bool hidden = false;
    // Counted beside `hidden`, because two toggles in a row would leave that flag as it was and go
    // unnoticed.
    int toggles = 0;
    std::vector<double> distances;
};

// One page of `count` photos at `index`, showing the thumbnail's 750 × 800
// image at once (fitted 375 × 400 into the 375 × 667 page), laid out.
class ImagePageTest : public GalleryTest {
protected:
    std::shared_ptr<ImageViewController> makePage(int count, int index,
                                                  GalleryPagingMode mode = GalleryPagingMode::standard,
                                                  bool withImage = true) {
        // The image has to be on the thumbnail before the page is made, since the page takes it
        // from there. Without one the page starts empty, as if the photo had yet to arrive.
        thumbnail->setImage(withImage ? std::make_shared<UIImage>("thumb", CGSize{750, 800}, 1.0) : nullptr);
        auto page = ImageViewController::make(std::make_shared<NoPhotoProvider>(),
                                              {GalleryConfigurationItem::pagingMode(mode)}, count, thumbnail, index,
                                              index, true, fadeIn, gallery);
        page->layoutView();
        // Making and laying out the page may log as well; clearing here leaves only what the test
        // itself causes.
        log.clear();
        return page;
    }
    static std::shared_ptr<UIScrollView> scrollOf(ImageViewController& page) {
        return ImageViewControllerTestAccess::scrollView(page);
    }
    static std::shared_ptr<UIImageView> imageOf(ImageViewController& page) {
        return ImageViewControllerTestAccess::imageView(page);
    }
    // A finger drags the page from its middle by `by`, released at `velocity`.
    static void drag(ImageViewController& page, CGPoint by, CGPoint velocity) {
        TouchInjector finger;
        finger.begin(page.view(), {187, 333});
        // One hundredth of the way first, so that the pan begins with the given velocity, then the
        // full distance. For a drag by {0, 100} the finger goes from 333 to 334 and on to 433.
        finger.move({187 + by.x * 0.01, 333 + by.y * 0.01}, velocity);
        finger.move({187 + by.x, 333 + by.y}, velocity);
        finger.end(velocity);
    }

    std::shared_ptr<RecordingGallery> gallery = std::make_shared<RecordingGallery>();
    std::shared_ptr<ImageFadeInHandler> fadeIn = std::make_shared<ImageFadeInHandler>();
};

// ---- taps and zoom

TEST_F(ImagePageTest, ASingleTapTogglesTheDecorationsOnlyOnceTheDoubleTapHasFailed) {
    auto page = makePage(3, 1);
    TouchInjector::tap(scrollOf(*page), {100, 100});
    RunLoop::main().advance(1);
    EXPECT_EQ(gallery->toggles, 1);
    TouchInjector::tap(scrollOf(*page), {100, 100}, 2);
    RunLoop::main().advance(1);
    EXPECT_DOUBLE_EQ(scrollOf(*page)->zoomScale(), aspectFillZoomScale({375, 667}, {375, 400}));
    EXPECT_EQ(gallery->toggles, 1) << "no single tap within the double tap, and the decorations were hidden already";
}

// Zooming in hides the decorations and zooming back to 1 shows them. To cover the page's height
// the photo needs 667 / 400 = 1.6675, and the scale is compared with that value: 3.0 lies beyond
// it and returns to it, while 1.5 lies between and returns to 1.
TEST_F(ImagePageTest, DoubleTapZoomsToFillAndBackShowingTheDecorationsAgain) {
    auto page = makePage(3, 1);
    auto scroll = scrollOf(*page);
    const CGFloat fill = aspectFillZoomScale({375, 667}, {375, 400});
    page->scrollViewDidDoubleTap(*std::make_shared<UITapGestureRecognizer>());
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), fill);
    EXPECT_TRUE(gallery->hidden);
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.2);
    page->scrollViewDidDoubleTap(*std::make_shared<UITapGestureRecognizer>());
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1.0);
    EXPECT_FALSE(gallery->hidden);

    struct Row {
        const char* name;
        CGFloat pinched, expected;
    };
    for (const Row& row : {Row{"beyond fill goes back to fill", 3.0, fill}, Row{"between goes back to 1", 1.5, 1.0}}) {
        scroll->setZoomScale(row.pinched);
        page->scrollViewDidDoubleTap(*std::make_shared<UITapGestureRecognizer>());
        EXPECT_DOUBLE_EQ(scroll->zoomScale(), row.expected) << row.name;
    }
}

// Only leaving scale 1 and reaching exactly 1 again count. Going from 2 to 1.01 changes nothing,
// so the three pinches make two toggles.
TEST_F(ImagePageTest, APinchFromScaleOneHidesAndOneBackToExactlyOneShows) {
    auto page = makePage(3, 1);
    auto scroll = scrollOf(*page);
    scroll->simulatePinch(2);
    EXPECT_TRUE(gallery->hidden);
    scroll->simulatePinch(1.01);
    EXPECT_TRUE(gallery->hidden) << "1.01 is not back";
    scroll->simulatePinch(1.0);
    EXPECT_FALSE(gallery->hidden);
    EXPECT_EQ(gallery->toggles, 2);
}

// At scale 1 the photo is lower than the page and sits at the page's centre, 667 / 2 = 333.5. At
// scale 2 it is 750 × 800, larger both ways, and the centre is that of the content, {375, 400};
// staying at the page's centre would put its top and left out of reach of scrolling.
TEST_F(ImagePageTest, AZoomedPhotoStaysCentredInTheBounds) {
    auto page = makePage(3, 1);
    auto scroll = scrollOf(*page);
    scroll->setZoomScale(1.0);
    EXPECT_EQ(imageOf(*page)->center(), (CGPoint{187.5, 333.5}));
    scroll->setZoomScale(2.0);
    EXPECT_EQ(imageOf(*page)->center(), (CGPoint{375, 400})) << "larger than the bounds: the content's centre";
}

// ---- which pans begin

struct BeginCase {
    const char* name;
    int count, index;
    GalleryPagingMode mode;
    // Only the direction matters for beginning; the speed is judged at release.
    CGPoint velocity;
    bool begins;
};

// Vertical pans begin on any page, and equal parts, as in {300, -300}, count as vertical. Sideways
// pans begin only where the pager has no page to bring in: to the right on the first, to the left
// on the last, both ways on a single one. A carousel wraps, so even its first page leaves sideways
// pans to the pager.
const BeginCase kBeginCases[] = {
    {"verticalOnAMiddlePage", 5, 2, GalleryPagingMode::standard, {10, 400}, true},
    {"tieIsVertical", 5, 2, GalleryPagingMode::standard, {300, -300}, true},
    {"rightOnTheFirstPage", 5, 0, GalleryPagingMode::standard, {400, 10}, true},
    {"leftOnTheFirstPagePages", 5, 0, GalleryPagingMode::standard, {-400, 10}, false},
    {"leftOnTheLastPage", 5, 4, GalleryPagingMode::standard, {-400, 10}, true},
    {"rightOnTheLastPagePages", 5, 4, GalleryPagingMode::standard, {400, 10}, false},
    {"sidewaysOnAMiddlePage", 5, 2, GalleryPagingMode::standard, {400, 10}, false},
    {"bothWaysOnTheOnlyPage", 1, 0, GalleryPagingMode::standard, {-400, 10}, true},
    {"neverSidewaysInACarousel", 5, 0, GalleryPagingMode::carousel, {400, 10}, false},
    {"verticalInACarousel", 5, 0, GalleryPagingMode::carousel, {0, -400}, true},
};

class ImagePageBegins : public ImagePageTest, public WithCase<BeginCase> {};

CASE_TEST(ImagePageBegins, OnlyWhereThePagerHasNothingToDo) {
    const auto& c = GetParam();
    auto page = makePage(c.count, c.index, c.mode);
    auto pan = ImageViewControllerTestAccess::pan(*page);
    // Gives the page's own pan a velocity while it is still undecided, so that the question below
    // can be asked without a touch.
    pan->drag(UIGestureRecognizer::State::possible, {}, c.velocity);
    EXPECT_EQ(page->gestureRecognizerShouldBegin(*pan), c.begins);
    EXPECT_FALSE(page->gestureRecognizerShouldBegin(*std::make_shared<UIPanGestureRecognizer>()))
        << "another recogniser never";
}

INSTANTIATE_CASES(Cases, ImagePageBegins, kBeginCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- swipe to dismiss

TEST_F(ImagePageTest, AVerticalDragMovesAndFadesThePhotoAndTellsTheGallery) {
    auto page = makePage(3, 1);
    TouchInjector finger;
    finger.begin(page->view(), {187, 300});
    finger.move({187, 301}, CGPoint{0, 600});
    finger.move({187, 400}, CGPoint{0, 600});
    EXPECT_EQ(scrollOf(*page)->contentOffset(), (CGPoint{0, -100}));
    const double d = 100 / 533.5;
    ASSERT_FALSE(gallery->distances.empty());
    EXPECT_NEAR(gallery->distances.back(), d, 1e-9);
    EXPECT_NEAR(page->blackOverlayView->alpha(), 1 - 1.55 * d, 1e-9);
    EXPECT_NEAR(imageOf(*page)->alpha(), 1 - 1.55 * d, 1e-9);
    EXPECT_FALSE(log.empty()) << "each offset writes the backdrop's alpha";
    finger.cancel();
    RunLoop::main().advance(1);
    EXPECT_EQ(scrollOf(*page)->contentOffset(), (CGPoint{0, 0})) << "a cancelled drag springs back";
    EXPECT_DOUBLE_EQ(page->blackOverlayView->alpha(), 1);
}

struct ReleaseCase {
    const char* name;
    int count, index;
    CGPoint by, velocity;
    CGPoint rest;  // where the photo comes to rest
};

// The threshold is 500 points per second and must be exceeded: 500 springs back, 501 flies. The
// rest offset is opposite to the drag and just far enough to clear the page: (667 + 400) / 2 =
// 533.5 vertically and (375 + 375) / 2 = 375 sideways.
const ReleaseCase kReleaseCases[] = {
    {"downFastFlies", 3, 1, {0, 100}, {0, 1000}, {0, -533.5}},
    {"downAtThresholdSpringsBack", 3, 1, {0, 100}, {0, 500}, {0, 0}},
    {"downJustOverFlies", 3, 1, {0, 100}, {0, 501}, {0, -533.5}},
    {"downSlowSpringsBack", 3, 1, {0, 100}, {0, 400}, {0, 0}},
    {"upFastFlies", 3, 1, {0, -100}, {0, -1000}, {0, 533.5}},
    {"upAtThresholdSpringsBack", 3, 1, {0, -100}, {0, -500}, {0, 0}},
    {"firstPageRightFlies", 3, 0, {120, 0}, {800, 0}, {-375, 0}},
    {"lastPageLeftFlies", 3, 2, {-120, 0}, {-800, 0}, {375, 0}},
    {"onlyPageLeftFlies", 1, 0, {-120, 0}, {-800, 0}, {375, 0}},
};

class ImagePageRelease : public ImagePageTest, public WithCase<ReleaseCase> {};

CASE_TEST(ImagePageRelease, FliesOutAboveTheThresholdElseSpringsBack) {
    const auto& c = GetParam();
    auto page = makePage(c.count, c.index);
    drag(*page, c.by, c.velocity);
    RunLoop::main().advance(2);
    EXPECT_EQ(scrollOf(*page)->contentOffset(), c.rest);
    // A direction left set would make a later scroll of the same page look like part of a swipe.
    EXPECT_FALSE(ImageViewControllerTestAccess::swipingToDismiss(*page)) << "the direction is cleared at the end";
}

INSTANTIATE_CASES(Cases, ImagePageRelease, kReleaseCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The release at 1200 is well above 500 but points sideways, and on a middle page sideways belongs
// to the pager. The vertical part is only 10, so the photo must come back to rest.
TEST_F(ImagePageTest, AFlickSidewaysAfterAVerticalStartOnAMiddlePageSpringsBack) {
    auto page = makePage(5, 2);
    TouchInjector finger;
    finger.begin(page->view(), {187, 300});
    finger.move({187, 301}, CGPoint{0, 600});
    finger.move({187, 360}, CGPoint{0, 600});
    finger.move({190, 362}, CGPoint{1200, 10});
    finger.end(CGPoint{1200, 10});
    RunLoop::main().advance(1);
    EXPECT_EQ(scrollOf(*page)->contentOffset(), (CGPoint{0, 0}));
}

TEST_F(ImagePageTest, AZoomedPhotoCannotBeSwipedAway) {
    auto page = makePage(3, 1);
    scrollOf(*page)->setZoomScale(2);
    scrollOf(*page)->setContentOffset({100, 100});
    // Setting the zoom and the offset may already have reported distances; the list has to show
    // the drag alone.
    gallery->distances.clear();
    drag(*page, {0, 100}, {0, 1000});
    RunLoop::main().advance(1);
    EXPECT_EQ(scrollOf(*page)->contentOffset(), (CGPoint{100, 100}));
    EXPECT_TRUE(gallery->distances.empty());
}

// The photo arrives between the start of the pan and its main movement. A pan that began without a
// photo must not turn into a swipe halfway, nor leave a direction behind. The zoomed scroll at the
// end would show such a leftover, since an offset of 300 would then fade photo and backdrop.
TEST_F(ImagePageTest, APanBegunBeforeThePhotoArrivedNeverFadesItLater) {
    auto page = makePage(3, 1, GalleryPagingMode::standard, false);
    TouchInjector finger;
    finger.begin(page->view(), {187, 300});
    finger.move({187, 301}, CGPoint{0, 600});
    page->updateImageAndContentSize(std::make_shared<UIImage>("photo", CGSize{750, 800}, 1.0));
    finger.move({187, 400}, CGPoint{0, 600});
    finger.end(CGPoint{0, 1000});
    RunLoop::main().advance(1);
    EXPECT_FALSE(ImageViewControllerTestAccess::swipingToDismiss(*page));
    scrollOf(*page)->setZoomScale(2);
    scrollOf(*page)->setContentOffset({0, 300});
    EXPECT_DOUBLE_EQ(imageOf(*page)->alpha(), 1) << "scrolling a zoomed photo is not a swipe";
    EXPECT_DOUBLE_EQ(page->blackOverlayView->alpha(), 1);
}

// ---- the close animation

TEST_F(ImagePageTest, TheCloseAnimationLandsThePhotoOnTheThumbnailOnce) {
    auto page = makePage(3, 0);
    int first = 0, second = 0;
    // An unfinished run would add 100, so the sum tells an interruption apart from a completion
    // called twice.
    page->closeAnimation(0.2, [&](bool finished) { first += finished ? 1 : 100; });
    EXPECT_TRUE(thumbnail->isHidden());
    page->closeAnimation(0.2, [&](bool) { ++second; });
    RunLoop::main().advance(0.2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a close while closing does nothing, not even its completion";
    EXPECT_FALSE(thumbnail->isHidden());
    // The thumbnail's bounds go through window coordinates into those of the page, because the two
    // views share only the window.
    EXPECT_EQ(imageOf(*page)->frame(), page->view()->convertFrom(thumbnail->convert(thumbnail->bounds(), window.get()),
                                                                 window.get()));
    EXPECT_DOUBLE_EQ(page->blackOverlayView->alpha(), 0);
    EXPECT_DOUBLE_EQ(imageOf(*page)->alpha(), 1) << "only the backdrop fades";
}

// Just the next animation is made to report itself unfinished. Its completion must still be
// called, with false, and the page must be free again: if it still counted as closing, the second
// call would be ignored and no true would follow.
TEST_F(ImagePageTest, AnInterruptedCloseShowsTheThumbnailAgainAndMayRunAgain) {
    auto page = makePage(3, 0);
    std::vector<bool> outcomes;
    UIView::reportNextAnimationsUnfinished(1);
    page->closeAnimation(0.2, [&](bool finished) { outcomes.push_back(finished); });
    RunLoop::main().advance(0.2);
    EXPECT_FALSE(thumbnail->isHidden());
    page->closeAnimation(0.2, [&](bool finished) { outcomes.push_back(finished); });
    RunLoop::main().advance(0.2);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

// Without a window the thumbnail's place on the page cannot be worked out, so the photo stays
// where it is. The completion still has to come, or a caller waiting for it would never go on to
// dismiss.
TEST_F(ImagePageTest, WithoutAWindowTheCloseOnlyFadesTheBackdrop) {
    auto page = makePage(3, 0);
    appDelegate->window = nullptr;
    const CGRect before = imageOf(*page)->frame();
    bool done = false;
    page->closeAnimation(0.2, [&](bool) { done = true; });
    RunLoop::main().advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(imageOf(*page)->frame(), before);
    EXPECT_DOUBLE_EQ(page->blackOverlayView->alpha(), 0);
}

TEST_F(ImagePageTest, ACloseDuringTheRotationRefitRunsWhenTheRefitEnds) {
    auto page = makePage(3, 0);
    turnDevice(UIDeviceOrientation::landscapeLeft);
    ASSERT_TRUE(ImageViewControllerTestAccess::isAnimating(*page));
    bool done = false;
    page->closeAnimation(0.2, [&](bool finished) { done = finished; });
    EXPECT_FALSE(thumbnail->isHidden()) << "nothing starts while the photo is re-fitted";
    RunLoop::main().advance(0.2);
    EXPECT_TRUE(thumbnail->isHidden()) << "the close has begun";
    RunLoop::main().advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(thumbnail->isHidden());
}

}  // namespace
