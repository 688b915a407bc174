#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIControl;

// The low-price guarantee line of an offer that has it. A value; the row
// shows only its fixed content.
class KOZNewOfferDetailLowPriceGuaranteeModel : public TableViewCellModel {
public:
    KOZNewOfferDetailLowPriceGuaranteeModel();
    KOZNewOfferDetailLowPriceGuaranteeModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// No selection highlight. Its question button
// ("offerDetail.lowPriceGuarantee.question") presents the guarantee's
// explanation page, "최저가 보장제", through the router; no analytics.
// Main thread only.
class KOZNewOfferDetailLowPriceGuaranteeTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    void questionButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;
};
