#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The near-me row of the search screen's empty state. It carries no data and
// reports nothing; the screen tells it by its cell class and acts on a tap.
class KOZNewSearchNearbyTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchNearbyTableViewCellModel();
    KOZNewSearchNearbyTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Never configured: it shows what its interface holds, the same every time.
// The cell answers to "search.nearby".
class KOZNewSearchNearbyTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchNearbyTableViewCell();

    void buildInterface();
};
