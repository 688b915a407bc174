/*
 * Checks the offer list page from outside: what it asks the server, which rows, titles and menus
 * it shows, and which analytics it posts. Most tests set a reply, open a page, call a handler or
 * delegate method as the interface would, and compare short strings with the recorded requests and
 * events. Paging is driven by drawing the last row, so where page 2 matters its reply must be set
 * before the page is opened. Loops over cases reset the server or the event logs wherever counts
 * from the case before would disturb them.
 */
#include "tests/traveler/features/offer_list/KOZOfferListV3ViewControllerTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>

namespace koz_offer_list_v3_view_controller_tests {

namespace {

// ---- answers, states and paging

TEST_F(OfferListPageTest, AnAnswerReplacedByANewerRequestIsNotShown) {
    // The two lists answer with different ids, 1 and 2 against 50, so the rows alone tell whose
    // answer was taken.
    reply("/v2/offers", answer(1, 1, 2, 1));
    reply("/v2/offers/nearby", answer(1, 1, 1, 50));
    open(tabList(), nullptr, false);
    // The list changes before the first answer is in: both requests are out.
    page->update(ListType::nearby{37.5, 127.0, std::nullopt});
    // Both requests have to be out before anything is judged; otherwise there would be no older
    // answer left to arrive late.
    waitForRequests("/v2/offers/nearby", 1);
    waitForThePage();
    EXPECT_TRUE(runMainUntil([&] { return !section(Section::contents)->items.empty(); }));
    // Time is moved on and the open requests are run out before the checks, so a late answer to
    // the first list has had its chance to replace the rows.
    RunLoop::main().advance(0.5);
    settleRequestsForTesting();
    // One request to the first path shows that the older question was really asked, so its absence
    // from the rows means its answer was dropped.
    EXPECT_EQ(requestsTo("/v2/offers").size(), 1u);
    EXPECT_EQ(rows(Section::contents), "O50");
    EXPECT_EQ(emptyTitle(), "hidden");
    EXPECT_EQ(page->state(), RequestState::loaded);
}

TEST_F(OfferListPageTest, LoadMoreAsksOncePerPageAndNeverPastTheLast) {
    // The first page is handed in and page 2's answer is in place before
    // anything can ask for it, however fast the first look at the rows is.
    reply("/v2/offers", answer(2, 2, 1, 2));
    auto first = model<KOZOffers>(answer(1, 2, 1, 1));
    open(tabList(), [&](Page& p) { p.offers = first; }, false);
    // Page 1 of 2 is in, so the last row still promises more, and drawing that row is what asks
    // for page 2.
    ASSERT_EQ(rows(Section::more), "more");
    // Showing the table asked for page 2; showing it again while that page
    // is on its way asks nothing more.
    auto table = page->tableView();
    table->reloadData();
    table->reloadData();
    EXPECT_TRUE(runMainUntil([&] { return rows(Section::more) == "end"; }));
    table->reloadData();
    table->reloadData();
    settleRequestsForTesting();
    auto sent = requestsTo("/v2/offers");
    // Page 1 was handed in and never asked for, so the single request is the one for page 2,
    // despite all the reloads before and after its answer.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(queryValue(sent[0], "page"), "2");
    EXPECT_EQ(rows(Section::contents), "O1 O2");
}

TEST_F(OfferListPageTest, AnAnswerPastThePageCountEndsTheList) {
    // The answer claims page 3 of 2. The end must be seen as "at or past the count", since a test
    // for equality would leave this list asking for more.
    reply("/v2/offers", answer(3, 2, 1));
    open(tabList());
    EXPECT_EQ(rows(Section::more), "end");
    // Draws the last row once more, the step that would send another request if the list still had
    // pages to fetch.
    page->tableView()->reloadData();
    settleRequestsForTesting();
    EXPECT_EQ(requestsTo("/v2/offers").size(), 1u);
}

TEST_F(OfferListPageTest, AFailedLaterPageKeepsTheRowsAndIsAskedAgainAfterADragOrOnTheHeal) {
    // Both ways of asking again share the same story up to the retry, so one body runs twice with
    // the server reset in between.
    for (const bool byHeal : {false, true}) {
        SCOPED_TRACE(byHeal ? "the heal" : "a drag");
        apiServer().reset();
        // The first page is handed in, so the failure is in place before page 2
        // can be asked for.
        apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(500, "점검중입니다."));
        auto first = model<KOZOffers>(answer(1, 3, 1));
        open(tabList(), [&](Page& p) { p.offers = first; }, false);
        // A page with offers handed in counts as loaded at once, so the wait is for the request
        // for page 2 and not for the state.
        EXPECT_TRUE(runMainUntil([&] { return requestsTo("/v2/offers").size() == 1; }));
        settleRequestsForTesting();
        // A failed later page leaves the list usable: its rows stay, no empty view covers them,
        // and the table still scrolls, unlike after a failed first page.
        EXPECT_EQ(rows(Section::contents), "O1");
        EXPECT_EQ(emptyTitle(), "hidden");
        EXPECT_TRUE(page->tableView()->isScrollEnabled);
        if (auto alert = window.root()->presentedViewController()) alert->dismiss(false);
        // Drawing the row again asks nothing: the failed page waits for the
        // traveller or the network.
        page->tableView()->reloadData();
        page->tableView()->reloadData();
        settleRequestsForTesting();
        EXPECT_EQ(requestsTo("/v2/offers").size(), 1u);
        // The list's end says the page failed, in place of a loader.
        auto end = items<KOZMoreTableViewModel>(Section::more);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_TRUE(end[0]->saysFailure);
        // Asked once more; the retried page is the last, so nothing asks for
        // a page 3 afterwards, nor does a later heal.
        reply("/v2/offers", answer(2, 2, 1, 2));
        // The heal is a static call that reaches the page without naming it, while the drag goes
        // straight to this page's delegate method.
        if (byHeal) KOZLoadFailureView::askAgainEveryShowing();
        else page->scrollViewWillBeginDragging(*page->tableView());
        EXPECT_TRUE(runMainUntil([&] { return rows(Section::contents) == "O1 O2"; }));
        page->tableView()->reloadData();
        // A second heal after the successful retry would send a third request if the page were
        // still waiting to be healed.
        KOZLoadFailureView::askAgainEveryShowing();
        settleRequestsForTesting();
        auto sent = requestsTo("/v2/offers");
        // Both requests ask for page 2: the failure did not move the page number on, so no page is
        // skipped.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(queryValue(sent[0], "page"), "2");
        EXPECT_EQ(queryValue(sent[1], "page"), "2");
        EXPECT_EQ(rows(Section::more), "end");
    }
}

// An answer whose page number is behind the page asked for: a server
// repeating a page. Its offers are not listed twice, and paging ends there,
// so the list neither asks a shown page again nor asks on past the count.
TEST_F(OfferListPageTest, AnAnswerBehindThePageAskedEndsThePaging) {
    // The same body, "page 2 of 3" with offer 7, answers every request. For page 2 it fits, so O7
    // is added and page 3 is asked for; for page 3 it lies behind the page asked, so it is dropped
    // and paging ends.
    reply("/v2/offers", answer(2, 3, 1, 7));
    auto first = model<KOZOffers>(answer(1, 3, 1, 1));
    open(tabList(), [&](Page& p) { p.offers = first; }, false);
    EXPECT_TRUE(runMainUntil([&] { return rows(Section::more) == "end"; }));
    settleRequestsForTesting();
    std::vector<std::string> pages;
    for (const auto& request : requestsTo("/v2/offers")) pages.push_back(queryValue(request, "page"));
    // Page 3 is asked for once and not again, even though the last accepted answer still promises
    // a page after it.
    EXPECT_EQ(pages, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(rows(Section::contents), "O1 O7");
    EXPECT_EQ(page->state(), RequestState::loaded);
    // The query stays at the page shown, for whoever reads it.
    EXPECT_EQ(page->viewModel->parameter()->page(), 2);
}

TEST_F(OfferListPageTest, PagingThatEndedAsksNothingOnADragOrADrawButANewFirstPageStartsAgain) {
    // Both the handed-in page and the reply say "page 1 of 5", so the answer to the request for
    // page 2 is behind at once. The count of 5 alone would allow more, which makes the ended state
    // visible.
    reply("/v2/offers", answer(1, 5, 1, 1));
    auto first = model<KOZOffers>(answer(1, 5, 1, 1));
    open(tabList(), [&](Page& p) { p.offers = first; }, false);
    // Page 2 is answered as page 1: paging ends.
    EXPECT_TRUE(runMainUntil([&] { return rows(Section::more) == "end"; }));
    // A drag does retry a page that failed, so this shows that an end is kept apart from a
    // failure.
    page->scrollViewWillBeginDragging(*page->tableView());
    page->tableView()->reloadData();
    settleRequestsForTesting();
    EXPECT_EQ(requestsTo("/v2/offers").size(), 1u);
    EXPECT_EQ(rows(Section::contents), "O1");
    // A refresh is a new first page: its next page is due again.
    reply("/v2/offers", answer(1, 2, 1, 4));
    page->refresh();
    waitForThePage();
    // The request for page 2 from before, the refresh for page 1 and the next page after it make
    // three. The last one shows that the refresh lifted the earlier end.
    EXPECT_TRUE(runMainUntil([&] { return requestsTo("/v2/offers").size() == 3; }));
    std::vector<std::string> pages;
    for (const auto& request : requestsTo("/v2/offers")) pages.push_back(queryValue(request, "page"));
    EXPECT_EQ(pages, (std::vector<std::string>{"2", "1", "2"}));
}

TEST_F(OfferListPageTest, AnAnswerWithoutOffersShowsTheEmptyStateByItsFilters) {
    // Each case pairs a starting query with the empty view it should bring. A category alone does
    // not count as a filter, whereas a tag does.
    struct Case {
        const char* name;
        ListType type;
        std::string path;
        KOZNoDataEmptyView::ViewType kind;
        CGFloat top;
    };
    // The top distance is 48 in the guide tour case and 0 in the others; that category is also the
    // one that gives a tab list its header menu.
    const Case cases[] = {
        {"no filter", tabList(), "/v2/offers", KOZNoDataEmptyView::ViewType::offerlistNoData, 0},
        {"category only", tabList(Variant::Map{{"category", Variant(std::string("guide_tour"))}}), "/v2/offers",
         KOZNoDataEmptyView::ViewType::offerlistNoData, 48},
        {"tag", tabList(Variant::Map{{"tags[]", Variant(Variant::List{Variant(std::string("야경"))})}}), "/v2/offers",
         KOZNoDataEmptyView::ViewType::offerlistNoDataWithFilter, 0},
        {"nearby starts with instant booking", ListType::nearby{37.5, 127.0, std::nullopt}, "/v2/offers/nearby",
         KOZNoDataEmptyView::ViewType::offerlistNoDataWithFilter, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the requests and replies of the case before, so each list starts with an empty
        // record.
        apiServer().reset();
        reply(c.path, answer(1, 1, 0));
        open(c.type);
        EXPECT_EQ(emptyTitle(), titleOf(c.kind));
        // With nothing to show, the table is held still beneath the empty view.
        EXPECT_FALSE(page->tableView()->isScrollEnabled);
        EXPECT_EQ(page->emptyViewConstraintTop.lock()->constant(), c.top);
    }
    // The nearby list's very first request already filtered.
    EXPECT_EQ(queryValue(requestsTo("/v2/offers/nearby").at(0), "ignore_wait_confirm"), "true");
}

// Its button runs the empty filtered list's reset (no filters, page 1, the
// container told); the heal and the page shown again ask the user's own query.
TEST_F(OfferListPageTest, AFailedFirstPagesButtonResetsWhileItsHealAsksTheSameQueryAgainOnce) {
    // The error's status decides the kind of view, and the way names one of three paths back: the
    // button, the heal, or the page shown again.
    struct Case {
        const char* name;
        KOZErrorData error;
        KOZNoDataEmptyView::ViewType kind;
        std::string_view way;  // how it is asked again
    };
    const Case cases[] = {
        {"not reachable, button", KOZErrorData(-998, "offline"), KOZNoDataEmptyView::ViewType::networkError, "button"},
        {"not reachable, heal", KOZErrorData(-998, "offline"), KOZNoDataEmptyView::ViewType::networkError, "heal"},
        {"server error, button", KOZErrorData(500, "down"), KOZNoDataEmptyView::ViewType::apiRequestError, "button"},
        {"server error, heal", KOZErrorData(500, "down"), KOZNoDataEmptyView::ViewType::apiRequestError, "heal"},
        // Back from a screen over it, the page asks again by itself.
        {"server error, shown again", KOZErrorData(500, "down"), KOZNoDataEmptyView::ViewType::apiRequestError,
         "shown again"},
        // Only the status tells the network apart; a code alike does not.
        {"code alone", KOZErrorData(400, "bad", -998), KOZNoDataEmptyView::ViewType::apiRequestError, "button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        // The opening request succeeds, and the failure is then fed straight into the view model.
        // So sent[0] is always the opening and sent[1] the retry.
        reply("/v2/offers", answer(1, 1, 1));
        std::vector<std::optional<Variant::Map>> told;
        // The user's choices: a tag and the price order.
        open(tabList(Variant::Map{{"tags[]", Variant(Variant::List{Variant(std::string("야경"))})},
                                  {"order", Variant(std::string("price"))}}),
             [&](Page& p) { p.dataUpdatedHandler = [&](const std::optional<Variant::Map>& d) { told.push_back(d); }; });
        page->viewModel->processOffersResult(std::unexpected(c.error));
        if (auto alert = navigation->presentedViewController()) alert->dismiss(false);
        EXPECT_EQ(emptyTitle(), titleOf(c.kind));
        EXPECT_FALSE(page->tableView()->isScrollEnabled);
        // The rows of the first answer stay in the data source while the failure view is shown, so
        // they are not proof of a successful retry.
        EXPECT_EQ(rows(Section::contents), "O1");

        const bool button = c.way == "button";
        if (c.way == "heal") {
            KOZLoadFailureView::askAgainEveryShowing();
        } else if (button) {
            // Runs the action behind the button directly, without a touch.
            page->emptyView.lock()->fAction();
        } else {
            // Covering the page and uncovering it without animation makes it appear again, which
            // is the third way to ask.
            navigation->pushViewController(std::make_shared<UIViewController>(), false);
            navigation->popViewController(false);
        }
        // The state must leave "loaded" at once. If it did not, the wait on the next line could be
        // satisfied by the old state, before the retry was answered.
        EXPECT_EQ(page->state(), RequestState::isLoading);
        waitForThePage();
        settleRequestsForTesting();
        auto sent = requestsTo("/v2/offers");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(queryValue(sent[1], "page"), "1");
        if (button) {
            // The reset: no tag, the list's own order, and the container
            // told the cleared query.
            EXPECT_EQ(queryValue(sent[1], "tags[]"), "<none>");
            EXPECT_EQ(queryValue(sent[1], "order"), "popular");
            // The container hears once, and the map it gets is present but without the tag. An
            // absent map would not pass, so a cleared query differs from no query.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_TRUE(told[0].has_value() && !told[0]->contains("tags[]"));
        } else {
            // The question the user asked: their choices stay and the
            // container is told of no reset.
            EXPECT_EQ(queryValue(sent[1], "tags[]"), "야경");
            EXPECT_EQ(queryValue(sent[1], "order"), "price");
            EXPECT_TRUE(told.empty());
        }
        EXPECT_EQ(emptyTitle(), "hidden");
        EXPECT_TRUE(page->tableView()->isScrollEnabled);
        // Answered, the page leaves the heal: a later one asks nothing, nor
        // does the page shown again.
        KOZLoadFailureView::askAgainEveryShowing();
        // Appearing again must ask only while a failure stands; otherwise each return from another
        // screen would load the list anew.
        navigation->pushViewController(std::make_shared<UIViewController>(), false);
        navigation->popViewController(false);
        settleRequestsForTesting();
        EXPECT_EQ(requestsTo("/v2/offers").size(), 2u);
    }
}

TEST_F(OfferListPageTest, FailedPagesStackedDeepAreEachAskedOnceByAHealAndTheirReturn) {
    // Both pages fail with the same error, so both are waiting when the heal comes, one covered by
    // the other.
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(500, "down"));
    open(tabList());
    auto below = page;
    // The second page is pushed by hand, since open() would replace the navigation stack and the
    // fixture's page with it.
    auto above = std::make_shared<Page>();
    above->viewParam = KOZOfferListV3ViewParam{tabList()};
    navigation->pushViewController(above, false);
    above->loadViewIfNeeded();
    // The state becomes "loaded" after a failed answer too; it says that the request is over, not
    // that there are offers.
    EXPECT_TRUE(runMainUntil([&] { return above->state() == RequestState::loaded; }));
    settleRequestsForTesting();
    if (auto alert = navigation->presentedViewController()) alert->dismiss(false);
    ASSERT_EQ(requestsTo("/v2/offers").size(), 2u);

    reply("/v2/offers", answer(1, 1, 1));
    KOZLoadFailureView::askAgainEveryShowing();
    settleRequestsForTesting();
    // Uncovers the lower page after the heal. If the heal already asked for it, the return must
    // not ask again; if it did not, the return is what asks.
    navigation->popViewController(false);
    RunLoop::main().drain();
    settleRequestsForTesting();
    KOZLoadFailureView::askAgainEveryShowing();
    settleRequestsForTesting();
    // One more request a page, whichever asked it: never the pages of every screen at each step.
    EXPECT_EQ(requestsTo("/v2/offers").size(), 4u);
    // The fixture's page is still the lower one, so these last checks show that the covered page
    // recovered as well.
    EXPECT_EQ(rows(Section::contents), "O1");
    EXPECT_EQ(emptyTitle(), "hidden");
}

TEST_F(OfferListPageTest, AnEmptyFilteredListsResetClearsTheFiltersAndTellsTheContainer) {
    // The answer stays empty throughout, so the rows cannot show the reset; the second request and
    // the map told to the container do.
    reply("/v2/offers", answer(1, 1, 0));
    std::vector<std::optional<Variant::Map>> told;
    open(tabList(Variant::Map{{"tags[]", Variant(Variant::List{Variant(std::string("야경"))})}}),
         [&](Page& p) { p.dataUpdatedHandler = [&](const std::optional<Variant::Map>& d) { told.push_back(d); }; });
    ASSERT_EQ(emptyTitle(), titleOf(KOZNoDataEmptyView::ViewType::offerlistNoDataWithFilter));
    // The container has heard nothing up to the reset, and the single entry checked below comes
    // from this action.
    page->emptyView.lock()->fAction();
    waitForThePage();
    settleRequestsForTesting();
    auto sent = requestsTo("/v2/offers");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(queryValue(sent[1], "page"), "1");
    EXPECT_EQ(queryValue(sent[1], "tags[]"), "<none>");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].has_value() && !told[0]->contains("tags[]"));
}

TEST_F(OfferListPageTest, AHandedInAnswerIsShownWithoutARequest) {
    auto offers = model<KOZOffers>(answer(1, 1, 2));
    open(tabList(), [&](Page& p) { p.offers = offers; }, false);
    // The state is checked without waiting, because offers handed in must count as loaded as soon
    // as the view is.
    EXPECT_EQ(page->state(), RequestState::loaded);
    EXPECT_EQ(rows(Section::contents), "O1 O2");
    settleRequestsForTesting();
    // No reply was set for this test, and the record of the whole server is looked at, so a
    // request to another path would be noticed too.
    EXPECT_TRUE(apiServer().requests().empty());
}

// ---- content rows

TEST_F(OfferListPageTest, TabListRowsPlaceTheLandmarkStripOnceWithTheirLinesAndWishKinds) {
    // Row text, line flag and wish kind are joined in one string, so a strip in the wrong place, a
    // lost line or a wrong analytics rule shows up in the same comparison.
    struct Case {
        const char* name;
        int offers;
        bool landmarks;
        bool category;
        const char* rows;
    };
    // Each offer row as its line flag, id and wish kind (1: after the
    // strip, 2: other tab rows, 3: every other list).
    const Case cases[] = {
        {"ten offers", 10, true, false, "O1:2 O2:2 O3:2 o4:2 L O5:1 O6:2 O7:2 O8:2 O9:2 O10:2"},
        {"three offers", 3, true, false, "O1:2 O2:2 O3:2 L"},
        {"four offers", 4, true, false, "O1:2 O2:2 O3:2 o4:2 L"},
        {"no offers", 0, true, false, "L"},
        {"no landmarks", 5, false, false, "O1:2 O2:2 O3:2 O4:2 O5:2"},
        {"a category", 5, true, true, "O1:3 O2:3 O3:3 O4:3 O5:3"},
    };
    // With ten offers the strip follows the fourth, so offer 4 loses its line ("o4") and offer 5,
    // right after the strip, gets kind 1. With three offers the strip comes last and offer 3 keeps
    // its line. A chosen category drops the strip and turns every row to kind 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        reply("/v2/offers", answer(1, 1, c.offers, 1, c.landmarks ? kLandmarks : ""));
        open(tabList(c.category ? std::optional(Variant::Map{{"category", Variant(std::string("ticket"))}})
                                : std::nullopt));
        std::string out;
        for (const auto& item : section(Section::contents)->items) {
            out += out.empty() ? "" : " ";
            auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item);
            if (!row) {
                out += "L";
                continue;
            }
            // A new capture for each row, so the first line in it belongs to this row's handler
            // and not to an earlier one.
            ScopedKOZLogCapture log;
            row->wishActionHandler(row->attributes.offer, false);
            const std::string line = log.lines().empty() ? "" : log.lines().front();
            // The rule that a handler followed is read from the line it logs. The texts are
            // compared exactly, double spaces included, and an unknown line is written out whole
            // so that a failure shows it.
            const char* kind = line == "[\"KOZStatisticsData test log 2222\"]"  ? "1"
                               : line == "[\"KOZStatisticsData test log  111\"]" ? "2"
                               : line == "[\"KOZStatisticsData test log  333\"]" ? "3"
                                                                                 : line.c_str();
            out += (row->isShowBottomLine ? "O" : "o") + std::to_string(row->attributes.offerID) + ":" + kind;
        }
        EXPECT_EQ(out, c.rows);
    }
}

