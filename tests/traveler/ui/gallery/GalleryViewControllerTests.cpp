/*
 * Exercises the photo gallery controller from construction through paging, decoration layout and
 * rotation to its ways of closing. Tests build a gallery through the shared fixture, present it
 * over a presenter whose thumbnail the photo flies back to, and step the run loop's clock by
 * chosen amounts. Animations run on that clock, so a test can look at the state between two steps,
 * and the order of acting, advancing and expecting matters. Window level, status bar and supported
 * orientations belong to the whole application, so the closing tests also check that the window
 * and status bar are put back.
 */
#include "traveler/ui/gallery/GalleryViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/gallery/GalleryPresentTransition.h"
#include "traveler/ui/gallery/GalleryViewControllerDatasource.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/TouchInjection.h"
#include "tests/traveler/ui/gallery/GalleryTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// ---- construction and paging

struct NeighbourCase {
    // Becomes the test's name through the lambda at the instantiation. Googletest takes only
    // letters, digits and underscores there and refuses duplicates, so a new row needs a name of
    // its own without spaces.
    const char* name;
    int count;
    GalleryPagingMode mode;
    int index;
    // Same numbers as indexOf in the test gives: a photo's index, or -1 when the datasource
    // returns no page.
    int before;  // -1: none
    int after;
};

// Standard paging stops at both ends, while a carousel wraps, so index 0 of 5 has 4 before it and
// 1 after it. With two photos the wrap makes photo 0 both neighbours of photo 1. A single photo
// would be its own neighbour in a carousel, and that is ruled out: both sides are -1.
const NeighbourCase kNeighbourCases[] = {
    {"standardFirstHasNoPrevious", 5, GalleryPagingMode::standard, 0, -1, 1},
    {"standardMiddle", 5, GalleryPagingMode::standard, 2, 1, 3},
    {"standardLastHasNoNext", 5, GalleryPagingMode::standard, 4, 3, -1},
    {"carouselFirstWrapsToLast", 5, GalleryPagingMode::carousel, 0, 4, 1},
    {"carouselLastWrapsToFirst", 5, GalleryPagingMode::carousel, 4, 3, 0},
    {"carouselOfTwoHasTheOtherBothWays", 2, GalleryPagingMode::carousel, 1, 0, 0},
    {"onePhotoNeverPagesInStandard", 1, GalleryPagingMode::standard, 0, -1, -1},
    {"onePhotoNeverPagesInCarousel", 1, GalleryPagingMode::carousel, 0, -1, -1},
};

class GalleryNeighbours : public GalleryTest, public WithCase<NeighbourCase> {};

// The gallery opens on the case's index, so its front page is the one whose neighbours are asked
// for. The datasource is called directly, without a swipe, which keeps the pager's own animation
// out of the result.
CASE_TEST(GalleryNeighbours, AreNewPagesOfTheNeighbouringPhotos) {
    const auto& c = GetParam();
    auto gallery = makeGallery(c.count, c.index, {GalleryConfigurationItem::pagingMode(c.mode)});
    ASSERT_TRUE(gallery);
    auto source = gallery->galleryDatasource();
    auto page = std::dynamic_pointer_cast<ImageViewController>(gallery->viewControllers().front());
    ASSERT_TRUE(page);
    // Folds a missing controller and one that is not an image page into -1, so the table can state
    // both sides as plain integers.
    const auto indexOf = [](const std::shared_ptr<UIViewController>& controller) {
        auto neighbour = std::dynamic_pointer_cast<ImageViewController>(controller);
        return neighbour ? neighbour->index : -1;
    };
    EXPECT_EQ(indexOf(source->viewControllerBefore(*gallery, *page)), c.before);
    EXPECT_EQ(indexOf(source->viewControllerAfter(*gallery, *page)), c.after);
    if (c.after >= 0) {
        // Both results stay alive until the comparison is done, so a second page cannot land on
        // the freed address of the first and look like the same object.
        EXPECT_NE(source->viewControllerAfter(*gallery, *page), source->viewControllerAfter(*gallery, *page))
            << "a page is never reused";
    }
    UIViewController stranger;
    EXPECT_EQ(source->viewControllerAfter(*gallery, stranger), nullptr) << "only image pages have neighbours";
}

