// The reviews tab against the local API: its sections from each answer, its
// pages asked one at a time, new queries (also one asked while a page is on
// its way), the no-reviews view, and what its taps open and report.
#include "tests/traveler/features/search/SearchReviewsTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewModel.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/navigator/URLMatcher/URLMatcher.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_review_results_tests {

namespace {

using Screen = KOZNewSearchUnifiedReviewResultsViewController;
using Model = KOZNewSearchUnifiedReviewResultsViewModel;

// A review hit; with `photo` it carries one, with `offer` the reviewed offer
// in Osaka, Japan.
std::string reviewHit(int id, bool photo, bool offer = true) {
    // The object stays open until the return, so each optional part can append itself with a
    // leading comma. The offer's id is ten times the review's: review 1 carries offer 10, which is
    // the id the tap test expects in its log.
    std::string hit = R"({"id": )" + std::to_string(id) + R"(, "message": "후기 )" + std::to_string(id) + R"(")";
    if (photo) hit += R"(, "photo": {"urls": {"large": "https://img.example/)" + std::to_string(id) + R"(.jpg"}})";
    // The title and the offer come together or not at all, so a hit made without an offer gives
    // its row neither a title to tap nor a place.
    if (offer)
        hit += R"(, "search_title": "상품 )" + std::to_string(id) + R"(", "offer": {"id": )" + std::to_string(id * 10) +
               R"(, "city_infos": [{"key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan"}}]})";
    return hit + "}";
}

// One answer of the reviews search.
std::string reviewsPage(const std::vector<std::string>& reviews, int photoReviews, int page, int totalPages,
                        int totalCount) {
    std::string hits, photos;
    for (const auto& review : reviews) hits += (hits.empty() ? "" : ",") + review;
    // Photo reviews are numbered from 900, so they never share an id with the small ids the tests
    // give their reviews: a count of 4 makes 900 to 903. The list only has to be long enough, as
    // the strip's own contents are not checked here.
    for (int i = 0; i < photoReviews; ++i) photos += (photos.empty() ? "" : ",") + reviewHit(900 + i, true);
    return R"({"reviews": [)" + hits + R"(], "photo_reviews": [)" + photos + R"(], "pagination": {"current_page": )" +
           std::to_string(page) + R"(, "total_pages": )" + std::to_string(totalPages) + R"(, "total_count": )" +
           std::to_string(totalCount) + "}}";
}

// Exposes the location callback, whose city the review rows always give.
class ReviewsScreen : public Screen {
public:
    using Screen::pushLocation;
};

// The reviews channel's offer events as "showOffer(id,channel)" and
// "showOffers(channel,country,city)"; every other value is left out.
std::optional<std::string> reviewChannelStep(const KOZStatisticsManagerProtocol& value) {
    // The value is unwrapped in three steps, event, then search event, then its type. The pointer
    // forms of the casts give null on a mismatch instead of throwing, so an unrelated value simply
    // falls through to nullopt.
    const auto* event = dynamic_cast<const KOZStatistics::event*>(&value);
    const auto* qx = event ? std::get_if<KOZStatistics::event::searchQx>(&event->value) : nullptr;
    if (!qx) return std::nullopt;
    using Type = KOZStatistics::event::SearchTypeQx;
    if (const auto* offer = std::get_if<Type::showOffer>(&qx->type.value))
        return "showOffer(" + std::to_string(offer->id) + "," + offer->channel + ")";
    // A missing city is written as "-", so a report for a country alone still differs from one for
    // a city: "showOffers(search_review,japan,-)".
    if (const auto* offers = std::get_if<Type::showOffers>(&qx->type.value))
        return "showOffers(" + offers->channel + "," + offers->country + "," + offers->city.value_or("-") + ")";
    return std::nullopt;
}

// Drives one reviews screen, joined to a pager that holds the navigation stack. Tests normally set
// a server reply, call load() or newQuery(), let settle() carry the answer in, and then compare
// sections(), asked() and log().
class ReviewResultsTest : public search_test::SearchReviewsTest {
protected:
    void SetUp() override {
        SearchReviewsTest::SetUp();
        // The events and the screens opened, in one list.
        recordStatistics(reviewChannelStep);
        // Each handler notes its URL in the same list as the statistics, which is what lets a test
        // check whether a tap reports before or after it opens a screen. The plain controller it
        // returns stands for the screen opened.
        for (const char* pattern : kPatterns)
            navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                statistics->note(url.urlStringValue());
                return std::make_shared<UIViewController>();
            });
        pager = std::make_shared<KOZMainV2SearchUnifiedResultsViewController>();
        pager->naviController = navigation;
        screen = std::make_shared<ReviewsScreen>();
        screen->tabContainerVC = pager;
    }
    void TearDown() override {
        // The screen goes first, while everything it was set up with still exists. The handlers
        // capture this fixture, so they are replaced by null before it is destroyed; otherwise a
        // later URL could call into a dead object.
        screen.reset();
        for (const char* pattern : kPatterns) navigator().register_(pattern, nullptr);
        SearchReviewsTest::TearDown();
    }

    // Replies are keyed by query and page. Setting the same pair again replaces the earlier reply,
    // which is how a test turns a failure into a success. A status other than 200 carries the
    // message "실패", the words the no-reviews view then shows.
    void replyReviews(const std::string& query, int page, const std::string& data, int status = 200) {
        apiServer().setReply("GET /search/v/any/reviews/q/" + query + "/p/" + std::to_string(page),
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // The view loaded with `query`, as the pager leaves it before the page shows.
    void load(const std::string& query) {
        // The query has to be in place before the view loads, because loading is what asks for the
        // first page.
        screen->setQuery(query);
        screen->loadViewIfNeeded();
    }
    void newQuery(const std::string& query) {
        // Setting the query sends nothing by itself; updateData() acts on it, and only if the view
        // has loaded and the query has changed.
        screen->setQuery(query);
        screen->updateData();
    }
    // The table is held weakly and exists only once the view has loaded, so call load() or push
    // the screen first.
    UITableView& table() const { return *screen->tableView.lock(); }
    // The three sections, "|" apart, each row by its cell class without the
    // common parts.
    std::string sections() const {
        std::string out;
        // A flag rather than a test for empty text decides the separator, since the first section
        // is often empty: with no strip the result must still begin with " | ".
        bool first = true;
        for (const auto& section : screen->viewModel()->dataSource()->sections()) {
            std::string line;
            for (const auto& item : section->items) {
                std::string name = item->reuseIdentifier;
                // The first occurrence of each part is cut out, so
                // "KOZNewSearchReviewTableViewCell" becomes "Review".
                for (const char* part : {"KOZNewSearch", "TableViewCell"})
                    if (auto at = name.find(part); at != std::string::npos) name.erase(at, std::string(part).size());
                line += (line.empty() ? "" : " ") + name;
            }
            out += (first ? "" : " | ") + line;
            first = false;
        }
        return out;
    }
    // The reviews asked for (the strip asks its photo reviews itself).
    std::vector<std::string> asked() const { return askedUnder("/search/v/any/reviews/"); }
    bool emptyShown() const { return !screen->emptyView.lock()->isHidden(); }
    // The index path of the first row of that cell class.
    IndexPath rowOf(const std::string& kind) const {
        const auto& all = screen->viewModel()->dataSource()->sections();
        // Sections are searched from the top and the full reuse identifier must match, not the
        // short name sections() prints. IndexPath takes the row first and the section second, so
        // IndexPath(0, 1) is the first review.
        for (std::size_t s = 0; s < all.size(); ++s)
            for (std::size_t r = 0; r < all[s]->items.size(); ++r)
                if (all[s]->items[r]->reuseIdentifier == kind) return IndexPath(static_cast<int>(r), static_cast<int>(s));
        // A fatal assertion cannot be used in a function that returns a value. This one marks the
        // test failed and lets it run on with the first index path.
        ADD_FAILURE() << "no row " << kind;
        return IndexPath(0, 0);
    }

    // Registering and clearing both walk this one list, so a pattern added here is also cleaned
    // up.
    static constexpr const char* kPatterns[] = {"koz://offers/<int:id>", "koz://cities/<keyName>",
                                                "koz://countries/<keyName>"};
    // Three loader rows in the reviews section, with the strip and indicator sections empty. It is
    // what shows before an answer, after a failed first page, and for a query with nothing to ask.
    static constexpr const char* kPlaceholders = " | ReviewLoader ReviewLoader ReviewLoader | ";
    std::vector<std::string> log() { return statistics->steps(); }
    std::shared_ptr<KOZMainV2SearchUnifiedResultsViewController> pager;
    std::shared_ptr<ReviewsScreen> screen;
};

TEST_F(ReviewResultsTest, AFirstPageShowsTheStripOverMoreThanThreePhotoReviewsAndEachReviewWithItsPhoto) {
    struct Case {
        const char* name;
        int photoReviews;
        int totalPages;
        // Reviews after the first two: a page that fills the screen keeps
        // its indicator out of view, so the next page is not asked at once.
        int moreReviews;
        std::string sections;
    };
    const Case cases[] = {
        {"three photo reviews: no strip", 3, 1, 0, " | Review PhotoForReview Review | "},
        {"four photo reviews: the strip and a separator", 4, 1, 0,
         "ReviewPhoto UnifiedSectionSeparator | Review PhotoForReview Review | "},
        {"a further page: one indicator row", 0, 2, 3,
         " | Review PhotoForReview Review Review Review Review | MoreIndicator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh screen, as the same query on the old one would count as
        // unchanged and ask nothing. Resetting the server also clears its recorded requests, so
        // front() below is this case's own.
        screen = std::make_shared<ReviewsScreen>();
        apiServer().reset();
        std::vector<std::string> hits{reviewHit(1, true), reviewHit(2, false)};
        // Ids go on from the two fixed reviews: three more gives 3, 4 and 5. That makes five
        // reviews and, with the photo of review 1, six rows.
        for (int i = 0; i < c.moreReviews; ++i) hits.push_back(reviewHit(3 + i, false));
        replyReviews("오사카", 1, reviewsPage(hits, c.photoReviews, 1, c.totalPages, 30));
        // A later page is never asked here: it answers with nothing.
        load("오사카");
        // Checked before settle(), while the answer has not yet been handled on the main loop.
        EXPECT_EQ(sections(), kPlaceholders);
        settle();
        EXPECT_EQ(sections(), c.sections);
        EXPECT_EQ(asked().front(), "/search/v/any/reviews/q/오사카/p/1");
        EXPECT_FALSE(emptyShown());
    }
}

TEST_F(ReviewResultsTest, TheIndicatorAsksForTheNextPageOnceWhileItIsOnItsWayAndGoesWithTheLastPage) {
    std::vector<std::string> many;
    for (int id = 1; id <= 8; ++id) many.push_back(reviewHit(id, false));
    // Six photo reviews are more than three, so the strip shows, and page 1 of 2 leaves an
    // indicator row to scroll to.
    replyReviews("오사카", 1, reviewsPage(many, 6, 1, 2, 10));
    replyReviews("오사카", 2, reviewsPage({reviewHit(9, true), reviewHit(10, false)}, 6, 2, 2, 10));
    load("오사카");
    settle();
    // Eight reviews fill the screen: the indicator has not shown yet.
    EXPECT_EQ(asked().size(), 1u);
    // Scrolling brings the indicator into view, and its showing is what asks for page 2.
    table().scrollToRow(rowOf("KOZNewSearchMoreIndicatorTableViewCell"), UITableViewScrollPosition::bottom, false);
    table().reloadData();  // shown again while page 2 is on its way
    settle();
    EXPECT_EQ(asked(), (std::vector<std::string>{"/search/v/any/reviews/q/오사카/p/1",
                                                 "/search/v/any/reviews/q/오사카/p/2"}));
    // Page 2's photo reviews leave the strip as it was; its reviews follow.
    EXPECT_EQ(sections(), "ReviewPhoto UnifiedSectionSeparator | Review Review Review Review Review Review Review "
                          "Review Review PhotoForReview Review | ");
    EXPECT_EQ(screen->viewModel()->pagination()->currentPage(), 2);
}

TEST_F(ReviewResultsTest, ANewQueryAskedWhileAPageIsOnItsWayIsSentWhenItArrivesAndThatPageIsDropped) {
    replyReviews("오사카", 1, reviewsPage({reviewHit(1, false)}, 0, 1, 1, 1));
    replyReviews("교토", 1, reviewsPage({reviewHit(2, false), reviewHit(3, false)}, 0, 1, 1, 2));
    load("오사카");
    // The main loop has not run since load(), so the first query's page still counts as on its
    // way. The new query has to wait for that answer instead of being sent at once.
    newQuery("교토");
    EXPECT_EQ(sections(), kPlaceholders);
    settle();
    EXPECT_EQ(asked(), (std::vector<std::string>{"/search/v/any/reviews/q/오사카/p/1",
                                                 "/search/v/any/reviews/q/교토/p/1"}));
    EXPECT_EQ(sections(), " | Review Review | ");
    // Dropping the first page must not leave the model waiting; it ends as loaded with the second
    // query's two reviews.
    EXPECT_EQ(screen->viewModel()->state, Model::State::loaded);
}

TEST_F(ReviewResultsTest, TheNoReviewsViewShowsOnlyForAQueryWhoseFirstPageHoldsNoReview) {
    struct Case {
        const char* name;
        std::string query;
        std::string data;
        int status;
        bool empty;
        std::string sections;
        bool alert;
    };
    // The cases share one screen and run in order, so each also checks that the view left by the
    // one before is shown or hidden anew. "교토" comes twice, but with other queries between, so it
    // counts as changed both times.
    const Case cases[] = {
        {"no reviews at all", "교토", reviewsPage({}, 0, 1, 0, 0), 200, true, " |  | ", false},
        {"reviews", "오사카", reviewsPage({reviewHit(1, false)}, 0, 1, 1, 1), 200, false, " | Review | ", false},
        {"no reviews again", "나라", reviewsPage({}, 0, 1, 0, 0), 200, true, " |  | ", false},
        // A failure is no verdict on the query: its words, over the placeholders.
        {"a failure: the alert and its words", "고베", "{}", 500, true, kPlaceholders, true},
        {"no reviews after the failure", "교토", reviewsPage({}, 0, 1, 0, 0), 200, true, " |  | ", false},
        {"a query that cleans to nothing: nothing asked", "!!!", "{}", 200, false, kPlaceholders, false},
    };
    // An empty query loads the view without a request, so the final count holds only what the
    // cases ask.
    load("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure case leaves its alert up; without this the next case would find it and take
        // it for its own.
        if (auto alert = shownAlert()) alert->dismiss(false, nullptr);
        replyReviews(c.query, 1, c.data, c.status);
        newQuery(c.query);
        settle();
        EXPECT_EQ(emptyShown(), c.empty);
        EXPECT_EQ(sections(), c.sections);
        EXPECT_EQ(shownAlert() != nullptr, c.alert);
    }
    // Six cases, less "!!!", which cleans to nothing and is never sent.
    EXPECT_EQ(asked().size(), 5u);
}

TEST_F(ReviewResultsTest, AFailedFirstPageSaysSoInsteadOfPlaceholdersAndOneHealAsksItAgain) {
    replyReviews("오사카", 1, "{}", 500);
    screen->setQuery("오사카");
    // The screen is pushed instead of merely loaded, so that it is really showing when the failure
    // views are told to ask again.
    navigation->pushViewController(screen, false);
    settle();
    if (auto alert = shownAlert()) alert->dismiss(false, nullptr);
    EXPECT_TRUE(emptyShown());
    std::string words;
    for (const auto& child : screen->emptyView.lock()->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(child)) words = label->text().value_or("");
    EXPECT_EQ(words, "실패");

    replyReviews("오사카", 1, reviewsPage({reviewHit(1, false)}, 0, 1, 1, 1));
    KOZLoadFailureView::askAgainEveryShowing();
    settle();
    // After the first call has brought the reviews in, no failure is showing, so this second call
    // must ask nothing. The list below therefore holds two requests, the failed one and its one
    // repeat.
    KOZLoadFailureView::askAgainEveryShowing();
    settle();
    EXPECT_EQ(asked(), (std::vector<std::string>{"/search/v/any/reviews/q/오사카/p/1", "/search/v/any/reviews/q/오사카/p/1"}));
    EXPECT_FALSE(emptyShown());
    EXPECT_EQ(sections(), " | Review | ");
}

TEST_F(ReviewResultsTest, OnlyAChangedQueryReloadsAndNothingHappensBeforeTheViewHasLoaded) {
    replyReviews("교토", 1, reviewsPage({reviewHit(1, false)}, 0, 1, 1, 1));
    // Neither query is sent, as there is no view yet. When it loads, only the last one set is
    // asked for.
    newQuery("오사카");
    newQuery("교토");
    EXPECT_TRUE(asked().empty());
    screen->isHaveReviews = false;  // kept, not acted on
    screen->loadViewIfNeeded();
    settle();
    EXPECT_EQ(asked(), std::vector<std::string>{"/search/v/any/reviews/q/교토/p/1"});
    newQuery("교토");
    settle();
    EXPECT_EQ(asked().size(), 1u);
    EXPECT_FALSE(screen->isChangedQuery());
    EXPECT_EQ(sections(), " | Review | ");
}

TEST_F(ReviewResultsTest, AReviewsOfferOpensFromTheRowAndFromItsTitleReportedFirst) {
    // The reviews section then has three rows: review 1 at row 0, its photo at row 1, and review
    // 2, which has no offer, at row 2.
    replyReviews("오사카", 1, reviewsPage({reviewHit(1, true), reviewHit(2, false, false)}, 0, 1, 1, 2));
    load("오사카");
    settle();
    table().userSelectRow(rowOf("KOZNewSearchReviewTableViewCell"));
    auto row = std::dynamic_pointer_cast<KOZNewSearchReviewTableViewCell>(table().cellForRow(IndexPath(0, 1)));
    ASSERT_TRUE(row);
    row->offerTitleButton.lock()->simulateTap();
    // Rows without an offer, and rows of other kinds, open nothing.
    table().userSelectRow(IndexPath(2, 1));
    table().userSelectRow(IndexPath(1, 1));
    // Both ways in give the same pair, with the report ahead of the opening. The two taps that
    // open nothing add no entry.
    EXPECT_EQ(log(), (std::vector<std::string>{"showOffer(10,search_review)", "koz://offers/10",
                                             "showOffer(10,search_review)", "koz://offers/10"}));
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_TRUE(table().indexPathsForSelectedRows().empty());
}

TEST_F(ReviewResultsTest, AReviewsPlaceOpensItsCityOrWithoutOneItsCountryThenIsReported) {
    replyReviews("오사카", 1, reviewsPage({reviewHit(1, false)}, 0, 1, 1, 1));
    load("오사카");
    settle();
    auto row = std::dynamic_pointer_cast<KOZNewSearchReviewTableViewCell>(table().cellForRow(IndexPath(0, 1)));
    ASSERT_TRUE(row);
    row->locationButton.lock()->simulateTap();
    // Called directly because the hit built above carries a city, so its button cannot reach the
    // country branch.
    screen->pushLocation("japan", std::nullopt);
    // The order is the reverse of an offer's: the place opens first and is reported after.
    EXPECT_EQ(log(), (std::vector<std::string>{"koz://cities/osaka", "showOffers(search_review,japan,osaka)",
                                             "koz://countries/japan", "showOffers(search_review,japan,-)"}));
}

TEST_F(ReviewResultsTest, WithoutAPagerTheRouterChoosesAndTheScreenSaysWhenItGoes) {
    screen->tabContainerVC.reset();
    screen->pushLocation("japan", "osaka");
    EXPECT_EQ(log().front(), "koz://cities/osaka");
    // The capture has to start before the screen is released, since the line is written while it
    // is being destroyed. The fixture holds the owning pointer, so reset() destroys the screen at
    // once.
    ScopedKOZLogCapture capture;
    screen.reset();
    // A fatal check, because back() on an empty list is undefined.
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_EQ(capture.lines().back(), R"(["### KOZNewSearchUnifiedReviewResultsViewController deinit called"])");
}

}  // namespace

}  // namespace koz_new_search_unified_review_results_tests
