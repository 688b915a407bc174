/*
 * Registers a single nib, the external hotel row's; the price page's rows are registered
 * elsewhere.
 */
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"

#include "traveler/features/offer_detail/rows/KOZNewOfferDetailExternalHotelTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerOfferDetailRowNibs() { registerCellNib<KOZNewOfferDetailExternalHotelTableViewCell>(); }