INSTANTIATE_CASES(Cases, GalleryNeighbours, kNeighbourCases,
                  [](const auto& info) { return std::string(info.param.name); });

// With no configuration items each value read here comes from the gallery itself. This pins the
// defaults, so changing one in the gallery means changing it here too. The window must stay at its
// normal level, because nothing asked for a hidden status bar.
TEST_F(GalleryTest, AnEmptyConfigurationGivesTheGalleryItsOwnDefaults) {
    auto gallery = makeGallery(3, 1, {});
    ASSERT_TRUE(gallery);
    EXPECT_DOUBLE_EQ(gallery->interPageSpacing(), 10);
    EXPECT_EQ(gallery->closeButton(), nullptr);
    EXPECT_EQ(gallery->closeLayout(), CloseButtonLayout::pinLeft(25, 16));
    EXPECT_EQ(gallery->headerLayout(), HeaderLayout::center(25));
    EXPECT_EQ(gallery->footerLayout(), FooterLayout::center(25));
    EXPECT_EQ(gallery->galleryPagingMode(), GalleryPagingMode::standard);
    EXPECT_FALSE(gallery->isHiddenDecorationViews());
    EXPECT_EQ(window->windowLevel, UIWindowLevelNormal);
    EXPECT_EQ(gallery->currentIndex, 1);
    EXPECT_EQ(gallery->modalPresentationStyle, UIModalPresentationStyle::custom);
    // The delegate is held weakly and must be the gallery itself. The cast moves the gallery's
    // pointer to its delegate base, so that both sides compare as the same pointer type.
    EXPECT_EQ(gallery->transitioningDelegate.lock().get(),
              static_cast<UIViewControllerTransitioningDelegate*>(gallery.get()));
}

// Items are applied in list order: the closeLayout given first, pinLeft(1, 2), must be replaced by
// the later pinRight(25, 16), although other kinds stand between them. Reordering the list would
// change the expected result.
TEST_F(GalleryTest, TheLastItemOfAKindWinsAndTheDividerReachesThePager) {
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 44, 44});
    auto gallery = makeGallery(3, 0,
                               {GalleryConfigurationItem::closeLayout(CloseButtonLayout::pinLeft(1, 2)),
                                GalleryConfigurationItem::imageDividerWidth(4),
                                GalleryConfigurationItem::closeButton(button),
                                GalleryConfigurationItem::closeLayout(CloseButtonLayout::pinRight(25, 16)),
                                GalleryConfigurationItem::hideDecorationViewsOnLaunch(true),
                                GalleryConfigurationItem::statusBarHidden(true)});
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->closeLayout(), CloseButtonLayout::pinRight(25, 16));
    EXPECT_DOUBLE_EQ(gallery->interPageSpacing(), 4);
    EXPECT_EQ(gallery->closeButton(), button);
    EXPECT_TRUE(gallery->isHiddenDecorationViews());
    EXPECT_EQ(window->windowLevel, UIWindowLevelStatusBar + 1) << "raised already at construction";
}

// A count and a start index that do not fit together or do not fit the list of photos. The start
// must lie in 0 to count - 1, so with three photos 3 is already too far.
struct RefusedCase {
    const char* name;
    // `listed` is how many URLs the provider gets. It is kept apart from `count` so that a case
    // can claim more photos than exist, as 4 against 3.
    int count, start, listed;
};

class GalleryRefuses : public GalleryTest, public WithCase<RefusedCase> {};

