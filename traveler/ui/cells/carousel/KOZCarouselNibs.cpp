#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"

#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallLoadCollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallOfferType1CollectionViewCell.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZPhotoThumbnailCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

void registerCarouselCellNibs() {
    registerCellNib<KOZBaseCollectionViewTableViewCell>();
    registerCellNib<KOZCountryCityMultiPairOffersCollectionViewCell>();
    registerCellNib<KOZSmallProductCollectionViewCell>();
    registerCellNib<KOZCountryCityThemeCollectionViewCell>();
    registerCellNib<KOZGuideSmallCollectionViewCell>();
    registerCellNib<KOZNewSearchUnifiedLocationCollectionViewCell>();
    registerCellNib<KOZPhotoThumbnailCollectionViewCell>();
    registerCellNib<KOZLandmarkCollectionViewCell>();
    registerCellNib<KOZSmallCardCollectionViewCell>();
    registerCellNib<KOZSmallOfferType1CollectionViewCell>();
    registerCellNib<KOZSmallHotelType1CollectionViewCell>();
    registerCellNib<KOZSmallOfferLoadCollectionViewCell>();
    registerCellNib<KOZSmallHotelLoadCollectionViewCell>();
    registerCellNib<KOZVerticalIconTextCollectionViewCell>();
    registerCellNib<KOZFullLabelCollectionViewCell>();
}
