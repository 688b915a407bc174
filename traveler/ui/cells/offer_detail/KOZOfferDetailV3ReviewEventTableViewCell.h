#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class UILabel;

// The review event notice of an offer without reviews of its own. A value;
// the row shows only its fixed content.
class KOZOfferDetailV3ReviewEventTableViewCellModel : public TableViewCellModel {
public:
    KOZOfferDetailV3ReviewEventTableViewCellModel();
    KOZOfferDetailV3ReviewEventTableViewCellModel(bool selected, std::string reuseIdentifier);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The notice inside a frame of the palette's blue80 (6 points wide, corners
// of 2). No selection highlight; holds no model. Main thread only.
class KOZOfferDetailV3ReviewEventTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> descriptionLabel;
    std::weak_ptr<UIView> eventView() const { return eventView_; }
    void setEventView(const std::shared_ptr<UIView>& view);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::weak_ptr<UIView> eventView_;
};