TEST_F(OfferListPageTest, TheLandmarkStripIsTitledByThePlaceAndOpensThroughTheRoutes) {
    reply("/v2/offers", answer(1, 1, 1, 1, kLandmarks));
    std::vector<std::string> routed;
    // Records the place and landmark handed to the route. The values are fetched with at(), so a
    // missing country, city or landmark fails loudly, while an object of the wrong type is
    // recorded as "none".
    KOZOfferListScreens::shared().offersRoute = [&](const Variant::Map& values) {
        auto landmark = values.at("landmark").objectAs<KOZLandmarkProtocol>();
        routed.push_back(*values.at("country").text() + "/" + *values.at("city").text() + "/" +
                         (landmark ? landmark->keyName() : "none"));
    };
    std::vector<std::string> listed;
    // Stands in for the landmark list: it notes which place was asked for and returns a plain
    // controller that can be pushed.
    KOZOfferListScreens::shared().makeLandmarks = [&](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) {
        listed.push_back(country->keyName() + "/" + (city ? city->keyName() : "none"));
        return std::make_shared<UIViewController>();
    };
    open(tabList());
    auto strip = items<KOZOfferListHorizontalCollectionTableViewCellModel>(Section::contents).at(0);
    // A city is given, so its name leads the title and not the country's.
    EXPECT_EQ(strip->title, "도쿄의 관광 명소");

    // One tap has three effects that are checked in turn: the route is opened, the screen-named
    // event is posted, and the click is counted.
    strip->touchHandler(strip->landmarks.at(0));
    EXPECT_EQ(routed, std::vector<std::string>{"japan/tokyo/shibuya"});
    EXPECT_EQ(pairs(firEvent("select_landmark")),
              "firebase_screen=offerlist_tourticket landmark_name=shibuya section_name=total");
    EXPECT_EQ(qxCount("click_landmark"), 1);

    strip->rightButtonHandler();
    EXPECT_EQ(listed, std::vector<std::string>{"japan/tokyo"});
    // The page and the landmark list on top of it make two, so the right button pushed its screen.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(firEvent("click_morelandmark").has_value());
}

