/*
 * Runs the search screen's view model against a real table, text field, search controller and
 * results pager, with canned replies in place of a server. A test usually stores or primes its
 * data, makes the model, searches, waits for the request and settles, and then reads what the
 * pager holds and what was posted. The order matters: the first rows come from the searches stored
 * when the model is made. Sending a query, showing its answer and reporting it are checked apart,
 * because an answer that comes too late for the pager is still reported.
 */
#include "traveler/features/search/KOZMainV2SearchViewModel.h"

#include "tests/traveler/features/search/SearchScreenTestSupport.h"

#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIStackView.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_main_v2_search_view_model_tests {

namespace {

using namespace search_test;

class SearchViewModelTest : public SearchTest {
protected:
    // Cells are registered before a model exists, since making the model already reloads the
    // table.
    void SetUp() override {
        SearchTest::SetUp();
        pager = std::make_shared<KOZMainV2SearchUnifiedResultsViewController>();
        controller = std::make_shared<UISearchController>(pager);
        host = std::make_shared<UIViewController>();
        showInWindow(host);
        // What the screen registers with its table.
        ext::register_<KOZNewSearchNearbyTableViewCell>(*table);
        ext::register_<KOZNewSearchRecentlyTitleTableViewCell>(*table);
        ext::register_<KOZNewSearchRecentlyTextTableViewCell>(*table);
        ext::register_<KOZNewSearchDeleteRecentlyTextsTableViewCell>(*table);
        ext::register_<KOZNewSearchEmptyRecentlyTextsTableViewCell>(*table);
    }
    // The model goes first, while the table, the pager and what the base fixture set up are still
    // there.
    void TearDown() override {
        model.reset();
        SearchTest::TearDown();
    }
    // Left to the test instead of SetUp, so that stored searches and replies can be put in place
    // before the model reads them.
    void makeModel() { model = KOZMainV2SearchViewModel::make(table, controller, field); }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    std::shared_ptr<UITextField> field = std::make_shared<UITextField>(CGRect{});
    std::shared_ptr<KOZMainV2SearchUnifiedResultsViewController> pager;
    std::shared_ptr<UISearchController> controller;
    std::shared_ptr<UIViewController> host;
    std::shared_ptr<KOZMainV2SearchViewModel> model;
};

// With stored empty the setting is left untouched, which differs from storing an empty list. In
// rows, a bar parts the sections.
struct EmptyStateCase {
    const char* name;
    std::optional<Variant> stored;
    const char* rows;
};

// The stored value counts as a whole: one number beside "교토" brings up the keywords, and "교토" is
// not shown. A list of texts is shown untouched, so the second "교토" stays, and the space stored
// after "오사카" gives the double space in the expected text.
const EmptyStateCase kEmptyStates[] = {
    {"NothingStored", std::nullopt, "nearby | keywords"},
    {"EmptyList", Variant(Variant::List{}), "nearby | keywords"},
    {"NotAListOfTexts", Variant(std::int64_t{3}), "nearby | keywords"},
    {"ListHoldingANumber", Variant(Variant::List{Variant("교토"), Variant(std::int64_t{1})}), "nearby | keywords"},
    {"ThreeSearches", Variant(Variant::List{Variant("오사카 "), Variant("교토"), Variant("교토")}),
     "nearby | title | recent:오사카  recent:교토 recent:교토 | deleteAll"},
};

class SearchViewModelEmptyStateTest : public SearchViewModelTest, public WithCase<EmptyStateCase> {};

CASE_TEST(SearchViewModelEmptyStateTest, ShowsTheNearMeRowThenTheStoredSearchesAsStoredOrTheKeywords) {
    if (GetParam().stored) KOZUserDefault::setValue(KOZKeys::recentlySearches, *GetParam().stored);
    makeModel();
    EXPECT_EQ(describe(*model->dataSource()), GetParam().rows);
    for (const auto& section : model->dataSource()->sections()) EXPECT_EQ(section->sortOrder, 0);
    // The table was reloaded from the model's sections.
    EXPECT_EQ(table->numberOfSections(), static_cast<int>(model->dataSource()->sections().size()));
}

INSTANTIATE_CASES(Stored, SearchViewModelEmptyStateTest, kEmptyStates,
                  [](const auto& info) { return std::string(info.param.name); });

// Cleaning drops outer blanks and punctuation: "  오사카! " goes out as "오사카", while "!?#" leaves
// nothing to send.
TEST_F(SearchViewModelTest, SendsEachCleanedQueryOnceAndHandsTheAnswerToThePager) {
    reply(kOsaka, answer("오사카", true));
    makeModel();
    model->search("");
    model->search("!?#");
    settle();
    EXPECT_EQ(requestCount(), 0u) << "an empty query, or one that cleans to nothing, is not sent";

    // Capturing starts right before the search, so the lines checked include those written while
    // the request is sent. The query is the user's own text and must not turn up in them.
    ScopedKOZLogCapture log;
    model->search("  오사카! ");
    ASSERT_TRUE(waitForRequests(1));
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("오사카"), std::string::npos) << "query logged: " << line;
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + searchPath(kOsaka)});
    settle();
    EXPECT_EQ(pagerResult(*pager), "오사카");

    // Both texts clean to the query asked last, so the comparison has to use the cleaned form;
    // comparing raw text would let the second one through.
    model->search("오사카");
    model->search("오사카 ");
    settle();
    EXPECT_EQ(requestCount(), 1u) << "the same cleaned query is not asked twice in a row";
    EXPECT_TRUE(posted().empty()) << "typed searches carry no channel";

    // Refreshing empties the pager and also forgets the last query, which is why the same text now
    // makes a second request.
    model->refresh();
    EXPECT_EQ(pagerResult(*pager), "none");
    model->search("오사카");
    ASSERT_TRUE(waitForRequests(2));
}

