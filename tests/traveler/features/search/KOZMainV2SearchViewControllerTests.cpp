/*
 * Runs the search screen against a test server and checks how text from the keyboard, a
 * notification, a link or a direct call becomes a request and then a result in the pager. Typed
 * text waits for a pause on the manual clock, while a trailing blank or the search key sends it at
 * once; the last query is remembered so that it isn't sent twice. Tests set the server's reply
 * before the search, wait for the request to arrive, then settle the screen before reading the
 * pager, the reports or the stored searches.
 */
#include "traveler/features/search/KOZMainV2SearchViewController.h"

#include "tests/traveler/features/search/SearchScreenFixture.h"

#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "platform/ui/views/UILabel.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_main_v2_search_view_controller_tests {

namespace {

using namespace search_test;

constexpr const char* kKyoto = "교토";

using SearchScreenSetUpTest = SearchScreenTest;

TEST_F(SearchScreenSetUpTest, TheBarRidesInTheNavigationItemWithItsCancelButtonAndTheResultsPagerBehindIt) {
    open();
    ASSERT_TRUE(screen->searchBar());
    EXPECT_EQ(bar().placeholder(), "가고 싶은 여행지나 상품을 검색해보세요.");
    EXPECT_TRUE(bar().showsCancelButton());
    EXPECT_EQ(bar().cancelButtonText(), "취소");
    EXPECT_EQ(bar().cancelButton()->accessibilityIdentifier(), "search.cancel");
    EXPECT_EQ(bar().delegate(), screen);
    EXPECT_EQ(pager().naviController.lock(), stack);
    EXPECT_EQ(describe(*screen->searchViewModel()->dataSource()), "nearby | keywords");
    // The bar stands in the navigation bar, its field with a size a finger on it reaches.
    EXPECT_EQ(bar().superview(), stack->navigationBar());
    // Converting to a null view gives window coordinates, which the hit test on the key window
    // below expects.
    const CGRect shown = field().convert(field().bounds(), static_cast<const UIView*>(nullptr));
    EXPECT_GT(shown.width(), 100);
    EXPECT_GT(shown.height(), 0);
    auto reached = UIApplication::shared().keyWindow()->hitTest({shown.midX(), shown.midY()});
    ASSERT_TRUE(reached);
    // The touch may land on the field or on a view inside it; either lets the field take it.
    EXPECT_TRUE(reached.get() == &field() || reached->isDescendant(field()));
    // The bar was focused one turn after the screen appeared, which brought the search up.
    EXPECT_TRUE(field().isFirstResponder());
    EXPECT_TRUE(screen->resultSearchController()->isActive());
    EXPECT_TRUE(pager().view()->isHidden()) << "with no text the empty state shows";
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"search_entry"});
    EXPECT_EQ(lastScreenName(), "search_entry");
}

// Before a word is typed the recent and recommended words fill what the
// bar leaves of the screen: the list no taller than the view holding it,
// its last row's bottom at the screen's bottom edge.
TEST_F(SearchScreenSetUpTest, TheEmptySearchsListFillsTheViewUnderTheBarAtScreenWidth) {
    open();
    window->layoutIfNeeded();
    const CGRect screenBounds = UIWindow::screenBounds();
    auto table = screen->tableView();
    ASSERT_TRUE(table);
    const auto root = screen->view();
    // Measured in window coordinates, so the view's bottom edge can be compared with the screen's
    // directly.
    const CGRect held = root->convert(root->bounds(), static_cast<const UIView*>(nullptr));
    EXPECT_LT(held.minY(), screenBounds.size.height / 2) << "the view starts under the bar";
    EXPECT_GT(held.minY(), 0);
    EXPECT_EQ(held.maxY(), screenBounds.maxY());
    EXPECT_EQ(table->frame(), root->bounds());
}

TEST_F(SearchScreenSetUpTest, ATabletCancelsThroughABarButtonAndStillHearsItsBar) {
    // The model is a process-wide setting. It says iPad just while the screen is built, and is put
    // back before the first assertion so that a failure can't leave it changed for later tests.
    UIDevice::current().setModel("iPad");
    open();
    UIDevice::current().setModel("iPhone");
    auto cancel = screen->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title, "취소");
    EXPECT_FALSE(bar().showsCancelButton());
    EXPECT_EQ(bar().delegate(), screen) << "typing, the blank rule and the search key work on a tablet too";
    // The bar button has to close the screen as the bar's own cancel button does on a phone.
    ASSERT_TRUE(cancel->tap());
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

using SearchScreenTypingTest = SearchScreenTest;

