#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"

std::string_view KOZMainV3SearchForHotelHeadTableViewCellModel::rawValue(ItemType itemType) {
    return itemType == ItemType::recently ? "최근 확인한 여행지" : "인기 여행지";
}

std::optional<MainV3SearchForHotelItemType> KOZMainV3SearchForHotelHeadTableViewCellModel::fromRawValue(
    std::string_view rawValue) {
    for (auto itemType : {ItemType::recently, ItemType::populars})
        if (KOZMainV3SearchForHotelHeadTableViewCellModel::rawValue(itemType) == rawValue) return itemType;
    return std::nullopt;
}

KOZMainV3SearchForHotelHeadTableViewCellModel::KOZMainV3SearchForHotelHeadTableViewCellModel(ItemType itemType)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV3SearchForHotelHeadTableViewCell>()), itemType(itemType) {}

std::shared_ptr<UITableViewCell> KOZMainV3SearchForHotelHeadTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV3SearchForHotelHeadTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZMainV3SearchForHotelHeadTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>(CGRect{20, 16, 300, 20});
    contentView()->addSubview(title);
    titleLabel = title;
}

void KOZMainV3SearchForHotelHeadTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZMainV3SearchForHotelHeadTableViewCell::setModel(std::optional<KOZMainV3SearchForHotelHeadTableViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    if (auto title = titleLabel.lock()) title->setText(model_->title());
}
