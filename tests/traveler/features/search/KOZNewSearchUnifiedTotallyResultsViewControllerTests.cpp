/*
 * Checks the page that lists all kinds of search hits together, from the outcome handed in to the
 * rows shown, the screens opened, the clicks and events reported and the recent searches kept. The
 * fixture records opened URLs, statistics and query notifications, so a test hands in an answer,
 * acts through a table callback or a row's handler, and compares the records. An outcome may
 * arrive before the view loads, but the view model exists only afterwards. The page also remembers
 * whether the current answer's query has been stored, and a new answer resets that.
 */
#include "tests/traveler/features/search/SearchRowsTestSupport.h"
#include "tests/traveler/features/search/results/TotallyResultsTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "tests/support/RecordingStatistics.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/URLMatcher/URLMatcher.h"
#include "traveler/request/core/KOZErrorData.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_totally_results_view_controller_tests {

namespace {

using Page = KOZNewSearchUnifiedTotallyResultsViewController;

// Every kind of hit, the answer's own order of kinds, and three reviews.
constexpr const char* kOsakaAnswer = R"({"query": "오사카",
  "priority": ["guides", "offers", "reviews", "locations", "suggested_queries"],
  "offers": [{"id": 101, "title": "야경 투어", "city_infos": [{"key_name": "osaka", "name": "오사카"}]}, {"id": 102, "title": "유니버설"}],
  "locations": [{"type": "city", "key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan", "name": "일본"}}],
  "guides": [{"id": 7, "username": "민지"}],
  "reviews": [{"id": 1, "offer": {"id": 101}, "message": "a"}, {"id": 2, "message": "b"}, {"id": 3, "offer": {"id": 102}}],
  "suggested_queries": ["오사카 맛집", "오사카 야경"]})";

using totally_test::answer;
using totally_test::describedSections;
using totally_test::kPlaceholders;

// Opened screens are blank controllers, so the tests judge navigation by the URL recorded and by
// how many controllers are on the stack.
class TotallyResultsTest : public SearchRowTest {
protected:
    void SetUp() override {
        SearchRowTest::SetUp();
        statistics = RecordingStatistics::install();
        // Every pattern records its URL and returns a controller that can be pushed. The closures
        // capture this fixture, so they must not outlive it.
        for (const char* pattern : kPatterns)
            navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                opened.push_back(url.urlStringValue());
                return std::make_shared<UIViewController>();
            });
        // The stack starts with this one controller; a count of 2 in a test therefore means that
        // one screen was pushed.
        root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>(root);
        pager = std::make_shared<KOZMainV2SearchUnifiedResultsViewController>();
        // The page finds the search's navigation through its pager, which lets hits open without
        // any window.
        pager->naviController = navigation;
        page = std::make_shared<Page>();
        page->tabContainerVC = pager;
        changes = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::searchChangeQuery, [this](const Notification& note) {
                // A notification without a text under "query" is recorded as "?", so a malformed
                // one shows up in the comparison and is not lost.
                const auto found = note.userInfo.find("query");
                posted.push_back(found != note.userInfo.end() && found->second.text() ? *found->second.text() : "?");
            });
    }
    // The notification centre and the navigator outlast a test, and both hold closures that point
    // to this fixture. They are cleared before it is destroyed, or a later test could call into
    // freed memory.
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(changes);
        for (const char* pattern : kPatterns) navigator().register_(pattern, nullptr);
        SearchRowTest::TearDown();
    }

    // Loading creates the view model and the table; the frame then gives the table room to lay out
    // rows. Calling it again keeps the same page.
    std::shared_ptr<Page> loadedPage() {
        page->loadViewIfNeeded();
        page->view()->setFrame(CGRect{0, 0, 375, 667});
        return page;
    }
    // The view model of a new page, its table ready for the list's rows.
    std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> freshModel() {
        // Replaces the fixture's page, so the other helpers read the new one from here on.
        page = std::make_shared<Page>();
        return loadedPage()->viewModel();
    }
    // Needs a loaded page, since the view model is null before that.
    std::vector<std::string> shown() const { return describedSections(*page->viewModel()->dataSource()); }
    bool noResultsShown() const { return !page->noResultsView.lock()->isHidden(); }
    // The texts the no-results view shows.
    std::string noResultsText() const {
        // Joins the texts of all direct label subviews, so comparing with one message also proves
        // that no other label says anything. A label without text adds nothing.
        std::string text;
        for (const auto& view : page->noResultsView.lock()->subviews())
            if (auto label = std::dynamic_pointer_cast<UILabel>(view)) text += label->text().value_or("");
        return text;
    }
    // Taps the first row whose reuse identifier contains the given text, going through the
    // sections in order. With the full answer "OfferTableViewCell" hits offer 101, not 102. If
    // nothing matches the test fails, so a missing row cannot pass for a tap without effect.
    void tapRowOf(const std::string& kind) {
        const auto& sections = page->viewModel()->dataSource()->sections();
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
                if (sections[s]->items[r]->reuseIdentifier.find(kind) != std::string::npos) {
                    // IndexPath takes the row first and the section second, the reverse of the
                    // loops.
                    page->didSelectRowAt(*page->tableView.lock(), IndexPath(static_cast<int>(r), static_cast<int>(s)));
                    return;
                }
        ADD_FAILURE() << "no row of kind " << kind;
    }

    // Shared by SetUp and TearDown, so that a pattern added here is both registered and cleared.
    static constexpr const char* kPatterns[] = {"koz://offers/<int:id>", "koz://guides/<int:id>",
                                                "koz://cities/<keyName>", "koz://countries/<keyName>"};
    ScopedTempHome home;
    std::shared_ptr<RecordingStatistics> statistics;
    std::vector<std::string> opened;
    std::vector<std::string> posted;
    NotificationToken changes;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZMainV2SearchUnifiedResultsViewController> pager;
    std::shared_ptr<Page> page;
};

