/*
 * Runs gallery pages against a local HTTP server and checks what they request, show and report. A
 * test makes a page through the fixture, usually pumps the main run loop until the page's spinner
 * stops, and then reads the page through the access struct. The server's handlers and the tests
 * share the request record, which a mutex guards. That record and the process-wide orientation,
 * application delegate and animation records outlive a test, so the fixture resets them before the
 * next one. Fades and turns run on a manual clock and end when a test advances the run loop.
 */
#include "traveler/ui/gallery/ImageViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"
#include "tests/traveler/ui/gallery/ImageViewControllerTestAccess.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/gallery/ImageFadeInHandler.h"
#include "traveler/ui/gallery/ImageViewControllerDelegate.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <mutex>

// The resolver's compatibility header, pulled in by httplib, defines DELETE.
#undef DELETE

namespace {

using Access = ImageViewControllerTestAccess;

// A PNG header as the photo host's body text.
std::string pngText(std::uint32_t width, std::uint32_t height, std::size_t padTo = 0) {
    const Data bytes = pngBytes(width, height, padTo);
    // Built from an iterator range because a PNG header contains zero bytes; going through a C
    // string would cut the body at the first one.
    return {bytes.begin(), bytes.end()};
}

// The photo host: serves photos, redirects and bad bodies, and keeps the
// headers of every request it saw.
class PhotoServer {
public:
    // Routes are registered before start(), so no request can arrive ahead of its handler. The
    // handlers capture this, so the object has to stay where it is until the server has stopped.
    PhotoServer() {
        auto& s = server_.server();
        serve("/wide.png", pngText(400, 200), "image/png");
        serve("/tall.png", pngText(200, 400), "image/png");
        serve("/empty", "", "image/png");
        serve("/garbage", "not an image at all", "image/png");
        // 10,000 by 10,000 declares 100 million pixels in an unpadded body, so it is the
        // dimensions that are put to the test and not the length.
        serve("/huge-pixels.png", pngText(10'000, 10'000), "image/png");
        // One byte past the page's cap, with the same 400 by 200 dimensions as /wide.png, so
        // length is the one thing that sets it apart.
        serve("/huge-body.png", pngText(400, 200, ImageViewController::maximumPhotoBytes + 1), "image/png");
        s.Get("/error-page", [this](const httplib::Request& request, httplib::Response& response) {
            record(request);
            response.status = 404;
            response.set_content("<html><body>Not found</body></html>", "text/html");
        });
        s.Get("/to-wide", [this](const httplib::Request& request, httplib::Response& response) {
            record(request);
            response.set_redirect("/wide.png");
        });
        s.Get("/to-ftp", [this](const httplib::Request& request, httplib::Response& response) {
            record(request);
            response.set_redirect("ftp://127.0.0.1/wide.png");
        });
        // A constructor cannot return the result, so it is kept for SetUp to assert on; a host
        // that did not start then fails a test at once instead of letting it wait for an answer.
        started_ = server_.start();
    }
    // The server has to stop here, before the members go. They are destroyed in reverse order, so
    // the lists and the mutex that the handlers use would be gone before server_ itself.
    ~PhotoServer() { server_.stop(); }

    bool started() const { return started_; }
    // Both lists are emptied under one lock, as record() fills them under one lock, so entry n of
    // each still belongs to the same request.
    void forget() {
        std::lock_guard lock(mutex_);
        paths_.clear();
        headers_.clear();
    }
    std::string url(const std::string& path) const { return server_.url(path); }
    // Returns a copy made under the lock, so a test can walk it, or poll it again and again, while
    // a handler appends.
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    std::vector<std::multimap<std::string, std::string>> headers() const {
        std::lock_guard lock(mutex_);
        return headers_;
    }

private:
    void serve(const std::string& path, std::string body, std::string type) {
        // body and type are captured by value because the handler is called long after serve() has
        // returned.
        server_.server().Get(path, [this, body, type](const httplib::Request& request, httplib::Response& response) {
            record(request);
            response.set_content(body, type);
        });
    }
    void record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        // target is the request line's path together with its query, so "/wide.png?w=1&h=2" is
        // recorded whole; httplib's path would lack the part from the question mark on.
        paths_.push_back(request.target);
        // A multimap, so a header sent twice is kept twice.
        headers_.emplace_back(request.headers.begin(), request.headers.end());
    }