TEST_F(OfferListPageTest, ALandmarkTappedAfterThePageWentAwayOnlyPostsItsAnalytics) {
    reply("/v2/offers", answer(1, 1, 1, 1, kLandmarks));
    int routed = 0;
    KOZOfferListScreens::shared().offersRoute = [&](const Variant::Map&) { ++routed; };
    open(tabList());
    auto strip = items<KOZOfferListHorizontalCollectionTableViewCellModel>(Section::contents).at(0);
    // The window, the stack and the fixture's own pointer are let go, while the strip's model is
    // kept. Its handler then runs without a page, so it must not rely on the page being alive.
    window.close();
    navigation.reset();
    page.reset();
    strip->touchHandler(strip->landmarks.at(0));
    // Opening a route needs the page, but the analytics do not, so the tap is still counted and
    // nothing is opened.
    EXPECT_EQ(routed, 0);
    EXPECT_TRUE(firEvent("select_landmark").has_value());
    EXPECT_EQ(qxCount("click_landmark"), 1);
}

TEST_F(OfferListPageTest, ASecondPageAppendsAndKeepsOneLandmarkStrip) {
    // Page 2's answer is in place before the first look at the rows can ask
    // for it.
    reply("/v2/offers", answer(2, 2, 3, 3, kLandmarks));
    // Page 1 holds two offers and the landmarks, which gives "O1 O2 L". Page 2 brings offers 3 to
    // 5 and the landmarks again.
    auto first = model<KOZOffers>(answer(1, 2, 2, 1, kLandmarks));
    open(tabList(), [&](Page& p) { p.offers = first; }, false);
    ASSERT_EQ(rows(Section::contents), "O1 O2 L");
    page->tableView()->reloadData();
    EXPECT_TRUE(runMainUntil([&] { return rows(Section::more) == "end"; }));
    // The strip stays where page 1 put it, although there are now enough offers to place it after
    // the fourth, and the second set of landmarks adds no other strip.
    EXPECT_EQ(rows(Section::contents), "O1 O2 L O3 O4 O5");
}

