#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"

#include "tests/traveler/ui/cells/filter_bar_list/FilterBarListTestSupport.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace koz_filter_bar_list_view_model_tests {

using Section = KOZFilterBarListSection;
using FakeListModel = filter_bar_list_test::FakeListModel;
using FakeListPage = filter_bar_list_test::FakeListPage;

class FilterBarListModelTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        registerCellNibs();
        ext::register_<KOZHeaderTitleTableViewCell>(*table);
        ext::register_<KOZMoreTableViewCell>(*table);
        // Only the first row counts as shown: the load-more row is asked for
        // when a test draws it.
        table->visibleRowLimit = 1;
        model = KOZBaseViewModel::make<FakeListModel>(table);
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
    }
    void TearDown() override {
        model.reset();
        settle();
        UINib::unregisterAll();
        RequestTest::TearDown();
    }
    // The load-more row drawn, as when it comes into view.
    void showMoreRow() { model->dataSource->cellForRowAt(*table, IndexPath(0, rawValue(Section::more))); }
    std::vector<std::int64_t> pagesSent() const {
        std::vector<std::int64_t> pages;
        for (const auto& each : model->sent) pages.push_back(each.page);
        return pages;
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    std::shared_ptr<FakeListModel> model;
    std::vector<RequestState> states;
};

// A first page shows the loading state; next pages go out one at a time
// from the load-more row, without it, and the last one takes the row away.
TEST_F(FilterBarListModelTest, NextPagesGoOutOnceFromTheMoreRowUntilTheLastTakesItAway) {
    model->requestPage();
    EXPECT_EQ(states, std::vector<RequestState>{RequestState::isLoading});
    EXPECT_TRUE(model->isRequesting());
    model->answer(0, 1, 3, {1, 2});
    EXPECT_FALSE(model->isRequesting());
    EXPECT_EQ(model->rows(Section::more), 1u);

    showMoreRow();
    showMoreRow();  // drawn again while the page is on its way: not asked twice
    EXPECT_EQ(pagesSent(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(model->parameter->page(), 2);
    model->answer(1, 2, 3, {3});
    model->requestPage(false, true);
    model->answer(2, 3, 3, {4});
    EXPECT_EQ(model->taken, (std::vector<std::string>{"first 1,2", "next 3", "next 4"}));
    EXPECT_EQ(model->rows(Section::contents), 4u);
    EXPECT_EQ(model->rows(Section::more), 0u);
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded, RequestState::loaded,
                                                 RequestState::loaded}));
    model->requestPage(false, true);  // past the total pages
    EXPECT_EQ(pagesSent().size(), 3u);
}

// A failed next page gives its number back to the query and is asked again,
// the same page, only once the list moved (resumeMore) or is refreshed.
TEST_F(FilterBarListModelTest, AFailedNextPageGivesItsPageBackAndWaitsForTheListToMove) {
    model->requestPage();
    model->answer(0, 1, 3, {1, 2});
    model->requestPage(false, true);
    model->fail(1);
    EXPECT_EQ(model->parameter->page(), 1);
    EXPECT_EQ(model->taken.back(), "failed");
    showMoreRow();
    model->requestPage(false, true);
    EXPECT_EQ(pagesSent(), (std::vector<std::int64_t>{1, 2}));

    model->resumeMore();
    EXPECT_EQ(pagesSent(), (std::vector<std::int64_t>{1, 2, 2}));
    model->resumeMore();  // on its way already
    EXPECT_EQ(pagesSent().size(), 3u);
    model->answer(2, 2, 3, {3});
    EXPECT_EQ(model->taken.back(), "next 3");
}

// A failed next page says so at the list's end, in place of a loader with
// nothing under way, and the network answering again asks it once; drawn
// again while it is on its way, the row spins.
TEST_F(FilterBarListModelTest, AFailedNextPageSaysSoAtTheEndAndIsAskedAgainWhenTheNetworkAnswers) {
    ScreenWindow window;
    window.show(nullptr);
    window->addSubview(table);
    const auto drawnEnd = [this] {
        return std::dynamic_pointer_cast<KOZMoreTableViewCell>(
            model->dataSource->cellForRowAt(*table, IndexPath(0, rawValue(Section::more))));
    };
    model->requestPage();
    model->answer(0, 1, 3, {1, 2});
    auto end = drawnEnd();
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->indicator.lock()->isHidden());
    EXPECT_TRUE(end->failureLabel.lock()->isHidden());
    model->fail(1);

    end = drawnEnd();
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->indicator.lock()->isHidden()) << "no loader while nothing is under way";
    ASSERT_FALSE(end->failureLabel.lock()->isHidden());
    EXPECT_EQ(end->failureLabel.lock()->text(), std::optional<std::string>(kLoadMoreFailureText));
    drawnEnd();
    EXPECT_EQ(pagesSent(), (std::vector<std::int64_t>{1, 2})) << "drawn again, it asks nothing by itself";

    KOZLoadHeal::healEveryLoad();
    EXPECT_EQ(pagesSent(), (std::vector<std::int64_t>{1, 2, 2}));
    end = drawnEnd();
    EXPECT_FALSE(end->indicator.lock()->isHidden()) << "the page is on its way";
    EXPECT_TRUE(end->failureLabel.lock()->isHidden());
    KOZLoadHeal::healEveryLoad();
    EXPECT_EQ(pagesSent().size(), 3u) << "asked once per failure";
    model->answer(2, 2, 3, {3});
    EXPECT_EQ(model->taken.back(), "next 3");
    window.close();
    UIApplication::shared().resetForTesting();
}