    LocalHTTPServer server_;
    bool started_ = false;
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<std::multimap<std::string, std::string>> headers_;
};

// The gallery as a page sees it.
class FakeGallery : public ImageViewControllerDelegate {
public:
    // The flag is the answer to isExistFooterView(), fixed before the page is made so that the
    // page meets the same answer from its first question on.
    explicit FakeGallery(bool footer) : footer(footer) {}
    bool footer;
    // Indices in the order the calls came. Storing the index and not the page keeps the list from
    // prolonging a page's life.
    std::vector<int> appeared;

    void imageViewController(ImageViewController&, double) override {}
    void imageViewControllerDidSingleTap(ImageViewController&) override {}
    void imageViewControllerDidAppear(ImageViewController& page) override { appeared.push_back(page.index); }
    bool isHiddenDecorationViews() const override { return false; }
    bool isExistFooterView() const override { return footer; }
};

// Base fixture of the page tests. The fixtures derived from it are suites of their own, so the
// inherited suite hooks run for each of them and put a fresh host into the same static pointer;
// gtest runs suites one after another, so they do not collide.
class GalleryPage : public ::testing::Test {
protected:
    // One photo host for every test of a suite: starting and stopping one
    // costs more than the tests themselves.
    static void SetUpTestSuite() { server_ = std::make_unique<PhotoServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(photos_.started());
        // The host serves the whole suite, so without this the exact path lists compared below
        // would start with an earlier test's requests.
        photos_.forget();
        UIOrientationState::current().reset();
        UIApplication::shared().setDelegate(appDelegate_);
        UIView::resetAnimationRecords();
    }
    void TearDown() override {
        // Lets the main loop work off what the test left queued before the application delegate
        // and orientation are reset under it.
        RunLoop::main().drain();
        UIApplication::shared().setDelegate(nullptr);
        UIOrientationState::current().reset();
    }

    // Tests fill this with designated initialisers, which C++ accepts only in declaration order;
    // moving a field breaks the calls that name it. The defaults describe page 0 of a gallery
    // opened at 0, with a displaced view that has no image and with no delegate.
    struct Options {
        std::vector<std::string> urls{};
        int index = 0;
        int startIndex = 0;
        std::shared_ptr<UIView> displaced = std::make_shared<UIImageView>(CGRect{20, 300, 100, 100});
        bool showDisplacedImage = false;
        std::shared_ptr<ImageViewControllerDelegate> delegate{};
        GalleryConfiguration configuration{};
    };

    std::shared_ptr<ImageViewController> makePage(const Options& options) {
        // The item count is taken from urls, so it cannot disagree with the provider. Pages made
        // by one test share fadeIn_, which is how a second page for an index can find that the
        // photo was already presented.
        return ImageViewController::make(std::make_shared<SomeImageProvider>(options.urls), options.configuration,
                                         static_cast<int>(options.urls.size()), options.displaced,
                                         options.startIndex, options.index, options.showDisplacedImage,
                                         fadeIn_, options.delegate);
    }
    // Lays the page out full screen, as the pager does.
    static void layOut(ImageViewController& page) {
        // The frame comes first so that layoutView() works with these bounds; the sizes and
        // centres expected below follow from 375 by 667.
        page.view()->setFrame({0, 0, 375, 667});
        page.layoutView();
    }
    // The download is over once the spinner stops.
    static bool settle(ImageViewController& page) {
        auto spinner = Access::spinner(page);
        // A spinner that is not running satisfies this at once, so it says nothing about the
        // download of a page that opened with a thumbnail.
        return runMainUntil([&] { return !spinner->isAnimating(); });
    }

