#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"

const std::string& kKOZTitleOrderTableViewCell() {
    static const std::string identifier = "KOZTitleOrderTableViewCell";
    return identifier;
}

using OrderType = Parameters::OfferList::OrderType;
using ListType = Parameters::OfferList::ListType;

KOZTitleOrderTableViewCellModel::KOZTitleOrderTableViewCellModel(
    ListType listType, std::int64_t offerCount, std::int64_t cityCount, std::optional<OrderType> currentOrdering,
    std::function<void(std::shared_ptr<UIViewController>)> sortingActionHandler,
    std::function<void(OrderType)> didSelectSortingHandler)
    : TableViewCellModel(kKOZTitleOrderTableViewCell()), listType(std::move(listType)),
      sortingActionHandler(std::move(sortingActionHandler)),
      didSelectSortingHandler(std::move(didSelectSortingHandler)), cityCount_(cityCount), offerCount_(offerCount) {
    currentOrderingType_ = currentOrdering ? *currentOrdering : orderingTypes().front();
}

std::vector<OrderType> KOZTitleOrderTableViewCellModel::orderingTypes() const {
    if (listType.is<ListType::nearby>())
        return {OrderType::distance, OrderType::popular, OrderType::reviews, OrderType::price, OrderType::score};
    if (listType.is<ListType::themeOfferList>())
        return {OrderType::recommended, OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent};
    if (listType.is<ListType::wishlist>()) return {OrderType::cities, OrderType::offers};
    return {OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent};
}

std::string KOZTitleOrderTableViewCellModel::countText() const {
    const std::string offers = ext::DecimalString(offerCount_) + "개의 상품";
    if (listType.is<ListType::wishlist>() && currentOrderingType_ == OrderType::cities)
        return ext::DecimalString(cityCount_) + "개의 도시 · 총 " + offers;
    return offers;
}

void KOZTitleOrderTableViewCellModel::update(std::int64_t offerCount, std::int64_t cityCount, OrderType ordering) {
    offerCount_ = offerCount;
    cityCount_ = cityCount;
    currentOrderingType_ = ordering;
}

std::shared_ptr<UITableViewCell> KOZTitleOrderTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    auto cell = dequeue<KOZTitleOrderTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZTitleOrderTableViewCellModel>());
    return cell;
}

void KOZTitleOrderTableViewCell::buildInterface() {
    auto content = contentView();
    auto label = std::make_shared<UILabel>();
    auto button = std::make_shared<UIButton>();
    auto underline = std::make_shared<UIView>();
    content->addSubview(label);
    content->addSubview(button);
    content->addSubview(underline);
    connectAction(*this, *button, &KOZTitleOrderTableViewCell::sortingButtonAction);
    offersCountLabel = label;
    orderingButton = button;
    underlineView = underline;
}

void KOZTitleOrderTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZTitleOrderTableViewCell::configureWithModel(std::shared_ptr<KOZTitleOrderTableViewCellModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto label = offersCountLabel.lock()) label->setText(model->countText());
    if (auto underline = underlineView.lock()) underline->setHidden(model->offerCount() == 0);
    if (auto button = orderingButton.lock())
        button->setTitle(std::string(model->currentOrderingType().getText()), UIControlState::normal);
}

void KOZTitleOrderTableViewCell::sortingButtonAction(UIControl&) {
    if (!model) return;
    auto sheet = std::make_shared<KOZOffersListOrderingViewController>();
    sheet->loadViewIfNeeded();
    animator_ = makeBottomSheetTransition(sheet, sheet->tableView.lock());
    sheet->currentSortingType = model->currentOrderingType();
    sheet->orderingTypes = model->orderingTypes();
    std::weak_ptr<KOZTitleOrderTableViewCell> weakCell =
        std::static_pointer_cast<KOZTitleOrderTableViewCell>(sharedView());
    sheet->completeHandler = [weakCell](OrderType order) {
        auto cell = weakCell.lock();
        if (!cell) return;
        if (cell->model) cell->model->setCurrentOrderingType(order);
        if (auto button = cell->orderingButton.lock())
            button->setTitle(std::string(order.getText()), UIControlState::normal);
        if (cell->model && cell->model->didSelectSortingHandler) cell->model->didSelectSortingHandler(order);
    };
    if (model->sortingActionHandler) model->sortingActionHandler(sheet);
}