// A first page replaces whatever is under way, whose answer is then
// dropped; whether an answer replaces the rows is the request's page, even
// when the server names another.
TEST_F(FilterBarListModelTest, ANewFirstPageDropsTheOlderAnswerAndTheRequestSaysWhatIsFirst) {
    model->requestPage();
    model->parameter->update(Parameters::OfferList::UpdateParameterType::order{Parameters::OfferList::OrderType::price});
    model->requestPage(true);
    model->answer(0, 1, 1, {1});
    EXPECT_TRUE(model->taken.empty()) << "the older answer is dropped";
    EXPECT_TRUE(model->isRequesting());
    model->answer(1, 2, 3, {5, 6});
    EXPECT_EQ(model->taken, std::vector<std::string>{"first 5,6"});
    EXPECT_EQ(model->rows(Section::title), 1u);
    EXPECT_EQ(model->rows(Section::contents), 2u);
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::isLoading,
                                                 RequestState::loaded}));
}

// One question once: a first page asked while the same one is on its way
// (a choice and the heal, or the screen shown again) sends nothing more, and
// its one answer serves both; another question replaces it.
TEST_F(FilterBarListModelTest, TheSameFirstPageAskedWhileOnItsWayIsOneRequest) {
    model->requestPage();
    model->answer(0, 1, 1, {1});
    model->requestPage(true);
    model->requestPage(true);
    model->requestPage(false, false);
    EXPECT_EQ(pagesSent(), (std::vector<std::int64_t>{1, 1}));
    model->parameter->update(Parameters::OfferList::UpdateParameterType::order{Parameters::OfferList::OrderType::price});
    model->requestPage(true);
    EXPECT_EQ(pagesSent().size(), 3u) << "another question goes out";
    model->answer(2, 1, 1, {2});
    model->requestPage(true);
    EXPECT_EQ(pagesSent().size(), 4u) << "answered, the same question may be asked again";
}

// A choice is applied by its answer: a first page that fails puts the
// query back as the rows show it (the chips say that, and the next ask
// carries it), the subclass's own choices too; one that answers is kept.
TEST_F(FilterBarListModelTest, AFailedFirstPagePutsTheQueryBackAsTheRowsShowIt) {
    using Query = Parameters::OfferList;
    model->requestPage();
    model->answer(0, 1, 1, {1});
    model->parameter->update(Query::UpdateParameterType::order{Query::OrderType::reviews});
    model->requestPage(true);
    model->fail(1);
    EXPECT_EQ(model->parameter->ordering().rawValue(), "popular") << "the failed order is not applied";
    EXPECT_EQ(model->rows(Section::contents), 1u) << "the rows stay";
    model->parameter->update(Query::UpdateParameterType::dateRange{Query::DateRange::date("2027-03-02", "2027-03-04")});
    model->requestPage(true);
    const auto asked = model->parameter->dictionary();
    const auto order = asked.find(std::string("order"));
    ASSERT_NE(order, asked.end());
    EXPECT_EQ(order->second, Variant(std::string("popular"))) << "the next choice does not ask the failed one unseen";
    model->answer(2, 1, 1, {2});
    model->parameter->update(Query::UpdateParameterType::order{Query::OrderType::price});
    model->requestPage(true);
    model->fail(3);
    EXPECT_EQ(model->parameter->ordering().rawValue(), "popular");
    EXPECT_TRUE(model->parameter->get<Query::DateRange>(Query::GetParameterType::dateRange))
        << "the dates that answered are kept";
}

// A next page that repeats the one shown ends paging: nothing is taken in,
// the load-more row goes and the loading is over.
TEST_F(FilterBarListModelTest, ARepeatedNextPageEndsPagingAndTakesTheMoreRowAway) {
    model->requestPage();
    model->answer(0, 1, 3, {1});
    model->requestPage(false, true);
    model->answer(1, 1, 3, {1});
    EXPECT_EQ(model->taken, std::vector<std::string>{"first 1"});
    EXPECT_EQ(model->rows(Section::more), 0u);
    EXPECT_EQ(states.back(), RequestState::loaded);
    model->requestPage(false, true);
    EXPECT_EQ(pagesSent().size(), 2u);
}

// A model gone before its answer drops it.
TEST_F(FilterBarListModelTest, AModelGoneBeforeItsAnswerDropsIt) {
    model->requestPage();
    auto answer = model->sent.at(0).answer;
    std::weak_ptr<FakeListModel> weak = model;
    model.reset();
    EXPECT_TRUE(weak.expired()) << "the request holds the model weakly";
    answer(std::make_shared<FakeListPage>(1, 1, std::vector<int>{1}));
    EXPECT_EQ(states, std::vector<RequestState>{RequestState::isLoading});
}

}  // namespace koz_filter_bar_list_view_model_tests
