#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/offer_detail/KOZInsetableTextTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferCharacteristicMarkingTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoryCollectionViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailNoticeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell.h"

#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"
#include "traveler/ui/cells/generic/KOZFullLabelTableViewCell.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZProductTopBannerTableViewCell.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableOneButtonTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZReviewInformationTableViewCell.h"
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"
#include "traveler/ui/cells/generic/KOZMoreAccommodationCollectionViewCell.h"
#include "traveler/ui/cells/generic/KOZRadioTitleTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectCellTopTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectTableViewCell.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/generic/KOZVerticalImageTextCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableFullImageTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableReadMoreTextTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableVerticalLabelWithImageCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZReviewSummaryTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"

void registerCellNibs() {
    // The offer detail page's title, marks, chips, notice and text rows.
    registerCellNib<KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell>();
    registerCellNib<KOZNewOfferCharacteristicMarkingTableViewCell>();
    registerCellNib<KOZNewOfferDetailCategoriesTableViewCell>();
    registerCellNib<KOZNewOfferDetailCategoriesCollectionViewCell>();
    registerCellNib<KOZNewOfferDetailSingleCategoryCollectionViewCell>();
    registerCellNib<KOZNewOfferDetailNoticeTableViewCell>();
    registerCellNib<KOZInsetableTextTableViewCell>();
    registerCellNib<KOZMoreTableViewCell>();
    registerCellNib<KOZTitleOrderTableViewCell>();
    registerCellNib<KOZDefaultTableView2Cell>();
    registerCellNib<KOZDefaultTableViewCell>();
    registerCellNib<KOZProductTopBannerTableViewCell>();
    registerCellNib<KOZCardHeaderTableViewCell>();
    registerCellNib<KOZCommonSeparatorForBlockTableViewCell>();
    registerCellNib<KOZInsetableLabelTableViewCell>();
    registerCellNib<KOZInsetableOneButtonTableViewCell>();
    registerCellNib<KOZReviewInformationTableViewCell>();
    registerCellNib<KOZFullLabelCollectionViewCell>();
    registerCellNib<KOZRadioTitleTableViewCell>();
    registerCellNib<KOZSelectTableViewCell>();
    registerCellNib<KOZSelectCellTopTableViewCell>();
    registerCellNib<KOZVerticalIconTextCollectionViewCell>();
    registerCellNib<KOZFullButtonCollectionViewCell>();
    registerCellNib<KOZInsetableLabelCollectionViewCell>();
    registerCellNib<KOZInsetableVerticalLabelWithImageCollectionViewCell>();
    registerCellNib<KOZAlignCenterLabelTableViewCell>();
    registerCellNib<KOZReviewSummaryTableViewCell>();
    registerCellNib<KOZInsetableReadMoreTextTableViewCell>();
    registerCellNib<KOZInsetableFullImageTableViewCell>();
    registerCellNib<KOZVerticalImageTextCollectionViewCell>();
    registerCellNib<KOZMoreAccommodationCollectionViewCell>();
    registerCellNib<KOZFullLabelTableViewCell>();
    registerCellNib<KOZCountryCityOfferTableViewCell>();
}
