/*
 * Drives the theme list screen in a hosted window against a stubbed API server, and checks what it
 * requests, shows, reports and opens. A test sets the reply for the themes path, opens the screen,
 * then waits with settle until the expected total of requests has been made before it looks at the
 * table. Further pages are brought on by building the load-more cell through the data source, so
 * the reply for the next page has to be in place before that call. A parameterised suite runs the
 * failed-page case twice, once with a scroll and once with a network notification as the way to
 * ask again.
 */
#include "traveler/features/hotdeals/KOZThemeListViewController.h"

#include "HotdealTestSupport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "tests/support/ScreenViews.h"
#include "traveler/features/hotdeals/KOZThemeListViewModel.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/models/common/KOZTheme.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_theme_list_view_controller_tests {

namespace {

using Section = KOZThemeListViewModel::Section;

// A page of themes with the given ids.
std::string themes(int current, int total, std::initializer_list<int> ids) {
    std::string items;
    // The separator is left out while items is empty, so ids {12, 13} become two objects with one
    // ", " between them and no leading comma.
    for (int id : ids)
        items += std::string(items.empty() ? "" : ", ") + R"({"id": )" + std::to_string(id) + R"(, "title": "테마 )" +
                 std::to_string(id) + R"(", "subtitle": "부제"})";
    // Both page numbers go in as given, with no check against each other or the ids. Tests rely on
    // that: themes(1, 0, {}) is an empty list with zero pages, and themes(2, 3, {5}) can answer a
    // request for page 1.
    return R"({"themes": [)" + items + R"(], "pagination": {"current_page": )" + std::to_string(current) +
           R"(, "total_pages": )" + std::to_string(total) + "}}";
}

class ThemeListTest : public HostedScreenTest {
protected:
    ThemeListTest() : HostedScreenTest({"koz://offers"}) {}
    void TearDown() override {
        // The fixture lets go of its own reference first, so it does not keep the screen alive
        // while the base class tears down.
        screen.reset();
        HostedScreenTest::TearDown();
    }
    // The reply is set for the path without regard to the page query, so a test swaps it before it
    // brings on the next request. A status other than 200 also puts a failure message in the
    // envelope.
    static void answerWith(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/themes", ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Replaces the screen of an earlier call, which lets a test with several cases open a new one
    // for each.
    void open() {
        screen = std::make_shared<KOZThemeListViewController>();
        host(screen);
        screen->tableView->visibleRowLimit = 1;  // the load-more row comes into view when a test shows it
    }
    // requests is the running total since the server was last reset, not the number of new ones.
    // Waiting for the state alone could end at once on the loaded left by the page before. A
    // failed answer ends in loaded too, which is why tests can settle after a 500.
    bool settle(std::size_t requests) {
        const bool seen = runMainUntil([&] {
            return apiServer().requests().size() >= requests && screen->state() == RequestState::loaded;
        });
        // Runs what the state change left queued on the main loop, so the expectations that follow
        // see the finished table.
        RunLoop::main().drain();
        return seen;
    }
    int rows(Section which) const { return screen->tableView->numberOfRows(static_cast<int>(which)); }
    // The query strings in the order the server got the requests, so a page asked for twice shows
    // up twice.
    std::vector<std::string> pages() const {
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests()) out.push_back(sortedQuery(request));
        return out;
    }
    // IndexPath takes the row first, so this is row 0 of section 1, the load-more row. Building
    // its cell is what asks for the next page; the table itself does not scroll.
    void showMoreRow() { screen->viewModel->dataSource->cellForRowAt(*screen->tableView, IndexPath(0, 1)); }

    std::shared_ptr<KOZThemeListViewController> screen;
};