// A refusal is a null gallery, not an exception. The test hands that null on to
// presentImageGallery, which must accept it and leave the presenter without a presented
// controller, so callers may pass the result of make straight through.
CASE_TEST(GalleryRefuses, BadCountsAndStartIndicesSoNothingIsPresented) {
    const auto& c = GetParam();
    std::vector<std::string> urls;
    for (int i = 0; i < c.listed; ++i) urls.push_back("http://127.0.0.1:1/" + std::to_string(i) + ".jpg");
    auto gallery = GalleryViewController::make(std::make_shared<SomeImageProvider>(urls), thumbnail, c.count, c.start);
    EXPECT_EQ(gallery, nullptr);
    ext::presentImageGallery(*presenter, gallery);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

const RefusedCase kRefusedCases[] = {
    {"noPhotos", 0, 0, 3},          {"negativeCount", -2, 0, 3}, {"startBeforeTheFirst", 3, -1, 3},
    {"startAfterTheLast", 3, 3, 3}, {"countBeyondTheList", 4, 0, 3},
};

INSTANTIATE_CASES(Cases, GalleryRefuses, kRefusedCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The page is hidden from construction on, and presenting alone does not reveal it. Only the end
// of the transition shows it and calls launchedCompletion, exactly once. The callback is set
// before presenting, as the launch would otherwise pass unseen.
TEST_F(GalleryTest, TheStartPageShowsOnlyWhenThePresentTransitionEndsAndThenItLaunches) {
    auto gallery = makeGallery(3, 0);
    int launched = 0;
    gallery->launchedCompletion = [&] { ++launched; };
    auto page = gallery->viewControllers().front();
    EXPECT_TRUE(page->view()->isHidden());
    presenter->present(gallery, true);
    EXPECT_TRUE(page->view()->isHidden()) << "the thumbnail's copy flies meanwhile";
    RunLoop::main().advance(1);
    EXPECT_FALSE(page->view()->isHidden());
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::lightContent);
}

// The transition's completion must not rely on the gallery being alive. The test takes the page
// and the transition first, drops its gallery pointer and then runs the completion by hand. The
// page still has to appear, but launchedCompletion belongs to the gallery and stays uncalled.
TEST_F(GalleryTest, AGalleryGoneBeforeItsTransitionEndsStillShowsItsPageButDoesNotLaunch) {
    auto gallery = makeGallery(3, 0);
    int launched = 0;
    gallery->launchedCompletion = [&] { ++launched; };
    auto page = gallery->viewControllers().front();
    auto transition = gallery->presentTransition();
    gallery.reset();
    ASSERT_TRUE(transition->completion);
    transition->completion();
    EXPECT_FALSE(page->view()->isHidden());
    EXPECT_EQ(launched, 0);
}

// ---- decorations

std::shared_ptr<UIView> decoration(CGFloat width, CGFloat height) {
    return std::make_shared<UIView>(CGRect{0, 0, width, height});
}

struct LayoutCase {
    const char* name;
    GalleryConfigurationItem item;
    // Any value other than "close" or "header" selects the footer.
    const char* which;  // "close", "header", "footer"
    CGRect frame;
    // What may stretch, as a sum of UIKit's bits: 1 left margin, 2 width, 4 right margin, 8 top
    // margin, 32 bottom margin. So 36 is 32 + 4 and holds a view to the top left, while 10 is 8 +
    // 2 and holds it to the bottom with a width that follows the gallery.
    UIViewAutoresizing mask;
};

class GalleryDecorationLayout : public GalleryTest, public WithCase<LayoutCase> {};

// Each case changes the layout of one decoration, though all three are there. The gallery is never
// presented, so the test gives its view the 375 × 667 size and asks for the layout itself; the
// expected frames hold for that size only.
CASE_TEST(GalleryDecorationLayout, PlacesEachDecorationByItsLayout) {
    const auto& c = GetParam();
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 44, 44});
    auto gallery = makeGallery(3, 0, {GalleryConfigurationItem::closeButton(button), c.item}, decoration(200, 60),
                               decoration(300, 100));
    gallery->view()->setFrame({0, 0, 375, 667});
    gallery->layoutView();
    // The names are compared as std::string because == on two C strings would compare their
    // addresses. The button is converted to a UIView pointer so that all branches have one type.
    auto view = std::string(c.which) == "close" ? std::shared_ptr<UIView>(button)
                : std::string(c.which) == "header" ? gallery->headerView
                                                   : gallery->footerView;
    EXPECT_EQ(view->frame(), c.frame);
    EXPECT_EQ(view->autoresizingMask(), c.mask);
}

