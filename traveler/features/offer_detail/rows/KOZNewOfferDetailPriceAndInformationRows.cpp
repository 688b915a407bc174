/*
 * Registers the price table row and the two text rows of the price page through one template. What
 * is registered is a function that makes a finished cell, so nothing is built until the table
 * needs one.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationRows.h"

#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationPricesTableViewCell.h"

namespace {

template <class Cell>
void registerPriceAndInformationPrototype(UITableView& tableView) {
    tableView.registerCell(
        [] {
            auto cell = std::make_shared<Cell>();
            // The interface comes first: the price table's awakeFromNib sets row heights on the
            // nested table that buildInterface creates, and would find none in the other order.
            cell->buildInterface();
            cell->awakeFromNib();
            return cell;
        },
        ext::reuseIdentifier<Cell>());
}

}  // namespace

void registerPriceAndInformationRows(UITableView& tableView) {
    registerPriceAndInformationPrototype<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>(tableView);
    registerPriceAndInformationPrototype<KOZNewOfferDetailPriceAndInformationContentTableViewCell>(tableView);
    registerPriceAndInformationPrototype<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell>(tableView);
}
