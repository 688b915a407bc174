#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/rows/KOZRegistReviewBottomMenuCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewInsertedPhotoTableViewCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewPhotoCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRatingCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewReservationInfoCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewSatisfyScoreTableViewCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewTagsCell.h"
#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerRegistReviewRowNibs() {
    registerCellNib<KOZRegistReviewReservationInfoCell>();
    registerCellNib<KOZRegistReviewRatingCell>();
    registerCellNib<KOZRegistReviewTagsCell>();
    registerCellNib<KOZRegistReviewWriteTextCell>();
    registerCellNib<KOZRegistReviewPhotoCell>();
    registerCellNib<KOZRegistReviewBottomMenuCell>();
    registerCellNib<KOZRegistReviewSatisfyScoreTableViewCell>();
    registerCellNib<KOZRegistReviewInsertedPhotoTableViewCell>();
}

void registerRegistReviewRows(UITableView& tableView) {
    // The form's table needs the nibs whoever opens it (a test may open the
    // form without the application's start), so they are made sure of here.
    if (!UINib::isRegistered(std::string(kKOZRegistReviewReservationInfoCell))) registerRegistReviewRowNibs();
    ext::register_<KOZRegistReviewReservationInfoCell>(tableView);
    ext::register_<KOZRegistReviewRatingCell>(tableView);
    ext::register_<KOZRegistReviewTagsCell>(tableView);
    ext::register_<KOZRegistReviewWriteTextCell>(tableView);
    ext::register_<KOZRegistReviewPhotoCell>(tableView);
    ext::register_<KOZRegistReviewBottomMenuCell>(tableView);
}