TEST_F(OfferListPageTest, WishChangesPostByTheListTheyWereMadeIn) {
    // The wishEvent is the screen-named event and click the count in the other log. The two follow
    // different rules, so each case states both.
    struct Case {
        const char* name;
        ListType type;
        bool wished;
        const char* wishEvent;  // the add_to_wishlist parameters, or <none>
        bool click;
    };
    // A removal posts no screen-named event in either list. The tab list without a category still
    // counts its click for a removal as well as an addition, and the theme list and the list with
    // a category count none.
    const Case cases[] = {
        {"theme add", themeList(), true,
         "content_type=tour firebase_screen=theme_detail item_category=ticket item_id=1 theme_id=31",
         false},
        {"theme remove", themeList(), false, "<none>", false},
        {"tab remove", tabList(), false, "<none>", true},
        {"tab add", tabList(), true,
         "content_type=tour firebase_screen=offerlist_tourticket item_category=ticket item_id=1 section_name=total",
         true},
        {"category add", tabList(Variant::Map{{"category", Variant(std::string("snap"))}}), true,
         "content_type=tour firebase_screen=offerlist_tourticket item_category=ticket item_id=1 section_name=ticket",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        reply("/v2/offers", answer(1, 1, 1));
        open(c.type);
        // Opening the list may post events of its own, so both logs are emptied just before the
        // tap.
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        auto row = items<KOZCountryCityOfferTableViewCellModel>(Section::contents).at(0);
        row->wishActionHandler(row->attributes.offer, c.wished);
        EXPECT_EQ(pairs(firEvent("add_to_wishlist")), c.wishEvent);
        EXPECT_EQ(qxCount("add_to_wishlist"), c.click ? 1 : 0);
    }
}

// Without the page the handler no longer knows it was in a theme list. It falls back to the
// general rule, so the event carries neither a theme id nor a screen, and its section reads
// "total".
TEST_F(OfferListPageTest, AWishChangeAfterThePageWentAwayStillPostsByTheCategoryRule) {
    reply("/v2/offers", answer(1, 1, 1));
    open(themeList());
    auto row = items<KOZCountryCityOfferTableViewCellModel>(Section::contents).at(0);
    window.close();
    navigation.reset();
    page.reset();
    // After the reset the wish event is the first in the log, which is why at(0) can be read
    // below.
    FIRAnalytics::resetForTesting();
    ScopedKOZLogCapture log;
    row->wishActionHandler(row->attributes.offer, true);
    EXPECT_EQ(log.lines().front(), "[\"KOZStatisticsData test log  333\"]");
    // The event is read straight from the log because firEvent() passes over events without a
    // screen, and this one has none.
    EXPECT_EQ(pairs(FIRAnalytics::loggedEvents().at(0).parameters),
              "content_type=tour item_category=ticket item_id=1 section_name=total");
}

TEST_F(OfferListPageTest, AThemeListShowsItsBannerOnlyWithOffers) {
    reply("/v2/offers", answer(1, 1, 1));
    open(themeList());
    EXPECT_EQ(rows(Section::banner), "banner");
    // The height is asked for through the delegate method, with the banner as row 0 of its
    // section.
    EXPECT_EQ(page->heightForRowAt(*page->tableView(), IndexPath(0, static_cast<int>(Section::banner))), 187);
    EXPECT_EQ(page->screenName, "theme_detail");
    // The same theme without offers must show no banner, so the rule depends on the answer and not
    // on the kind of list alone.
    apiServer().reset();
    reply("/v2/offers", answer(1, 1, 0));
    open(themeList());
    EXPECT_EQ(rows(Section::banner), "");
}

// ---- row taps

TEST_F(OfferListPageTest, AnOfferRowTapPostsBothGenerationsThenOpensTheOffer) {
    std::vector<std::string> opened;
    // The route notes whether the event was already posted and how many clicks were counted at the
    // moment of opening. That fixes the order of the steps, which could not be told from the logs
    // afterwards.
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values,
                                                       const std::any&) -> std::shared_ptr<UIViewController> {
        opened.push_back(std::to_string(*matchInteger(values, "id")) + (firEvent("select_offer") ? " after" : " before") +
                         " the event, clicks " + std::to_string(qxCount("click_offer")));
        return std::make_shared<UIViewController>();
    });
    // Five offers with landmarks put the strip at row 4 and offer 5 at row 5. Being page 1 of 2,
    // the list also has a load-more row to tap.
    reply("/v2/offers", answer(1, 2, 5, 1, kLandmarks));
    open(tabList());
    // Emptied after opening, so whatever is found below was posted by a tap.
    FIRAnalytics::resetForTesting();
    Tallyra::resetForTesting();
    auto table = page->tableView();
    // Header, strip and load-more rows only deselect.
    page->didSelectRowAt(*table, IndexPath(4, static_cast<int>(Section::contents)));
    page->didSelectRowAt(*table, IndexPath(0, static_cast<int>(Section::more)));
    page->didSelectRowAt(*table, IndexPath(9, 7));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(firNames().empty());

    // Row 5 is offer 5 only because the strip takes row 4, so a tap that miscounted the strip
    // would open another offer.
    page->didSelectRowAt(*table, IndexPath(5, static_cast<int>(Section::contents)));
    EXPECT_EQ(opened, std::vector<std::string>{"5 after the event, clicks 1"});
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(pairs(firEvent("select_offer")),
              "content_type=tour firebase_screen=offerlist_tourticket item_category=ticket item_id=5 section_name=total");
    EXPECT_EQ(qxCount("click_offer"), 1);
}

