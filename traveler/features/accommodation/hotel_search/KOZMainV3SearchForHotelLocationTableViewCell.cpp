#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <tuple>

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

// The icon at the leading edge, the name and its place beside it to the
// row's trailing margin and the line under them, all placed by constraints
// at the row's width; the row is as tall as they stand.
void KOZMainV3SearchForHotelLocationTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    constexpr CGFloat kMargin = 20;
    auto content = contentView();
    auto icon = std::make_shared<UIImageView>(CGRect{20, 18, 32, 32});
    auto name = std::make_shared<UILabel>(CGRect{64, 14, 280, 20});
    auto location = std::make_shared<UILabel>(CGRect{64, 36, 280, 18});
    auto line = std::make_shared<UIView>(CGRect{20, 68, 335, 1});
    for (const auto& view : {std::static_pointer_cast<UIView>(icon), std::static_pointer_cast<UIView>(name),
                             std::static_pointer_cast<UIView>(location), line}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    pinConstraint(icon, A::left, content, A::left, kMargin);
    pinConstraint(icon, A::top, content, A::top, 18);
    sizeConstraint(icon, A::width, 32);
    sizeConstraint(icon, A::height, 32);
    for (const auto& [label, top, height] : {std::tuple{name, 14.0, 20.0}, std::tuple{location, 36.0, 18.0}}) {
        pinConstraint(label, A::left, icon, A::right, 12);
        pinConstraint(content, A::right, label, A::right, kMargin);
        pinConstraint(label, A::top, content, A::top, top);
        sizeConstraint(label, A::height, height);
    }
    pinConstraint(line, A::left, content, A::left, kMargin);
    pinConstraint(content, A::right, line, A::right, kMargin);
    pinConstraint(line, A::top, content, A::top, 68);
    pinConstraint(content, A::bottom, line, A::bottom);
    auto height = sizeConstraint(line, A::height, 1);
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