TEST_F(SearchScreenTypingTest, ATypedQueryIsSearchedOncePausedFor1point1Seconds) {
    reply(kKyoto, answer("교토", true));
    open();
    type("교");
    RunLoop::main().advance(1.0);
    type("토");
    // Two seconds have passed in all, but only 1.0 since the second keystroke. Had that keystroke
    // not restarted the 1.1 s pause, the first one's search would have gone out at 1.1 s.
    RunLoop::main().advance(1.0);
    settle();
    EXPECT_EQ(requestCount(), 0u) << "each keystroke restarts the pause";
    // This makes 1.11 s since the last keystroke, just over the pause, so the joined text 교토 is
    // now searched.
    RunLoop::main().advance(0.11);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + searchPath(kKyoto)});
    EXPECT_EQ(pagerResult(pager()), "교토");
    EXPECT_FALSE(pager().view()->isHidden());
    EXPECT_TRUE(posted().empty()) << "typing carries no channel";
}

TEST_F(SearchScreenTypingTest, ATrailingBlankSearchesAtOnceAndLeavesNothingPending) {
    reply(kKyoto, answer("교토", true));
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    // Two seconds exceed the 1.1 s pause, so a search still pending for the same text would show
    // up as a second request.
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(requestCount(), 1u) << "the text with and without its blank is one query";
}

TEST_F(SearchScreenTypingTest, ClearingTheTextCancelsThePauseEmptiesThePagerAndRebuildsTheEmptyState) {
    reply(kKyoto, answer("교토", true));
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // Stored after the screen opened with an empty store, so this entry can appear in the table
    // only if the empty state is rebuilt.
    KOZRecentSearches::addQuery("오사카");
    // Leaves a typed search waiting for its pause, which clearing the text must cancel.
    type("x");
    // The field holds 교, 토, a blank and x, so the range of four empties it.
    ASSERT_TRUE(field().replace({0, 4}, ""));
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(requestCount(), 1u);
    EXPECT_EQ(pagerResult(pager()), "none");
    EXPECT_EQ(describe(*screen->searchViewModel()->dataSource()), "nearby | title | recent:오사카 | deleteAll");
    // The view model forgot its query: the same text is searched again.
    type("교토 ");
    ASSERT_TRUE(waitForRequests(2));
}

// The same text takes two forms here: the store and the report keep 교토! as typed, while the
// request goes out for the cleaned 교토.
TEST_F(SearchScreenTypingTest, TheSearchKeyStoresTheTextAsTypedAndSearchesWithItsChannel) {
    reply(kKyoto, answer("교토", true));
    open();
    type("교토!");
    ASSERT_TRUE(field().simulateReturn());
    EXPECT_FALSE(field().isFirstResponder()) << "the keyboard closes";
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"교토!"});
    ASSERT_TRUE(waitForRequests(1));
    // The typed text also started a pause. Running past 1.1 s shows that the key's own request is
    // the only one.
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(requestCount(), 1u) << "the key cancelled the pending typed search";
    EXPECT_EQ(posted(), std::vector<std::string>{"search(교토!,found,search_all)"});

    // Its cleaned form was the last query: stored again, not sent again.
    ASSERT_TRUE(field().becomeFirstResponder());
    type(" ");
    // The text is now 교토! with a blank after it. That is a new entry for the store, but its
    // cleaned form equals the last query, so no second request follows.
    ASSERT_TRUE(field().simulateReturn());
    settle();
    EXPECT_EQ(requestCount(), 1u);
    EXPECT_EQ(KOZRecentSearches::queries(), (std::vector<std::string>{"교토! ", "교토!"}));
}

// A store's content before and after one search is added, both listed newest first.
struct StoreCase {
    const char* name;
    std::vector<std::string> before;
    const char* stored;
    std::vector<std::string> after;
};

const StoreCase kStores[] = {
    {"IntoAnEmptyStore", {}, "A", {"A"}},
    {"AnOlderCopyMovesToTheFront", {"A", "B", "C"}, "B", {"B", "A", "C"}},
    {"TheOldestDropsAfterThree", {"A", "B", "C"}, "D", {"D", "A", "B"}},
    {"ATrailingBlankIsAnotherEntry", {"A"}, "A ", {"A ", "A"}},
    {"CaseCounts", {"osaka"}, "Osaka", {"Osaka", "osaka"}},
};

class SearchScreenStoreTest : public SearchScreenTest, public WithCase<StoreCase> {};

CASE_TEST(SearchScreenStoreTest, KeepsAtMostThreeNewestFirstWithoutRepeats) {
    open();
    // Added back to front because each new query goes to the head: C, B, A in turn gives the list
    // A, B, C. The assertion after it confirms this starting point.
    for (auto it = GetParam().before.rbegin(); it != GetParam().before.rend(); ++it) KOZRecentSearches::addQuery(*it);
    ASSERT_EQ(KOZRecentSearches::queries(), GetParam().before);
    screen->storeRecentlySearch(GetParam().stored);
    EXPECT_EQ(KOZRecentSearches::queries(), GetParam().after);
}

