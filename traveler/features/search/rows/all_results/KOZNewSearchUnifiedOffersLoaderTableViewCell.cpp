/*
 * Stands in for an offer row during loading: the model dequeues the cell without passing it
 * anything, buildInterface lays out grey shapes from the row's width, and awakeFromNib starts the
 * loader over them.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/search/rows/internal/KOZSearchLoaderRow.h"

KOZNewSearchUnifiedOffersLoaderTableViewCellModel::KOZNewSearchUnifiedOffersLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedOffersLoaderTableViewCell>()) {}

KOZNewSearchUnifiedOffersLoaderTableViewCellModel::KOZNewSearchUnifiedOffersLoaderTableViewCellModel(
    std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedOffersLoaderTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return dequeue<KOZNewSearchUnifiedOffersLoaderTableViewCell>(tableView, indexPath);
}

KOZNewSearchUnifiedOffersLoaderTableViewCell::KOZNewSearchUnifiedOffersLoaderTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedOffersLoaderTableViewCell::buildInterface() {
    // Thumbnail, city, two title lines, description and price, where the
    // offer row puts them.
    const CGFloat width = bounds().size.width;
    // The text column starts at 124, which is 16 + 96 for the thumbnail plus a gap of 12. At a
    // width of 375 the first title line is 235 wide and ends at 359, 16 short of the edge; the
    // second is 195 and the description 215, so the lines end unevenly like real text. The lowest
    // shape ends at 138, inside the height of 148.
    addSearchLoaderShapes(*contentView(),
                          {CGRect{16, 16, 96, 96}, CGRect{124, 16, 60, 14}, CGRect{124, 40, width - 140, 16},
                           CGRect{124, 60, width - 180, 16}, CGRect{124, 84, width - 160, 14}, CGRect{124, 122, 90, 16}});
}

void KOZNewSearchUnifiedOffersLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeSearchLoaderRow(*this);
}