// The five kinds follow the answer's priority, and two closing sections make seven. Three reviews
// become two rows and a More row. Locations keep their place as an empty section, so the indexes
// of the later sections do not shift.
TEST_F(TotallyResultsTest, TheListShowsTheAnswersBlocksAndPlaceholdersWithoutOne) {
    auto model = freshModel();
    EXPECT_EQ(describedSections(*model->dataSource()), kPlaceholders);
    model->updateData(answer(kOsakaAnswer));
    EXPECT_EQ(describedSections(*model->dataSource()),
              (std::vector<std::string>{"SectionTitle(가이드) Guides SectionSeparator",
                                        "SectionTitle(여행 상품) Offer Offer More(offer) SectionSeparator",
                                        "SectionTitle(여행 후기) Review Review More(review) SectionSeparator", "",
                                        "SectionTitle(연관 검색어) SuggestQuery SectionSeparator", "Satisfaction", ""}));
    // A null answer brings the placeholders back; the rows of the former answer must not stay.
    model->updateData(nullptr);
    EXPECT_EQ(describedSections(*model->dataSource()), kPlaceholders);
}

// Without a view model the page has to keep the outcome itself and apply it on loading. Appearing
// afterwards must not bring up the no-results view over a good answer.
TEST_F(TotallyResultsTest, AnOutcomeHandedInBeforeTheViewLoadsReachesTheList) {
    page->updateData(KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)));
    EXPECT_FALSE(page->viewModel());
    loadedPage();
    EXPECT_EQ(shown().size(), 7u);
    EXPECT_FALSE(noResultsShown());
    page->viewWillAppear(false);
    EXPECT_FALSE(noResultsShown());
}

