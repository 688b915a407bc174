#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewController.h"

#include "tests/traveler/ui/cells/filter_bar_list/FilterBarListTestSupport.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/RecordingStatistics.h"
#include "tests/support/ScreenTest.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListSection.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace koz_filter_bar_list_tests {

using DateRange = Parameters::OfferList::DateRange;

constexpr int kOfferSection = rawValue(KOZFilterBarListSection::contents);

using filter_bar_list_test::FakeListModel;

// The smallest list under a pinned bar: a plain bar and a model whose pages
// the test answers.
class FakeFilterBarList : public KOZFilterBarListViewController {
public:
    explicit FakeFilterBarList(KOZFilterBarListSettings settings)
        : KOZFilterBarListViewController(std::string("FakeFilterBarList"), settings) {}

    std::shared_ptr<FakeListModel> model;

    Parameters::OfferList& query() { return *model->parameter; }
    std::vector<std::int64_t> pagesSent() const {
        std::vector<std::int64_t> pages;
        for (const auto& each : model->sent) pages.push_back(each.page);
        return pages;
    }
    void addOffer() {
        model->dataSource->section(kOfferSection)->append(std::make_shared<KOZHeaderTitleTableViewCellModel>("a"));
    }
    CGFloat barTop() const { return filterBarConstraintTop()->constant(); }

protected:
    std::shared_ptr<KOZFilterBarListViewModel> makeViewModel(const std::shared_ptr<UITableView>& table) override {
        model = KOZBaseViewModel::make<FakeListModel>(table);
        return model;
    }
    std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) override { return std::make_shared<UIView>(frame); }
    void setupFilterBar() override {}
    void updateFilterBar() override {}
    void resetFilters() override {}
};

KOZFilterBarListSettings fakeSettings(bool resetsBar, bool singleDayIsRange) {
    return KOZFilterBarListSettings{.defaultBarPosY = 40,
                                    .pinnedTitle = "고정",
                                    .statisticsScreen = "fake_list",
                                    .offerSection = "fake_section",
                                    .resetsBarOnLoad = resetsBar,
                                    .singleDayIsRange = singleDayIsRange};
}

TEST(KOZFilterBarListSection, RawValuesAreTheTablePositions) {
    EXPECT_EQ(rawValue(KOZFilterBarListSection::title), 0);
    EXPECT_EQ(rawValue(KOZFilterBarListSection::more), 4);
    EXPECT_EQ(filterBarListSection(3), KOZFilterBarListSection::contents);
    EXPECT_EQ(filterBarListSection(5), std::nullopt);
    EXPECT_EQ(filterBarListSection(-1), std::nullopt);
}

class FilterBarListTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        UINib::unregisterAll();
    }
    std::shared_ptr<FakeFilterBarList> open(bool resetsBar = false, bool singleDayIsRange = false) {
        screen = std::make_shared<FakeFilterBarList>(fakeSettings(resetsBar, singleDayIsRange));
        window.showInNavigation(screen);
        return screen;
    }
    std::shared_ptr<FakeFilterBarList> screen;
};

