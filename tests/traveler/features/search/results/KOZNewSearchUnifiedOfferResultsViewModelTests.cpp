// The offers tab's view model against the local API stand-in: its sections,
// the pages it asks for as its indicator row shows, and the answers it drops.
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewModel.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/features/search/SearchScreenTestSupport.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_offer_results_view_model_tests {

namespace {

using namespace search_test;
using ViewModel = KOZNewSearchUnifiedOfferResultsViewModel;

std::string offersPath(const std::string& query, int page) {
    return "/search/v/any/offers/q/" + query + "/p/" + std::to_string(page);
}

// Offers with these ids, as an answer's "offers" list.
std::string offerList(std::initializer_list<int> ids) {
    std::string out;
    for (int id : ids) out += std::string(out.empty() ? "" : ",") + R"({"id": )" + std::to_string(id) + "}";
    return "[" + out + "]";
}

std::string offersAnswer(const std::string& query, std::initializer_list<int> ids, int page, int pages) {
    return R"({"query": ")" + query + R"(", "offers": )" + offerList(ids) + R"(, "pagination": {"current_page": )" +
           std::to_string(page) + R"(, "total_pages": )" + std::to_string(pages) + "}}";
}

ViewModel::Offers offers(std::initializer_list<int> ids) {
    ViewModel::Offers made;
    for (int id : ids) made.push_back(makeModel<KOZSearchOffer>(*JSON::parse(R"({"id": )" + std::to_string(id) + "}")));
    return made;
}

std::shared_ptr<KOZPagination> pages(int current, int total) {
    return makeModel<KOZPagination>(*JSON::parse(R"({"current_page": )" + std::to_string(current) +
                                                 R"(, "total_pages": )" + std::to_string(total) + "}"));
}

// Keeps the server's answers to one path back until release() or until the
// holder goes, so a test looks at what the client does while that page is on
// its way, however fast the loopback answers. The answer is then the reply
// set for the path.
class HeldAnswers {
public:
    explicit HeldAnswers(std::string path) : gate_(std::make_shared<Gate>()) {
        apiServer().setResponder([gate = gate_, path = std::move(path)](const ApiTestServer::Request& request) {
            if (request.path == path) {
                std::unique_lock lock(gate->mutex);
                gate->opened.wait(lock, [&] { return gate->open; });
            }
            return std::optional<ApiTestServer::Reply>();
        });
    }
    ~HeldAnswers() { release(); }
    HeldAnswers(const HeldAnswers&) = delete;
    HeldAnswers& operator=(const HeldAnswers&) = delete;
    void release() {
        {
            std::lock_guard lock(gate_->mutex);
            gate_->open = true;
        }
        gate_->opened.notify_all();
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<Gate> gate_;
};

class OfferResultsViewModelTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
        ext::register_<KOZNewSearchOfferTableViewCell>(*table);
        ext::register_<KOZNewSearchMoreIndicatorTableViewCell>(*table);
    }

    void replyOffers(const std::string& query, int page, const std::string& data, int status = 200) {
        apiServer().setReply("GET " + offersPath(query, page),
                             ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.", data));
    }
    // The paths asked for so far.
    std::vector<std::string> asked() const {
        std::vector<std::string> paths;
        for (const auto& request : apiServer().requests()) paths.push_back(request.path);
        return paths;
    }
    std::shared_ptr<ViewModel> make(const std::string& query, const ViewModel::Offers& first,
                                    std::shared_ptr<KOZPagination> counters) {
        return ViewModel::make(table, query, first, std::move(counters), nullptr);
    }

    // The sections as "offer ids | more".
    static std::string rows(const ViewModel& viewModel) {
        std::string out;
        for (const auto& section : viewModel.dataSource->sections()) {
            if (section != viewModel.dataSource->sections().front()) out += " |";
            for (const auto& item : section->items) {
                if (auto offer = std::dynamic_pointer_cast<KOZNewSearchOfferTableViewCellModel>(item))
                    out += " " + std::to_string(offer->offer->ID());
                else if (std::dynamic_pointer_cast<KOZNewSearchMoreIndicatorTableViewCellModel>(item))
                    out += " more";
                else
                    out += " ?";
            }
        }
        return out;
    }

    std::shared_ptr<UITableView> table;
};

struct FirstPageCase {
    const char* name;
    int count;
    int current;
    int total;
    const char* rows;
};

const FirstPageCase kFirstPageCases[] = {
    {"TheOnlyPage", 3, 1, 1, " 1 2 3 |"},
    {"NothingFound", 0, 1, 0, " |"},
    {"FirstOfThree", 2, 1, 3, " 1 2 | more"},
    {"PastTheLastPage", 1, 4, 3, " 1 |"},
};

class OfferResultsFirstPage : public OfferResultsViewModelTest, public WithCase<FirstPageCase> {};

CASE_TEST(OfferResultsFirstPage, ShowsItsOffersAndTheIndicatorWhileMorePagesExist) {
    const auto& c = GetParam();
    table->visibleRowLimit = 1;  // the indicator stays out of view
    ViewModel::Offers first = offers({1, 2, 3});
    first.resize(static_cast<std::size_t>(c.count));
    auto viewModel = make(kOsaka, first, pages(c.current, c.total));
    EXPECT_EQ(rows(*viewModel), c.rows);
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(viewModel->pagination->currentPage(), c.current);
}

INSTANTIATE_CASES(Cases, OfferResultsFirstPage, kFirstPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferResultsViewModelTest, TheIndicatorAsksPageAfterPageUntilTheLast) {
    replyOffers(kOsaka, 2, offersAnswer(kOsaka, {3, 4}, 2, 3));
    replyOffers(kOsaka, 3, offersAnswer(kOsaka, {5}, 3, 3));
    ScopedKOZLogCapture log;
    // The indicator shows at once, so page 2 is asked for; its answer shows
    // the indicator again, and page 3 follows.
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 3));
    settle();
    settle();
    EXPECT_EQ(asked(), (std::vector<std::string>{offersPath(kOsaka, 2), offersPath(kOsaka, 3)}));
    EXPECT_EQ(rows(*viewModel), " 1 2 3 4 5 |");
    EXPECT_EQ(viewModel->pagination->currentPage(), 3);

    // The query reaches the log masked, with the pages.
    std::vector<std::string> paging;
    for (const auto& line : log.lines())
        if (line.starts_with(R"(["[REQUEST])") || line.starts_with(R"(["ㄴ[RESPONSE])")) paging.push_back(line);
    // The request names the cleaned query, percent-encoded; the answer the
    // server's own.
    EXPECT_EQ(paging, (std::vector<std::string>{R"(["[REQUEST] query: ****(27), page: 2"])",
                                                R"(["ㄴ[RESPONSE] query: ****(9), page: 2"])",
                                                R"(["[REQUEST] query: ****(27), page: 3"])",
                                                R"(["ㄴ[RESPONSE] query: ****(9), page: 3"])"}));
}

TEST_F(OfferResultsViewModelTest, APageIsAskedOnceAndAppliedOnce) {
    replyOffers(kOsaka, 2, offersAnswer(kOsaka, {3}, 2, 3));
    // The server answers page 3 with page 2 again.
    replyOffers(kOsaka, 3, offersAnswer(kOsaka, {3}, 2, 3));
    HeldAnswers pageTwo(offersPath(kOsaka, 2));
    ScopedKOZLogCapture log;
    const auto sent = [&] {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [](const std::string& line) { return line.starts_with(R"(["[REQUEST])"); });
    };
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 3));
    RunLoop::main().drain();
    EXPECT_EQ(sent(), 1);
    // The indicator showing again while page 2 is on its way asks nothing more.
    table->reloadData();
    viewModel->requestOffers();
    RunLoop::main().drain();
    EXPECT_EQ(sent(), 1);
    pageTwo.release();
    settle();
    settle();
    EXPECT_EQ(asked(), (std::vector<std::string>{offersPath(kOsaka, 2), offersPath(kOsaka, 3)}));
    // The repeated page ended paging: its rows are not added, the indicator goes.
    EXPECT_EQ(rows(*viewModel), " 1 2 3 |");
    EXPECT_EQ(viewModel->pagination->currentPage(), 2);
}

