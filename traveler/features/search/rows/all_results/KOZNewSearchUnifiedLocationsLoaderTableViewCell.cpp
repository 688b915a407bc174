/*
 * Fills the places section with three blank card outlines: the model dequeues a cell by type, and
 * the cell lays its shapes in buildInterface and starts the loader in awakeFromNib.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/search/rows/internal/KOZSearchLoaderRow.h"

KOZNewSearchUnifiedLocationsLoaderTableViewCellModel::KOZNewSearchUnifiedLocationsLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedLocationsLoaderTableViewCell>()) {}

KOZNewSearchUnifiedLocationsLoaderTableViewCellModel::KOZNewSearchUnifiedLocationsLoaderTableViewCellModel(
    std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedLocationsLoaderTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return dequeue<KOZNewSearchUnifiedLocationsLoaderTableViewCell>(tableView, indexPath);
}

KOZNewSearchUnifiedLocationsLoaderTableViewCell::KOZNewSearchUnifiedLocationsLoaderTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedLocationsLoaderTableViewCell::buildInterface() {
    // The cards are 120 points wide with gaps of 8, so the lefts run 16, 144 and 272, and the
    // third ends at 392, past the edge of a 375-point screen. Vertically 16 + 120 + 16 gives the
    // 152 of layoutHeight.
    addSearchLoaderShapes(*contentView(), {CGRect{16, 16, 120, 120}, CGRect{144, 16, 120, 120}, CGRect{272, 16, 120, 120}});
}

void KOZNewSearchUnifiedLocationsLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeSearchLoaderRow(*this);
}
