#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

void KOZNewOfferDetailViewController::didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
}

void KOZNewOfferDetailViewController::openDetailItem(const KOZNewOfferDetailDetailItemDestination&) {}