TEST_F(ThemeListTest, OpeningAsksForPageOneUnderItsTitleAndPostsBothGenerations) {
    answerWith(themes(1, 1, {12, 13}));
    open();
    // Checked before settle runs the main loop, while the answer is still to be handled and the
    // indicator has to be turning.
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    EXPECT_TRUE(screen->indicator && screen->indicator->isAnimating());
    ASSERT_TRUE(settle(1));
    // The null check makes the whole expression false, so an indicator that is gone passes just as
    // one that has stopped.
    EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/themes"});
    EXPECT_EQ(pages(), std::vector<std::string>{"page=1"});
    EXPECT_EQ(rows(Section::contents), 2);
    // Page 1 of 1 is the last page, so there is nothing more to load and no row for it.
    EXPECT_EQ(rows(Section::more), 0);
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "테마여행");
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"offerList themes"});
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"theme"});
    auto bar = navigation->navigationBar();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
    // Appearing again reports the screen again; the list is not asked again.
    screen->viewDidAppear(false);
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"theme", "theme"}));
    // Only the screen view is repeated by a second appearance; the step recorded at the opening
    // stays the single one.
    EXPECT_EQ(sender->steps(), std::vector<std::string>{"offerList themes"});
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

TEST_F(ThemeListTest, PagesAppendUntilTheLastAndAFirstPageReplacesThem) {
    answerWith(themes(1, 3, {1, 2}));
    open();
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(rows(Section::more), 1);

    answerWith(themes(2, 3, {3}));
    showMoreRow();
    showMoreRow();  // still loading: not asked twice
    ASSERT_TRUE(settle(2));
    // Two themes from page 1 and one from page 2. Had the second showMoreRow been taken up, page 2
    // would also appear twice in the list of pages checked at the end.
    EXPECT_EQ(rows(Section::contents), 3);
    EXPECT_EQ(rows(Section::more), 1);  // no second load-more row

    answerWith(themes(3, 3, {4}));
    showMoreRow();
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(rows(Section::contents), 4);
    EXPECT_EQ(rows(Section::more), 0);
    EXPECT_EQ(pages(), (std::vector<std::string>{"page=1", "page=2", "page=3"}));

    answerWith(themes(1, 1, {9}));
    // Called directly, this starts over from page 1, so the one theme of the new answer takes the
    // place of the four gathered so far.
    screen->viewModel->requestThemes();
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(rows(Section::contents), 1);
}

// The request's page, not the answer's, says a page replaces the themes.
TEST_F(ThemeListTest, ARefreshAnsweredAsALaterPageReplacesTheThemes) {
    answerWith(themes(1, 3, {1, 2}));
    open();
    ASSERT_TRUE(settle(1));

    // The request is for page 1 but its answer claims to be page 2 of 3. Appending would give
    // three themes, replacing gives one; as 2 is below 3, the load-more row stays.
    answerWith(themes(2, 3, {5}));
    screen->viewModel->requestThemes();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(pages(), (std::vector<std::string>{"page=1", "page=1"}));
    EXPECT_EQ(rows(Section::contents), 1);
    EXPECT_EQ(rows(Section::more), 1);
}

TEST_F(ThemeListTest, AFailedPageAsksForTheSamePageOnlyAfterAScroll) {
    answerWith(themes(1, 3, {1, 2}));
    open();
    ASSERT_TRUE(settle(1));

    answerWith("{}", 500);
    showMoreRow();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(rows(Section::contents), 2);
    EXPECT_EQ(rows(Section::more), 1);
    showMoreRow();  // shown again after the failure: quiet
    // The base class's settle is used because no further request is due: settle(3) would wait for
    // one that must not come.
    RequestTest::settle();
    EXPECT_EQ(apiServer().requests().size(), 2u);

    answerWith(themes(2, 3, {3}));
    // In the retry suite a scroll alone brings the request, so the showMoreRow after it must not
    // add another: page=2 is listed twice, not three times.
    screen->scrollViewDidScroll(*screen->tableView);
    showMoreRow();
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(pages(), (std::vector<std::string>{"page=1", "page=2", "page=2"}));
    EXPECT_EQ(rows(Section::contents), 3);
}

// How a failed further page is asked again: the traveller's scroll, or the
// network answering again.
struct RetryCase {
    const char* name;
    // True posts the network notification, false calls the scroll handler.
    bool byHeal;
};
const RetryCase kRetryCases[] = {{"ByAScroll", false}, {"ByTheHeal", true}};

