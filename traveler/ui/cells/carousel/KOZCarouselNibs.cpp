/*
 * Makes the carousel cells available in two stages. One function registers nibs by cell type with
 * no table in hand; the other takes a table and ties the single carousel row cell to a reuse
 * identifier for each kind of strip. The models depend on both, since they dequeue their row by
 * identifier from the table and register their item cells on the strip inside it.
 */
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallLoadCollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallOfferType1CollectionViewCell.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThingsTodoCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZPhotoThumbnailCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

// The row cell comes first, then the item cells shown inside strips. A model still registers its
// item cell on its own collection view in setupCollectionView(), so a new kind of item needs a
// line here as well as that call.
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

// Each pair names the cell to build and the model whose name completes the identifier. The model
// passes that same combination to its base constructor, so a model missing from this list would
// ask the table for an identifier it does not know.
void registerPlaceCarouselRows(UITableView& table) {
    using Row = KOZBaseCollectionViewTableViewCell;
    ext::register_<Row, KOZCountryCityGuideCellViewModel>(table);
    ext::register_<Row, KOZCountryCityPopularOffersCellViewModel>(table);
    ext::register_<Row, KOZCountryCityThingsTodoCellViewModel>(table);
    ext::register_<Row, KOZCountryCityLandmarksCellViewModel>(table);
    ext::register_<Row, KOZCountryCityThemeCellViewModel>(table);
    ext::register_<Row, KOZCollectionViewPhotoReviewThumbImageCellViewModel>(table);
    ext::register_<Row, KOZSmallHotelsCollectionViewCellModel>(table);
    ext::register_<Row, KOZCountryCityMultiPairOffersTableViewCellModel>(table);
    using Offers = KOZSmallOffersCollectionViewCellModel;
    // The small-offer model has one identifier per kind instead of one per class, so the same row
    // nib is registered three times, once under each name. Table reuse goes by identifier, which
    // keeps a row used for lodging from coming back as a hot deal row. A new kind has to be added
    // to this list too.
    for (auto kind : {Offers::Identifier::recommend, Offers::Identifier::hotdeal, Offers::Identifier::lodging})
        table.registerNib(ext::nibName<Row>(), Offers::identifier(kind));
}