// All cases without an answer leave two sections, so the list alone cannot tell a failure from a
// search still running; the no-results view does.
TEST_F(TotallyResultsTest, EachOutcomeSetsTheListAndTheNoResultsView) {
    struct Case {
        const char* name;
        // Has three levels: no outcome yet, a failure, and a success whose answer may be null. The
        // null answer shows the no-results text, while no outcome yet shows none.
        Page::SearchResult result;
        std::size_t sections;
        bool noResults;
        // Compared only where noResults is true; the other cases leave it empty.
        std::string message;
    };
    const std::vector<Case> cases{
        {"answer", KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)), 7, false, ""},
        // A failure is no empty result: the view tells what failed.
        {"failure", KOZRequestResult<KOZSearch>(std::unexpected(KOZErrorData(500, "서버 오류"))), 2, true, "서버 오류"},
        {"failure without a text", KOZRequestResult<KOZSearch>(std::unexpected(KOZErrorData(-1001, std::nullopt))), 2,
         true, "서버요청에 실패하였습니다."},
        {"answer without a search", KOZRequestResult<KOZSearch>(nullptr), 2, true, "검색 결과가 없습니다."},
        {"nothing yet", std::nullopt, 2, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case, so that neither the outcome nor the visibility of the former
        // case carries over.
        page = std::make_shared<Page>();
        loadedPage();
        ScopedKOZLogCapture log;
        page->updateData(c.result);
        EXPECT_EQ(shown().size(), c.sections);
        EXPECT_EQ(noResultsShown(), c.noResults);
        // Appearing goes over the same state again and must come to the same result, whichever
        // outcome was handed in.
        page->viewWillAppear(false);
        EXPECT_EQ(noResultsShown(), c.noResults);
        if (c.noResults) {
            EXPECT_EQ(noResultsText(), c.message);
        }
        // The server's error text is meant for the view and must stay out of the log.
        for (const auto& line : log.lines()) EXPECT_EQ(line.find("서버 오류"), std::string::npos) << line;
    }
}

// The page does not search by itself: it posts the chosen text and goes back to its placeholders.
TEST_F(TotallyResultsTest, ASuggestedQueryIsSearchedThroughTheScreensNotification) {
    loadedPage();
    page->updateData(KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)));
    auto row = page->viewModel()->dataSource()->firstItem<KOZNewSearchUnifiedSuggestQueryTableViewCellModel>();
    ASSERT_TRUE(row);
    // The handler sits on the row's model, so it can be called without laying out a cell.
    row->selectRecommendedHandler("오사카 야경");
    EXPECT_EQ(posted, std::vector<std::string>{"오사카 야경"});
    // The query of the answer shown is the one kept; the list waits for the new answer.
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"오사카"});
    EXPECT_EQ(shown(), kPlaceholders);
}

// Three hits are opened in turn on one page, so the counts build up: two clicks, one event, and a
// stack that grows from 1 to 4.
TEST_F(TotallyResultsTest, TappedHitsOpenOnTheSearchsNavigationAndReportTheirChannel) {
    loadedPage();
    page->updateData(KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)));

    tapRowOf("OfferTableViewCell");
    ASSERT_EQ(opened, std::vector<std::string>{"koz://offers/101"});
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    ASSERT_EQ(statistics->clicks.size(), 1u);
    // std::get throws if the variant holds another kind, so these reads also prove that the click
    // is a search click on an offer.
    const auto& searchClick = std::get<KOZStatistics::click::searchQx>(statistics->clicks[0].value);
    const auto& offer = std::get<KOZStatistics::click::SearchTypeQx::offer>(searchClick.type.value);
    EXPECT_EQ(offer.id, 101);
    EXPECT_EQ(offer.channel, QxChannel::SEARCH_ALL);

    // One row holds all the guides, so the chosen guide is passed to its handler instead of
    // tapping the row. It comes from a second parse of the answer, so the handler has to go by the
    // guide's content and not by object identity.
    page->viewModel()->dataSource()->firstItem<KOZNewSearchUnifiedGuidesTableViewCellModel>()->selectGuideHandler(
        answer(kOsakaAnswer)->guides().at(0));
    EXPECT_EQ(opened.back(), "koz://guides/7");
    ASSERT_EQ(statistics->clicks.size(), 2u);
    const auto& guideClick = std::get<KOZStatistics::click::SearchTypeQx::guide>(
        std::get<KOZStatistics::click::searchQx>(statistics->clicks[1].value).type.value);
    EXPECT_EQ(guideClick.id, 7);
    EXPECT_EQ(guideClick.channel, QxChannel::SEARCH_ALL);

    // A review opens the offer it belongs to: review 1 leads to offer 101. This is reported as an
    // event, where offers and guides report clicks.
    tapRowOf("ReviewTableViewCell");
    EXPECT_EQ(opened.back(), "koz://offers/101");
    ASSERT_EQ(statistics->events.size(), 1u);
    EXPECT_EQ(std::get<KOZStatistics::event::SearchTypeQx::showOffer>(
                  std::get<KOZStatistics::event::searchQx>(statistics->events[0].value).type.value)
                  .id,
              101);
    // The root plus the offer, the guide and the review's offer.
    EXPECT_EQ(navigation->viewControllers().size(), 4u);
}

