#include "traveler/features/wishlist/KOZWishlistNibs.h"

#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistCitiesTopCountInfoCell.h"
#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"

void registerWishlistNibs() {
    registerCellNib<KOZWishlistTopInfoCell>();
    registerCellNib<KOZWishlistCitiesTableViewCell>();
    registerCellNib<KOZWishlistCitiesTopCountInfoCell>();
    // The separators, the title with its button and the carousel of a
    // city's page.
    registerInsetableRowNibs();
}