// ---- header menus

TEST_F(OfferListPageTest, TheGuideTourMenuFollowsTheQueryAndAsksAgainOnATap) {
    // The query already holds a group tour, so the menu must open with its middle chip selected
    // and not with the first.
    const Variant::Map guideTours{{"category", Variant(std::string("guide_tour"))},
                                  {"private_tour", Variant(std::string("GROUP"))}};
    reply("/v2/offers", answer(1, 1, 1));
    std::vector<std::string> told;
    open(tabList(guideTours), [&](Page& p) {
        p.parameterUpdateHandler = [&](const std::shared_ptr<Parameters::OfferList>& query) {
            told.push_back(query->dictionary().contains("private_tour")
                               ? *query->dictionary().at("private_tour").text()
                               : "none");
        };
    });
    ASSERT_EQ(rows(Section::headerMenu), "tour");
    // The model is taken once and read again after each answer, so the checks hold only if the
    // page updates this same object and does not build a new menu.
    auto menu = items<KOZOfferListGuideTourOptionButtonCellViewModel>(Section::headerMenu).at(0);
    auto selected = [&] {
        std::string out;
        // One character for each chip, "x" for a selected one, so "-x-" also shows that no two are
        // selected together.
        for (const auto& chip : menu->items) out += chip->isSelected ? "x" : "-";
        return out;
    };
    EXPECT_EQ(selected(), "-x-");

    // The third chip asks with private_tour=true. The container is told once the answer is in,
    // hence the wait on its record and not just on the page's state.
    menu->items[2]->touchHandler();
    EXPECT_EQ(page->state(), RequestState::isLoading);
    waitForThePage();
    EXPECT_TRUE(runMainUntil([&] { return told.size() == 1; }));
    EXPECT_EQ(selected(), "--x");
    EXPECT_EQ(queryValue(requestsTo("/v2/offers").back(), "private_tour"), "true");
    EXPECT_EQ(told, std::vector<std::string>{"true"});
    EXPECT_EQ(qxCount("apply_tour_filter"), 1);
    // The answer updated the one menu in place.
    EXPECT_EQ(rows(Section::headerMenu), "tour");

    // A choice whose request fails goes back to what the chips show.
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(500, "down"));
    // The first chip means no private_tour in the query, and the request goes out that way. Its
    // failure puts the old value back, so the container hears "true" a second time and the third
    // chip stays selected.
    menu->items[0]->touchHandler();
    EXPECT_TRUE(runMainUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(queryValue(requestsTo("/v2/offers").back(), "private_tour"), "<none>");
    EXPECT_EQ(told.back(), "true");
    EXPECT_EQ(selected(), "--x");
}