// The list places no place row; a place chosen all the same reports both key
// names of a city and none for a country's city.
TEST_F(TotallyResultsTest, AChosenPlaceOpensAndReportsItsKeyNames) {
    loadedPage();
    page->updateData(KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)));
    // For a city the country comes from its country_info, giving "japan/osaka". For a country its
    // own key name is the country and the city stays empty, giving "japan/-".
    page->select(answer(kOsakaAnswer)->locations().at(0)->locationType());
    // This place belongs to an answer the page never received, so select must work from its
    // argument alone. The query stored is still that of the answer shown.
    page->select(answer(R"({"locations": [{"type": "country", "key_name": "japan"}]})")->locations().at(0)->locationType());
    EXPECT_EQ(opened, (std::vector<std::string>{"koz://cities/osaka", "koz://countries/japan"}));
    ASSERT_EQ(statistics->events.size(), 2u);
    std::vector<std::string> reported;
    for (const auto& event : statistics->events) {
        const auto& places = std::get<KOZStatistics::event::SearchTypeQx::showOffers>(
            std::get<KOZStatistics::event::searchQx>(event.value).type.value);
        EXPECT_EQ(places.channel, QxChannel::SEARCH_ALL);
        // The dash stands for an absent city, which keeps it apart from an empty name.
        reported.push_back(places.country + "/" + places.city.value_or("-"));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"japan/osaka", "japan/-"}));
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"오사카"});
}

// A city button of an offer row opens the city on whichever navigation is
// on top, and keeps no recent search and reports nothing.
TEST_F(TotallyResultsTest, AnOffersCityOpensWithoutStoringOrReporting) {
    // This handler looks for the navigation on top and not for the pager's, so the navigation has
    // to be in a window to be found.
    ScreenWindow window;
    window.show(navigation);
    loadedPage();
    page->updateData(KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)));
    auto offer = page->viewModel()->dataSource()->firstItem<KOZNewSearchOfferTableViewCellModel>();
    ASSERT_TRUE(offer && offer->cityTouchHandler);
    // Offer 101 is the first item and the one with a city; offer 102 has no city_infos to read.
    offer->cityTouchHandler(offer->offer->cityInfos()->at(0));
    EXPECT_EQ(opened, std::vector<std::string>{"koz://cities/osaka"});
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(statistics->clicks.empty());
    EXPECT_TRUE(statistics->events.empty());
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
}

TEST_F(TotallyResultsTest, AReviewWithoutItsOfferAndRowsWithoutActionOpenNothing) {
    loadedPage();
    page->updateData(KOZRequestResult<KOZSearch>(answer(R"({"query": "q", "priority": ["reviews"], "reviews": [{"id": 2}]})")));
    auto table = page->tableView.lock();
    // Row 2 is left out because it is none of the rows without an action.
    for (int row : {0, 1, 3}) page->didSelectRowAt(*table, IndexPath(row, 0));  // title, review, separator
    // A section past the end of the list must be ignored and not looked up.
    page->didSelectRowAt(*table, IndexPath(0, 9));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(statistics->events.empty());
    // Even though the answer has the query "q", a tap that opens nothing does not store it.
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
}

// Both the end of a drag and an opened hit store the query, but together no more than once for an
// answer.
TEST_F(TotallyResultsTest, TheQueryShownIsStoredOncePerAnswer) {
    loadedPage();
    auto table = page->tableView.lock();
    page->scrollViewDidEndDragging(*table, false);
    EXPECT_TRUE(KOZRecentSearches::queries().empty()) << "no answer, no query to keep";

    page->updateData(KOZRequestResult<KOZSearch>(answer(kOsakaAnswer)));
    page->scrollViewDidEndDragging(*table, false);
    // Emptying the store shows that the page goes by its own memory: if it looked the query up in
    // the store, the tap would add "오사카" again.
    KOZRecentSearches::clearQueries();
    tapRowOf("OfferTableViewCell");
    EXPECT_TRUE(KOZRecentSearches::queries().empty()) << "already kept for this answer";

    // A new answer allows storing again, so this tap keeps "교토". The next answer has an empty
    // query, which is not stored, and "교토" remains the only entry.
    page->updateData(KOZRequestResult<KOZSearch>(answer(R"({"query": "교토", "offers": [{"id": 1}]})")));
    tapRowOf("OfferTableViewCell");
    page->updateData(KOZRequestResult<KOZSearch>(answer(R"({"query": "", "offers": [{"id": 1}]})")));
    page->scrollViewDidEndDragging(*table, false);
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"교토"});
}

