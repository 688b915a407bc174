#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class UILabel;

// The near-me row of the search screen's empty state. It carries no data;
// the screen acts on a tap. The cell answers to "search.nearby".
class KOZNewSearchNearbyTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchNearbyTableViewCellModel();

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchNearbyTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchNearbyTableViewCell();

    std::weak_ptr<UILabel> titleLabel;

    void buildInterface();
};
