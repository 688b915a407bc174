/*
 * Registers the cell types of the search screens, one call per type, with the type itself as the
 * only input. No call passes anything to the next, and the groups follow the screen or list that
 * shows the rows. The row models build their reuse identifier from a cell type too, so the type
 * named here is what links a registration to the model that dequeues it. A new row type needs both
 * its include and a line in this function.
 */
#include "traveler/features/search/rows/KOZSearchRowNibs.h"

#include "traveler/features/search/legacy/KOZSearchSkeletonTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchPhotoForReviewTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewLoaderTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewPhotoTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedPagingTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSatisfactionTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryCollectionViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerSearchRowNibs() {
    // The search screen's empty state.
    registerCellNib<KOZNewSearchNearbyTableViewCell>();
    // The recent-searches rows are separate cell types for the title, a text, the delete row and
    // the empty notice, so each needs its own registration.
    registerCellNib<KOZNewSearchRecentlyTitleTableViewCell>();
    registerCellNib<KOZNewSearchRecentlyTextTableViewCell>();
    registerCellNib<KOZNewSearchDeleteRecentlyTextsTableViewCell>();
    registerCellNib<KOZNewSearchEmptyRecentlyTextsTableViewCell>();
    // The all-results list and its placeholders.
    registerCellNib<KOZNewSearchUnifiedSectionTitleTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedLocationsTableViewCell>();
    registerCellNib<KOZNewSearchOfferTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedReviewTableViewCell>();
    // Registered like the rows with content, although its model carries no data: it is still
    // dequeued by its reuse identifier.
    registerCellNib<KOZNewSearchUnifiedSectionSeparatorTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedGuidesTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedSuggestQueryTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedMoreTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedPagingTableViewCell>();
    registerCellNib<KOZNewSearchUnifiedSatisfactionTableViewCell>();
    // The three placeholders share their drawing helpers but not a cell class. Each has its own
    // reuse identifier, so registering one does not cover the other two.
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
    // These two are collection view cells, shown inside a table row and not as rows themselves.
    // The guide card is declared in the header of its guides row and so has no include of its own.
    // That row also registers the card type on its own strip in setupCollectionView, a step apart
    // from the registration here.
    registerCellNib<KOZNewSearchUnifiedSuggestQueryCollectionViewCell>();
    // The legacy search's loading row.
    registerCellNib<KOZSearchSkeletonTableViewCell>();
}