TEST_F(OfferListPageTest, AGuideTourMenuNeedsTheExactCategory) {
    // The category differs from "guide_tour" only in its capitals, and that is enough for no menu.
    // The category sheet, by contrast, ignores the letter case.
    reply("/v2/offers", answer(1, 1, 1));
    open(tabList(Variant::Map{{"category", Variant(std::string("Guide_Tour"))}}));
    EXPECT_EQ(rows(Section::headerMenu), "");
}

TEST_F(OfferListPageTest, TheThemeMenuGainsItsCategoryChipWhenCategoriesArrive) {
    // Page 2's answer is in place before the first look at the rows can ask
    // for it.
    reply("/v2/offers", answer(2, 2, 1, 2, R"("theme_categories": [{"name": "야경", "code": "night"}])"));
    // Page 1 names no categories, so at first the theme menu can offer sorting alone.
    auto first = model<KOZOffers>(answer(1, 2, 1));
    open(themeList(), [&](Page& p) { p.offers = first; }, false);
    auto menu = items<KOZOfferListFilterButtonCellViewModel>(Section::headerMenu);
    ASSERT_EQ(menu.size(), 1u);
    ASSERT_EQ(menu[0]->items.size(), 1u);
    EXPECT_EQ(menu[0]->items[0]->type, OfferListFilterDefaultString::sort);

    page->tableView()->reloadData();
    // The last page is asked for but not here yet: the list has not ended.
    EXPECT_NE(rows(Section::more), "end");
    EXPECT_TRUE(runMainUntil([&] { return rows(Section::more) == "end"; }));
    EXPECT_EQ(rows(Section::headerMenu), "filter");
    // The category chip goes in front of the sort chip, in the menu model that was already there.
    // Code that picks a chip by position has to allow for the shift.
    ASSERT_EQ(menu[0]->items.size(), 2u);
    EXPECT_EQ(menu[0]->items[0]->type, OfferListFilterDefaultString::category);
}

// ---- titles and the drag rule