// Arguments run from the vertical distance to the sides. A right pin subtracts from the width: 375
// - 16 - 44 = 315 for the button. pinBoth(10, 5, 20) starts at 5 and is 375 - 5 - 20 = 350 wide,
// whatever the header's own width. Centring gives (375 - 200) / 2 = 87.5. Footers measure up from
// the bottom edge: 667 - 25 - 100 = 542.
const LayoutCase kLayoutCases[] = {
    {"closePinLeft", GalleryConfigurationItem::closeLayout(CloseButtonLayout::pinLeft(25, 16)), "close",
     {16, 25, 44, 44}, 36},
    {"closePinRight", GalleryConfigurationItem::closeLayout(CloseButtonLayout::pinRight(25, 16)), "close",
     {315, 25, 44, 44}, 33},
    {"headerPinLeft", GalleryConfigurationItem::headerViewLayout(HeaderLayout::pinLeft(10, 5)), "header",
     {5, 10, 200, 60}, 36},
    {"headerPinRight", GalleryConfigurationItem::headerViewLayout(HeaderLayout::pinRight(10, 5)), "header",
     {170, 10, 200, 60}, 33},
    {"headerPinBoth", GalleryConfigurationItem::headerViewLayout(HeaderLayout::pinBoth(10, 5, 20)), "header",
     {5, 10, 350, 60}, 34},
    {"headerCenter", GalleryConfigurationItem::headerViewLayout(HeaderLayout::center(25)), "header",
     {87.5, 25, 200, 60}, 37},
    {"footerPinLeft", GalleryConfigurationItem::footerViewLayout(FooterLayout::pinLeft(25, 5)), "footer",
     {5, 542, 300, 100}, 12},
    {"footerPinRight", GalleryConfigurationItem::footerViewLayout(FooterLayout::pinRight(25, 5)), "footer",
     {70, 542, 300, 100}, 9},
    {"footerPinBoth", GalleryConfigurationItem::footerViewLayout(FooterLayout::pinBoth(0, 10, 10)), "footer",
     {10, 567, 355, 100}, 10},
    {"footerCenter", GalleryConfigurationItem::footerViewLayout(FooterLayout::center(25)), "footer",
     {37.5, 542, 300, 100}, 13},
};

INSTANTIATE_CASES(Cases, GalleryDecorationLayout, kLayoutCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A photo screen may set the header and footer once the gallery is made
// (the offer page does): the gallery's view loads only when it is shown, so
// they lie over the pages, behind the close button, and fade in with it.
TEST_F(GalleryTest, DecorationsSetAfterTheGalleryIsMadeAreLaidOverItsPagesWhenShown) {
    auto gallery = makeGallery(3, 1);
    ASSERT_TRUE(gallery);
    // Guards the premise of the test: if making the gallery loaded its view, the header and footer
    // set below would come too late to be added with the rest.
    EXPECT_FALSE(gallery->isViewLoaded());
    auto header = std::make_shared<UIView>(CGRect{0, 0, 375, 44});
    auto footer = std::make_shared<UIView>(CGRect{0, 0, 375, 100});
    gallery->headerView = header;
    gallery->footerView = footer;
    present(gallery);

    const auto& layers = gallery->view()->subviews();
    // Asserted rather than expected, since the indexing below would run past the end of a shorter
    // list. Subviews are ordered from back to front.
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0], gallery->pagingScrollView());
    EXPECT_EQ(layers[1], header);
    EXPECT_EQ(layers[2], footer);
    EXPECT_EQ(layers[3], gallery->closeButton());
    // The present transition must hold the very same views, because it was there before they were
    // set and has to fade them in.
    EXPECT_EQ(gallery->presentTransition()->headerView, header);
    EXPECT_EQ(gallery->presentTransition()->footerView, footer);
    EXPECT_DOUBLE_EQ(header->alpha(), 1);
    EXPECT_DOUBLE_EQ(footer->alpha(), 1);
    EXPECT_FALSE(gallery->viewControllers().front()->view()->isHidden());
}