// A stored query moves and is not added twice: "b" turns a, b, c into b, a, c. A new "d" gives d,
// a, b, and "c" falls off the end.
TEST_F(TotallyResultsTest, ARecentSearchMovesToTheFrontOfAtMostThree) {
    struct Case {
        const char* name;
        std::vector<std::string> stored;
        std::string query;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases{
        {"already stored", {"a", "b", "c"}, "b", {"b", "a", "c"}},
        {"new, the oldest drops", {"a", "b", "c"}, "d", {"d", "a", "b"}},
        {"nothing stored", {}, "d", {"d"}},
    };
    loadedPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZRecentSearches::clearQueries();
        // Each added query goes to the front, so the list is added backwards: c, b, a is stored as
        // a, b, c.
        for (auto it = c.stored.rbegin(); it != c.stored.rend(); ++it) KOZRecentSearches::addQuery(*it);
        // The query is pasted into the JSON as it stands, so the cases must use texts that need no
        // escaping. Each new answer also allows storing again, which lets one page serve all the
        // cases.
        page->updateData(KOZRequestResult<KOZSearch>(answer(R"({"query": ")" + c.query + R"("})")));
        page->scrollViewDidEndDragging(*page->tableView.lock(), false);
        EXPECT_EQ(KOZRecentSearches::queries(), c.after);
    }
}

TEST_F(TotallyResultsTest, RowsWithAHeightOfTheirOwnGetItOthersSizeThemselves) {
    loadedPage();
    page->updateData(KOZRequestResult<KOZSearch>(answer(R"({"query": "q", "suggested_queries": ["a", "b", "c"], "guides": [{"id": 1}]})")));
    auto table = page->tableView.lock();
    std::vector<CGFloat> heights;
    // Guides in section 2, related queries in section 4 (no priority list).
    for (const auto& line : {IndexPath(0, 2), IndexPath(1, 2), IndexPath(1, 4), IndexPath(5, 5)})
        heights.push_back(page->heightForRowAt(*table, line).value_or(-2));
    // The related-queries row alone names a height, 132. Row 5 of section 5, which the list does
    // not have, still gets the automatic height.
    EXPECT_EQ(heights, (std::vector<CGFloat>{UITableViewAutomaticDimension, UITableViewAutomaticDimension, 132,
                                            UITableViewAutomaticDimension}));
    // Rows that size themselves are estimated at the height their layout is
    // made for, and come to what their content fits: the title's label ends
    // at 48, the guide strip at 184, the separator's line at 9.
    EXPECT_EQ(page->estimatedHeightForRowAt(*table, IndexPath(1, 2)), KOZNewSearchUnifiedGuidesTableViewCell::layoutHeight);
    // For a row that does not exist there is no estimate at all, although its height is answered.
    EXPECT_EQ(page->estimatedHeightForRowAt(*table, IndexPath(5, 5)), std::nullopt);
    // Rows that size themselves have only estimated heights until layout measures them, so this
    // has to come before their rects are read.
    table->layoutIfNeeded();
    std::vector<CGFloat> taken;
    for (const auto& line : {IndexPath(0, 2), IndexPath(1, 2), IndexPath(2, 2), IndexPath(1, 4)})
        taken.push_back(table->rectForRow(line).size.height);
    EXPECT_EQ(taken, (std::vector<CGFloat>{48, 184, 9, 132}));
    // Section 4 starts at 241, right after the three guide rows. The empty sections before it add
    // no height.
    EXPECT_EQ(table->rectForRow(IndexPath(0, 4)).origin.y, 48 + 184 + 9) << "the list lays out without gaps";
}

}  // namespace

}  // namespace koz_new_search_unified_totally_results_view_controller_tests
