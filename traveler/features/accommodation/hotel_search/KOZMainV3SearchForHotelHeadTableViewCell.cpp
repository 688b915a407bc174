#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"

KOZMainV3SearchForHotelHeadTableViewCellModel::KOZMainV3SearchForHotelHeadTableViewCellModel(
    MainV3SearchForHotelItemType itemType)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV3SearchForHotelHeadTableViewCell>()), itemType(itemType) {}

std::string KOZMainV3SearchForHotelHeadTableViewCellModel::title() const {
    return itemType == MainV3SearchForHotelItemType::recently ? "최근 확인한 여행지" : "인기 여행지";
}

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

void KOZMainV3SearchForHotelHeadTableViewCell::configureWithModel(
    const KOZMainV3SearchForHotelHeadTableViewCellModel& newModel) {
    model = newModel;
    if (auto title = titleLabel.lock()) title->setText(newModel.title());
}
