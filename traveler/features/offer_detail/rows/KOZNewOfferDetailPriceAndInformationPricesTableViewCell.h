#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPriceProtocol;
class NSLayoutConstraint;

// The price table of a tour on the price page: the offer's price options in
// server order.
class KOZNewOfferDetailPriceAndInformationPricesTableViewModel : public TableViewCellModel {
public:
    explicit KOZNewOfferDetailPriceAndInformationPricesTableViewModel(
        std::vector<std::shared_ptr<KOZPriceProtocol>> prices);

    std::vector<std::shared_ptr<KOZPriceProtocol>> prices;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The price table row: a nested table of a heading row ("TitleCell") and one
// row per price option ("PriceCell": the people range in the label tagged
// 100, the server's price text in the one tagged 101). The nested table is
// 40 points per row, heading included, and never scrolls on its own: the
// page's table sizes the row around it.
//
// The cell is its nested table's data source and delegate and reads its
// stored model whenever that table asks, so configuring it again reloads
// the nested rows: a reused cell shows nothing of its earlier prices. A
// null price entry shows an empty row. Owned by the page's table; main
// thread only.
class KOZNewOfferDetailPriceAndInformationPricesTableViewCell : public KOZNewOfferDetailTableViewCell,
                                                                public UITableViewDataSource,
                                                                public UITableViewDelegate {
public:
    static constexpr int TAG_PEOPLE_NUMBER_RANGE = 100;
    static constexpr int TAG_PRICE = 101;
    static constexpr const char* kTitleCell = "TitleCell";
    static constexpr const char* kPriceCell = "PriceCell";
    static constexpr CGFloat rowHeightOfPrices = 40;

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<NSLayoutConstraint> tableViewHeightConstraint;

    const std::optional<KOZNewOfferDetailPriceAndInformationPricesTableViewModel>& model() const { return model_; }
    void configure(const KOZNewOfferDetailPriceAndInformationPricesTableViewModel& model);

    // The people range of one price: min + "명" when max equals min or is 0,
    // else min + "명 ~ " + max + "명".
    static std::string rangeString(const KOZPriceProtocol& price);

    void buildInterface();
    void awakeFromNib() override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::optional<KOZNewOfferDetailPriceAndInformationPricesTableViewModel> model_;
};
