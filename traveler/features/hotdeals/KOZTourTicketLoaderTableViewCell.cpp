#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"
#include "traveler/ui/kit/loader/Loader.h"

KOZTourTicketLoaderTableViewCellModel::KOZTourTicketLoaderTableViewCellModel()
    : KOZTourTicketLoaderTableViewCellModel(ext::reuseIdentifier<KOZTourTicketLoaderTableViewCell>(), false) {}

KOZTourTicketLoaderTableViewCellModel::KOZTourTicketLoaderTableViewCellModel(std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZTourTicketLoaderTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    return cell(tableView, indexPath);
}

void KOZTourTicketLoaderTableViewCell::buildInterface() {
    auto skeleton = std::make_shared<UIView>(CGRect{0, 0, 375, 560});
    for (const CGRect& shape : {CGRect{0, 0, 375, 274}, CGRect{16, 300, 120, 24}, CGRect{16, 340, 96, 89},
                                CGRect{120, 340, 96, 89}, CGRect{224, 340, 96, 89}, CGRect{16, 452, 343, 90}})
        skeleton->addSubview(std::make_shared<UIView>(shape));
    addFilling(contentView(), skeleton);
    sizeConstraint(skeleton, NSLayoutAttribute::height, 560);
    loaderView = skeleton;
}

void KOZTourTicketLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    Loader::addLoaderToViews({koz_cells::outlet(loaderView, "KOZTourTicketLoaderTableViewCell", "loaderView")});
}
