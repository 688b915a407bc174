/*
 * Checks the title row of an offer list: its count text, the title of its ordering button and the
 * sheet that the button opens. A test builds a row model through the fixture, shows it in the
 * table with showRow and reads the cell's outlets. Two callbacks record what comes back: the sheet
 * to present goes to `presented` and the picked order to `chosen`. The expected texts are Korean,
 * so the fixture sets the current locale before a test and clears it afterwards.
 */
#include "../CellTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"

namespace {

using ListType = Parameters::OfferList::ListType;
using OrderType = Parameters::OfferList::OrderType;

class ListTitleRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
        ext::register_<KOZTitleOrderTableViewCell>(*table);
    }
    void TearDown() override {
        // The current locale is static state; clearing it keeps Korean from leaking into tests
        // that run later in the same process.
        Locale::setCurrent(std::nullopt);
        CellTest::TearDown();
    }
    // Both callbacks capture the fixture, so a model made here must not be used after its test.
    // Leaving the order out lets the model start at the first order of its list type.
    std::shared_ptr<KOZTitleOrderTableViewCellModel> title(ListType type, std::int64_t offers, std::int64_t cities,
                                                           std::optional<OrderType> order = std::nullopt) {
        return std::make_shared<KOZTitleOrderTableViewCellModel>(
            std::move(type), offers, cities, order,
            [this](std::shared_ptr<UIViewController> sheet) { presented = std::move(sheet); },
            [this](OrderType order) { chosen.push_back(order); });
    }
    // A strong reference: the last sheet stays alive until a test resets this.
    std::shared_ptr<UIViewController> presented;
    std::vector<OrderType> chosen;
};

std::vector<std::string_view> labels(const std::vector<OrderType>& orders) {
    std::vector<std::string_view> out;
    for (auto order : orders) out.push_back(order.getText());
    return out;
}