INSTANTIATE_CASES(Searches, SearchScreenStoreTest, kStores,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchScreenTest, AStoredValueOfAnotherShapeGivesWayToTheNewSearch) {
    open();
    // A number stands where the list of queries is expected; storing must replace it with a fresh
    // list instead of failing on it.
    KOZUserDefault::setValue(KOZKeys::recentlySearches, Variant(std::int64_t{7}));
    screen->storeRecentlySearch("교토");
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"교토"});
}

TEST_F(SearchScreenTypingTest, EveryAnswerBringsTheAllResultsTabBack) {
    reply(kKyoto, answer("교토", true));
    reply(kOsaka, answer("오사카", true));
    open();
    type("교토 ");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // Moves to the second tab first, so that ending on index 0 is caused by the new answer.
    ASSERT_TRUE(pager().scrollToPage(SorvikPage::at(1), false));
    RunLoop::main().advance(1);
    ASSERT_EQ(pager().currentIndex(), 1);
    // Replaces 교토 and its blank, three characters in all, with a text that again ends in a blank
    // and so is searched without a pause.
    ASSERT_TRUE(field().replace({0, 3}, "오사카 "));
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_EQ(pagerResult(pager()), "오사카");
    EXPECT_EQ(pager().currentIndex(), 0);
}

using SearchScreenOutsideQueryTest = SearchScreenTest;

TEST_F(SearchScreenOutsideQueryTest, ANotifiedQueryIsShownAndSearchedOnceWithTheScreensOwnRequest) {
    reply(kKyoto, answer("교토", true));
    open();
    NotificationCenter::defaultCenter().post(ext::NotificationName::searchChangeQuery, nullptr,
                                             {{"query", Variant("교토")}, {"from", Variant("deeplink")}});
    EXPECT_EQ(field().text(), "교토");
    EXPECT_FALSE(pager().view()->isHidden());
    // The loading state is set while the notification is being delivered, before the request has
    // reached the server.
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_EQ(pagerResult(pager()), "교토");
    EXPECT_EQ(posted(), std::vector<std::string>{"search(교토,found,N/A)"});

    // Three notifications that must do nothing: the query already searched, a query that isn't
    // text, and no query at all. The repeated one is not reported again either.
    NotificationCenter::defaultCenter().post(ext::NotificationName::searchChangeQuery, nullptr, {{"query", Variant("교토")}});
    NotificationCenter::defaultCenter().post(ext::NotificationName::searchChangeQuery, nullptr, {{"query", Variant(1)}});
    NotificationCenter::defaultCenter().post(ext::NotificationName::searchChangeQuery, nullptr, {});
    settle();
    EXPECT_EQ(requestCount(), 1u);
    EXPECT_EQ(posted().size(), 1u);
}

TEST_F(SearchScreenOutsideQueryTest, AFailedOwnRequestIsLoadedShowsTheAlertAndCanBeAskedAgain) {
    reply(kKyoto, "{}", 500);
    open();
    screen->searchForClick("교토");
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_EQ(pagerResult(pager()), "failed");
    // The failed query is forgotten. If it were kept, the second click on the same word would
    // count as a repeat and send nothing.
    EXPECT_EQ(screen->requestedQuery(), std::nullopt);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    (void)alert->tapAction("확인");
    reply(kKyoto, answer("교토", true));
    screen->searchForClick("교토");
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_EQ(pagerResult(pager()), "교토");
}

// What a results page's empty view says, "hidden" while it is hidden, with
// whether its words stand whole (taller than one line for two lines).
std::string emptySays(const std::shared_ptr<UIView>& empty) {
    if (!empty) return "none";
    if (empty->isHidden()) return "hidden";
    for (const auto& child : empty->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(child)) {
            // The height the text needs at the label's present width, with 10000 as a limit too
            // high to matter. The comparison below allows half a point for rounding.
            const CGFloat needed = label->sizeThatFits(CGSize{label->frame().size.width, 10000}).height;
            return label->text().value_or("") + (label->frame().size.height + 0.5 >= needed ? "" : " (cut)");
        }
    return "";
}

std::size_t searchesOf(const std::string& query) {
    std::size_t count = 0;
    // Adds 1 for each request whose path matches, since a true comparison counts as 1.
    for (const auto& request : apiServer().requests()) count += request.path == searchPath(query);
    return count;
}

