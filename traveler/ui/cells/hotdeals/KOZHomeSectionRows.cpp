#include "traveler/ui/cells/hotdeals/KOZHomeSectionRows.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

void registerHomeSectionRows(UITableView& table, const std::shared_ptr<UITableViewDelegate>& delegate) {
    ext::register_<KOZCardHeaderTableViewCell>(table);
    ext::register_<KOZHeaderTitleTableViewCell>(table);
    ext::register_<KOZTourTicketPopularCityCollectionViewTableViewCell>(table);
    ext::register_<KOZMoreButtonTableViewCell>(table);
    ext::register_<KOZBaseCollectionViewTableViewCell, KOZSmallOffersType1CollectionViewCellModel>(table);
    registerPlaceCarouselRows(table);
    table.rowHeight = UITableViewAutomaticDimension;
    table.setDelegate(delegate);
    table.estimatedRowHeight = 200;
}
