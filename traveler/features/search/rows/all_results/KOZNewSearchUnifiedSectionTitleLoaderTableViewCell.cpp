/*
 * Supplies the placeholder row for a section title: the model dequeues a cell by its type and
 * passes it no data, so a reused cell needs no configuring.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/search/rows/internal/KOZSearchLoaderRow.h"

KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel::KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>()) {}

KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel::KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel(
    std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return dequeue<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>(tableView, indexPath);
}

KOZNewSearchUnifiedSectionTitleLoaderTableViewCell::KOZNewSearchUnifiedSectionTitleLoaderTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedSectionTitleLoaderTableViewCell::buildInterface() {
    // One shape, spanning x 16 to 136 and y 24 to 44 within the 56 point row. Its left and top
    // edges match those of the real title row's label, so the title's text later appears where the
    // shape stood.
    addSearchLoaderShapes(*contentView(), {CGRect{16, 24, 120, 20}});
}

void KOZNewSearchUnifiedSectionTitleLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeSearchLoaderRow(*this);
}
