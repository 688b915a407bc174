/*
 * Adds the score summary and photo strip cells to the cell nibs, with one typed call for each.
 */
#include "traveler/features/reviews/rows/KOZReviewRowNibs.h"

#include "traveler/features/reviews/rows/KOZReviewPicturesCell.h"
#include "traveler/features/reviews/rows/KOZReviewScoreSummariesCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerReviewRowNibs() {
    registerCellNib<KOZReviewScoreSummariesCell>();
    registerCellNib<KOZReviewPicturesCell>();
}
