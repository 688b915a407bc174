#include "traveler/features/search/rows/KOZSearchRowNibs.h"

#include "traveler/features/search/legacy/KOZSearchSkeletonTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchPhotoForReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchReviewLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchReviewPhotoTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedPagingTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSatisfactionTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSuggestQueryCollectionViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerSearchRowNibs() {
    // The search screen's empty state.
    registerCellNib<KOZNewSearchNearbyTableViewCell>();
    registerCellNib<KOZNewSearchRecentlyTitleTableViewCell>();
    registerCellNib<KOZNewSearchRecentlyTextTableViewCell>();
    registerCellNib<KOZNewSearchDeleteRecentlyTextsTableViewCell>();
    registerCellNib<KOZNewSearchEmptyRecentlyTextsTableViewCell>();
    // The all-results list and its placeholders.
    registerCellNib<KOZNewSearchUnifiedSectionTitleTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedLocationsTableViewCell>();
    registerCellNib<KOZNewSearchOfferTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedReviewTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedSectionSeparatorTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedGuidesTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedSuggestQueryTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedMoreTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedPagingTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedSatisfactionTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedLocationsLoaderTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedOffersLoaderTableViewCell>();
    // The offers and reviews lists: placeholders and the row that pages on.
    registerCellNib<KOZNewSearchReviewLoaderTableViewCell>();
    registerCellNib<KOZNewSearchMoreIndicatorTableViewCell>();
    // The reviews tab's rows.
    registerCellNib<KOZNewSearchReviewTableViewCell>();
    registerCellNib<KOZNewSearchPhotoForReviewTableViewCell>();
    registerCellNib<KOZNewSearchReviewPhotoTableViewCell>();
    // The cards inside those rows.
    registerCellNib<KOZNewSearchUnifiedGuideCollectionViewCell>();
    registerCellNib<KOZNewSearchUnifiedSuggestQueryCollectionViewCell>();
    // The legacy search's loading row.
    registerCellNib<KOZSearchSkeletonTableViewCell>();
}
