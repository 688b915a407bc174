/*
 * Fills the price page's table from an offer in a single pass. The controller makes the table and
 * registers its row prototypes in loadView, then viewDidLoad creates the view model if both offer
 * and table exist. The view model's constructor does the rest: it attaches data source and
 * delegate, sets the table's measures and adds the rows. An offer set after viewDidLoad therefore
 * changes no rows.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailPriceAndInformationViewController.h"

#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationPricesTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationRows.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

std::shared_ptr<KOZNewOfferDetailPriceAndInformationDelegate> KOZNewOfferDetailPriceAndInformationDelegate::make(
    std::shared_ptr<UITableView> tableView) {
    // The constructor is private, so make_shared cannot reach it. The table needs a shared pointer
    // to its delegate, which exists only after construction, so the link is made here and not in
    // the constructor.
    std::shared_ptr<KOZNewOfferDetailPriceAndInformationDelegate> made(
        new KOZNewOfferDetailPriceAndInformationDelegate(std::move(tableView)));
    if (made->tableView) made->tableView->setDelegate(made);
    return made;
}

// Members initialise in declaration order. The data source and delegate read the member
// tableView_, because the parameter has already been moved from. The table must not be null, since
// setupTableView dereferences it unchecked.
KOZNewOfferDetailPriceAndInformationViewModel::KOZNewOfferDetailPriceAndInformationViewModel(
    std::shared_ptr<KOZOfferProtocol> offer, std::shared_ptr<UITableView> tableView)
    : offer_(std::move(offer)), tableView_(std::move(tableView)),
      tableViewDataSource_(TableViewDataSource::make(tableView_)),
      tableViewDelegate_(KOZNewOfferDetailPriceAndInformationDelegate::make(tableView_)) {
    setupTableView();
    updateData();
}

void KOZNewOfferDetailPriceAndInformationViewModel::setupTableView() {
    tableView_->estimatedRowHeight = 600;
    tableView_->rowHeight = UITableViewAutomaticDimension;
    tableView_->setContentInset(UIEdgeInsets{8, 0, 50, 0});
}

void KOZNewOfferDetailPriceAndInformationViewModel::updateData() {
    using Content = KOZNewOfferDetailPriceAndInformationContentTableViewModel;
    // Clearing first makes a repeated call replace the section instead of adding a second one.
    tableViewDataSource_->removeAllSections();
    std::vector<std::shared_ptr<TableViewCellModel>> items;
    if (offer_->offerType().kind() == OfferType::Kind::tour)
        items.push_back(std::make_shared<KOZNewOfferDetailPriceAndInformationPricesTableViewModel>(
            offer_->prices().value_or(std::vector<std::shared_ptr<KOZPriceProtocol>>{})));
    else
        items.push_back(std::make_shared<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel>(offer_));
    const auto written = [](const std::optional<std::string>& text) {
        return text && !ext::trimWhiteSpaceAndNewLine(*text).empty();
    };
    // A ticket with including text " \n" and excluding text "Lunch" gets two rows: how to use,
    // then excluded.
    if (const auto including = offer_->includingService(); written(including))
        items.push_back(std::make_shared<Content>(Content::including{*including}));
    if (const auto excluding = offer_->excludingService(); written(excluding))
        items.push_back(std::make_shared<Content>(Content::excluding{*excluding}));
    tableViewDataSource_->addSection(std::make_shared<TableViewSection>(0, std::move(items)));
}

void KOZNewOfferDetailPriceAndInformationViewController::loadView() {
    UIViewController::loadView();
    // What the scene holds: the table over the whole page, with its row prototypes.
    auto root = view();
    auto table = std::make_shared<UITableView>(root->bounds());
    // It fills its page, at whatever size the pager gives the page.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    registerPriceAndInformationRows(*table);
    root->addSubview(table);
    // The member is weak, so the root view must own the table before this method returns.
    tableView = table;
}

void KOZNewOfferDetailPriceAndInformationViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto table = tableView.lock();
    if (offer_ && table) viewModel.emplace(offer_, table);
}