TEST_F(ListTitleRow, TheCountTextReadsInKorean) {
    // Only the wish list in city order names the cities: 1234 offers in 3 cities give both
    // numbers, and the same list in offer order drops the 3. The hot-deal case has 2 cities and
    // city order, yet shows just its 7 offers.
    struct Case {
        const char* name;
        ListType type;
        std::optional<OrderType> order;
        std::int64_t offers, cities;
        const char* text;
        bool underline;
    } cases[] = {
        {"wish list by city", ListType::wishlist{}, OrderType::cities, 1234, 3, "3개의 도시 · 총 1,234개의 상품", true},
        {"wish list by offer", ListType::wishlist{}, OrderType::offers, 1234, 3, "1,234개의 상품", true},
        {"other lists show offers only, even in city order", ListType::hotdeal{}, OrderType::cities, 7, 2,
         "7개의 상품", true},
        {"no offers hides the underline", ListType::none{}, std::nullopt, 0, 0, "0개의 상품", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = title(c.type, c.offers, c.cities, c.order);
        auto cell = showRow<KOZTitleOrderTableViewCell>(model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->offersCountLabel.lock()->text(), c.text);
        EXPECT_EQ(cell->underlineView.lock()->isHidden(), !c.underline);
        // The button stays visible even with zero offers, when the underline is hidden.
        EXPECT_FALSE(cell->orderingButton.lock()->isHidden());
        EXPECT_EQ(cell->orderingButton.lock()->title(UIControlState::normal),
                  std::string(model->currentOrderingType().getText()));
        EXPECT_FALSE(cell->isShowBottomLine());
    }
}

TEST_F(ListTitleRow, EachListTypeOffersItsOrdersAndStartsAtTheFirst) {
    struct Case {
        const char* name;
        ListType type;
        std::vector<std::string_view> labels;
    } cases[] = {
        {"nearby", ListType::nearby{}, {"거리순", "인기순", "후기순", "가격순", "평점순"}},
        {"theme", ListType::themeOfferList{}, {"추천순", "인기순", "후기순", "가격순", "신상품순"}},
        {"wish list", ListType::wishlist{}, {"도시별로 보기", "상품 리스트로 보기"}},
        {"offer list", ListType::offerList{}, {"인기순", "후기순", "가격순", "신상품순"}},
        {"none", ListType::none{}, {"인기순", "후기순", "가격순", "신상품순"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = title(c.type, 1, 0);
        // Compared as a sequence, so the position of each order counts as well as its presence.
        EXPECT_EQ(labels(model->orderingTypes()), c.labels);
        EXPECT_EQ(model->currentOrderingType().getText(), c.labels.front());
    }
    // An order outside the list's own set is kept.
    EXPECT_EQ(title(ListType::nearby{}, 1, 0, OrderType::cities)->currentOrderingType(), OrderType::cities);
    auto model = title(ListType::wishlist{}, 5, 2);
    // This update carries no city count, so the 2 cities given above fall to 0 instead of staying.
    model->update(9, OrderType::offers);
    EXPECT_EQ(model->cityCount(), 0);
    EXPECT_EQ(model->offerCount(), 9);
    EXPECT_EQ(model->reuseIdentifier, "KOZTitleOrderTableViewCell");
}

TEST_F(ListTitleRow, TheSortSheetIsHandedToTheOwnerAndTheChoiceComesBack) {
    auto model = title(ListType::wishlist{}, 1234, 3);
    auto cell = showRow<KOZTitleOrderTableViewCell>(model);
    cell->orderingButton.lock()->simulateTap();
    auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(presented);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->modalPresentationStyle, UIModalPresentationStyle::custom);
    // The sheet refers to its delegate weakly, so the animator lives only as long as the cell
    // holds it.
    EXPECT_EQ(sheet->transitioningDelegate.lock(), cell->animator());
    EXPECT_EQ(cell->animator()->contentScrollView(), sheet->tableView.lock());
    EXPECT_EQ(sheet->view()->gestureRecognizers().size(), 1u);
    EXPECT_EQ(labels(sheet->orderingTypes), (std::vector<std::string_view>{"도시별로 보기", "상품 리스트로 보기"}));
    EXPECT_EQ(sheet->currentSortingType, OrderType::cities);

    sheet->selectOrder(7);  // outside the rows: nothing
    EXPECT_TRUE(chosen.empty());
    // IndexPath takes the row first and the section second; row 1 is the second label, the offer
    // order.
    sheet->tableView.lock()->userSelectRow(IndexPath(1, 0));
    EXPECT_EQ(chosen, std::vector<OrderType>{OrderType::offers});
    EXPECT_EQ(model->currentOrderingType(), OrderType::offers);
    EXPECT_EQ(cell->orderingButton.lock()->title(UIControlState::normal), "상품 리스트로 보기");
    // The count keeps its form until the owner reloads the row.
    EXPECT_EQ(cell->offersCountLabel.lock()->text(), "3개의 도시 · 총 1,234개의 상품");
    table->reloadData();
    EXPECT_EQ(cell->offersCountLabel.lock()->text(), "1,234개의 상품");

    // A second tap makes a new sheet and animator; the first animator goes.
    std::weak_ptr<ModalTransitionAnimator> first = cell->animator();
    // Both strong references to the first sheet go before the second tap. Otherwise `presented`
    // would be non-null even if the tap handed nothing over.
    presented.reset();
    sheet.reset();
    cell->orderingButton.lock()->simulateTap();
    EXPECT_NE(presented, nullptr);
    EXPECT_TRUE(first.expired());
}

TEST_F(ListTitleRow, WithoutAnOwnerHandlerNothingIsShown) {
    auto model = std::make_shared<KOZTitleOrderTableViewCellModel>(ListType::none{}, 1, 0, std::nullopt, nullptr,
                                                                   nullptr);
    auto cell = showRow<KOZTitleOrderTableViewCell>(model);
    cell->orderingButton.lock()->simulateTap();
    // The tap still gets as far as making the animator; only the handing over is left out.
    EXPECT_NE(cell->animator(), nullptr);
    cell->model = nullptr;
    cell->sortingButtonAction(*cell->orderingButton.lock());  // no model: nothing happens
}

}  // namespace
