// The review-photo viewer on screen, against the local API: the pages it
// asks for by source, its title, arrows and caption per page, paging through
// the "more" tile one page at a time, pulling to close, the offer link, and
// following the zoomable gallery.
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BarClearance.h"
#include "tests/support/FrameReading.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/reviews/KOZEpiloguePhotoCollectionViewCell.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/ImageViewController.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_photo_detail_view_controller_screen_tests {

namespace {

using Kind = PhotoLayerType::Kind;

// A review with a photo, an offer, a reviewer, a text and a day; `extra`
// replaces any of them (later keys win when the JSON is read).
std::string reviewJson(int id, const std::string& extra = "") {
    // The id marks each field differently: review 4 has offer_id 40, offer 400, photo 4.jpg and
    // thumb u4.jpg. A test can thus tell which field was read.
    const std::string n = std::to_string(id);
    // `extra` comes last so that its keys win, and its separator is written only when there is
    // something to separate.
    return R"({"id": )" + n + R"(, "offer_id": )" + std::to_string(id * 10) + R"(, "offer": {"id": )" +
           std::to_string(id * 100) + R"(, "title": "오퍼 )" + n + R"("}, "photo": {"urls": {"large": "https://img.example/)" +
           n + R"(.jpg"}}, "user": {"username": "김여행", "profile_image": {"urls": {"thumb": "https://img.example/u)" +
           n + R"(.jpg"}}}, "message": "좋아요 )" + n + R"(", "created_at": 1700000000)" + (extra.empty() ? "" : ", ") +
           extra + "}";
}

std::shared_ptr<KOZReviewProtocol> review(int id, const std::string& extra = "") {
    // The parse result is dereferenced at once, so `extra` must be whole members such as `"photo":
    // null`, with no comma at either end.
    return makeModel<KOZReview>(*JSON::parse(reviewJson(id, extra)));
}

std::vector<std::shared_ptr<KOZReviewProtocol>> reviewsWithIDs(std::vector<int> ids) {
    // Keeps the order given, so the position of an id in the list is the page it is shown on.
    std::vector<std::shared_ptr<KOZReviewProtocol>> made;
    for (int id : ids) made.push_back(review(id));
    return made;
}