    static inline std::unique_ptr<PhotoServer> server_;
    // Bound as each test object is built, which gtest does after SetUpTestSuite() has made the
    // host.
    PhotoServer& photos_ = *server_;
    ScopedManualClock clock_;
    std::shared_ptr<GalleryTestAppDelegate> appDelegate_ = std::make_shared<GalleryTestAppDelegate>();
    std::shared_ptr<ImageFadeInHandler> fadeIn_ = std::make_shared<ImageFadeInHandler>();
};

TEST_F(GalleryPage, IsBuiltAsABlackBackdropASpinnerAndAZoomingScrollView) {
    auto page = makePage({.urls = {photos_.url("/wide.png")}});
    auto root = page->view();
    // Subviews are listed from back to front: the overlay lies behind, the scroll view on top. The
    // image view is a child of the scroll view and so is not among the three.
    ASSERT_EQ(root->subviews().size(), 3u);
    EXPECT_EQ(root->subviews()[0], page->blackOverlayView);
    EXPECT_EQ(root->subviews()[1], Access::spinner(*page));
    EXPECT_EQ(root->subviews()[2], Access::scrollView(*page));
    EXPECT_EQ(Access::imageView(*page)->superview(), Access::scrollView(*page));
    EXPECT_EQ(root->backgroundColor(), ColorName::clear.color());
    EXPECT_EQ(page->blackOverlayView->backgroundColor(), ColorName::black.color());
    EXPECT_EQ(page->modalPresentationStyle, UIModalPresentationStyle::custom);
    auto scroll = Access::scrollView(*page);
    EXPECT_EQ(scroll->minimumZoomScale, 1.0);
    EXPECT_EQ(scroll->maximumZoomScale, 4.0);
    EXPECT_EQ(scroll->contentSize(), (CGSize{100, 100}));
    EXPECT_FALSE(scroll->showsHorizontalScrollIndicator);
    EXPECT_EQ(scroll->decelerationRate, UIScrollView::decelerationRateFast);
    EXPECT_EQ(Access::imageView(*page)->contentMode(), UIViewContentMode::scaleAspectFit);
    EXPECT_TRUE(Access::imageView(*page)->clipsToBounds());
    EXPECT_TRUE(Access::spinner(*page)->isAnimating());
    EXPECT_EQ(Access::pan(*page)->view(), root);
    EXPECT_EQ(Access::singleTap(*page)->view(), scroll);
    EXPECT_EQ(Access::doubleTap(*page)->numberOfTapsRequired, 2);
    // Nothing is checked after this; it lets the download finish so that its request does not turn
    // up in the next test's record.
    ASSERT_TRUE(settle(*page));
}

TEST_F(GalleryPage, TakesSpinnerAndPagingFromTheConfigurationLastItemWinning) {
    // spinnerStyle is given twice with different values, so the expected whiteLarge tells a later
    // item overriding an earlier one from the first item being kept.
    auto page = makePage({.urls = {photos_.url("/wide.png")},
                          .configuration = {
                              GalleryConfigurationItem::spinnerStyle(UIActivityIndicatorView::Style::gray),
                              GalleryConfigurationItem::pagingMode(GalleryPagingMode::carousel),
                              GalleryConfigurationItem::spinnerColor(UIColor::red()),
                              GalleryConfigurationItem::spinnerStyle(UIActivityIndicatorView::Style::whiteLarge),
                              GalleryConfigurationItem::imageDividerWidth(3),
                          }});
    EXPECT_EQ(Access::spinner(*page)->style(), UIActivityIndicatorView::Style::whiteLarge);
    EXPECT_EQ(Access::spinner(*page)->color, UIColor::red());
    EXPECT_EQ(Access::pagingMode(*page), GalleryPagingMode::carousel);
    ASSERT_TRUE(settle(*page));
}