TEST_F(OfferListPageTest, TitlesFollowTheListAndOnlyTabListsTellTheContainer) {
    // The city's name is used when there is a city and the country's when there is none. An empty
    // city name stays empty and does not fall back to the country, and a landmark's name gets a
    // "#" in front.
    struct Case {
        const char* name;
        ListType type;
        const char* title;
    };
    const Case cases[] = {
        {"city", tabList(), "도쿄"},
        {"empty city name", ListType::offerListTab{japan(), model<KOZCity>(R"({"key_name": "x", "name": ""})"), {}}, ""},
        {"country", ListType::offerListTab{japan(), nullptr, std::nullopt}, "일본"},
        {"landmark", ListType::offerListLandmark{japan(), nullptr, KOZLandmark::make("shibuya", 7, "시부야"), {}},
         "#시부야"},
        {"theme", themeList(), "벚꽃"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("/v2/offers", answer(1, 1, 1));
        open(c.type);
        EXPECT_EQ(labels(page->navigationItem()->titleView()), c.title);
    }
    int told = 0;
    // With a container's handler set, the title is handed over and the page's own title view stays
    // empty. The handler may be called more than once, so only a lower limit is checked.
    open(tabList(), [&](Page& p) { p.updateNavigationTitleHandler = [&](auto&&, auto&&) { ++told; }; });
    EXPECT_GE(told, 1);
    EXPECT_EQ(labels(page->navigationItem()->titleView()), "");
}

TEST_F(OfferListPageTest, ADragOfMoreThanTenPointsHidesOrShowsTheBar) {
    struct Case {
        const char* name;
        CGFloat from, to, velocity;
        const char* told;
    };
    // A move of exactly 10 points does nothing, and 11 is enough. The direction comes from the
    // velocity and not from the offsets: 0 to 11 with velocity 0 shows the bar, while 0 to -30
    // with velocity 1 hides it.
    const Case cases[] = {
        {"ten points", 0, 10, 1, ""},
        {"eleven points still", 0, 11, 0, "shown"},
        {"towards the end", 100, 300, 2, "hidden"},
        {"pulled above the top", 0, -30, 1, "hidden"},
    };
    reply("/v2/offers", answer(1, 1, 20));
    std::string told;
    open(tabList(), [&](Page& p) { p.navigationBarHiddenHandler = [&](bool hidden) { told = hidden ? "hidden" : "shown"; }; });
    auto table = page->tableView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and the bar are both put back, so a case that should tell nothing cannot pass
        // or fail on the result of the case before.
        told.clear();
        navigation->setNavigationBarHidden(false);
        table->setContentOffset({0, c.from});
        // The start of the drag notes the offset that the end is measured from, so the first
        // offset must be set before this call and the second after it.
        page->scrollViewWillBeginDragging(*table);
        table->setContentOffset({0, c.to});
        CGPoint target{0, c.to};
        page->scrollViewWillEndDragging(*table, {0, c.velocity}, target);
        EXPECT_EQ(told, c.told);
        // The page's own bar must agree with what the container was told. When nothing is told, it
        // stays shown.
        EXPECT_EQ(navigation->isNavigationBarHidden(), told == "hidden");
    }
}

TEST_F(OfferListPageTest, TravelDatesApplyToTheQueryAndReloadFromPageOne) {
    reply("/v2/offers", answer(1, 1, 1));
    open(tabList());
    page->showCalendarView();
    auto sheet = std::dynamic_pointer_cast<KOZOffersListCalendarViewController>(page->presentedViewController());
    ASSERT_TRUE(sheet);
    // The query has no dates yet, so the sheet must open without a range.
    EXPECT_FALSE(sheet->dateRange().has_value());
    EXPECT_EQ(sheet->modalPresentationStyle, UIModalPresentationStyle::custom);
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(pairs(Tallyra::sentEvents()[0].properties), "group=tour_ticket");

    // The range is chosen on the sheet and sent back through its apply button, the same way a
    // traveller would do it.
    sheet->setDateRange(Parameters::OfferList::DateRange::date("2026-05-03", "2026-05-10"));
    sheet->filterApplyButtonAction(*sheet->filterApplyButton.lock());
    EXPECT_TRUE(runMainUntil([&] { return requestsTo("/v2/offers").size() == 2; }));
    auto sent = requestsTo("/v2/offers").back();
    EXPECT_EQ(queryValue(sent, "start_date") + " " + queryValue(sent, "end_date") + " " + queryValue(sent, "page"),
              "2026-05-03 2026-05-10 1");

    // Told no range, the page clears the dates and reports the filter.
    Tallyra::resetForTesting();
    // Called directly, as the sheet would when it has no range to give. The dates must then vanish
    // from the query and not linger from the request before.
    page->completeSelect(std::nullopt);
    EXPECT_EQ(page->state(), RequestState::isLoading);
    EXPECT_TRUE(runMainUntil([&] { return requestsTo("/v2/offers").size() == 3; }));
    EXPECT_EQ(queryValue(requestsTo("/v2/offers").back(), "start_date"), "<none>");
    EXPECT_EQ(qxCount("filter_offers"), 1);
}

TEST_F(OfferListPageTest, SwitchingTheListBeforeLoadingOnlyReplacesTheInput) {
    // This page is never shown, so it has no view model yet. The new list can only be stored as
    // the input that a later load will read.
    auto early = std::make_shared<Page>();
    early->update(ListType::nearby{1, 2, std::nullopt});
    ASSERT_TRUE(early->viewParam.has_value());
    EXPECT_TRUE(early->viewParam->type.is<ListType::nearby>());
    EXPECT_FALSE(early->viewModel);
}

TEST_F(OfferListPageTest, AHotDealAnswerWithoutParentClearsThePlace) {
    reply("/v2/offers", answer(1, 1, 1));
    // The list is opened with a country and a city, and the answer names no parent place. The page
    // takes the answer's word, so both are cleared and not kept from the input.
    open(ListType::offerListHotdeal{japan(), tokyo(), std::nullopt});
    // The pointer is null if the list has become another kind, so it is checked before its members
    // are read.
    const auto* deal = page->viewModel->listType().as<ListType::offerListHotdeal>();
    ASSERT_TRUE(deal);
    EXPECT_FALSE(deal->country);
    EXPECT_FALSE(deal->city);
}

