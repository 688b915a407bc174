/*
 * Registers the five cell classes that the offer list and its dialog use as rows, with one
 * registerCellNib call for each; a further cell class for these rows needs its own call in the
 * same function.
 */
#include "traveler/features/offer_list/KOZOfferListNibs.h"

#include "traveler/features/offer_list/cells/KOZOfferListHorizontalCollectionTableViewCell.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"

void registerOfferListNibs() {
    registerCellNib<KOZOfferListHorizontalCollectionTableViewCell>();
    registerCellNib<KOZLandmarkCollectionViewCell>();
    registerCellNib<KOZDialogTableViewCell>();
    registerCellNib<KOZDialogFooterTableViewCell>();
    // The page's header menus are chip strips in the carousel row.
    registerCellNib<KOZBaseCollectionViewTableViewCell>();
}
