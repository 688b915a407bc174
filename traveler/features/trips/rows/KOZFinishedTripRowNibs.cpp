/*
 * Registers the past trips rows at two levels: eight row types as nibs, and three of these, the
 * banner, the card and the header, with a particular table. The nibs should be registered first,
 * as the table's rows rely on them.
 */
#include "traveler/features/trips/rows/KOZFinishedTripRowNibs.h"

#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/trips/rows/KOZFinishedTripInnerTableViewCells.h"
#include "traveler/features/trips/rows/KOZFinishedTripSectionHeaderTableViewCell.h"
#include "traveler/features/trips/rows/KOZFinishedTripTableViewCell.h"
#include "traveler/features/trips/rows/KOZHomeInduceEpilogueTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerFinishedTripNibs() {
    registerCellNib<KOZHomeInduceEpilogueTableViewCell>();
    registerCellNib<KOZFinishedTripTableViewCell>();
    registerCellNib<KOZFinishedTripSectionHeaderTableViewCell>();
    registerCellNib<KOZFinishedTripInnerReviewTableViewCell>();
    registerCellNib<KOZFinishedTripInnerReplyTableViewCell>();
    registerCellNib<KOZFinishedTripInnerPhotoTableViewCell>();
    registerCellNib<KOZFinishedTripInnerReviewModifyTableViewCell>();
    registerCellNib<KOZFinishedTripInnerNoReviewTableViewCell>();
}

// The five review part rows are left out here, so a table that shows them needs its own
// registration. Call this before the table first dequeues one of these rows.
void registerFinishedTripRows(UITableView& tableView) {
    ext::register_<KOZHomeInduceEpilogueTableViewCell>(tableView);
    ext::register_<KOZFinishedTripTableViewCell>(tableView);
    ext::register_<KOZFinishedTripSectionHeaderTableViewCell>(tableView);
}
