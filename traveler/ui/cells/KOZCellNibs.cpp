#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"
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
#include "traveler/ui/cells/hotdeals/KOZHotdealCellNibs.h"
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
#include "traveler/ui/cells/places/KOZCountryCityCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationSmallCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZLandmarkCountCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"
#include "traveler/ui/cells/places/KOZFullButtonTableViewCell.h"
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuideDetailReviewTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewInnerTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"
#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZInsetableExpandableLabelTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailHotDealImageTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailIntroduceOfferTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTagsTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailAboutGuideTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBannersTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBasicTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailLowPriceGuaranteeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailScoreWithReviewTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3ReviewEventTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3SimpleReviewTableViewCell.h"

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
    registerCellNib<KOZAccommodationBannerCollectionViewCell>();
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
    // The offer detail page's introduction, picture, expandable text, detail item and tag rows.
    registerCellNib<KOZNewOfferDetailIntroduceOfferTableViewCell>();
    registerCellNib<KOZNewOfferDetailHotDealImageTableViewCell>();
    registerCellNib<KOZInsetableExpandableLabelTableViewCell>();
    registerCellNib<KOZNewOfferDetailDetailItemTableViewCell>();
    registerCellNib<KOZNewOfferDetailTagsTableViewCell>();
    // The offer detail page's review, guide, banner, policy and recommendation rows.
    registerCellNib<KOZOfferDetailV3SimpleReviewTableViewCell>();
    registerCellNib<KOZNewOfferDetailAboutGuideTableViewCell>();
    registerCellNib<KOZNewOfferDetailBannersTableViewCell>();
    registerCellNib<KOZOfferDetailV3ReviewEventTableViewCell>();
    registerCellNib<KOZNewOfferDetailBasicTableViewCell>();
    registerCellNib<KOZNewOfferDetailLowPriceGuaranteeTableViewCell>();
    registerCellNib<KOZNewOfferDetailRecommendTableViewCell>();
    registerCellNib<KOZNewOfferDetailScoreWithReviewTableViewCell>();
    registerCellNib<KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell>();
    registerCellNib<KOZNewOfferDetailScoreWithReviewForNothingTableViewCell>();
    // The city tile of the city grids.
    registerCellNib<KOZCountryCityCollectionViewCell>();
    // The rows of the country and city pages.
    registerCellNib<KOZCountryCityTitleCalendarTableViewCell>();
    registerCellNib<KOZCountryCityInfoTableViewCell>();
    registerCellNib<KOZVerticalButtonsTableViewCell>();
    registerCellNib<KOZFullButtonTableViewCell>();
    registerCellNib<KOZSearchLodgeTableViewCell>();
    // The review-photo tile and the "more" tile that closes a strip of photos.
    registerCellNib<KOZReviewPictureCollectionViewCell>();
    registerCellNib<KOZMoreCollectionViewCell>();
    // The landmark list's count tile, the place pages' loading row and the
    // small accommodation tile.
    registerCellNib<KOZLandmarkCountCollectionViewCell>();
    registerCellNib<KOZCountryCityLoaderTableViewCell>();
    registerCellNib<KOZAccommodationSmallCollectionViewCell>();
    // The head, photo and reply rows of each review in a review list.
    registerCellNib<KOZGuideReviewTopTableViewCell>();
    registerCellNib<KOZGuideReviewImageTableViewCell>();
    registerCellNib<KOZGuideReviewReplyTableViewCell>();
    // The guide page's section title, see-more and review-photo strip rows.
    registerCellNib<KOZSectionHeaderTableViewCell>();
    registerCellNib<KOZOfferDetailMoreTableViewCell>();
    registerCellNib<KOZOfferDetailReviewsPhotoTableViewCell>();
    registerCellNib<KOZGuideDetailReviewTableViewCell>();
    registerCellNib<KOZGuideReviewInnerTableViewCell>();
    // The rows the hot-deal, theme, tour-and-ticket and guesthouse lists share.
    registerHotdealCellNibs();
}