TEST_F(OfferListPageTest, OnlyAStandalonePageReportsItsScreenAndShowsTheBarsLine) {
    // A page counts as embedded when a container has set its title handler, which is the one
    // difference between the two cases.
    struct Case {
        const char* name;
        bool embedded;
        int screens;
        bool line;
    };
    const Case cases[] = {{"standalone", false, 1, true}, {"embedded", true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("/v2/offers", answer(1, 1, 1));
        // Cleared before the page opens and not after, because the screen event being counted is
        // posted while it opens.
        FIRAnalytics::resetForTesting();
        open(themeList(), [&](Page& p) {
            if (c.embedded) p.updateNavigationTitleHandler = [](auto&&, auto&&) {};
        });
        int screens = 0;
        for (const auto& event : FIRAnalytics::loggedEvents())
            if (event.name == "koz_screen_view" && pairs(event.parameters).find("screen_name=theme_detail") != std::string::npos)
                ++screens;
        EXPECT_EQ(screens, c.screens);
        auto line = navigation->navigationBar()->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
        // A bar without the line and a bar with the line hidden both count as no line.
        EXPECT_EQ(line && !line->isHidden(), c.line);
    }
}

TEST_F(OfferListPageTest, TheSearchButtonPresentsTheSearchStackWhenThereIsOne) {
    reply("/v2/offers", answer(1, 1, 1));
    open(tabList());
    page->addRightButton();
    auto button = std::dynamic_pointer_cast<UIButton>(page->navigationItem()->rightBarButtonItem()->customView);
    ASSERT_TRUE(button);
    // Without the search scene the tap does nothing.
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_FALSE(navigation->presentedViewController());

    auto search = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    // Registered after the first tap, so the same button is tried without the scene and then with
    // it. The scene returns one fixed controller, which lets the check below compare identity.
    UIStoryboard::registerScene("Search", "KOZSearchNavigationController", [&] { return search; });
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(navigation->presentedViewController(), search);
}

// ---- pickers

TEST_F(OfferListPageTest, TheSortSheetOffersTheListsOrdersAndReloadsFromPageOne) {
    // A nearby list is used because distance is one of its orders, where it comes first and is the
    // starting choice.
    reply("/v2/offers/nearby", answer(1, 1, 1));
    open(ListType::nearby{37.5, 127.0, std::nullopt});
    page->showSortingView();
    auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(page->presentedViewController());
    ASSERT_TRUE(sheet);
    std::string offered;
    for (const auto& order : sheet->orderingTypes) offered += std::string(order.rawValue()) + " ";
    EXPECT_EQ(offered, "distance popular reviews price recent ");
    EXPECT_EQ(sheet->currentSortingType->rawValue(), "distance");
    // The sheet holds its transition delegate weakly, so the page has to keep the animator alive
    // while the sheet is shown.
    EXPECT_EQ(sheet->transitioningDelegate.lock(), page->animator);

    // Choosing the current order still reloads.
    sheet->completeHandler(Parameters::OfferList::OrderType::Case::distance);
    sheet->completeHandler(Parameters::OfferList::OrderType::Case::price);
    EXPECT_TRUE(runMainUntil([&] { return requestsTo("/v2/offers/nearby").size() == 3; }));
    // The two reloads travel side by side, so the server may see them in
    // either order.
    auto sent = requestsTo("/v2/offers/nearby");
    std::multiset<std::string> reloads{queryValue(sent[1], "order") + "/" + queryValue(sent[1], "page"),
                                       queryValue(sent[2], "order") + "/" + queryValue(sent[2], "page")};
    EXPECT_EQ(reloads, (std::multiset<std::string>{"distance/1", "price/1"}));
    // Choosing the order that is already set is reported as well, just as it reloads.
    EXPECT_EQ(qxCount("sort_offers"), 2);
}

TEST_F(OfferListPageTest, TheCategorySheetMarksTheQuerysCategoryAndChoosesFromWhatItShowed) {
    // The sheet puts one row for all categories in front, so the answer's first category has index
    // 1 and a mark of 0 means that none is chosen.
    struct Case {
        const char* name;
        ListType type;
        const char* categories;
        int marked;
    };
    // "TICKET" finds the second category despite its capitals, which gives 2. Of two categories
    // with the same code the later one is marked, again 2. With no category chosen, one whose code
    // is empty counts as a match and gets 1.
    const Case cases[] = {
        {"no category chosen", tabList(), R"([{"name": "투어", "code": "tour"}])", 0},
        {"other letter case", tabList(Variant::Map{{"category", Variant(std::string("TICKET"))}}),
         R"([{"name": "투어", "code": "tour"}, {"name": "티켓", "code": "ticket"}])", 2},
        {"the later of two", tabList(Variant::Map{{"category", Variant(std::string("ticket"))}}),
         R"([{"name": "티켓", "code": "ticket"}, {"name": "티켓2", "code": "ticket"}])", 2},
        {"an empty code matches no category", tabList(), R"([{"name": "?", "code": ""}])", 1},
        {"none at all", tabList(), "[]", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row's page may still be asking: its answer must not be
        // this row's.
        settleRequestsForTesting();
        apiServer().reset();
        reply("/v2/offers", answer(1, 1, 1, 1, std::string(R"("theme_categories": )") + c.categories));
        open(c.type);
        page->presentCategory();
        auto sheet = std::dynamic_pointer_cast<KOZChooseItemListViewController>(navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->currentSelectedItemIndex, c.marked);
        EXPECT_EQ(sheet->items->front(), "카테고리 전체");
        // The extra entry is the row for all categories; with no categories in the answer that row
        // is the only one.
        EXPECT_EQ(sheet->items->size(), page->viewModel->categories.size() + 1);
        // The sheet is taken down before the next case looks for the one it presents.
        navigation->dismiss(false);
    }

    // The row chosen is the one the sheet listed, whatever came in since.
    apiServer().reset();
    reply("/v2/offers", answer(1, 1, 1, 1, R"("theme_categories": [{"name": "투어", "code": "tour"}])"));
    open(tabList());
    page->presentCategory();
    auto sheet = std::dynamic_pointer_cast<KOZChooseItemListViewController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    // Emptying the view model's categories while the sheet is open stands for a change in between.
    // Index 1 must still mean "tour", the first category the sheet listed, so the choice cannot be
    // looked up in the current list.
    page->viewModel->categories.clear();
    sheet->completeHandler(1);
    EXPECT_TRUE(runMainUntil([&] { return requestsTo("/v2/offers").size() == 2; }));
    EXPECT_EQ(queryValue(requestsTo("/v2/offers").back(), "categories[]"), "tour");
}

}  // namespace

}  // namespace koz_offer_list_v3_view_controller_tests
