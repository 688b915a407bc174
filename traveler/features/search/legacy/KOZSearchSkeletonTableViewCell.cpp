#include "traveler/features/search/legacy/KOZSearchSkeletonTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/loader/Loader.h"

KOZSearchSkeletonTableViewCellModel::KOZSearchSkeletonTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZSearchSkeletonTableViewCell>()) {}

KOZSearchSkeletonTableViewCellModel::KOZSearchSkeletonTableViewCellModel(std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZSearchSkeletonTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                       const IndexPath& indexPath) {
    return cell(tableView, indexPath);
}

void KOZSearchSkeletonTableViewCell::buildInterface() {
    // A strip of suggested queries, a section title and two offer lines.
    const CGRect shapes[] = {
        {16, 16, 240, 16}, {16, 56, 120, 22}, {16, 96, 96, 72}, {124, 100, 200, 16}, {124, 126, 140, 14},
    };
    for (const auto& frame : shapes) {
        auto shape = std::make_shared<UIView>(frame);
        shape->setBackgroundColor(ColorName::gray100.color());
        contentView()->addSubview(shape);
    }
}

void KOZSearchSkeletonTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    Loader::addLoaderToViews({contentView()});
}