TEST_F(GalleryPage, FetchesTheExactURLWithNoAPIHeaderAndFitsThePhoto) {
    auto gallery = std::make_shared<FakeGallery>(false);
    auto page = makePage({.urls = {photos_.url("/wide.png?w=1&h=2")}, .delegate = gallery});
    ASSERT_TRUE(settle(*page));
    layOut(*page);

    ASSERT_EQ(photos_.paths(), std::vector<std::string>{"/wide.png?w=1&h=2"});
    // Held in a local because the loop walks a reference into it; calling headers().front() in the
    // loop head would leave that reference pointing into a destroyed temporary.
    const auto seen = photos_.headers();
    for (const auto& [name, value] : seen.front()) {
        // A search that may start no later than position 0 can match only there, so this is a
        // prefix test.
        EXPECT_NE(name.rfind("KOZ-", 0), 0u) << name;
        EXPECT_NE(name, "Authorization");
    }
    auto image = Access::imageView(*page);
    ASSERT_NE(image->image(), nullptr);
    EXPECT_EQ(image->image()->size(), (CGSize{400, 200}));  // decoded at scale 1
    // Width is the limit: 375 / 400 = 0.9375, and 200 * 0.9375 = 187.5, well under the 667
    // available.
    EXPECT_EQ(image->bounds().size, (CGSize{375, 187.5}));
    EXPECT_EQ(Access::scrollView(*page)->contentSize(), (CGSize{375, 187.5}));
    // Without a footer the photo sits in the middle from the first layout on.
    EXPECT_EQ(image->center(), (CGPoint{187.5, 333.5}));
    EXPECT_EQ(Access::spinner(*page)->center(), (CGPoint{187.5, 333.5}));
    EXPECT_FALSE(Access::spinner(*page)->isAnimating());
}

TEST_F(GalleryPage, FollowsARedirectToAnotherPhoto) {
    auto page = makePage({.urls = {photos_.url("/to-wide")}});
    ASSERT_TRUE(settle(*page));
    EXPECT_EQ(photos_.paths(), (std::vector<std::string>{"/to-wide", "/wide.png"}));
    ASSERT_NE(Access::imageView(*page)->image(), nullptr);
}

struct FailureCase {
    const char* name;
    const char* url;  // a path on the photo host, or a whole address
    // Exact number of lines expected in the log, so an unexpected extra line fails the case as
    // well.
    std::size_t logLines;
};

class GalleryPageFailure : public GalleryPage, public WithCase<FailureCase> {};

// Nothing more can come, so the spinner stops; only the client's own errors
// are logged, and the page never shows anything.
CASE_TEST(GalleryPageFailure, LeavesThePageEmptyAndStopsTheSpinner) {
    const auto& c = GetParam();
    // Indexing an empty string yields its terminator, not a slash, so the empty case falls through
    // to the second branch and is dealt with below.
    const std::string address = c.url[0] == '/' ? photos_.url(c.url) : c.url;
    // Installed before the page is made, because the load needs no further call to begin and could
    // log before a later capture was in place.
    ScopedKOZLogCapture log;
    std::vector<std::string> urls = {address};
    if (std::string(c.url).empty()) urls.clear();  // the provider has no address for the page
    auto page = makePage({.urls = urls});
    ASSERT_TRUE(settle(*page));
    // Laid out after the failure, so the check also covers a layout pass that has no photo to
    // place.
    layOut(*page);
    EXPECT_EQ(Access::imageView(*page)->image(), nullptr);
    EXPECT_EQ(log.lines().size(), c.logLines);
}

// Rows with 0 either have no address to ask or get a complete answer that yields no photo. Rows
// with 1 are loads that the client itself ends: a body past the cap, a scheme other than HTTP, an
// address it cannot use, or a refused connection.
const FailureCase kFailures[] = {
    {"NoAddress", "", 0},
    {"ErrorPage", "/error-page", 0},
    {"EmptyBody", "/empty", 0},
    {"NotAnImage", "/garbage", 0},
    {"TooManyPixels", "/huge-pixels.png", 0},
    {"BodyOverTheCap", "/huge-body.png", 1},
    {"RedirectToAnotherScheme", "/to-ftp", 1},
    {"AnotherScheme", "ftp://127.0.0.1/wide.png", 1},
    {"NotAnAddress", "::not an address::", 1},
    {"NobodyListening", "http://127.0.0.1:1/wide.png", 1},
};