TEST_F(SearchScreenOutsideQueryTest, AFailedSearchIsSaidWholeOnEveryTabAndOneHealAsksItOnce) {
    const std::string words = "일시적인 오류로 요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요.";
    // The server's own wording travels in the error envelope, so the tabs can be compared with
    // exactly this text.
    apiServer().setReply("GET " + searchPath(kOsaka), ApiTestServer::envelope(500, words, "{}"));
    open();
    screen->searchForClick(kOsaka);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // The alert is closed first, if there is one, because the rest of the test concerns the tabs.
    if (auto alert = shownAlert()) (void)alert->tapAction("확인");
    auto& results = pager();
    // The tab order is fixed by these casts: all results at 0, offers at 1, reviews at 2. The
    // switch further down relies on the same indices.
    auto totally = std::dynamic_pointer_cast<KOZNewSearchUnifiedTotallyResultsViewController>(results.tabViewControllers().at(0));
    auto offers = std::dynamic_pointer_cast<KOZNewSearchUnifiedOfferResultsViewController>(results.tabViewControllers().at(1));
    auto reviews = std::dynamic_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(results.tabViewControllers().at(2));
    ASSERT_TRUE(totally && offers && reviews);
    const auto says = [&](int index) {
        // Brings the tab forward before reading it, and skips the scroll when it already is. The
        // drain and the extra second let the page change finish and its layout take effect.
        if (results.currentIndex() != index) {
            EXPECT_TRUE(results.scrollToPage(SorvikPage::at(index), false));
        }
        RunLoop::main().drain();
        RunLoop::main().advance(1.0);
        switch (index) {
            case 0: return emptySays(totally->noResultsView.lock());
            case 1: return emptySays(offers->emptyView.lock());
            default: return emptySays(reviews->emptyView.lock());
        }
    };
    // Every tab says the failure, none reads as nothing found.
    for (int index : {0, 1, 2, 0}) {
        // The first tab is visited again at the end, so the message must also survive leaving it
        // and coming back.
        SCOPED_TRACE(index);
        EXPECT_EQ(says(index), words);
    }

    // The network answers again: the three tabs saying it ask one search.
    reply(kOsaka, answer(kOsaka, true));
    KOZLoadFailureView::askAgainEveryShowing();
    // The count includes the failed search, so 2 means that one new request was sent, though three
    // tabs were showing the failure.
    EXPECT_TRUE(runMainUntil([&] { return searchesOf(kOsaka) == 2; }));
    settle();
    // With the answer in place no tab shows the failure any more, so asking again must leave the
    // count at 2.
    KOZLoadFailureView::askAgainEveryShowing();
    settle();
    EXPECT_EQ(searchesOf(kOsaka), 2u);
    EXPECT_EQ(pagerResult(results), kOsaka);
    EXPECT_EQ(says(0), "hidden");
    EXPECT_EQ(says(1), "hidden");
    // The reviews tab may still have an empty view to show; it just must not repeat the failure.
    EXPECT_NE(says(2), words);
}

TEST_F(SearchScreenOutsideQueryTest, ALinksQueryIsSearchedOnAppearanceOnceAndTheSearchComesUp) {
    reply(kKyoto, answer("교토", true));
    open("교토");
    // The link's query is used up on the first appearance. This is what keeps a later appearance
    // from putting it back over the traveller's text.
    EXPECT_EQ(screen->queryFromDeeplink, std::nullopt);
    EXPECT_TRUE(screen->resultSearchController()->isActive());
    EXPECT_EQ(screen->resultSearchController()->parent(), screen);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(pagerResult(pager()), "교토");
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"search_entry"});

    // Back from a screen pushed over the results: what the traveller has
    // made of the search since stays.
    field().setText("교토 역");
    stack->pushViewController(std::make_shared<UIViewController>(), false);
    stack->popViewController(false);
    settle();
    EXPECT_EQ(field().text(), "교토 역");
    EXPECT_EQ(requestCount(), 1u);
}

TEST_F(SearchScreenTest, CancelEndsTheSearchDropsThePendingOneAndClosesTheScreen) {
    open();
    // Starts a pause that is still running when the cancel button is tapped.
    type("교");
    ASSERT_TRUE(bar().cancelButton()->simulateTap());
    EXPECT_FALSE(screen->resultSearchController()->isActive());
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // Runs past the 1.1 s pause, so a search that had outlived the screen's closing would reach
    // the server.
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(SearchScreenTest, AppearingWithATextLeavesTheBarAlone) {
    open();
    field().setText("교토");
    (void)field().resignFirstResponder();
    // Pushing a screen and popping it makes the search screen appear a second time, now with text
    // in its field.
    stack->pushViewController(std::make_shared<UIViewController>(), false);
    stack->popViewController(false);
    // Focus is given one run loop turn after an appearance. Without this drain the check would
    // pass before the focus could have come.
    RunLoop::main().drain();
    EXPECT_FALSE(field().isFirstResponder());
    // The second appearance still counts as a screen view, although it leaves the keyboard down.
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"search_entry", "search_entry"}));
}

}  // namespace

}  // namespace koz_main_v2_search_view_controller_tests