// A failed query must not count as already asked, or the retry with the same text would be dropped
// as a repeat. The event for a failure says "none", just as for an answer that found nothing.
TEST_F(SearchViewModelTest, AFailedSearchShowsTheAlertReachesThePagerAndCanBeRetried) {
    reply(kOsaka, "{}", 500);
    makeModel();
    model->search("오사카", std::string("search_all"));
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(pagerResult(*pager), "failed");
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "점검 중입니다.");
    EXPECT_EQ(posted(), std::vector<std::string>{"search(오사카,none,search_all)"});

    reply(kOsaka, answer("오사카", true));
    model->search("오사카", std::string("search_all"));
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_EQ(pagerResult(*pager), "오사카");
    EXPECT_EQ(posted().back(), "search(오사카,found,search_all)");
}

// The second search replaces the first before any answer is in, yet both are reported. Answers may
// come in either order, so the events are sorted; "교토" sorts before "오사카" by its bytes.
TEST_F(SearchViewModelTest, TheEventSaysWhetherTheAnswerFoundAnything) {
    reply(kOsaka, answer("오사카", false));
    reply("교토", answer("교토", true));
    makeModel();
    model->search("오사카", std::string("N/A"));
    model->search("교토", std::string("N/A"));
    ASSERT_TRUE(waitForRequests(2));
    settle();
    auto events = posted();
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"search(교토,found,N/A)", "search(오사카,none,N/A)"}));
}

// The request still goes out after the refresh; its answer is dropped on arrival because the query
// is no longer the current one.
TEST_F(SearchViewModelTest, AnAnswerToAQueryNoLongerAskedLeavesThePagerAsItIs) {
    reply(kOsaka, answer("오사카", true));
    makeModel();
    model->search("오사카");
    model->refresh();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(pagerResult(*pager), "none");
}

// Reporting must not depend on the model being alive, whereas updating the pager does.
TEST_F(SearchViewModelTest, AModelGoneBeforeItsAnswerLeavesThePagerButStillReports) {
    reply(kOsaka, answer("오사카", true));
    makeModel();
    model->search("오사카", std::string("N/A"));
    model.reset();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(pagerResult(*pager), "none");
    EXPECT_EQ(posted(), std::vector<std::string>{"search(오사카,found,N/A)"});
}

TEST_F(SearchViewModelTest, ATappedKeywordEndsEditingFirstThenShowsAndSearchesIt) {
    reply("프라하 가이드투어", answer("프라하 가이드투어", true));
    makeModel();
    std::vector<std::string> order;
    // The handler notes the field's text at the moment it is called, which shows whether it runs
    // before or after the keyword is filled in.
    model->searchRecommendTextHandler = [&] { order.push_back("handler field=" + field->text()); };
    // Hidden beforehand, so that the check after the tap proves the tap made it visible.
    pager->view()->setHidden(true);

    // Layout creates the cells that cellForRow can return. With nothing stored, section 0 is the
    // nearby row and section 1 the keywords.
    table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<KOZNewSearchEmptyRecentlyTextsTableViewCell>(table->cellForRow(IndexPath(0, 1)));
    ASSERT_TRUE(cell);
    auto stack = cell->stackView.lock();
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->arrangedSubviews().size(), 4u);
    auto keyword = std::dynamic_pointer_cast<UIButton>(stack->arrangedSubviews()[3]);
    ASSERT_TRUE(keyword);
    ASSERT_TRUE(keyword->simulateTap());

    // Nothing follows the equals sign: the handler ran while the field was still empty. Filling
    // the field first would put the keyword there.
    EXPECT_EQ(order, std::vector<std::string>{"handler field="});
    EXPECT_EQ(field->text(), "프라하 가이드투어");
    EXPECT_FALSE(pager->view()->isHidden());
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // A tapped keyword is reported with the channel "N/A", unlike a typed search, which has no
    // channel and posts no event.
    EXPECT_EQ(posted(), std::vector<std::string>{"search(프라하 가이드투어,found,N/A)"});
}

}  // namespace

}  // namespace koz_main_v2_search_view_model_tests
