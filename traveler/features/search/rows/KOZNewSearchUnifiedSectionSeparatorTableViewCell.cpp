/*
 * Draws the thin grey line between sections. buildInterface adds the line and keeps a weak handle
 * to its height constraint, and awakeFromNib then rewrites that constraint, so the interface has
 * to be built first. The model only dequeues the cell and switches off its highlight, as there is
 * nothing to configure.
 */
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"

KOZNewSearchUnifiedSectionSeparatorTableViewCellModel::KOZNewSearchUnifiedSectionSeparatorTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSectionSeparatorTableViewCell>()) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedSectionSeparatorTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedSectionSeparatorTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    return cell;
}

KOZNewSearchUnifiedSectionSeparatorTableViewCell::KOZNewSearchUnifiedSectionSeparatorTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedSectionSeparatorTableViewCell::buildInterface() {
    // Eight points above and eight below the one-point line fill the 17-point layout height; the
    // width leaves 16 points on each side.
    auto line = std::make_shared<UIView>(CGRect{16, 8, bounds().size.width - 32, 1});
    line->setBackgroundColor(ColorName::gray200.color());
    contentView()->addSubview(line);
    auto height = line->heightAnchor().constraintEqualToConstant(1);
    height->setActive(true);
    lineHeightConstraint = height;
}

void KOZNewSearchUnifiedSectionSeparatorTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // On a screen of scale 3 the constant becomes 1/3 point; without a constraint to lock, nothing
    // changes.
    if (auto height = lineHeightConstraint.lock()) height->setConstant(1.0 / UIWindow::screenScale());
}
