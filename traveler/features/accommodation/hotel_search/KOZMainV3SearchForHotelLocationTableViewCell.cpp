#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZMainV3SearchForHotelLocationTableViewCellModel::KOZMainV3SearchForHotelLocationTableViewCellModel(
    KOZSearchHotelModel hotel, SearchItemType searchItemType)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV3SearchForHotelLocationTableViewCell>()),
      hotel(std::move(hotel)), searchItemType(searchItemType) {}

std::shared_ptr<UITableViewCell> KOZMainV3SearchForHotelLocationTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV3SearchForHotelLocationTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

std::string_view KOZMainV3SearchForHotelLocationTableViewCell::iconImage(std::string_view type) {
    if (type == "airport") return "icAirportLargeBlue";
    if (type == "hotel") return "icHotelLargeBlue";
    return "icLocation";
}

void KOZMainV3SearchForHotelLocationTableViewCell::buildInterface() {
    auto content = contentView();
    auto icon = std::make_shared<UIImageView>(CGRect{20, 18, 32, 32});
    auto name = std::make_shared<UILabel>(CGRect{64, 14, 280, 20});
    auto location = std::make_shared<UILabel>(CGRect{64, 36, 280, 18});
    auto line = std::make_shared<UIView>(CGRect{20, 68, 335, 1});
    for (const auto& view : {std::static_pointer_cast<UIView>(icon), std::static_pointer_cast<UIView>(name),
                             std::static_pointer_cast<UIView>(location), line})
        content->addSubview(view);
    auto height = sizeConstraint(line, NSLayoutAttribute::height, 1);
    iconImageView = icon;
    nameLabel = name;
    locationLabel = location;
    lineViewHeightConstraint = height;
}

void KOZMainV3SearchForHotelLocationTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto height = lineViewHeightConstraint.lock()) height->setConstant(1.0 / UIWindow::screenScale());
}

void KOZMainV3SearchForHotelLocationTableViewCell::setModel(
    std::optional<KOZMainV3SearchForHotelLocationTableViewCellModel> model) {
    if (!model) return;
    model_ = std::move(model);
    const auto& hotel = model_->hotel;
    if (auto icon = iconImageView.lock()) icon->setImage(UIImage::named(iconImage(hotel.type)));
    if (auto name = nameLabel.lock()) name->setText(hotel.name);
    if (auto location = locationLabel.lock()) location->setText(hotel.label.value_or(""));
}
