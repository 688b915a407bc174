#include "traveler/ui/filter_bar_list/KOZFilterBarListViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/ScreenTest.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace koz_filter_bar_list_tests {

using DateRange = Parameters::OfferList::DateRange;

constexpr int kOfferSection = 3;

// The smallest list under a pinned bar: a plain bar, a data source of five
// sections and a query of its own; it counts its requests.
class FakeFilterBarList : public KOZFilterBarListViewController {
public:
    explicit FakeFilterBarList(KOZFilterBarListSettings settings)
        : KOZFilterBarListViewController(std::string("FakeFilterBarList"), settings) {}

    std::shared_ptr<TableViewDataSource> rows;
    Parameters::OfferList query{Parameters::OfferList::ListType::hotdeal{}};
    int firstPages = 0;
    int refreshes = 0;

    void setupViewModel() override {
        rows = TableViewDataSource::make(tableView);
        for (int section = 0; section < 5; ++section) rows->addSection(section);
    }
    void refresh() override { ++refreshes; }
    void addOffer() { rows->section(kOfferSection)->append(std::make_shared<KOZHeaderTitleTableViewCellModel>("a")); }
    CGFloat barTop() const { return filterBarConstraintTop.lock()->constant(); }

protected:
    std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) override { return std::make_shared<UIView>(frame); }
    void setupFilterBar() override {}
    void updateFilterBar() override {}
    void registerRows(UITableView&) override {}
    void requestFirstPage() override { ++firstPages; }
    Parameters::OfferList* listQuery() const override { return const_cast<Parameters::OfferList*>(&query); }
    std::shared_ptr<KOZOffer> offerIn(const std::shared_ptr<UITableViewCell>&) const override { return nullptr; }
    void listDragged() override {}
    void resetFilters() override {}
};

KOZDateSheetFactory& fakeDateSheets() {
    static KOZDateSheetFactory factory;
    return factory;
}

KOZFilterBarListSettings fakeSettings(bool resetsBar, bool singleDayIsRange) {
    return KOZFilterBarListSettings{.defaultBarPosY = 40,
                                    .pinnedTitle = "고정",
                                    .statisticsScreen = "fake_list",
                                    .offerSection = "fake_section",
                                    .contentsSection = kOfferSection,
                                    .dateSheetFactory = &fakeDateSheets(),
                                    .resetsBarOnLoad = resetsBar,
                                    .singleDayIsRange = singleDayIsRange};
}

class FilterBarListTest : public ScreenTest {
protected:
    void TearDown() override {
        fakeDateSheets() = nullptr;
        ScreenTest::TearDown();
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
    EXPECT_EQ(screen->firstPages, 1);
    EXPECT_TRUE(screen->filterBar.lock()->isHidden()) << "hidden until an answer";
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
        screen->tableView->setContentOffset(CGPoint{0, c.offset});
        EXPECT_EQ(screen->barTop(), c.top);
        EXPECT_EQ(screen->filterBar.lock()->frame().origin.y, c.top);
        EXPECT_EQ(screen->currentTitle, c.title);
    }
}

// Whether the list is empty is read from the rows as they are at the
// answer, before the table has reloaded them; a list that asks for it puts
// its bar back at rest on every answer.
TEST_F(FilterBarListTest, AnAnswerShowsTheEmptyViewByItsRowsAndPutsTheBarBackWhenAsked) {
    for (bool resets : {false, true}) {
        SCOPED_TRACE(resets ? "resets the bar" : "keeps the bar");
        open(resets);
        screen->tableView->setContentOffset(CGPoint{0, 20});
        screen->setState(RequestState::loaded);
        EXPECT_FALSE(screen->emptyView()->isHidden());
        EXPECT_FALSE(screen->tableView->isScrollEnabled);
        EXPECT_FALSE(screen->filterBar.lock()->isHidden());

        screen->addOffer();
        screen->tableView->setContentOffset(CGPoint{0, 20});
        screen->setState(RequestState::loaded);
        EXPECT_TRUE(screen->emptyView()->isHidden());
        EXPECT_TRUE(screen->tableView->isScrollEnabled);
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
        fakeDateSheets() = [&handler](const std::optional<DateRange>&, KOZDateSheetHandler given) {
            handler = std::move(given);
            return std::make_shared<UIViewController>();
        };
        screen->showCalendarView();
        ASSERT_TRUE(handler);
        EXPECT_TRUE(screen->presentedViewController());
        handler(DateRange::date("2026-12-24", std::nullopt));
        const auto applied = screen->query.get<DateRange>(Parameters::OfferList::GetParameterType::dateRange);
        ASSERT_TRUE(applied);
        EXPECT_EQ(applied->start, "2026-12-24");
        EXPECT_EQ(applied->end, singleDayIsRange ? std::optional<std::string>("2026-12-24") : std::nullopt);
        EXPECT_EQ(screen->refreshes, 1);
        handler = nullptr;
        settle();
    }
}

}  // namespace koz_filter_bar_list_tests
