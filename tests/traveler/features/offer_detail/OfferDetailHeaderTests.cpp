/*
 * Checks the photo strip at the top of the offer detail screen and the gallery that opens from it.
 * The strip tests run a collection view and its view model alone and write down the reported pages
 * and taps. The screen tests load an offer from the test API, with photo addresses on a local
 * image host shared by the suite. A photo must have loaded before a tap opens the gallery, so
 * showPhoto() normally waits for its image. Time is manual: the clock is advanced before the
 * gallery's log lines and overlay text are read.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UICollectionViewLayout.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailHeaderViewModel.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

#include <gtest/gtest.h>
#include <httplib.h>

// The resolver's compatibility header, pulled in by httplib, defines DELETE.
#undef DELETE

#include <atomic>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The width of one page, so the page at index i begins at i * 375.
constexpr CGFloat kStripWidth = 375;
constexpr CGFloat kStripHeight = KOZNewOfferDetailViewController::headerHeight;

// Every table of cases below names and prints its rows by their `name`.
template <class Row>
    requires requires(const Row& row) { row.name; }
// Googletest finds this by argument-dependent lookup. The requires clause keeps it away from types
// without a `name`, which go on printing as usual.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}
// The result becomes part of the test's name, so within a table the names must be unique and made
// of letters, digits or underscores.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// The photo host: every path is a small PNG.
class HeaderPhotoServer {
public:
    HeaderPhotoServer() {
        const Data bytes = pngBytes(40, 30);
        // The pattern matches any path, so tests can make up addresses freely. The bytes are
        // copied into the handler because the local they come from is gone once the constructor
        // returns.
        server_.server().Get(R"(/.*)", [body = std::string(bytes.begin(), bytes.end())](const httplib::Request&,
                                                                                          httplib::Response& response) {
            response.set_content(body, "image/png");
        });
        // A constructor can't use googletest's ASSERT macros, so the outcome is kept for SetUp to
        // check.
        started_ = server_.start();
    }
    ~HeaderPhotoServer() { server_.stop(); }
    bool started() const { return started_; }
    std::string url(const std::string& path) const { return server_.url(path); }

private:
    LocalHTTPServer server_;
    bool started_ = false;
};

// Addresses no test has asked for before, so the image cache never answers
// for a photo that should still be on its way.
std::string freshPrefix() {
    // The first call gives "/t1", the next "/t2". Being static, the count runs on across all tests
    // of the process, as the image cache may do.
    static std::atomic<int> next{0};
    return "/t" + std::to_string(++next);
}

// The photos of an offer as JSON, each with a medium and a large image on
// `server`, but for the ones named.
std::string photosJSON(const HeaderPhotoServer& server, int count, const std::set<int>& withoutLarge = {},
                       const std::set<int>& withoutMedium = {}) {
    // One prefix for the whole call: photo 3 of the first list gets /t1/m3.png and /t1/l3.png, and
    // a later list with the same indexes still has new addresses.
    const std::string prefix = freshPrefix();
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        std::string urls;
        if (!withoutMedium.contains(i)) urls += R"("medium": ")" + server.url(prefix + "/m" + std::to_string(i) + ".png") + "\"";
        // The comma goes in only when a medium address precedes it. A photo named in both sets
        // ends up with an empty "urls" object, which is still valid JSON.
        if (!withoutLarge.contains(i))
            urls += std::string(urls.empty() ? "" : ", ") + R"("large": ")" +
                    server.url(prefix + "/l" + std::to_string(i) + ".png") + "\"";
        out += std::string(i ? ", " : "") + R"({"urls": {)" + urls + "}}";
    }
    return out + "]";
}

// Finds the image view by its tag inside the cell. Gives null for a null cell, which is what a
// collection view returns for an item that isn't on screen.
std::shared_ptr<UIImageView> photoImageView(const std::shared_ptr<UICollectionViewCell>& cell) {
    return cell ? std::dynamic_pointer_cast<UIImageView>(
                      cell->viewWithTag(KOZNewOfferDetailHeaderCollectionViewCell::imageViewTag))
                : nullptr;
}

// Counts the events of one name and, on the way, checks that each of them names the offer detail
// as its screen. A parameter that is absent or isn't text counts as a wrong screen.
int eventCount(const std::string& name) {
    int count = 0;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (event.name != name) continue;
        const auto* screen = event.parameters.contains("firebase_screen") ? event.parameters.at("firebase_screen").text()
                                                                       : nullptr;
        EXPECT_TRUE(screen && *screen == "offer_detail") << name << " is posted for the offer detail screen";
        ++count;
    }
    return count;
}

// --- the strip on its own

std::vector<std::shared_ptr<KOZPhotoProtocol>> photoModels(const std::string& json) {
    // Text that doesn't parse falls back to an empty JSON value and so to no photos; a typing
    // error in a test shows up as a wrong number of pages.
    std::vector<std::shared_ptr<KOZPhotoProtocol>> photos;
    for (const auto& item : JSON::parse(json).value_or(JSON()).arrayValue()) photos.push_back(makeModel<KOZPhoto>(item));
    return photos;
}

// A strip as the screen lays it out, its pages' events written down.
struct Strip {
    // Both callbacks capture this, so a Strip has to stay where it was built: a copy or a move
    // would leave them writing to the old object.
    explicit Strip(const std::vector<std::shared_ptr<KOZPhotoProtocol>>& photos) {
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
        // Without gaps each page is exactly one strip width from the next, which the frame and
        // swipe expectations rely on.
        layout->minimumLineSpacing = 0;
        layout->minimumInteritemSpacing = 0;
        view = std::make_shared<UICollectionView>(CGRect{0, 0, kStripWidth, kStripHeight}, layout);
        model = KOZNewOfferDetailHeaderViewModel::make(
            view, photos, [this](int page) { pages.push_back(page); },
            [this](int index, const std::shared_ptr<UIImageView>& image) {
                taps.push_back(index);
                tappedViews.push_back(image);
            });
    }
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<KOZNewOfferDetailHeaderViewModel> model;
    // Page numbers as the strip reports them, counted from 1, so the start of the strip is page 1.
    std::vector<int> pages;
    // Item indexes, counted from 0 unlike the pages above.
    std::vector<int> taps;
    std::vector<std::shared_ptr<UIImageView>> tappedViews;
};

TEST(OfferDetailHeaderStripTest, EveryPhotoIsAPageAsLargeAsTheStripThatNeverTakesTheStatusBarTap) {
    // Photos with no address at all still make pages, so three entries must give three items.
    Strip strip(photoModels(R"([{"urls": {}}, {"urls": {}}, {"urls": {}}])"));
    EXPECT_EQ(strip.view->delegate(), strip.model);
    EXPECT_EQ(strip.view->dataSource(), strip.model->collectionViewDataSource);
    EXPECT_FALSE(strip.view->scrollsToTop);
    ASSERT_EQ(strip.model->collectionViewDataSource->sections().size(), 1u);
    EXPECT_EQ(strip.model->collectionViewDataSource->sections()[0]->sortOrder, 0);
    EXPECT_EQ(strip.view->numberOfItems(0), 3);
    auto attributes = strip.view->layoutAttributesForItem(IndexPath::forItem(2, 0));
    ASSERT_TRUE(attributes);
    // The third page begins at 2 * 375 = 750 and fills the strip in both directions.
    EXPECT_EQ(attributes->frame, (CGRect{2 * kStripWidth, 0, kStripWidth, kStripHeight}));

    auto cell = std::dynamic_pointer_cast<KOZNewOfferDetailHeaderCollectionViewCell>(
        strip.view->cellForItem(IndexPath::forItem(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "KOZNewOfferDetailHeaderCollectionViewCell");
    EXPECT_EQ(cell->accessibilityIdentifier(), "offerDetail.photo");
    // The same object, not an equal one: the cell shows the very model that the data source holds.
    EXPECT_EQ(cell->model, strip.model->collectionViewDataSource->item(IndexPath::forItem(0, 0)));
    auto image = photoImageView(cell);
    ASSERT_TRUE(image);
    // Filling the page makes a photo of another shape spill over its edges, so clipping has to be
    // on as well or it would cover the neighbouring pages.
    EXPECT_EQ(image->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_TRUE(image->clipsToBounds());

    strip.view->simulateScrollToTop();
    EXPECT_EQ(strip.view->contentOffset(), (CGPoint{0, 0}));
}

TEST(OfferDetailHeaderStripTest, APageWithoutAMediumImageShowsNothingOfTheLastPhotoItShowed) {
    // Two ways to lack a medium image: the first photo has only a large one, the second has no
    // "urls" at all.
    Strip strip(photoModels(R"([{"urls": {"large": "http://127.0.0.1:1/l.png"}}, {}])"));
    for (int item : {0, 1}) {
        // Brings the page on screen, since a cell exists only for a visible item.
        strip.view->setContentOffset({item * kStripWidth, 0});
        auto cell = strip.view->cellForItem(IndexPath::forItem(item, 0));
        auto image = photoImageView(cell);
        ASSERT_TRUE(image);
        // Plants a picture as a reused cell would carry it. Configuring the cell again then has to
        // remove it, or the page would show another offer photo.
        image->setImage(std::make_shared<UIImage>("earlier", CGSize{40, 30}, 1.0));
        std::static_pointer_cast<KOZNewOfferDetailHeaderCollectionViewCell>(cell)->configure(
            std::static_pointer_cast<KOZNewOfferDetailHeaderCollectionViewModel>(
                strip.model->collectionViewDataSource->item(IndexPath::forItem(item, 0))));
        EXPECT_FALSE(image->image()) << "page " << item;
        // The selection itself is accepted; it is the tap callback that must stay silent, because
        // the page has no image to open from.
        EXPECT_TRUE(strip.view->userSelectItem(IndexPath::forItem(item, 0)));
    }
    EXPECT_TRUE(strip.taps.empty()) << "a page without an image opens nothing";
}

// Where a swipe settles, as a fraction of the strip's width, and the page
// it reports.
struct SwipeCase {
    const char* name;
    double settledAt;
    int page;
};

// The page is the offset in widths, rounded with halves going up, plus one: 1.5 becomes 2 and
// reports page 3, while 1.49 becomes 1 and reports page 2.
const SwipeCase kSwipeCases[] = {
    {"HalfWayOntoTheThirdIsTheThird", 1.5, 3},
    {"JustShortOfHalfWayIsStillTheSecond", 1.49, 2},
    {"TheStartIsTheFirst", 0, 1},
    {"TheLastPageIsTheTenth", 9, 10},
};

class OfferDetailHeaderSwipeTest : public CaseTest<SwipeCase> {};

CASE_TEST(OfferDetailHeaderSwipeTest, ASwipeThatDeceleratesReportsThePageItSettlesOn) {
    const auto& row = GetParam();
    Strip strip(photoModels(R"([{}, {}, {}, {}, {}, {}, {}, {}, {}, {}])"));
    // A deceleration rate of one half carries the content exactly as far as
    // the finger's speed, so the swipe settles where the row says.
    strip.view->decelerationRate = 0.5;
    const CGFloat target = row.settledAt * kStripWidth;
    // The finger lifts 10 short of the target so that some speed is left to decelerate with. For
    // the 1.5 row the target is 562.5, the lift 552.5 and the speed 10. The first page can't be
    // approached from below, so there the lift is at 10 and the speed is -10.
    const CGFloat lift = target > 0 ? target - 10 : 10;
    strip.view->simulateBeginDragging();
    strip.view->simulateDragging({lift, 0});
    // Also checks the assumption about the deceleration rate: if the content settled anywhere
    // else, the page comparison would mean nothing.
    EXPECT_EQ(strip.view->simulateEndDragging({target - lift, 0}), (CGPoint{target, 0}));
    EXPECT_EQ(strip.pages, std::vector<int>{row.page});

    // A second drag that ends without speed. The list must still hold the single page of the first
    // swipe.
    strip.view->simulateBeginDragging();
    strip.view->simulateDragging({kStripWidth, 0});
    strip.view->simulateEndDragging();
    EXPECT_EQ(strip.pages, std::vector<int>{row.page}) << "a drag that stops without decelerating reports nothing";
}

INSTANTIATE_CASES(Offsets, OfferDetailHeaderSwipeTest, kSwipeCases,
                  rowName<SwipeCase>);

// --- the screen's photo header

// The offer detail screen in a navigation controller in the key window, its
// offer answered by the test API with photos on a local photo host, the
// clock in the test's hands and the debug log's gallery lines written down.
class OfferDetailHeaderTest : public ScreenTest {
protected:
    // With manual time, delayed work and animations move on only when a test advances the run
    // loop.
    OfferDetailHeaderTest() : ScreenTest(ManualTime{}) {}
    // One host serves all tests of a suite. The parameterised fixtures below inherit this pair, so
    // each of their suites starts its own host in the same static and stops it again at the end.
    static void SetUpTestSuite() { photos_ = std::make_unique<HeaderPhotoServer>(); }
    static void TearDownTestSuite() { photos_.reset(); }

    void SetUp() override {
        ScreenTest::SetUp();
        // Stops here when the host didn't start, before the tests would wait in vain for images.
        ASSERT_TRUE(photos_->started());
        // Cells, rows and the storyboard must be registered before the screen loads its view,
        // because the view is built from them.
        registerCellNibs();
        registerOfferDetailRowNibs();
        registerCarouselCellNibs();
        KOZNewOfferDetailViewController::registerStoryboard();
        // The gallery finds the screen's window through the delegate.
        appDelegate->window = window.window();
        UIApplication::shared().setDelegate(appDelegate);
        // The former sink is kept so that TearDown can put it back. This one captures the fixture,
        // so it must not outlive the test.
        previousSink = setKOZLogSink([this](const std::string& line) {
            // Keeps just the gallery's own lines, so an exact comparison isn't upset by whatever
            // else is logged.
            for (const char* kept : {"LAUNCHED", "CLOSED", "SWIPE-DISMISSED", "LANDED AT INDEX: "})
                if (line.find(kept) != std::string::npos) galleryLog.push_back(line);
        });
    }
    void TearDown() override {
        // Lets delayed work and downloads end while the fixture still exists. The sink is put back
        // only after that, since this late work may still write to the log.
        RunLoop::main().advance(5);
        ImageViewController::settleDownloadsForTesting();
        setKOZLogSink(std::move(previousSink));
        ScreenTest::TearDown();
    }

    // Opens the screen on an offer with these photos and waits for its detail.
    bool open(const std::string& photos) {
        // The photos are spliced in as they are, so the text has to be a complete JSON array, such
        // as photosJSON() makes.
        apiServer().setReply("GET /v2/offers/101",
                             ApiTestServer::envelope(200, "",
                                                     R"({"offer": {"id": 101, "type": "tour", "title": "투어", "photos": )" +
                                                         photos + "}}"));
        // Uses whatever screen the member holds at this time, which lets a test put a new one
        // there before it calls open().
        screen->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
        navigation = window.showInNavigation(screen);
        // Returns the result of the wait, so the caller can stop the test with ASSERT_TRUE.
        return runMainUntil([&] { return screen->offer() != nullptr; });
    }
    std::shared_ptr<UICollectionView> strip() const { return screen->photoCollectionView.lock(); }
    // "?" means that the label is gone and an empty text that it shows nothing yet; the test
    // without an offer depends on this difference.
    std::string counter() const {
        auto label = screen->photoCountLabel.lock();
        return label ? label->text().value_or("") : "?";
    }
    // Brings the photo at `item` into view and waits for its image, unless
    // told not to.
    std::shared_ptr<UIImageView> showPhoto(int item, bool waitForImage = true) {
        // The item has to be on screen before its cell can be asked for. A cell that can't be had
        // gives null, and then nothing is waited for.
        strip()->setContentOffset({item * kStripWidth, 0});
        auto image = photoImageView(strip()->cellForItem(IndexPath::forItem(item, 0)));
        if (image && waitForImage) {
            EXPECT_TRUE(runMainUntil([&] { return image->image() != nullptr; }));
        }
        return image;
    }
    // Null both when nothing is presented and when something other than a gallery is.
    std::shared_ptr<GalleryViewController> gallery() const {
        return std::dynamic_pointer_cast<GalleryViewController>(screen->presentedViewController());
    }
    // Any absent link on the way from the gallery to its title gives "?", so a comparison fails
    // readably and doesn't crash.
    std::string overlayText() const {
        auto shown = gallery();
        auto overlay = shown ? std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(shown->headerView) : nullptr;
        return overlay && overlay->titleLabel ? overlay->titleLabel->text().value_or("") : "?";
    }

    static inline std::unique_ptr<HeaderPhotoServer> photos_;
    std::shared_ptr<GalleryTestAppDelegate> appDelegate = std::make_shared<GalleryTestAppDelegate>();
    std::shared_ptr<KOZNewOfferDetailViewController> screen = std::make_shared<KOZNewOfferDetailViewController>();
    std::shared_ptr<UINavigationController> navigation;
    std::vector<std::string> galleryLog;
    KOZLogSink previousSink;
};

TEST_F(OfferDetailHeaderTest, ATapOnAPhotoOpensTheGalleryAtItOnceItHasLoaded) {
    ASSERT_TRUE(open(photosJSON(*photos_, 10)));
    EXPECT_EQ(counter(), "1 / 10");

    // The address is new and the main queue hasn't run since, so the photo is certain to be still
    // on its way when it is tapped.
    auto fourth = showPhoto(3, false);
    ASSERT_TRUE(fourth);
    ASSERT_FALSE(fourth->image());
    // The strip accepts the tap, yet neither a gallery nor an event may follow until the image is
    // there.
    EXPECT_TRUE(strip()->userSelectItem(IndexPath::forItem(3, 0)));
    EXPECT_FALSE(screen->presentedViewController()) << "a photo that has not loaded opens nothing";
    EXPECT_EQ(eventCount("click_photo"), 0);

    ASSERT_TRUE(runMainUntil([&] { return fourth->image() != nullptr; }));
    EXPECT_TRUE(strip()->userSelectItem(IndexPath::forItem(3, 0)));
    auto shown = gallery();
    ASSERT_TRUE(shown);
    EXPECT_EQ(eventCount("click_photo"), 1);
    EXPECT_EQ(shown->imageCount(), 10);
    // The index counts from 0 while the overlay counts from 1, so start index 3 is read below as
    // "사진 (4 / 10)".
    EXPECT_EQ(shown->startIndex(), 3);
    EXPECT_FALSE(shown->footerView);
    auto overlay = std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(shown->headerView);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->frame().size, (CGSize{SCREEN_WIDTH(), statusBarHeight() + 24}));
    // The launch finishes with the clock; the log lines and the title are read once it has moved
    // on.
    RunLoop::main().advance(1);
    EXPECT_EQ(galleryLog, (std::vector<std::string>{"[\"LAUNCHED\"]", "[\"LANDED AT INDEX: 3\"]"}));
    EXPECT_EQ(overlayText(), "사진 (4 / 10)");
    // Checked again because landing on the start page must not count as another tap.
    EXPECT_EQ(eventCount("click_photo"), 1);
}

// An offer's photos, the one tapped, and what the gallery then holds.
struct GalleryCase {
    const char* name;
    int photos;
    std::set<int> withoutLarge;
    int tapped;
    int imageCount;  // 0: no gallery
    int startIndex;
    const char* overlay;
};

// The start index is the tapped one less the photos before it that have no large image. Tapping 3
// with photo 1 left out gives 2 and "사진 (3 / 9)"; leaving out photo 9, which comes later, shortens
// the count but keeps 3. If the tapped photo itself has no large image, no gallery opens.
const GalleryCase kGalleryCases[] = {
    {"EveryPhotoLarge", 10, {}, 3, 10, 3, "사진 (4 / 10)"},
    {"AnEarlierPhotoWithoutALargeImageIsLeftOut", 10, {1}, 3, 9, 2, "사진 (3 / 9)"},
    {"ALaterPhotoWithoutALargeImageIsLeftOut", 10, {9}, 3, 9, 3, "사진 (4 / 9)"},
    {"OnePhoto", 1, {}, 0, 1, 0, "사진 (1 / 1)"},
    {"TheTappedPhotoWithoutALargeImageOpensNothing", 10, {3}, 3, 0, 0, ""},
};

class OfferDetailHeaderGalleryTest : public OfferDetailHeaderTest,
                                     public WithCase<GalleryCase> {};

CASE_TEST(OfferDetailHeaderGalleryTest, TheGalleryCountsOnlyWhatItCanShowAndOpensAtTheTappedPhoto) {
    const auto& row = GetParam();
    const std::string json = photosJSON(*photos_, row.photos, row.withoutLarge);
    ASSERT_TRUE(open(json));
    // The strip's counter includes every photo, also those that the gallery will leave out.
    EXPECT_EQ(counter(), "1 / " + std::to_string(row.photos));
    // Each photo has a medium image in these cases, so the strip can show it and the tap gets
    // through even where the large one is absent.
    auto image = showPhoto(row.tapped);
    ASSERT_TRUE(image);
    EXPECT_TRUE(strip()->userSelectItem(IndexPath::forItem(row.tapped, 0)));
    auto shown = gallery();
    if (row.imageCount == 0) {
        EXPECT_FALSE(screen->presentedViewController());
        EXPECT_EQ(eventCount("click_photo"), 0);
        return;
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(eventCount("click_photo"), 1);
    EXPECT_EQ(shown->imageCount(), row.imageCount);
    EXPECT_EQ(shown->startIndex(), row.startIndex);
    RunLoop::main().advance(1);
    EXPECT_EQ(overlayText(), row.overlay);

    // Every page the gallery can reach asks its provider for the tapped
    // offer's own large images, the start page for the tapped one.
    auto offerPhotos = screen->offer()->photos();
    // Rebuilds the gallery's list from the offer: large addresses in order, photos without one
    // skipped.
    std::vector<std::string> large;
    for (const auto& photo : offerPhotos)
        if (auto url = photo->urls()->large()) large.push_back(*url);
    auto provider = std::make_shared<SomeImageProvider>(large);
    ASSERT_EQ(static_cast<int>(large.size()), shown->imageCount());
    // Stays empty if the provider never calls back, and then can't equal the tapped photo's
    // address.
    std::optional<std::string> startURL;
    provider->provideImage(shown->startIndex(), [&](std::optional<std::string> url) { startURL = url; });
    // Ties the two numberings together: with photo 1 left out, entry 2 of the shortened list must
    // be the large image of photo 3.
    EXPECT_EQ(startURL, offerPhotos[static_cast<std::size_t>(row.tapped)]->urls()->large());
}

INSTANTIATE_CASES(Photos, OfferDetailHeaderGalleryTest, kGalleryCases,
                  rowName<GalleryCase>);

TEST_F(OfferDetailHeaderTest, NothingOpensPastThePhotosOrWithoutAnOffer) {
    // The image view does carry an image, so a refusal below comes from the absent offer or from
    // the index and not from a photo that hasn't loaded.
    auto thumbnail = std::make_shared<UIImageView>(CGRect{0, 0, 100, 100});
    thumbnail->setImage(std::make_shared<UIImage>("photo", CGSize{40, 30}, 1.0));

    // The detail has not arrived: no offer yet.
    apiServer().setReply("GET /v2/offers/101", ApiTestServer::envelope(500, "fail"));
    screen->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
    // Loads the view without a window; the outlets exist, but no detail has come.
    screen->loadViewIfNeeded();
    ASSERT_FALSE(screen->offer());
    screen->presentPhotoGallery(0, thumbnail);
    screen->pagingPhotoCollection(2);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(counter(), "");
    // Lets the first screen's request reach the server before open() sets another reply for the
    // same path.
    ASSERT_TRUE(waitForRequests(1));

    screen = std::make_shared<KOZNewOfferDetailViewController>();
    ASSERT_TRUE(open(photosJSON(*photos_, 10)));
    // 10 is the first index past ten photos, 11 lies further out and -1 lies before the start.
    for (int index : {10, 11, -1}) {
        screen->presentPhotoGallery(index, thumbnail);
        EXPECT_FALSE(screen->presentedViewController()) << index;
    }
    EXPECT_EQ(eventCount("click_photo"), 0);
    // Gives a gallery that was launched late the time to write its line before the log is found
    // empty.
    RunLoop::main().advance(1);
    EXPECT_TRUE(galleryLog.empty());
}

// Whether the navigation view is hidden when the gallery closes, and the
// status bar the screen then has.
struct CloseCase {
    const char* name;
    bool navigationViewHidden;
    bool statusBarStyleDefault;
};

// The two values are opposites: the default status bar style goes with a visible navigation view,
// the light one with a hidden view.
const CloseCase kCloseCases[] = {
    {"PhotoHeaderInViewGivesTheLightBar", true, false},
    {"TableScrolledUpGivesTheDefaultBar", false, true},
};

class OfferDetailHeaderCloseTest : public OfferDetailHeaderTest, public WithCase<CloseCase> {};

CASE_TEST(OfferDetailHeaderCloseTest, ClosingTheGalleryPutsBackTheScreensStatusBar) {
    const auto& row = GetParam();
    ASSERT_TRUE(open(photosJSON(*photos_, 2)));
    showPhoto(0);
    ASSERT_TRUE(strip()->userSelectItem(IndexPath::forItem(0, 0)));
    auto shown = gallery();
    ASSERT_TRUE(shown);
    RunLoop::main().advance(1);
    // Changed while the gallery is up, so closing has to read the state as it is then and not as
    // it was at the tap.
    screen->setShouldNavigationViewHidden(row.navigationViewHidden);
    // Whatever the bar became meanwhile, closing decides it again.
    screen->isStatusBarStyleDefault = !row.statusBarStyleDefault;
    galleryLog.clear();
    shown->close();
    RunLoop::main().advance(1);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(galleryLog, std::vector<std::string>{"[\"CLOSED\"]"});
    EXPECT_EQ(screen->isStatusBarStyleDefault, row.statusBarStyleDefault);
}

INSTANTIATE_CASES(Bars, OfferDetailHeaderCloseTest, kCloseCases,
                  rowName<CloseCase>);

TEST_F(OfferDetailHeaderTest, ClosingTheGalleryAfterTheScreenIsGoneIsHarmless) {
    ASSERT_TRUE(open(photosJSON(*photos_, 2)));
    showPhoto(0);
    ASSERT_TRUE(strip()->userSelectItem(IndexPath::forItem(0, 0)));
    auto shown = gallery();
    ASSERT_TRUE(shown);
    RunLoop::main().advance(1);
    galleryLog.clear();
    // Taken out as a copy so that it can be run by hand after the screen has been destroyed.
    auto closed = shown->closedCompletion;
    // The window, the navigation controller and the fixture each hold the screen; all three have
    // to let go before it can be destroyed.
    window.close();
    navigation.reset();
    std::weak_ptr<KOZNewOfferDetailViewController> gone = screen;
    screen.reset();
    // Proves the setup and more: the copied closure and the gallery in `shown` are still alive
    // here, so neither may own the screen.
    ASSERT_FALSE(gone.lock());
    closed();
    // The line is still written, so the completion did run and passed over the screen that no
    // longer exists.
    EXPECT_EQ(galleryLog, std::vector<std::string>{"[\"CLOSED\"]"});
}

TEST_F(OfferDetailHeaderTest, ASwipeOfTheStripPostsTheSwipeAndMovesTheCounter) {
    ASSERT_TRUE(open(photosJSON(*photos_, 10)));
    auto photosStrip = strip();
    ASSERT_TRUE(photosStrip->isPagingEnabled);
    photosStrip->simulateBeginDragging();
    photosStrip->simulateDragging({1.2 * kStripWidth, 0});
    // The finger lifts at 1.2 widths moving forward. With paging on, the strip goes on to the next
    // page boundary, 2 * 375 = 750, which is page 3.
    photosStrip->simulateEndDragging({0.5, 0});
    EXPECT_EQ(photosStrip->contentOffset(), (CGPoint{2 * kStripWidth, 0}));
    EXPECT_EQ(counter(), "3 / 10");
    EXPECT_EQ(eventCount("swipe_photo"), 1);

    // Dragging takes an offset and not a distance, so this drag ends on the page already shown.
    // With no speed at the end there is no deceleration and so no event.
    photosStrip->simulateBeginDragging();
    photosStrip->simulateDragging({2 * kStripWidth, 0});
    photosStrip->simulateEndDragging();
    EXPECT_EQ(eventCount("swipe_photo"), 1) << "a drag that settles without decelerating is no swipe";
    EXPECT_EQ(counter(), "3 / 10");
}

TEST_F(OfferDetailHeaderTest, PullingTheTablePastTheThresholdStretchesTheStrip) {
    ASSERT_TRUE(open(photosJSON(*photos_, 3)));
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    auto photosStrip = strip();
    auto height = screen->photoCollectionViewHeightConstraint.lock();
    ASSERT_TRUE(height);
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(photosStrip->collectionViewLayout());
    ASSERT_TRUE(flow);

    // Neither of these offsets may change the height; the strip starts to grow only further down.
    for (CGFloat y : {-230.0, -240.0}) {
        table->setContentOffset({0, y});
        EXPECT_EQ(height->constant(), kStripHeight) << y;
        EXPECT_EQ(photosStrip->frame().size.height, kStripHeight) << y;
    }
    table->simulateBeginDragging();
    // Past the threshold the height follows the depth of the pull: an offset of -300 gives 300.
    table->simulateDragging({0, -300});
    EXPECT_EQ(height->constant(), 300);
    EXPECT_EQ(photosStrip->frame().size, (CGSize{kStripWidth, 300}));
    // The item size has to grow together with the view, or the pages would keep their old height
    // inside the taller strip.
    EXPECT_EQ(flow->itemSize, (CGSize{kStripWidth, 300}));
    auto attributes = photosStrip->layoutAttributesForItem(IndexPath::forItem(1, 0));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->frame, (CGRect{kStripWidth, 0, kStripWidth, 300})) << "each page fills the stretched strip";
    // In the table's coordinates the header now runs from -300 to 0, so its lower edge stays where
    // the rows begin while its top follows the pull.
    EXPECT_EQ(screen->headerView->convert(screen->headerView->bounds(), table.get()), (CGRect{0, -300, kStripWidth, 300}))
        << "the header stretches with it";
    // Ends the drag, so the table isn't left in the middle of one when the test is torn down.
    table->simulateEndDragging();
}

TEST_F(OfferDetailHeaderTest, TheStatusBarTapScrollsTheTableNotTheStrip) {
    ASSERT_TRUE(open(photosJSON(*photos_, 3)));
    auto table = screen->tableView.lock();
    auto photosStrip = strip();
    // Both views are moved away from their start first; at the start, a scroll to the top couldn't
    // be told from no scroll.
    photosStrip->setContentOffset({kStripWidth, 0});
    table->setContentOffset({0, 400});
    photosStrip->simulateScrollToTop();
    EXPECT_EQ(photosStrip->contentOffset(), (CGPoint{kStripWidth, 0}));
    table->simulateScrollToTop();
    // The table's top isn't 0: the header lies above the first row, so the topmost offset is minus
    // the strip's height.
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, -kStripHeight}));
}

}  // namespace