// The bar follows the list up and stays at the top once the list passed its
// resting place, the title naming the list only while it is pinned.
TEST_F(FilterBarListTest, TheBarFollowsTheListAndPinsWithItsTitle) {
    open();
    EXPECT_EQ(screen->pagesSent(), std::vector<std::int64_t>{1});
    EXPECT_EQ(screen->model->state(), RequestState::isLoading);
    EXPECT_TRUE(screen->filterBar()->isHidden()) << "hidden until an answer";
    struct Case {
        const char* name;
        CGFloat offset;
        CGFloat top;
        const char* title;
    };
    const Case cases[] = {
        {"at rest", 0, 40, ""},
        {"moved up", 25, 15, ""},
        {"just pinned", 41, 0, "고정"},
        {"far down", 400, 0, "고정"},
        {"back", 10, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->tableView()->setContentOffset(CGPoint{0, c.offset});
        EXPECT_EQ(screen->barTop(), c.top);
        EXPECT_EQ(screen->filterBar()->frame().origin.y, c.top);
        EXPECT_EQ(screen->currentTitle(), c.title);
    }
}

// Whether the list is empty is read from the rows as they are at the
// answer, before the table has reloaded them; a list that asks for it puts
// its bar back at rest on every answer.
TEST_F(FilterBarListTest, AnAnswerShowsTheEmptyViewByItsRowsAndPutsTheBarBackWhenAsked) {
    for (bool resets : {false, true}) {
        SCOPED_TRACE(resets ? "resets the bar" : "keeps the bar");
        open(resets);
        screen->tableView()->setContentOffset(CGPoint{0, 20});
        screen->setState(RequestState::loaded);
        EXPECT_FALSE(screen->emptyView()->isHidden());
        EXPECT_FALSE(screen->tableView()->isScrollEnabled);
        EXPECT_FALSE(screen->filterBar()->isHidden());

        screen->addOffer();
        screen->tableView()->setContentOffset(CGPoint{0, 20});
        screen->setState(RequestState::loaded);
        EXPECT_TRUE(screen->emptyView()->isHidden());
        EXPECT_TRUE(screen->tableView()->isScrollEnabled);
        EXPECT_EQ(screen->barTop(), resets ? 40 : 20);
        settle();
    }
}

// The chosen dates become the query's, a single day as a one-day range
// where the list asks for it, and the list asks for page 1 again.
TEST_F(FilterBarListTest, ChosenDatesBecomeTheQuerysAndReload) {
    for (bool singleDayIsRange : {false, true}) {
        SCOPED_TRACE(singleDayIsRange ? "a day as a range" : "a day as it is");
        open(false, singleDayIsRange);
        KOZDateSheetHandler handler;
        KOZBaseScreens::shared().makeDateSheet = [&handler](KOZDateSheetPurpose purpose, const std::optional<DateRange>&,
                                        KOZDateSheetHandler given) {
            EXPECT_EQ(purpose, KOZDateSheetPurpose::offerList);
            handler = std::move(given);
            return std::make_shared<UIViewController>();
        };
        screen->showCalendarView();
        ASSERT_TRUE(handler);
        EXPECT_TRUE(screen->presentedViewController());
        handler(DateRange::date("2026-12-24", std::nullopt));
        const auto applied = screen->query().get<DateRange>(Parameters::OfferList::GetParameterType::dateRange);
        ASSERT_TRUE(applied);
        EXPECT_EQ(applied->start, "2026-12-24");
        EXPECT_EQ(applied->end, singleDayIsRange ? std::optional<std::string>("2026-12-24") : std::nullopt);
        EXPECT_EQ(screen->pagesSent(), (std::vector<std::int64_t>{1, 1}));
        handler = nullptr;
        settle();
    }
}

// The order sheet opens on the query's order; a chosen order posts both
// generations' analytics, becomes the query's and asks for page 1 again.
TEST_F(FilterBarListTest, ChoosingAnOrderPostsBothGenerationsAndAsksForPageOne) {
    open();
    auto& recorder = recordStatistics(nullptr, RecordingStatistics::recordName);
    screen->model->showSortingView();
    auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->orderingTypes.size(), 4u);
    EXPECT_EQ(sheet->currentSortingType, std::optional(Parameters::OfferList::OrderType::popular));
    sheet->completeHandler(Parameters::OfferList::OrderType::reviews);
    EXPECT_EQ(recorder.steps(), (std::vector<std::string>{"click", "fir:apply_filter"}));
    const auto& logged = FIRAnalytics::loggedEvents();
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(*logged.back().parameters.at("filter_type").text(), "order");
    const auto* detail = logged.back().parameters.at("filter_detail").map();
    ASSERT_TRUE(detail);
    EXPECT_EQ(*detail->at("order_name").text(), "reviews");
    EXPECT_EQ(screen->query().ordering(), Parameters::OfferList::OrderType::reviews);
    EXPECT_EQ(screen->pagesSent(), (std::vector<std::int64_t>{1, 1}));
    settle();
}

