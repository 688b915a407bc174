/*
 * Registers five row types with the cell kit in one call, so that tables can dequeue them.
 */
#include "traveler/features/reviews/rows/KOZReviewDetailRowNibs.h"

#include "traveler/features/reviews/rows/KOZReviewDetailGuideReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailTopInfoTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewGYGCell.h"
#include "traveler/features/reviews/rows/KOZSimpleInfoLabelCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

// The models of the first three rows dequeue their cell by type in cellForTableView, so this has
// to run before a table asks them for a row.
void registerReviewDetailRowNibs() {
    // The traveller's own review.
    registerCellNib<KOZReviewDetailTopInfoTableViewCell>();
    registerCellNib<KOZReviewDetailReplyTableViewCell>();
    registerCellNib<KOZReviewDetailGuideReplyTableViewCell>();
    // The partner's reviews.
    registerCellNib<KOZSimpleInfoLabelCell>();
    registerCellNib<KOZReviewGYGCell>();
}