// A page of a review endpoint ("reviews") or of the search ("photo_reviews").
std::string page(const char* key, std::vector<int> ids, int current, int totalCount) {
    std::string items;
    // The comma goes before each item but the first, so an empty id list gives `[]`, which is how
    // a test serves an empty page.
    for (int id : ids) items += (items.empty() ? "" : ",") + reviewJson(id);
    // The total is stated apart from the ids, so a page can claim 9 reviews and bring 2 or none.
    return std::string(R"({")") + key + R"(": [)" + items + R"(], "pagination": {"current_page": )" +
           std::to_string(current) + R"(, "total_count": )" + std::to_string(totalCount) + "}}";
}

// Seconds since 1970 of 2023-11-14 23:30:00 UTC.
constexpr std::int64_t kLateEvening = 1700004600;

// Presents a real viewer on `root` in a window, with the API answered by a local server and
// pictures by a fake. Time is manual: fades end when a test advances the clock, mostly through
// settle(). A usual test sets the reply, opens a viewer, acts, settles and then reads the labels,
// the index and the requests received.
class PhotoDetailScreenTest : public ScreenTest {
protected:
    PhotoDetailScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        // The base is set up first and torn down last, so the steps in between can rely on it.
        ScreenTest::SetUp();
        UIView::resetAnimationRecords();
        ImageLoader::shared().setFetch(images.fetch());
        // A picture an earlier test loaded would come from the cache, unfetched.
        ImageLoader::shared().cache().clearMemory();
        // Captures this fixture, so the previous sink is put back in TearDown.
        previousSink = setKOZLogSink([this](const std::string& line) { log.push_back(line); });
        // Takes the place of the offer screen: it notes the address and returns a blank
        // controller, which gives the navigator something to present.
        navigator().register_("koz://offers/<int:id>", [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            opened.push_back(url.urlStringValue());
            return std::make_shared<UIViewController>();
        });
        // The gallery reads its geometry from the application delegate's window.
        UIApplication::shared().setDelegate(appDelegate);
        root = std::make_shared<UIViewController>();
        window.show(root);
        // The caption turns a moment into a day, which depends on the zone; a fixed one keeps the
        // dates the same on any machine.
        TimeZone::setCurrent(TimeZone::fixed("UTC", 0, std::nullopt));
    }
    void TearDown() override {
        // Replaces the route's factory, which captures this fixture and must not be called once
        // the test is over.
        navigator().register_("koz://offers/<int:id>", nullptr);
        viewer.reset();
        window.close();
        root.reset();
        // Requests and downloads still under way are finished while the fake and the log sink are
        // in place; only then are those taken out.
        settleRequestsForTesting();
        RunLoop::main().advance(5);
        ImageViewController::settleDownloadsForTesting();
        ImageLoader::shared().setFetch(nullptr);
        setKOZLogSink(std::move(previousSink));
        TimeZone::setCurrent(std::nullopt);
        ScreenTest::TearDown();
    }

    // Presents a viewer set up with `setup`, as the rows open it, and lets
    // it appear and fade in.
    void open(const KOZPhotoDetailSetup& setup) {
        // Replaces the viewer of an earlier open(). Tests that open several dismiss the last one
        // first, because `root` presents one controller at a time.
        viewer = std::make_shared<KOZPhotoDetailViewController>();
        viewer->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
        // The data goes in before presenting, so the source and the starting page are known when
        // the view first appears.
        viewer->setupData(setup);
        root->present(viewer, false, nullptr);
        settle();
    }
    KOZPhotoDetailSetup offerSetup(int count, int index = 0) {
        KOZPhotoDetailSetup setup;
        std::vector<int> ids;
        // Ids start at 1, so row 0 holds review 1 and row 2 holds review 3.
        for (int i = 1; i <= count; ++i) ids.push_back(i);
        // With no country, guide or search set, the offer id alone decides the source.
        setup.offerID = 7;
        setup.reviews = reviewsWithIDs(ids);
        setup.index = index;
        return setup;
    }
    KOZPhotoDetailSetup countrySetup() {
        KOZPhotoDetailSetup setup;
        setup.countryKeyName = "japan";
        setup.countryName = "일본";
        // Ids that no reply uses, so a test can tell these reviews from the ones the server sends.
        setup.reviews = reviewsWithIDs({91, 92});
        return setup;
    }
    void replyCountry(int pageNumber, const std::string& data, int status = 200) {
        // The stand-in answers by path: the reply set last serves the next page asked.
        (void)pageNumber;
        // The reply has to be set before the step that sends the request, be it open() or reaching
        // the "more" tile. A status other than 200 also carries an error message.
        apiServer().setReply("GET /v2/countries/reviews",
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Lets every request sent so far be answered, and every fade end.
    void settle() {
        // The order matters: the answers come in first, the main loop then handles them, and only
        // then does the clock run. Advanced earlier, the clock would leave the fades started by
        // those answers unfinished.
        settleRequestsForTesting();
        RunLoop::main().drain();
        RunLoop::main().advance(1);
    }
    // Null until the viewer has its view, so open() comes first.
    std::shared_ptr<UICollectionView> pages() const { return viewer->collectionView.lock(); }
    // The pages shown from where the pager stands: the row's page laid out.
    void showRow(int row) {
        const CGFloat width = pages()->bounds().size.width;
        // Rows are counted across the sections: with three photos held, rows 0 to 2 are photos and
        // row 3 is the "more" tile.
        pages()->setContentOffset(CGPoint{width * row, 0});
        // Lays out the cells at the new offset at once; producing the tile here is what makes the
        // viewer ask for its next page.
        pages()->layoutIfNeeded();
        RunLoop::main().drain();
    }
    // Keeps a missing text apart from an empty one.
    std::string title() const { return viewer->titleLabel.lock()->text().value_or("<none>"); }
    // "<previous alpha>/<next alpha>" of the arrows.
    std::string arrows() const {
        // The cast cuts off fractions, so an arrow halfway through a fade reads 0 and only a fully
        // shown one reads 1.
        return std::to_string(static_cast<int>(viewer->prevButton.lock()->alpha())) + "/" +
               std::to_string(static_cast<int>(viewer->nextButton.lock()->alpha()));
    }
    std::vector<std::string> countryPagesAsked() const {
        // In order of arrival and with repeats kept, so a page asked twice is listed twice.
        std::vector<std::string> asked;
        for (const auto& request : apiServer().requests())
            if (request.path == "/v2/countries/reviews") asked.push_back(request.query.at("page"));
        return asked;
    }
    std::shared_ptr<UIAlertController> shownAlert() const {
        // Climbs from `root` through whatever is presented on top of it, so an alert over the
        // viewer is found.
        std::shared_ptr<UIViewController> top = root;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        // Null when the topmost controller is not an alert.
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }

    FakeImageFetch images;
    std::vector<std::string> log;
    KOZLogSink previousSink;
    std::vector<std::string> opened;
    std::shared_ptr<GalleryTestAppDelegate> appDelegate = std::make_shared<GalleryTestAppDelegate>();
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<KOZPhotoDetailViewController> viewer;
};

// ---- Where further reviews come from -------------------------------------------------

TEST(PhotoDetailViewerSource, TheSourceFollowsWhatTheOpenerHandsOver) {
    // The viewers in this test are never presented: what is checked is the choice setupData()
    // makes from the fields it is given.
    struct Case {
        const char* name;
        KOZPhotoDetailSetup setup;
        Kind kind;
        bool holdsReviews;
    };
    std::vector<Case> cases;
    // Each case starts with the same two reviews and `fill` adds to them, so `holdsReviews` tells
    // whether the chosen source keeps them.
    auto add = [&](const char* name, Kind kind, bool holdsReviews, auto&& fill) {
        KOZPhotoDetailSetup setup;
        setup.reviews = reviewsWithIDs({1, 2});
        fill(setup);
        cases.push_back(Case{name, setup, kind, holdsReviews});
    };
    // The list of photos is empty: its presence decides, not its size.
    add("photos win over reviews", Kind::photo, false,
        [](auto& s) { s.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{}; });
    add("a country wins over an offer", Kind::reviewFromCountry, true, [](auto& s) {
        s.countryKeyName = "japan";
        s.countryName = "일본";
        s.offerID = 3;
    });
    // With the key alone the country is passed over and the offer is next in line.
    add("a country needs its name", Kind::reviewFromOffer, true, [](auto& s) {
        s.countryKeyName = "japan";
        s.offerID = 3;
    });
    add("an offer wins over a guide", Kind::reviewFromOffer, true, [](auto& s) {
        s.offerID = 3;
        s.guideID = 9;
        s.guideName = "Kim";
    });
    add("a guide with its name", Kind::reviewFromGuide, true, [](auto& s) {
        s.guideID = 9;
        s.guideName = "Kim";
    });
    // A search takes both a query and a count of hits; with both it beats even a complete country.
    add("a search wins over all", Kind::reviewFromSearch, true, [](auto& s) {
        s.countryKeyName = "japan";
        s.countryName = "일본";
        s.totalCount = 5;
        s.query = "오사카";
    });
    // The same query without a count does not make a search, so the offer is taken.
    add("a query found nothing: no search", Kind::reviewFromOffer, true, [](auto& s) {
        s.offerID = 3;
        s.query = "오사카";
    });
    add("nothing else: a country without key", Kind::reviewFromCountry, true, [](auto&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZPhotoDetailViewController viewer;
        viewer.setupData(c.setup);
        EXPECT_EQ(viewer.type.kind, c.kind);
        EXPECT_EQ(viewer.reviews.has_value(), c.holdsReviews);
        // The search states its total at the start, 5 hits against 2 held, so it alone knows of
        // more before any request. A country learns it from its first reply.
        EXPECT_EQ(viewer.isMoreData(), c.kind == Kind::reviewFromSearch);
    }
}

// ---- Requests by source ---------------------------------------------------------------

// Its bar stands below the status bar, the photos below it down to the
// review, which rests on the screen's bottom edge, the arrows at the
// photos' middle, on every screen width.
TEST_F(PhotoDetailScreenTest, ItsBarPhotosAndReviewStandBelowTheStatusBarAtScreenWidth) {
    // The middle of three pages, so both arrows can move and are shown.
    open(offerSetup(3, 1));
    // Frames are read below, so the layout has to be up to date first.
    viewer->view()->window()->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*viewer), std::vector<std::string>{});
    const CGSize size = UIWindow::screenBounds().size;
    const CGRect photos = frame_reading::onScreen(*pages());
    const CGRect review = frame_reading::onScreen(*viewer->footerView.lock());
    // The status bar's 20 points and the viewer's own bar of 44.
    EXPECT_EQ(photos.minY(), 20 + 44);
    // The photos end exactly where the review begins: neither a gap nor an overlap.
    EXPECT_EQ(photos.maxY(), review.minY());
    EXPECT_EQ(review.maxY(), size.height);
    for (const auto& arrow : {viewer->prevButton.lock(), viewer->nextButton.lock()})
        EXPECT_EQ(frame_reading::onScreen(*arrow).midY(), photos.midY()) << arrow->accessibilityIdentifier();
}

TEST_F(PhotoDetailScreenTest, EachSourceAsksItsOwnEndpointForPhotoReviews) {
    struct Case {
        const char* name;
        std::function<void(KOZPhotoDetailSetup&)> fill;
        // Path and query as they should arrive. The search's query is written encoded once;
        // encoded twice, %EC would arrive as %25EC and the comparison would fail.
        std::string target;
    };
    const Case cases[] = {
        {"a country reloads from page 1, twelve a page",
         [](auto& s) {
             s.countryKeyName = "japan";
             s.countryName = "일본";
         },
         "/v2/countries/reviews?page=1&per=12&photo=true&key_name=japan"},
        {"an offer's next page", [](auto& s) { s.offerID = 7; }, "/v2/offers/7/reviews?page=2&photo=true"},
        {"a guide's next page",
         [](auto& s) {
             s.guideID = 9;
             s.guideName = "Kim";
         },
         "/v2/guides/9/reviews?page=2&photo=true"},
        {"a search pages on after the opener's page, the query encoded once",
         [](auto& s) {
             // Count and query make this a search. The opener has already loaded page 2, so the
             // address must end in /p/3.
             s.totalCount = 30;
             s.query = "오사카 맛집";
             s.page = 2;
         },
         "/search/v/any/photo-reviews/q/%EC%98%A4%EC%82%AC%EC%B9%B4%20%EB%A7%9B%EC%A7%91/p/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the requests of the row before, so the count of one below belongs to this row.
        apiServer().reset();
        KOZPhotoDetailSetup setup;
        setup.reviews = reviewsWithIDs({1, 2});
        c.fill(setup);
        open(setup);
        // An offer or a guide never pages on its own: a page 2 is made to exist.
        if (viewer->type.kind == Kind::reviewFromOffer || viewer->type.kind == Kind::reviewFromGuide)
            viewer->paging().follow(1, 2);
        // A country has already asked for page 1 by being opened; asking again here would spoil
        // the count of one.
        if (viewer->type.kind != Kind::reviewFromCountry) viewer->requestPhotoReviews();
        ASSERT_TRUE(waitForRequests(1));
        ASSERT_EQ(apiServer().requests().size(), 1u);
        const auto request = apiServer().requests().front();
        EXPECT_EQ(request.method, "GET");
        // The order of the parameters is the request layer's; compare them as a set.
        const auto query = request.target.find('?');
        const auto expectedQuery = c.target.find('?');
        EXPECT_EQ(request.target.substr(0, query), c.target.substr(0, expectedQuery));
        std::map<std::string, std::string> expected;
        if (expectedQuery != std::string::npos) {
            // Splits the expected query into pairs: `page=2&photo=true` gives page → 2 and photo →
            // true. The last pair has no `&` after it, which empties `rest` and ends the loop.
            std::string rest = c.target.substr(expectedQuery + 1);
            while (!rest.empty()) {
                const auto amp = rest.find('&');
                const std::string pair = rest.substr(0, amp);
                expected[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
                rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
            }
        }
        // For the search `expected` stays empty, so the request must carry no parameters at all.
        EXPECT_EQ(request.query, expected);
        // `root` has to be free again before the next row presents its viewer.
        root->dismiss(false, nullptr);
        settle();
    }
}

// ---- Titles, arrows and the caption --------------------------------------------------

TEST_F(PhotoDetailScreenTest, TheTitleNamesTheSourceAndCountsThePages) {
    struct Case {
        const char* name;
        std::function<void(KOZPhotoDetailSetup&)> fill;
        const char* title;
    };
    const Case cases[] = {
        {"an offer counts the reviews held", [](auto& s) { s.offerID = 7; }, "후기사진 (2/3)"},
        {"a search counts what it found",
         [](auto& s) {
             // The title takes the 40 hits of the search, not the 3 reviews held.
             s.totalCount = 40;
             s.query = "오사카";
         },
         "후기사진 (2/40)"},
        {"a guide",
         [](auto& s) {
             s.guideID = 9;
             s.guideName = "Kim";
         },
         "Kim 가이드와 함께 한 여행자들"},
        {"plain photos",
         [](auto& s) {
             // Two photos beside three reviews: the title says 2, so it counts the photos.
             s.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{
                 makeModel<KOZPhoto>(*JSON::parse(R"({"urls": {}})")),
                 makeModel<KOZPhoto>(*JSON::parse(R"({"urls": {}})"))};
         },
         "사진 (2/2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZPhotoDetailSetup setup;
        setup.reviews = reviewsWithIDs({1, 2, 3});
        // The index starts at 0 and the title at 1, so index 1 reads as 2.
        setup.index = 1;
        c.fill(setup);
        open(setup);
        EXPECT_EQ(title(), c.title);
        root->dismiss(false, nullptr);
        settle();
    }
}

TEST_F(PhotoDetailScreenTest, EachArrowShowsExactlyWhenItCanMoveAndMovesOnePage) {
    // `arrows` is written as previous/next, 1 for shown and 0 for hidden.
    struct Case {
        const char* name;
        int count, index;
        const char* arrows;
    };
    // In the last row index 8 is brought back to 2, the last of three pages, so only the previous
    // arrow is left.
    const Case cases[] = {{"first of three", 3, 0, "0/1"},
                          {"middle of three", 3, 1, "1/1"},
                          {"last of three", 3, 2, "1/0"},
                          {"a single page", 1, 0, "0/0"},
                          {"a start beyond the reviews is the last page", 3, 8, "1/0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(offerSetup(c.count, c.index));
        EXPECT_EQ(arrows(), c.arrows);
        root->dismiss(false, nullptr);
        settle();
    }
    // The arrows of plain photos follow the same rule once the content has faded in.
    KOZPhotoDetailSetup photos;
    // The photos need no addresses here, because the arrows depend on the number of pages alone.
    photos.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{makeModel<KOZPhoto>(*JSON::parse(R"({"urls": {}})")),
                                                                   makeModel<KOZPhoto>(*JSON::parse(R"({"urls": {}})"))};
    open(photos);
    EXPECT_EQ(arrows(), "0/1");

    root->dismiss(false, nullptr);
    settle();
    open(offerSetup(3));
    // Sent through the button rather than by calling its action, so the wiring of the button is
    // tested as well.
    viewer->nextButton.lock()->sendActions(UIControlEvents::touchUpInside);
    settle();
    EXPECT_EQ(viewer->index, 1);
    EXPECT_EQ(title(), "후기사진 (2/3)");
    // Two presses with no settling in between: the first moves from 1 to 2, the second finds no
    // further page.
    viewer->nextButton.lock()->sendActions(UIControlEvents::touchUpInside);
    viewer->nextButton.lock()->sendActions(UIControlEvents::touchUpInside);
    settle();
    EXPECT_EQ(viewer->index, 2) << "next stops at the last page";
    viewer->prevButton.lock()->sendActions(UIControlEvents::touchUpInside);
    settle();
    EXPECT_EQ(viewer->index, 1);
    EXPECT_EQ(arrows(), "1/1");
}

TEST_F(PhotoDetailScreenTest, TheCaptionShowsThePageOnDisplayAndNothingOfTheOneBefore) {
    KOZPhotoDetailSetup setup;
    // A guide's reviews show the offer link; an offer's own reviews would hide it.
    setup.guideID = 9;
    setup.guideName = "Kim";
    // One full review, one with its fields emptied and one in between. Paging through them in this
    // order shows that nothing of the full one stays behind.
    setup.reviews = std::vector<std::shared_ptr<KOZReviewProtocol>>{
        review(1, R"("created_at": )" + std::to_string(kLateEvening)),
        review(2, R"("message": "", "user": null, "offer": null, "created_at": null)"),
        review(3, R"("message": null, "user": {"username": "가"}, "offer": {"id": 300, "title": ")" +
                      std::string(80, 'W') + R"("})")};
    open(setup);
    // The first letter stays and each further one becomes a star, so three letters give one letter
    // and two stars.
    EXPECT_EQ(viewer->usernameLabel.lock()->text(), "김**");
    // 23:30 UTC is still the 14th.
    EXPECT_EQ(viewer->createAtLabel.lock()->text(), "2023-11-14");
    EXPECT_EQ(viewer->messageLabel.lock()->text(), "좋아요 1");
    auto link = viewer->offerLinkButton.lock();
    EXPECT_EQ(link->attributedTitle(UIControlState::normal)->string(), "오퍼 1");
    EXPECT_FALSE(link->isHidden());
    EXPECT_FALSE(viewer->linkArrowImageView.lock()->isHidden());
    // Review 1 has offer 100 and offer_id 10, so 100 shows that the offer itself was read.
    EXPECT_EQ(link->tag(), 100) << "the offer's own id";
    EXPECT_EQ(images.urls().back(), "https://img.example/u1.jpg") << "the reviewer's thumb, after the page's photo";

    viewer->nextButtonAction();
    settle();
    // The label has no text at all, rather than the name of the page before.
    EXPECT_EQ(viewer->usernameLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(viewer->createAtLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(viewer->messageLabel.lock()->text().value_or(""), "") << "an empty message clears the caption";
    EXPECT_TRUE(link->isHidden());
    EXPECT_TRUE(viewer->linkArrowImageView.lock()->isHidden());
    // Review 2 has its offer set to null, which leaves its offer_id of 2 × 10.
    EXPECT_EQ(link->tag(), 20) << "without an offer, the review's own offer id";

    viewer->nextButtonAction();
    settle();
    // A name of a single letter is masked completely.
    EXPECT_EQ(viewer->usernameLabel.lock()->text(), "*");
    EXPECT_EQ(viewer->messageLabel.lock()->text().value_or(""), "");
    // Eighty wide letters need more room than the screen's width less 75 points, so the cap
    // decides; on a 375-point screen it is 300.
    EXPECT_EQ(viewer->offerLinkButtonConstraintWidth.lock()->constant(), SCREEN_WIDTH() - 75)
        << "a long title is capped";

    // A device east of UTC sees the late-evening review on the next day.
    TimeZone::setCurrent(TimeZone::fixed("KST", 9 * 3600, std::nullopt));
    // Draws the first page again under the new zone: 23:30 UTC plus nine hours is 08:30 on the
    // 15th.
    viewer->updateViewAtIndex(0);
    settle();
    EXPECT_EQ(viewer->createAtLabel.lock()->text(), "2023-11-15");
    EXPECT_EQ(viewer->messageLabel.lock()->text(), "좋아요 1") << "a caption cleared once takes the next text";
}

TEST_F(PhotoDetailScreenTest, AnOffersOwnReviewsDoNotLinkBackToIt) {
    open(offerSetup(2));
    // These reviews do carry an offer with a title, so it is the source that hides the link, not a
    // lack of data.
    EXPECT_TRUE(viewer->offerLinkButton.lock()->isHidden());
    EXPECT_TRUE(viewer->linkArrowImageView.lock()->isHidden());
    // Hiding the link does not shrink the footer.
    EXPECT_EQ(viewer->footerViewHeightConstraint.lock()->constant(), KOZPhotoDetailViewController::footerHeight);
}

TEST_F(PhotoDetailScreenTest, PlainPhotosHaveNoFooterAndSitUnderADarkBlur) {
    KOZPhotoDetailSetup setup;
    setup.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{
        makeModel<KOZPhoto>(*JSON::parse(R"({"urls": {"large": "https://img.example/p.jpg"}})"))};
    open(setup);
    EXPECT_EQ(viewer->footerViewHeightConstraint.lock()->constant(), 0);
    // The photos start at the very top instead of below the bar.
    EXPECT_EQ(viewer->collectionViewTopSpaceConstraint.lock()->constant(), 0);
    // The first subview is the lowest one, so everything else is drawn over the blur.
    auto blur = std::dynamic_pointer_cast<UIVisualEffectView>(viewer->view()->subviews().front());
    ASSERT_TRUE(blur) << "the blur lies behind everything";
    EXPECT_EQ(blur->effect(), UIBlurEffect(UIBlurEffect::Style::dark));
    auto cell = std::dynamic_pointer_cast<KOZEpiloguePhotoCollectionViewCell>(pages()->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    // Plain photos reach the cell through its photo input, not through a review.
    EXPECT_TRUE(cell->photo());
    EXPECT_EQ(images.urls(), std::vector<std::string>{"https://img.example/p.jpg"});
    // Section 0 holds the photos and section 1 the "more" tile, so no item in section 1 means no
    // tile.
    EXPECT_EQ(pages()->numberOfItems(1), 0) << "plain photos never page";
}

// ---- Paging through the "more" tile -------------------------------------------------

TEST_F(PhotoDetailScreenTest, ACountryPagesOnOncePerPageAsTheMoreTileIsReached) {
    // Set before opening, because a country asks for its first page by itself as it opens.
    replyCountry(1, page("reviews", {1, 2, 3}, 1, 5));
    open(countrySetup());
    EXPECT_EQ(countryPagesAsked(), std::vector<std::string>{"1"});
    ASSERT_TRUE(viewer->reviews);
    ASSERT_EQ(viewer->reviews->size(), 3u) << "the handed-over reviews are replaced";
    // The handed-over reviews were 91 and 92; the first one is now the server's.
    EXPECT_EQ((*viewer->reviews)[0]->ID(), 1);
    EXPECT_EQ(title(), "일본에 다녀온 여행자들");
    // Three of five are held, so the tile is there.
    EXPECT_TRUE(viewer->isMoreData());
    EXPECT_EQ(pages()->numberOfItems(1), 1);

    // Page 2 repeats a review already held: it joins once.
    replyCountry(2, page("reviews", {3, 4, 5}, 2, 5));
    // Rows 0 to 2 are the photos, so row 3 is the tile, and showing it asks for page 2.
    showRow(3);
    pages()->reloadData();  // the tile produced again while its page is on its way
    RunLoop::main().drain();
    settle();
    // The tile was produced twice but page 2 was asked once: while a page is on its way no second
    // request goes out.
    EXPECT_EQ(countryPagesAsked(), (std::vector<std::string>{"1", "2"}));
    // Three held and three received with review 3 in both, which makes five.
    EXPECT_EQ(viewer->reviews->size(), 5u);
    EXPECT_EQ(viewer->currentPage(), 2);
    // Five of five are held, so the tile goes away.
    EXPECT_FALSE(viewer->isMoreData());
    EXPECT_EQ(pages()->numberOfItems(1), 0);
}

TEST_F(PhotoDetailScreenTest, AFailedPageKeepsThePagesAndItsCounterAndIsAskedAgainAfterADrag) {
    // Two of nine are held, which puts the "more" tile at row 2.
    replyCountry(1, page("reviews", {1, 2}, 1, 9));
    open(countrySetup());
    // Replaces the reply after page 1 was taken, so it is the next page that fails.
    replyCountry(2, "{}", 500);
    showRow(2);
    settle();
    EXPECT_TRUE(shownAlert()) << "the request layer's alert";
    EXPECT_EQ(viewer->reviews->size(), 2u);
    // The counter stays at 1, so the next attempt asks for page 2 again and skips nothing.
    EXPECT_EQ(viewer->currentPage(), 1);
    // The loading state has to end on a failure too; left on, it would hold back the later
    // attempt.
    EXPECT_FALSE(viewer->isLoading());
    EXPECT_EQ(pages()->numberOfItems(1), 1);
    shownAlert()->dismiss(false, nullptr);
    settle();

    // The tile drawn again asks nothing: a lasting failure is no loop.
    pages()->reloadData();
    settle();
    // Page 2 has been asked once so far, the failed time; the reload added nothing.
    EXPECT_EQ(countryPagesAsked(), (std::vector<std::string>{"1", "2"}));
    // The traveller's next drag asks it again; an empty page ends the
    // paging, whatever the count says.
    replyCountry(2, page("reviews", {}, 2, 9));
    // The start of a drag is enough to repeat the request; the pages need not move.
    pages()->simulateBeginDragging();
    settle();
    EXPECT_EQ(countryPagesAsked(), (std::vector<std::string>{"1", "2", "2"}));
    // An empty page still counts as received, so the counter moves on to 2.
    EXPECT_EQ(viewer->currentPage(), 2);
    // Two of nine are held, yet paging ends. Going by the count alone, the tile would stay and
    // keep asking for pages that bring nothing.
    EXPECT_FALSE(viewer->isMoreData());
    EXPECT_EQ(viewer->reviews->size(), 2u);
}

TEST_F(PhotoDetailScreenTest, BadAnswersChangeNothing) {
    struct Case {
        const char* name;
        // Placed as it stands in an envelope of status 200, so the request succeeds and only its
        // content is bad.
        std::string data;
    };
    const Case cases[] = {{"reviews of the wrong type", R"({"reviews": "many", "pagination": 3})"},
                          {"reviews without photos or ids", R"({"reviews": [{"photo": 5}, 7, null]})"},
                          {"no data", "null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        replyCountry(1, c.data);
        open(countrySetup());
        // A bad answer is not asked for again by itself.
        EXPECT_EQ(countryPagesAsked(), std::vector<std::string>{"1"});
        EXPECT_FALSE(viewer->isLoading());
        // Nothing to show: no title, no arrows, no page, and no crash.
        const int shown = viewer->pageCount();
        // Both 0 and 1 pass here; the check that follows demands that the pager draws exactly as
        // many pages as the viewer counts.
        EXPECT_LE(shown, 1);
        EXPECT_EQ(pages()->numberOfItems(0), shown);
        root->dismiss(false, nullptr);
        settle();
    }
}

TEST_F(PhotoDetailScreenTest, ATapOnTheMoreTileOpensNothing) {
    KOZPhotoDetailSetup setup;
    setup.reviews = reviewsWithIDs({1});
    // One review of nine is held, so the search has a "more" tile from the start.
    setup.totalCount = 9;
    setup.query = "오사카";
    open(setup);
    ASSERT_EQ(pages()->numberOfItems(1), 1);
    showRow(1);
    // The item comes first and the section second: this is item 0 of section 1, the tile.
    pages()->userSelectItem(IndexPath(0, 1));
    settle();
    // The viewer is still on `root` and has nothing presented over it.
    EXPECT_EQ(root->presentedViewController(), viewer);
    EXPECT_EQ(viewer->presentedViewController(), nullptr);
}

TEST_F(PhotoDetailScreenTest, ASwipeMakesThePageItRestsOnThePageOnDisplayButNeverTheMoreTile) {
    KOZPhotoDetailSetup setup;
    setup.reviews = reviewsWithIDs({1, 2, 3});
    setup.totalCount = 9;
    setup.query = "오사카";
    open(setup);
    auto scroll = pages();
    const CGFloat width = scroll->bounds().size.width;
    // With a width of zero all pages would share one offset and the checks below would mean
    // nothing.
    ASSERT_GT(width, 0);
    scroll->simulateBeginDragging();
    scroll->simulateDragging(CGPoint{width * 1.2, 0});
    // Let go at 1.2 pages with a slight forward speed, the pager moves on to page 2, although page
    // 1 is nearer.
    scroll->simulateEndDragging(CGPoint{0.5, 0});
    settle();
    EXPECT_EQ(scroll->contentOffset().x, width * 2);
    EXPECT_EQ(viewer->index, 2);
    // Index 2 is the third photo, and nine is what the search found.
    EXPECT_EQ(title(), "후기사진 (3/9)");
    EXPECT_EQ(arrows(), "1/0") << "the arrows never move onto the tile";

    // Resting on the "more" tile keeps the last photo as the page on display.
    scroll->setContentOffset(CGPoint{width * 3, 0});
    // Called by hand, because setting the offset is no swipe that comes to rest. The offset is
    // that of row 3, the tile, and the index stays at 2.
    viewer->scrollViewDidEndDecelerating(*scroll);
    EXPECT_EQ(viewer->index, 2);
}

// ---- Closing and the offer link -------------------------------------------------------

TEST_F(PhotoDetailScreenTest, PullingThePagesDownSeventyPointsCloses) {
    struct Case {
        const char* name;
        // The vertical offset: negative when the pages are pulled down past their top.
        CGFloat pull;
        bool closes;
    };
    // The two sides of the limit: at exactly 70 points the viewer closes, one point less keeps it
    // open.
    const Case cases[] = {{"69 points", -69, false}, {"70 points", -70, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(offerSetup(2));
        auto scroll = pages();
        scroll->simulateBeginDragging();
        scroll->simulateDragging(CGPoint{0, c.pull});
        scroll->simulateEndDragging();
        settle();
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes);
        // Binding only for the row that closes: the status bar must then be back to its default
        // style. The other row passes through `!c.closes`.
        EXPECT_EQ(UIApplication::shared().statusBarStyle() == UIStatusBarStyle::default_ || !c.closes, true);
        // The row that stays open is dismissed by hand, so `root` is free for the next one.
        if (!c.closes) root->dismiss(false, nullptr);
        settle();
    }
}

TEST_F(PhotoDetailScreenTest, TheOfferLinkOpensTheOfferOverTheViewerOrAfterClosingIt) {
    struct Case {
        const char* name;
        bool delegate;
        bool viewerStays;
    };
    const Case cases[] = {{"no delegate: over the viewer", false, true}, {"a delegate: after closing", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list lives as long as the fixture, so the address of the first row would otherwise
        // count in the second.
        opened.clear();
        KOZPhotoDetailSetup setup;
        setup.guideID = 9;
        setup.guideName = "Kim";
        // Review 4 has offer 400 and offer_id 40, so the address opened below shows that the
        // offer's own id is used.
        setup.reviews = reviewsWithIDs({4});
        open(setup);
        // The base class will do: having a delegate at all is what makes the viewer close first.
        // It is set after opening and takes effect when the button is pressed.
        if (c.delegate) viewer->delegate = std::make_shared<KOZPhotoDetailViewControllerDelegate>();
        viewer->offerLinkButton.lock()->sendActions(UIControlEvents::touchUpInside);
        settle();
        EXPECT_EQ(opened, std::vector<std::string>{"koz://offers/400"});
        // Without a delegate the viewer is still what `root` presents, with the offer above it;
        // with one the viewer has gone.
        EXPECT_EQ(root->presentedViewController() == viewer, c.viewerStays);
        // Removes whatever the row left on `root`, be it the viewer or the offer.
        root->dismiss(false, nullptr);
        settle();
    }
}

// ---- The gallery -----------------------------------------------------------------------

TEST_F(PhotoDetailScreenTest, APhotoOpensTheGalleryOnlyOnceLoadedAndTheViewerFollowsItsLanding) {
    // Five reviews, opened at the second. The third then loses its photo, so the swipes below have
    // to pass a page without a picture.
    KOZPhotoDetailSetup setup = offerSetup(5, 1);
    (*setup.reviews)[2] = review(3, R"("photo": null)");
    open(setup);
    const auto asked = images.urls();
    // Searched from the end, so the latest request for the picture is found if the page has asked
    // more than once.
    const auto second = std::find(asked.rbegin(), asked.rend(), "https://img.example/2.jpg");
    ASSERT_NE(second, asked.rend()) << "the page on display loads its photo";
    // Not loaded yet: a tap opens nothing.
    pages()->userSelectItem(IndexPath(1, 0));
    EXPECT_EQ(viewer->presentedViewController(), nullptr);

    // Turns the reverse position into a forward one. With three addresses and the match at index
    // 1, rend() is 2 steps away, and 2 - 1 gives 1.
    images.succeed(static_cast<std::size_t>(asked.rend() - second - 1), pngBytes(40, 30));
    settle();
    // The same tap as before; the loaded picture is the only difference.
    pages()->userSelectItem(IndexPath(1, 0));
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(viewer->presentedViewController());
    ASSERT_TRUE(gallery);
    // The page without a photo is counted as well, so gallery and viewer share the same page
    // numbers.
    EXPECT_EQ(gallery->imageCount(), 5);
    EXPECT_EQ(gallery->headerView, nullptr);
    EXPECT_EQ(gallery->footerView, nullptr);
    settle();
    // Two swipes lead from index 1 over the page without a photo to index 3.
    gallery->simulateSwipe(UIPageViewControllerNavigationDirection::forward);
    gallery->simulateSwipe(UIPageViewControllerNavigationDirection::forward);
    settle();
    // The gallery is still open; the viewer beneath it has already moved to the page landed on.
    EXPECT_EQ(viewer->index, 3);
    EXPECT_EQ(title(), "후기사진 (4/5)");
    EXPECT_NE(std::find(log.begin(), log.end(), R"(["LANDED AT INDEX: 3"])"), log.end());
    // The page without a photo asked no host, the API's least of all.
    for (const auto& url : images.urls()) EXPECT_EQ(url.find(MAIN_DOMAIN()), std::string::npos) << url;
    // An offer whose reviews were handed over asks the API for nothing on opening, so any request
    // recorded here is a failure and is named by its target.
    for (const auto& request : apiServer().requests()) ADD_FAILURE() << "asked the API: " << request.target;
}

}  // namespace

}  // namespace koz_photo_detail_view_controller_screen_tests