class ThemeListRetryTest : public ThemeListTest, public WithCase<RetryCase> {
protected:
    // What the list's end shows: "words", "loader", or "none" without a row.
    std::string listEnd() {
        // The load-more section has no row once the last page is in, and building a cell for it
        // would then make no sense.
        if (rows(Section::more) == 0) return "none";
        // Reading the list's end builds the cell, just as showMoreRow does, so it counts as
        // showing the row and can itself ask for a page.
        auto cell = std::dynamic_pointer_cast<KOZMoreTableViewCell>(
            screen->viewModel->dataSource->cellForRowAt(*screen->tableView, IndexPath(0, 1)));
        auto words = cell ? cell->failureLabel.lock() : nullptr;
        auto loader = cell ? cell->indicator.lock() : nullptr;
        // A visible label is not enough; its text has to be the failure text. A missing cell,
        // label or loader counts as not shown.
        const bool says = words && !words->isHidden() && words->text() == std::optional<std::string>(kLoadMoreFailureText);
        const bool spins = loader && !loader->isHidden();
        // "both" is the fallback, reached when words and loader show together and also when
        // neither does. Either way it matches none of the expected values.
        return says && !spins ? "words" : spins && !says ? "loader" : "both";
    }
};

CASE_TEST(ThemeListRetryTest, AFailedPageSaysSoAtTheListsEndAndIsAskedAgainOnce) {
    answerWith(themes(1, 3, {1, 2}));
    open();
    ASSERT_TRUE(settle(1));
    answerWith("{}", 500);
    showMoreRow();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(listEnd(), "words") << "no loader spins with nothing under way";
    RequestTest::settle();
    EXPECT_EQ(apiServer().requests().size(), 2u) << "the end drawn again asks nothing";

    answerWith(themes(2, 3, {3}));
    if (GetParam().byHeal) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    } else {
        screen->scrollViewDidScroll(*screen->tableView);
    }
    ASSERT_TRUE(settle(3));
    // Posted once more after the page has arrived. With no failed page left to ask for, the list
    // of pages must stay at three requests.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    RequestTest::settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"page=1", "page=2", "page=2"}));
    EXPECT_EQ(rows(Section::contents), 3);
    // Page 2 of 3 leaves a load-more row, back to its loader now that the failure is over. This is
    // read last because building the cell may ask for page 3.
    EXPECT_EQ(listEnd(), "loader");
}

// The case name becomes part of the test name, so it has to be unique and free of spaces.
INSTANTIATE_CASES(Themes, ThemeListRetryTest, kRetryCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeListTest, AnswersWithoutThemesOrDataLeaveTheTableAndEndTheLoading) {
    struct Case { const char* name; std::string data; int contents; } cases[] = {
        {"no themes, no pages", themes(1, 0, {}), 0},
        {"no data", "null", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the requests of the case before, so that settle(1) waits for this case's own
        // request.
        apiServer().reset();
        answerWith(c.data);
        open();
        ASSERT_TRUE(settle(1));
        EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
        EXPECT_EQ(rows(Section::contents), c.contents);
        EXPECT_EQ(rows(Section::more), 0);
    }
}

TEST_F(ThemeListTest, TappingAThemeOpensItsOffersAndTheLoadMoreRowNothing) {
    // Page 1 of 2, so that a load-more row exists to be tapped.
    answerWith(themes(1, 2, {12}));
    open();
    ASSERT_TRUE(settle(1));
    // Drops the events of the opening, leaving only what the taps below send.
    FIRAnalytics::resetForTesting();
    screen->didSelectRowAt(*screen->tableView, IndexPath(0, 1));  // the load-more row
    screen->didSelectRowAt(*screen->tableView, IndexPath(5, 0));  // no such row
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(sentEvents("theme_id").empty());
    // This tap goes through the table and so also covers its link to the screen, while the two
    // rows above were handed straight to the handler.
    screen->tableView->userSelectRow(IndexPath(0, 0));
    EXPECT_EQ(opened, std::vector<std::string>{"koz://offers?theme_id=12"});
    EXPECT_EQ(sentEvents("theme_id"), std::vector<std::string>{"select_theme theme_id=12"});
}

}  // namespace

}  // namespace koz_theme_list_view_controller_tests
