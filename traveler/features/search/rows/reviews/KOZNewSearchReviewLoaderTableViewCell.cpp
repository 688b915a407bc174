/*
 * Supplies the placeholder row of the reviews list: a model that only dequeues, and a cell that
 * draws blocks and wakes the loader. buildInterface has to come before awakeFromNib, so that the
 * shapes are there when the loader is laid over them.
 */
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewLoaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/search/rows/internal/KOZSearchLoaderRow.h"

KOZNewSearchReviewLoaderTableViewCellModel::KOZNewSearchReviewLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchReviewLoaderTableViewCell>()) {}

// The caller's identifier goes to the base class only; cellForTableView still asks for this file's
// cell type.
KOZNewSearchReviewLoaderTableViewCellModel::KOZNewSearchReviewLoaderTableViewCellModel(std::string reuseIdentifier,
                                                                                       bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchReviewLoaderTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return dequeue<KOZNewSearchReviewLoaderTableViewCell>(tableView, indexPath);
}

KOZNewSearchReviewLoaderTableViewCell::KOZNewSearchReviewLoaderTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchReviewLoaderTableViewCell::buildInterface() {
    // Stars and name, tags, three lines of text, then the offer and city.
    const CGFloat width = bounds().size.width;
    // At a width of 375 the three text lines are 343, 343 and 279 wide. The lowest block ends at
    // 156, which leaves 20 of the row's 176 below it.
    addSearchLoaderShapes(*contentView(), {CGRect{16, 20, 80, 14}, CGRect{104, 20, 60, 14}, CGRect{16, 44, 140, 12},
                                           CGRect{16, 68, width - 32, 14}, CGRect{16, 90, width - 32, 14},
                                           CGRect{16, 112, width - 96, 14}, CGRect{16, 142, 180, 14}});
}

void KOZNewSearchReviewLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeSearchLoaderRow(*this);
}