// Pull to refresh asks for page 1 again with the whole query, and a loaded
// answer ends the refreshing.
TEST_F(FilterBarListTest, PullToRefreshAsksForPageOneAgain) {
    open();
    screen->model->answer(0, 1, 1, {1});
    screen->query().nextPage();
    screen->refreshControl()->beginRefreshing();
    screen->refreshControl()->sendActions(UIControlEvents::valueChanged);
    EXPECT_EQ(screen->pagesSent(), (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(screen->query().page(), 1);
    screen->model->answer(1, 1, 1, {1});
    EXPECT_FALSE(screen->refreshControl()->isRefreshing());
    settle();
}

// A failed next page is asked again, the same page, only once the
// traveller drags the list, not when its row is drawn again.
TEST_F(FilterBarListTest, AFailedNextPageIsAskedAgainOnlyOnceTheTravellerDragsTheList) {
    open();
    screen->model->answer(0, 1, 2, {1});
    // The short list shows its load-more row at once, which asks for page 2.
    ASSERT_EQ(screen->pagesSent(), (std::vector<std::int64_t>{1, 2}));
    screen->model->fail(1);
    screen->tableView()->reloadData();
    screen->tableView()->setContentOffset(CGPoint{0, 1});
    EXPECT_EQ(screen->pagesSent().size(), 2u);
    screen->scrollViewWillBeginDragging(*screen->tableView());
    EXPECT_EQ(screen->pagesSent(), (std::vector<std::int64_t>{1, 2, 2}));
    settle();
}

// A failed first page shows the request layer's alert and says why in place
// of the empty view, the refreshing over; shown again, the list asks for
// page 1 again.
TEST_F(FilterBarListTest, AFailedFirstPageAlertsSaysWhyAndAsksAgainWhenShownAgain) {
    open();
    screen->model->fail(0);
    EXPECT_TRUE(screen->emptyView()->isHidden());
    ASSERT_TRUE(screen->loadFailureView());
    EXPECT_TRUE(screen->loadFailureView()->isShowing());
    auto words = screen->loadFailureView()->messageLabel.lock();
    EXPECT_EQ(words ? words->text() : std::nullopt, std::optional<std::string>("실패"));
    EXPECT_FALSE(screen->refreshControl()->isRefreshing());
    std::shared_ptr<UIViewController> top = screen->navigationController();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    auto alert = std::dynamic_pointer_cast<UIAlertController>(top);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "실패");
    screen->viewWillAppear(false);
    EXPECT_EQ(screen->pagesSent(), (std::vector<std::int64_t>{1, 1}));
    EXPECT_FALSE(screen->loadFailureView()->isShowing());
    settle();
}

// A fast fling up hides the navigation bar, any other drag shows it, and
// it comes back on every appearance.
TEST_F(FilterBarListTest, TheNavigationBarFollowsTheDragsVelocityAndComesBackOnAppearing) {
    open();
    struct Case {
        const char* name;
        CGFloat velocity;
        bool hidden;
    };
    const Case cases[] = {
        {"a fast fling up hides it", 0.6, true},
        {"exactly 0.5 shows it", 0.5, false},
        {"0.51 hides it", 0.51, true},
        {"any drag down shows it", -3, false},
    };
    auto navigation = screen->navigationController();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGPoint target{0, 100};
        screen->scrollViewWillEndDragging(*screen->tableView(), CGPoint{0, c.velocity}, target);
        EXPECT_EQ(navigation->isNavigationBarHidden(), c.hidden);
        EXPECT_EQ(screen->isShowNavigationBar(), !c.hidden);
        EXPECT_EQ(target.y, 100);
    }
    CGPoint target{0, 0};
    screen->scrollViewWillEndDragging(*screen->tableView(), CGPoint{0, 1}, target);
    screen->viewWillAppear(false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

}  // namespace koz_filter_bar_list_tests
