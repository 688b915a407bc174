#pragma once

#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ModalTransitionAnimator;
class UIButton;
class UIControl;
class UILabel;
class UIViewController;

// The reuse identifier of the list title row.
const std::string& kKOZTitleOrderTableViewCell();

// The title row of an offer list: how many offers (for the wish list in city
// order also how many cities) and a button labelled with the sort order.
// Shared: the owner updates the instance its data source holds, then
// reloads the row. The order is never absent: without one given it is the
// first order the list type offers.
class KOZTitleOrderTableViewCellModel : public TableViewCellModel {
public:
    using ListType = Parameters::OfferList::ListType;
    using OrderType = Parameters::OfferList::OrderType;

    KOZTitleOrderTableViewCellModel(ListType listType, std::int64_t offerCount, std::int64_t cityCount,
                                    std::optional<OrderType> currentOrdering,
                                    std::function<void(std::shared_ptr<UIViewController>)> sortingActionHandler,
                                    std::function<void(OrderType)> didSelectSortingHandler);

    const ListType listType;
    const std::function<void(std::shared_ptr<UIViewController>)> sortingActionHandler;
    const std::function<void(OrderType)> didSelectSortingHandler;

    OrderType currentOrderingType() const { return currentOrderingType_; }
    void setCurrentOrderingType(OrderType order) { currentOrderingType_ = order; }
    std::int64_t cityCount() const { return cityCount_; }
    std::int64_t offerCount() const { return offerCount_; }
    // The orders the sheet offers for the list type, the default first.
    std::vector<OrderType> orderingTypes() const;
    // The text of the count label: "3개의 도시 · 총 1,234개의 상품" for the wish
    // list in city order, else "1,234개의 상품" (the current locale's grouping).
    std::string countText() const;

    // Takes effect at the row's next configure.
    void update(std::int64_t offerCount, OrderType ordering) { update(offerCount, 0, ordering); }
    void update(std::int64_t offerCount, std::int64_t cityCount, OrderType ordering);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    OrderType currentOrderingType_ = OrderType::popular;
    std::int64_t cityCount_;
    std::int64_t offerCount_;
};

// The list title's cell. The sort button builds the sort sheet as a
// bottom sheet and hands it to the model's owner, who presents it; the
// order chosen there goes into the model, onto the button at once and to
// the owner. The count text changes only at the next configure. The cell
// keeps the last sheet's animator alive while the sheet is up.
class KOZTitleOrderTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> offersCountLabel;
    std::weak_ptr<UIButton> orderingButton;
    std::weak_ptr<UIView> underlineView;
    std::shared_ptr<KOZTitleOrderTableViewCellModel> model;

    const std::shared_ptr<ModalTransitionAnimator>& animator() const { return animator_; }
    void configureWithModel(std::shared_ptr<KOZTitleOrderTableViewCellModel> newModel);
    void sortingButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<ModalTransitionAnimator> animator_;
};
