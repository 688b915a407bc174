#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"
#include "platform/ui/lists/UITableView.h"

#include <memory>

class KOZOfferProtocol;
class TableViewDataSource;

// The price page's table delegate. It answers none of the delegate's
// questions: rows take the heights the table works out and a tap does
// nothing. It keeps the table, which holds it back only weakly.
class KOZNewOfferDetailPriceAndInformationDelegate : public UITableViewDelegate {
public:
    // Made with a table only; it becomes that table's delegate.
    static std::shared_ptr<KOZNewOfferDetailPriceAndInformationDelegate> make(std::shared_ptr<UITableView> tableView);

    const std::shared_ptr<UITableView> tableView;

private:
    explicit KOZNewOfferDetailPriceAndInformationDelegate(std::shared_ptr<UITableView> tableView)
        : tableView(std::move(tableView)) {}
};

// The rows of the price page, made once: a tour's price table (its prices,
// or none) or any other offer's how-to-use text, then the included and the
// excluded text when the offer has one that is not blank, as the offer
// wrote it. One section, sort order 0. The view model owns the data source
// and the delegate the table only refers to.
class KOZNewOfferDetailPriceAndInformationViewModel {
public:
    KOZNewOfferDetailPriceAndInformationViewModel(std::shared_ptr<KOZOfferProtocol> offer,
                                                  std::shared_ptr<UITableView> tableView);

    const std::shared_ptr<KOZOfferProtocol>& offer() const { return offer_; }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<TableViewDataSource>& tableViewDataSource() const { return tableViewDataSource_; }
    const std::shared_ptr<KOZNewOfferDetailPriceAndInformationDelegate>& tableViewDelegate() const {
        return tableViewDelegate_;
    }

    // Estimated row height 600, automatic heights, content inset 8 at the
    // top and 50 at the bottom.
    void setupTableView();
    void updateData();

private:
    std::shared_ptr<KOZOfferProtocol> offer_;
    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<TableViewDataSource> tableViewDataSource_;
    std::shared_ptr<KOZNewOfferDetailPriceAndInformationDelegate> tableViewDelegate_;
};

// The item page of a tour's prices ("가격표") and of other offers' use
// ("사용 방법"): one table of the rows above. The item-pages container sets
// `offer` before the view loads; the page builds its rows then and never
// again, and makes no request. Without an offer the table stays empty.
// Main thread only.
class KOZNewOfferDetailPriceAndInformationViewController : public UIViewController, public KOZNewOfferDetailItemsViewControllerProtocol {
public:
    KOZNewOfferDetailPriceAndInformationViewController() = default;

    std::weak_ptr<UITableView> tableView;
    std::shared_ptr<KOZOfferProtocol> offer() const override { return offer_; }
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer) override { offer_ = std::move(offer); }
    std::optional<KOZNewOfferDetailPriceAndInformationViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<KOZOfferProtocol> offer_;
};