// Close button, header and footer are all null here. Layout, a tap that hides the decorations and
// a swipe that fades them each have to cope with that, and no empty placeholder view may be added
// beside the pager.
TEST_F(GalleryTest, WithoutDecorationsEverythingStillWorksAndThereIsNoFooter) {
    auto gallery = makeGallery(3, 0, {});
    gallery->layoutView();
    auto page = std::dynamic_pointer_cast<ImageViewController>(gallery->viewControllers().front());
    gallery->imageViewControllerDidSingleTap(*page);
    gallery->imageViewController(*page, 0.3);
    EXPECT_FALSE(gallery->isExistFooterView());
    EXPECT_EQ(gallery->view()->subviews().size(), 1u) << "the pages only";
}

// The hidden flag and the status bar change at the tap itself, while the alphas are checked after
// the 0.15 seconds given to the fade. Keeping the flag ahead of the animation lets a page that
// asks in between get the new answer.
TEST_F(GalleryTest, TwoSingleTapsBringDecorationsAndStatusBarBack) {
    auto gallery = makeGallery(3, 0, defaultGalleryConfiguration(), decoration(200, 60), decoration(300, 100));
    present(gallery);
    auto page = std::dynamic_pointer_cast<ImageViewController>(gallery->viewControllers().front());
    auto& application = UIApplication::shared();
    gallery->imageViewControllerDidSingleTap(*page);
    EXPECT_TRUE(gallery->isHiddenDecorationViews()) << "at once, before anything moves";
    EXPECT_TRUE(application.isStatusBarHidden());
    EXPECT_EQ(application.lastStatusBarAnimation(), UIStatusBarAnimation::fade);
    RunLoop::main().advance(0.15);
    // The button is converted to a UIView pointer because a braced list in a range loop needs
    // elements of one type.
    for (const auto& view : {gallery->headerView, gallery->footerView, std::shared_ptr<UIView>(gallery->closeButton())})
        EXPECT_DOUBLE_EQ(view->alpha(), 0);
    gallery->imageViewControllerDidSingleTap(*page);
    RunLoop::main().advance(0.15);
    EXPECT_FALSE(gallery->isHiddenDecorationViews());
    EXPECT_FALSE(application.isStatusBarHidden());
    for (const auto& view : {gallery->headerView, gallery->footerView, std::shared_ptr<UIView>(gallery->closeButton())})
        EXPECT_DOUBLE_EQ(view->alpha(), 1);
}