// The case name becomes part of the test's name, so it has to be unique within the table and free
// of spaces and punctuation.
INSTANTIATE_CASES(Failures, GalleryPageFailure, kFailures,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryPage, AStartPageShowsTheThumbnailAtOnceThenThePhotoInTheSameFrame) {
    auto thumbnail = std::make_shared<UIImageView>(CGRect{20, 300, 100, 100});
    thumbnail->setImage(std::make_shared<UIImage>("thumb", CGSize{200, 200}));
    auto page = makePage({.urls = {photos_.url("/wide.png")}, .displaced = thumbnail, .showDisplacedImage = true});
    auto image = Access::imageView(*page);
    ASSERT_NE(image->image(), nullptr);
    EXPECT_EQ(image->image()->name(), "thumb");
    // The 200 by 200 thumbnail is square, so the width limits it: 375 / 200 = 1.875 on both sides.
    EXPECT_EQ(image->bounds().size, (CGSize{375, 375}));
    EXPECT_FALSE(Access::spinner(*page)->isAnimating());
    EXPECT_TRUE(fadeIn_->wasPresented(0));

    const int animationsBefore = UIView::animationCount();
    // settle() would return at once here, since the spinner is already still, so the wait is for
    // the image itself to be exchanged.
    ASSERT_TRUE(runMainUntil([&] { return image->image()->name() != "thumb"; }));
    EXPECT_EQ(image->image()->size(), (CGSize{400, 200}));
    // The photo is twice as wide as it is high, so a new fit would have given 375 by 187.5.
    EXPECT_EQ(image->bounds().size, (CGSize{375, 375}));  // not fitted again
    EXPECT_EQ(UIView::animationCount(), animationsBefore);  // no fade
}

TEST_F(GalleryPage, AStartPageWithoutAThumbnailImageSpinsUntilThePhotoArrivesAndShowsItAtOnce) {
    // The displaced view is left at its default, an image view without an image, so
    // showDisplacedImage has nothing to show.
    auto page = makePage({.urls = {photos_.url("/tall.png")}, .showDisplacedImage = true});
    EXPECT_EQ(Access::imageView(*page)->image(), nullptr);
    EXPECT_TRUE(Access::spinner(*page)->isAnimating());
    ASSERT_TRUE(settle(*page));
    // Height is the limit this time: 667 / 400 = 1.6675, and 200 * 1.6675 = 333.5.
    EXPECT_EQ(Access::imageView(*page)->bounds().size, (CGSize{333.5, 667}));
    EXPECT_EQ(UIView::animationCount(), 0);
    EXPECT_TRUE(fadeIn_->wasPresented(0));
}

TEST_F(GalleryPage, AnotherPhotoFadesInTheFirstTimeOnlyAndIsRecordedWhenTheFadeEnds) {
    const std::vector<std::string> urls = {photos_.url("/tall.png"), photos_.url("/wide.png")};
    // Index 1 differs from the start index 0 and no displaced image is asked for, which makes this
    // an ordinary page whose photo fades in.
    auto first = makePage({.urls = urls, .index = 1});
    ASSERT_TRUE(settle(*first));
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_TRUE(UIView::lastAnimation()->transition);
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.5);
    EXPECT_EQ(UIView::lastAnimation()->options, UIViewAnimationOptions::transitionCrossDissolve);
    // The spinner has stopped but the manual clock has not moved, so the fade is still under way.
    // The photo counts as presented only once the 0.5 seconds below have passed.
    EXPECT_FALSE(fadeIn_->wasPresented(1));
    RunLoop::main().advance(0.5);
    EXPECT_TRUE(fadeIn_->wasPresented(1));
    ASSERT_NE(Access::imageView(*first)->image(), nullptr);

    // Clears the first page's fade, so the count of 0 at the end speaks for the second page alone.
    UIView::resetAnimationRecords();
    auto again = makePage({.urls = urls, .index = 1});
    ASSERT_TRUE(settle(*again));
    EXPECT_NE(Access::imageView(*again)->image(), nullptr);
    EXPECT_EQ(UIView::animationCount(), 0);
}

