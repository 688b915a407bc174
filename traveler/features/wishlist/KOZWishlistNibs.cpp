#include "traveler/features/wishlist/KOZWishlistNibs.h"

#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerWishlistNibs() {
    registerCellNib<KOZWishlistTopInfoCell>();
    registerCellNib<KOZWishlistCitiesTableViewCell>();
}