// The number passed is the swipe's distance towards the edge, 0 being at rest. At 0.1 the visible
// decorations are down to 0.4, and back at 0 they are whole again over a black background. Once a
// tap has hidden them, the same 0.1 still clears the background but must not raise their alpha
// from 0 to 0.4.
TEST_F(GalleryTest, ASwipeClearsTheBackgroundAndFadesVisibleDecorationsOnly) {
    auto gallery = makeGallery(3, 0, defaultGalleryConfiguration(), decoration(200, 60), decoration(300, 100));
    present(gallery);
    auto page = std::dynamic_pointer_cast<ImageViewController>(gallery->viewControllers().front());
    gallery->imageViewController(*page, 0.1);
    EXPECT_EQ(gallery->view()->backgroundColor(), ColorName::clear.color());
    EXPECT_NEAR(gallery->headerView->alpha(), 0.4, 1e-9);
    EXPECT_NEAR(gallery->closeButton()->alpha(), 0.4, 1e-9);
    gallery->imageViewController(*page, 0);
    EXPECT_EQ(gallery->view()->backgroundColor(), ColorName::black.color());
    EXPECT_DOUBLE_EQ(gallery->footerView->alpha(), 1);

    gallery->imageViewControllerDidSingleTap(*page);
    RunLoop::main().advance(0.15);
    gallery->imageViewController(*page, 0.1);
    EXPECT_EQ(gallery->view()->backgroundColor(), ColorName::clear.color());
    EXPECT_DOUBLE_EQ(gallery->headerView->alpha(), 0) << "hidden decorations stay hidden";
}

// The callback is set before presenting, and the list starts with 0: opening on the start page
// counts as landing there. The swipe then adds 1 once the paging has finished.
TEST_F(GalleryTest, ALandedPageBecomesTheCurrentIndexAndIsReported) {
    auto gallery = makeGallery(3, 0);
    std::vector<int> landed;
    gallery->landedPageAtIndexCompletion = [&](int index) { landed.push_back(index); };
    present(gallery);
    ASSERT_TRUE(gallery->simulateSwipe(UIPageViewControllerNavigationDirection::forward));
    RunLoop::main().advance(1);
    EXPECT_EQ(gallery->currentIndex, 1);
    EXPECT_EQ(landed, (std::vector<int>{0, 1}));
}

// ---- closing

TEST_F(GalleryTest, ClosingOnTheStartPageFliesThePhotoBackBeforeDismissing) {
    thumbnail->layer().borderWidth = 2;
    auto gallery = makeGallery(3, 0, {GalleryConfigurationItem::statusBarHidden(true),
                                      GalleryConfigurationItem::closeButton(std::make_shared<UIButton>())});
    ext::setGalleryLogCompletions(*gallery);
    present(gallery);
    // Drops what opening the gallery logged, so that the close has to account for the single entry
    // expected below.
    log.clear();
    gallery->closeButton()->sendActions(UIControlEvents::touchUpInside);
    RunLoop::main().advance(0.1);
    EXPECT_TRUE(thumbnail->isHidden()) << "the photo is on its way back onto the thumbnail";
    EXPECT_EQ(presenter->presentedViewController(), gallery);
    RunLoop::main().advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"[\"CLOSED\"]"}));
    RunLoop::main().advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_FALSE(thumbnail->isHidden());
    EXPECT_EQ(window->windowLevel, UIWindowLevelNormal);
    EXPECT_DOUBLE_EQ(thumbnail->layer().borderWidth, 2) << "the thumbnail's border comes back";
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::default_);
}