struct FooterCase {
    const char* name;
    std::optional<bool> footer;  // none: no delegate
    CGSize fitted;
    CGFloat centreY;
    // Shift of the photo's centre from the middle of the page; negative is upwards.
    CGFloat margin;
};

class GalleryPageFooter : public GalleryPage, public WithCase<FooterCase> {};

CASE_TEST(GalleryPageFooter, LeavesRoomForAFooterAndLiftsThePhotoForIt) {
    const auto& c = GetParam();
    std::shared_ptr<FakeGallery> gallery;
    // An empty optional leaves the pointer null, so the page is made with no delegate at all,
    // which is a different case from a delegate that reports no footer.
    if (c.footer) gallery = std::make_shared<FakeGallery>(*c.footer);
    auto page = makePage({.urls = {photos_.url("/tall.png")}, .delegate = gallery});
    ASSERT_TRUE(settle(*page));
    layOut(*page);
    EXPECT_EQ(Access::imageView(*page)->bounds().size, c.fitted);
    EXPECT_EQ(Access::imageView(*page)->center(), (CGPoint{187.5, c.centreY}));
    EXPECT_EQ(Access::verticalMargin(*page), c.margin);
}

// The photo is 1 to 2, so a height of 312 gives a width of 156 and the full 667 gives 333.5. The
// centre is 667 / 2 plus the margin: 333.5 - 77 = 256.5. With no delegate the photo takes the full
// height, as without a footer, yet is shifted as with one.
const FooterCase kFooters[] = {
    {"WithFooter", true, {156, 312}, 333.5 - 77, -77},
    {"WithoutFooter", false, {333.5, 667}, 333.5, 0},
    {"WithoutDelegate", std::nullopt, {333.5, 667}, 333.5 - 77, -77},
};

INSTANTIATE_CASES(Footers, GalleryPageFooter, kFooters,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryPage, TellsTheGalleryItAppearedAndComesBackUnzoomed) {
    auto gallery = std::make_shared<FakeGallery>(false);
    auto page = makePage({.urls = {photos_.url("/wide.png"), photos_.url("/tall.png")}, .index = 1,
                          .delegate = gallery});
    ASSERT_TRUE(settle(*page));
    // Appearance is reported through a begin and end pair; the first argument says whether the
    // page is appearing, the second whether that is animated.
    page->beginAppearanceTransition(true, false);
    page->endAppearanceTransition();
    EXPECT_EQ(gallery->appeared, std::vector<int>{1});

    Access::scrollView(*page)->setZoomScale(3.0);
    EXPECT_EQ(Access::scrollView(*page)->zoomScale(), 3.0);
    page->beginAppearanceTransition(false, false);
    page->endAppearanceTransition();
    EXPECT_EQ(Access::scrollView(*page)->zoomScale(), 1.0);
    // Disappearing adds no entry: the list still holds the one appearance from above.
    EXPECT_EQ(gallery->appeared, std::vector<int>{1});
}

class GalleryPageRotation : public GalleryPage {
protected:
    // The orientation is stored before the notification is posted, so an observer reads the new
    // value. The page reacts before post() returns, which is why the tests can check sizes
    // directly after a turn.
    void turn(UIDeviceOrientation orientation) {
        UIOrientationState::current().deviceOrientation = orientation;
        NotificationCenter::defaultCenter().post(std::string(UIDeviceOrientationDidChangeNotification), nullptr);
    }
};

