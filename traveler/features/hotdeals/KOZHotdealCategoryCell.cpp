#include "traveler/features/hotdeals/KOZHotdealCategoryCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZHotdealCategoryCellModel::KOZHotdealCategoryCellModel(std::shared_ptr<KOZThemeProtocol> theme)
    : TableViewCellModel(ext::reuseIdentifier<KOZHotdealCategoryCell>()), theme(std::move(theme)) {}

std::shared_ptr<UITableViewCell> KOZHotdealCategoryCellModel::cellForTableView(UITableView& tableView,
                                                                              const IndexPath& indexPath) {
    auto cell = dequeue<KOZHotdealCategoryCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZHotdealCategoryCell::buildInterface() {
    auto country = std::make_shared<UILabel>(CGRect{20, 12, 160, 20});
    country->setText("국가");
    country->setFont(ext::font::medium(15));
    auto city = std::make_shared<UILabel>(CGRect{20, 34, 160, 18});
    city->setText("도시");
    city->setFont(ext::font::regular(13));
    contentView()->addSubview(country);
    contentView()->addSubview(city);
    countryLabel = country;
    cityLabel = city;
}

void KOZHotdealCategoryCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto fill = std::make_shared<UIView>();
    fill->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = fill;
    setIsShowBottomLine(false);
}

void KOZHotdealCategoryCell::configureWithModel(const KOZHotdealCategoryCellModel& model) { model_ = model; }