// The thumbnail belongs to the photo the gallery opened on. After a swipe to page 1 there is
// nothing to fly back to, so the 0.2 seconds of flight fall away and the close is reported right
// after the 0.1 seconds of fade.
TEST_F(GalleryTest, ClosingOnAnotherPageCrossDissolvesRightAfterTheFade) {
    auto gallery = makeGallery(3, 0);
    bool closed = false;
    gallery->closedCompletion = [&] { closed = true; };
    present(gallery);
    ASSERT_TRUE(gallery->simulateSwipe(UIPageViewControllerNavigationDirection::forward));
    RunLoop::main().advance(1);
    gallery->close();
    RunLoop::main().advance(0.1);
    EXPECT_TRUE(closed) << "reported before the dismissal ends";
    EXPECT_EQ(gallery->modalTransitionStyle, UIModalTransitionStyle::crossDissolve);
    EXPECT_FALSE(thumbnail->isHidden()) << "no fly-back away from the start photo";
    RunLoop::main().advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

// The close ends with the platform's cross-dissolve over the clock: the
// close is reported while the gallery still dissolves over the screen behind
// with its chrome, which comes back only once the dismissal has ended.
struct DissolveCase {
    const char* name;
    int closeFrom;  // the page the close starts on; the gallery opens on 0
    // Seconds from close() to the start of the dissolve: 0.1 + 0.2 on the start page, 0.1 alone
    // elsewhere. A change to either duration in the gallery has to be followed here.
    double beforeDismissal;  // the fade, and the fly-back on the start page
    // The fly-back onto the thumbnail lowers the window itself when it ends.
    bool raisedWhileDissolving;
};

const DissolveCase kDissolveCases[] = {
    {"FromTheStartPage", 0, 0.1 + 0.2, false},
    {"FromAnotherPage", 1, 0.1, true},
};

class GalleryDissolve : public GalleryTest, public WithCase<DissolveCase> {};

CASE_TEST(GalleryDissolve, ReportsTheCloseBeforeTheDismissalEndsThenPutsTheChromeBack) {
    const auto& c = GetParam();
    auto gallery = makeGallery(3, 0, {GalleryConfigurationItem::statusBarHidden(true)});
    present(gallery);
    if (c.closeFrom != 0) {
        ASSERT_TRUE(gallery->simulateSwipe(UIPageViewControllerNavigationDirection::forward));
        RunLoop::main().advance(1);
    }
    ASSERT_EQ(gallery->currentIndex, c.closeFrom);
    std::vector<std::string> whenClosed;
    // The state is noted inside the callback, because a look after advancing the clock could not
    // tell what held at the moment of the report. The gallery is captured by reference; a copied
    // pointer would make the gallery own a closure that owns the gallery.
    gallery->closedCompletion = [&] {
        if (presenter->presentedViewController() == gallery) whenClosed.push_back("still presented");
        if (UIApplication::shared().statusBarStyle() == UIStatusBarStyle::lightContent)
            whenClosed.push_back("light status bar");
    };
    gallery->close();
    // The extra 0.01 puts the clock just past the report and only a little way into the dissolve.
    RunLoop::main().advance(c.beforeDismissal + 0.01);
    EXPECT_EQ(whenClosed, (std::vector<std::string>{"still presented", "light status bar"}));
    EXPECT_EQ(presenter->presentedViewController(), gallery) << "dissolving";
    // Already 0 although the dissolve has barely begun: the view's alpha holds the animation's end
    // value from its start. That the gallery is still presented is what shows the dissolve
    // running.
    EXPECT_DOUBLE_EQ(gallery->view()->alpha(), 0) << "fading out";
    EXPECT_EQ(window->windowLevel, c.raisedWhileDissolving ? UIWindowLevelStatusBar + 1 : UIWindowLevelNormal);
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::lightContent);

    // 0.9 of the transition must not finish it, and a further 0.2 brings the sum to 1.1 and past
    // the end. Written as shares of the duration, the check still holds if that duration changes.
    RunLoop::main().advance(UIViewController::systemTransitionDuration * 0.9);
    EXPECT_EQ(presenter->presentedViewController(), gallery) << "the dissolve takes its time";
    RunLoop::main().advance(UIViewController::systemTransitionDuration * 0.2);
    RunLoop::main().drain();
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_EQ(window->windowLevel, UIWindowLevelNormal);
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::default_);
}