TEST_F(GalleryPageRotation, APortraitOnlyApplicationReFitsThePhotoToTheTurnedBoundsOnceAtATime) {
    // With portrait alone supported the interface stays as it is when the device turns, so the
    // page has to turn its photo by itself.
    UIOrientationState::current().supportedInterfaceOrientations = UIInterfaceOrientationMask::portrait;
    auto page = makePage({.urls = {photos_.url("/wide.png")}});
    ASSERT_TRUE(settle(*page));
    auto image = Access::imageView(*page);
    ASSERT_EQ(image->bounds().size, (CGSize{375, 187.5}));
    Access::scrollView(*page)->setZoomScale(2.0);

    turn(UIDeviceOrientation::landscapeLeft);
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.2);
    // The turned bounds are 667 by 375. Width limits: 667 / 400 = 1.6675, and 200 * 1.6675 =
    // 333.5, which fits below 375.
    EXPECT_EQ(image->bounds().size, (CGSize{667, 333.5}));
    EXPECT_EQ(Access::scrollView(*page)->zoomScale(), 1.0);
    EXPECT_TRUE(Access::isAnimating(*page));

    // A second turn while the first one runs is dropped.
    turn(UIDeviceOrientation::portrait);
    EXPECT_EQ(image->bounds().size, (CGSize{667, 333.5}));
    // Passing the turn's 0.2 seconds ends it and clears the flag; until then the portrait turn at
    // the end of this test would be dropped too.
    RunLoop::main().advance(0.2);
    EXPECT_FALSE(Access::isAnimating(*page));

    // Lying flat says nothing about the interface.
    const int animations = UIView::animationCount();
    turn(UIDeviceOrientation::faceUp);
    turn(UIDeviceOrientation::faceDown);
    EXPECT_EQ(UIView::animationCount(), animations);

    turn(UIDeviceOrientation::portrait);
    EXPECT_EQ(image->bounds().size, (CGSize{375, 187.5}));
}

TEST_F(GalleryPageRotation, ATurnBeforeAnyPhotoWasFittedDoesNothing) {
    auto page = makePage({.urls = {}});
    turn(UIDeviceOrientation::landscapeLeft);
    EXPECT_EQ(UIView::animationCount(), 0);
    EXPECT_FALSE(Access::isAnimating(*page));
    // With no address there is no download to wait for; this checks that the spinner stops all the
    // same.
    ASSERT_TRUE(settle(*page));
}

TEST_F(GalleryPageRotation, AnInterfaceRotationReFitsAShownPhotoToTheNewSize) {
    auto page = makePage({.urls = {photos_.url("/wide.png")}});
    ASSERT_TRUE(settle(*page));
    Access::scrollView(*page)->setZoomScale(2.0);
    UIViewControllerTransitionCoordinator coordinator;
    // The new size is handed over directly and the device orientation is left alone, so the re-fit
    // has to come from this call and not from the notification.
    page->viewWillTransition({667, 375}, coordinator);
    EXPECT_EQ(Access::imageView(*page)->bounds().size, (CGSize{667, 333.5}));
    EXPECT_EQ(Access::scrollView(*page)->zoomScale(), 1.0);
}

TEST_F(GalleryPage, APageReleasedDuringItsDownloadHearsNothing) {
    auto page = makePage({.urls = {photos_.url("/wide.png")}});
    std::weak_ptr<ImageViewController> weak = page;
    // Waits until the host has seen the request, so the page is released with its download under
    // way and not before it was sent.
    ASSERT_TRUE(runMainUntil([&] { return !photos_.paths().empty(); }));
    page.reset();
    // Expiring at once shows that the pending download holds no strong reference to the page.
    EXPECT_TRUE(weak.expired());
    // The answer still arrives; nothing may reach the released page.
    ImageViewController::settleDownloadsForTesting();
    // The handler outlives the page, so a late answer that was still acted on would show up here.
    EXPECT_FALSE(fadeIn_->wasPresented(0));
}

}  // namespace