TEST_F(OfferResultsViewModelTest, AnAnswerForAnEarlierQueryIsDropped) {
    replyOffers(kOsaka, 2, offersAnswer(kOsaka, {3}, 2, 2));
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 2));
    RunLoop::main().drain();
    ASSERT_TRUE(waitForRequests(1));
    // A new query's first page arrives before the old page 2 is handled.
    table->visibleRowLimit = 1;
    viewModel->query = "교토";
    viewModel->updateDataSource(offers({8}), pages(1, 1));
    viewModel->pagination = pages(1, 1);
    settle();
    EXPECT_EQ(rows(*viewModel), " 8 |");
    EXPECT_EQ(viewModel->pagination->currentPage(), 1);
}

TEST_F(OfferResultsViewModelTest, ANewQueryMayAskWhileTheOldOnesPageIsOnItsWay) {
    replyOffers(kOsaka, 2, offersAnswer(kOsaka, {3}, 2, 2));
    replyOffers("교토", 2, offersAnswer("교토", {9}, 2, 2));
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 2));
    RunLoop::main().drain();
    viewModel->query = "교토";
    viewModel->updateDataSource(offers({8}), pages(1, 2));
    viewModel->pagination = pages(1, 2);
    settle();
    // Both are on their way at once, so they may reach the server in either order.
    auto paths = asked();
    std::sort(paths.begin(), paths.end());
    auto expected = std::vector<std::string>{offersPath(kOsaka, 2), offersPath("교토", 2)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(rows(*viewModel), " 8 9 |");
}