INSTANTIATE_CASES(Closes, GalleryDissolve, kDissolveCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryTest, ACloseDuringARotationWaitsForItAndThenCloses) {
    // With a portrait-only interface the gallery has to turn its own view, which is what creates
    // the rotation the close must wait for.
    UIOrientationState::current().supportedInterfaceOrientations = UIInterfaceOrientationMask::portrait;
    auto gallery = makeGallery(3, 0);
    bool closed = false;
    gallery->closedCompletion = [&] { closed = true; };
    present(gallery);
    turnDevice(UIDeviceOrientation::landscapeLeft);
    EXPECT_TRUE(gallery->isRotating());
    gallery->close();
    RunLoop::main().advance(0.15);
    EXPECT_FALSE(closed) << "nothing moves towards closing while the view turns";
    // What is left of the 0.2 second turn after the 0.15 above, then the fade, then the flight
    // onto the thumbnail. The waiting close thus starts as soon as the turn ends, without a second
    // call.
    RunLoop::main().advance(0.05 + 0.1 + 0.2);
    EXPECT_TRUE(closed);
    RunLoop::main().advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

// Covers one real turn and three changes that must do nothing: a turn back while the first still
// runs, a device lying flat, and a turn when the interface supports the orientations itself. The
// dropped turn is not made up for later, so the bounds stay 667 × 375 even though the device is
// upright again.
TEST_F(GalleryTest, RotationTurnsAPortraitOnlyGalleryAndDropsChangesWhileTurningOrFlat) {
    UIOrientationState::current().supportedInterfaceOrientations = UIInterfaceOrientationMask::portrait;
    auto gallery = makeGallery(3, 0);
    present(gallery);
    auto& orientation = UIOrientationState::current();
    turnDevice(UIDeviceOrientation::landscapeLeft);
    ASSERT_TRUE(gallery->isRotating());
    EXPECT_EQ(presenter->view()->subviews().back()->frame().size, (CGSize{5 * 375, 5 * 667}))
        << "the black overlay hides the screen behind";
    EXPECT_EQ(gallery->view()->bounds().size, (CGSize{667, 375}));
    turnDevice(UIDeviceOrientation::portrait);
    RunLoop::main().advance(0.2);
    EXPECT_FALSE(gallery->isRotating());
    EXPECT_EQ(gallery->view()->bounds().size, (CGSize{667, 375})) << "the change during the turn was dropped";
    // The thumbnail being the topmost subview again proves the overlay was removed, not just made
    // invisible.
    EXPECT_EQ(presenter->view()->subviews().back(), thumbnail) << "the overlay is gone";
    turnDevice(UIDeviceOrientation::faceUp);
    EXPECT_FALSE(gallery->isRotating());

    orientation.supportedInterfaceOrientations = UIInterfaceOrientationMask::allButUpsideDown;
    turnDevice(UIDeviceOrientation::portrait);
    EXPECT_FALSE(gallery->isRotating()) << "an interface that turns itself needs no help";
}

// On the middle page only a vertical swipe can dismiss. The tap before it hides the status bar, so
// that its return can be seen at the end. Leaving by swipe reports SWIPE-DISMISSED alone, without
// the CLOSED of the button's path.
TEST_F(GalleryTest, AFastSwipeTakesTheGalleryAwayAndPutsTheApplicationBack) {
    auto gallery = makeGallery(3, 1, {GalleryConfigurationItem::statusBarHidden(true)});
    ext::setGalleryLogCompletions(*gallery);
    present(gallery);
    auto page = gallery->viewControllers().front();
    gallery->imageViewControllerDidSingleTap(*std::dynamic_pointer_cast<ImageViewController>(page));
    ASSERT_TRUE(UIApplication::shared().isStatusBarHidden());
    log.clear();
    TouchInjector finger;
    finger.begin(page->view(), {187, 300});
    // A first step of one point lets the pan begin, and the next carries the photo to 100 points.
    // The release at 1000 is fast enough to let it fly out instead of springing back.
    finger.move({187, 301}, CGPoint{0, 1000});
    finger.move({187, 400}, CGPoint{0, 1000});
    finger.end(CGPoint{0, 1000});
    RunLoop::main().advance(1);
    EXPECT_EQ(galleryLog(), (std::vector<std::string>{"[\"SWIPE-DISMISSED\"]"}));
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_EQ(window->windowLevel, UIWindowLevelNormal);
    EXPECT_FALSE(UIApplication::shared().isStatusBarHidden()) << "the status bar comes back as it was";
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::default_);
}

}  // namespace
