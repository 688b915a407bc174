/*
 * Provides a placeholder row of grey shapes for a page that is still loading. buildInterface adds
 * the shapes to the content view and awakeFromNib hands that view to Loader, so the shapes have to
 * be in place before the cell wakes.
 */
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/loader/Loader.h"

KOZCountryCityLoaderTableViewCellModel::KOZCountryCityLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZCountryCityLoaderTableViewCell>()) {}

KOZCountryCityLoaderTableViewCellModel::KOZCountryCityLoaderTableViewCellModel(std::string reuseIdentifier,
                                                                               bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZCountryCityLoaderTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                          const IndexPath& indexPath) {
    // No configuring step follows, because the model has no content to pass on.
    return cell(tableView, indexPath);
}

void KOZCountryCityLoaderTableViewCell::buildInterface() {
    // The page's title, its travel-date line, a wide photo, and two lines of
    // a first offer.
    const CGRect shapes[] = {
        {16, 24, 180, 28}, {16, 60, 120, 16}, {16, 100, 343, 200}, {16, 316, 240, 18}, {16, 342, 160, 14},
    };
    // The frames are fixed and fit the cell's initial size of 375 by 420: the photo shape ends at
    // 16 + 343 = 359, leaving 16 at the right.
    for (const auto& frame : shapes) {
        auto shape = std::make_shared<UIView>(frame);
        shape->setBackgroundColor(ColorName::gray100.color());
        contentView()->addSubview(shape);
    }
}

void KOZCountryCityLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    Loader::addLoaderToViews({contentView()});
}