TEST_F(OfferResultsViewModelTest, AFailedPageShowsTheAlertAndIsAskedAgainAfterADrag) {
    showInWindow(std::make_shared<UIViewController>());
    replyOffers(kOsaka, 2, "{}", 500);
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 2));
    settle();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "점검 중입니다.");
    EXPECT_EQ(rows(*viewModel), " 1 2 | more");
    EXPECT_EQ(viewModel->pagination->currentPage(), 1);

    replyOffers(kOsaka, 2, offersAnswer(kOsaka, {3}, 2, 2));
    // The indicator shown again asks nothing: a lasting failure is no loop.
    table->reloadData();
    settle();
    EXPECT_EQ(asked().size(), 1U);
    // The traveller's drag asks for it once more.
    viewModel->resumePaging();
    settle();
    EXPECT_EQ(asked().size(), 2U);
    EXPECT_EQ(rows(*viewModel), " 1 2 3 |");
}

TEST_F(OfferResultsViewModelTest, AFirstPageWithoutItsNumberStillReplacesTheRows) {
    table->visibleRowLimit = 1;
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 3));
    viewModel->query = "교토";
    viewModel->updateDataSource(offers({8}), makeModel<KOZPagination>(*JSON::parse(R"({"total_pages": 1})")));
    // It is page 1 of 1: no page follows it (page 1 is never asked again).
    EXPECT_EQ(rows(*viewModel), " 8 |");
}

TEST_F(OfferResultsViewModelTest, AsksThePageAfterTheRowsShownWhateverTheCountersWrittenIntoIt) {
    table->visibleRowLimit = 1;
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 9));
    // Counters written by hand would skip pages 2 to 4: paging goes by the rows shown.
    viewModel->pagination = pages(4, 9);
    viewModel->requestOffers();
    settle();
    EXPECT_EQ(asked(), std::vector<std::string>{offersPath(kOsaka, 2)});
}

TEST_F(OfferResultsViewModelTest, AQueryWithNothingToSearchAsksNothing) {
    table->visibleRowLimit = 1;
    for (const char* query : {"", "!!!", "   "}) {
        auto viewModel = make(query, offers({1}), pages(1, 2));
        viewModel->requestOffers();
    }
    settle();
    EXPECT_TRUE(asked().empty());
}

TEST_F(OfferResultsViewModelTest, AnAnswerAfterTheViewModelIsGoneChangesNothing) {
    replyOffers(kOsaka, 2, offersAnswer(kOsaka, {3}, 2, 2));
    HeldAnswers pageTwo(offersPath(kOsaka, 2));
    auto viewModel = make(kOsaka, offers({1, 2}), pages(1, 2));
    RunLoop::main().drain();
    std::weak_ptr<ViewModel> weak = viewModel;
    auto dataSource = viewModel->dataSource;
    viewModel.reset();
    EXPECT_TRUE(weak.expired());
    pageTwo.release();
    settle();
    EXPECT_EQ(asked().size(), 1U);
    EXPECT_EQ(dataSource->section(0)->items.size(), 2U);
}

}  // namespace

}  // namespace koz_new_search_unified_offer_results_view_model_tests
