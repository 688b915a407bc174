/*
 * Builds the grey placeholder rows for a section title, an offer and the locations strip. In each
 * cell buildInterface lays out the blocks through addLoaderShapes, and awakeFromNib hands the
 * content view to the loader through wakeLoaderRow. The models only dequeue their cell, since no
 * data has to be written into it. A row's look is therefore settled by its block frames alone.
 */
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/kit/loader/Loader.h"

#include <initializer_list>

namespace {

// The grey blocks the loader's sweep shows through.
void addLoaderShapes(UIView& content, std::initializer_list<CGRect> frames) {
    // Frames are in the content view's coordinates. The content view keeps each block alive after
    // the local pointer goes, so no handle to the blocks is stored.
    for (const CGRect& frame : frames) {
        auto shape = std::make_shared<UIView>(frame);
        shape->setBackgroundColor(ColorName::gray200.color());
        shape->layer().cornerRadius = 2;
        content.addSubview(shape);
    }
}

// Every placeholder row is wakened the same way: no highlight, and the
// shimmer over its content view.
void wakeLoaderRow(UITableViewCell& cell) {
    // Set here rather than in cellForTableView, so a dequeued placeholder needs no further setup.
    cell.selectionStyle = UITableViewCellSelectionStyle::none;
    Loader::addLoaderToViews({cell.contentView()});
}

}  // namespace

KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel::KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>()) {}

// Lets the caller choose the reuse identifier and the selected state instead of the defaults.
// cellForTableView still dequeues the section title loader cell type, so the identifier has to
// suit that cell.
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
    // The bar ends at 24 + 20 = 44, which leaves 12 points below it in the 56-point row.
    addLoaderShapes(*contentView(), {CGRect{16, 24, 120, 20}});
}

void KOZNewSearchUnifiedSectionTitleLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeLoaderRow(*this);
}

KOZNewSearchUnifiedOffersLoaderTableViewCellModel::KOZNewSearchUnifiedOffersLoaderTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedOffersLoaderTableViewCell>()) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedOffersLoaderTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return dequeue<KOZNewSearchUnifiedOffersLoaderTableViewCell>(tableView, indexPath);
}

KOZNewSearchUnifiedOffersLoaderTableViewCell::KOZNewSearchUnifiedOffersLoaderTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedOffersLoaderTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    // A square block and three bars to its right. The square ends at 96 and the bars start at 108,
    // a gap of 12. On a row 375 wide the first bar is 251 wide and ends at 359, 16 short of the
    // edge, and the second is 195 wide and ends at 303. The last bar has a fixed width.
    addLoaderShapes(*contentView(), {CGRect{16, 16, 80, 80}, CGRect{108, 20, width - 124, 18},
                                     CGRect{108, 46, width - 180, 14}, CGRect{108, 76, 90, 16}});
}

void KOZNewSearchUnifiedOffersLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeLoaderRow(*this);
}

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
    // Squares of 120 points with gaps of 8 and margins of 16 above and below, which gives the
    // 152-point height. The positions ignore the row's width: the third square ends at 392, so on
    // a 375-point screen it runs past the edge like a strip that scrolls on.
    addLoaderShapes(*contentView(), {CGRect{16, 16, 120, 120}, CGRect{144, 16, 120, 120}, CGRect{272, 16, 120, 120}});
}

void KOZNewSearchUnifiedLocationsLoaderTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    wakeLoaderRow(*this);
}
