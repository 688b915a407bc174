#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The row under the recent searches that deletes them all. It carries no
// data and reports nothing; the screen tells it by its cell class and asks
// for confirmation on a tap.
class KOZNewSearchDeleteRecentlyTextsTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchDeleteRecentlyTextsTableViewCellModel();
    KOZNewSearchDeleteRecentlyTextsTableViewCellModel(std::string reuseIdentifier, bool selected);

    // Shows no highlight when tapped.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The cell answers to "search.deleteAll".
class KOZNewSearchDeleteRecentlyTextsTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchDeleteRecentlyTextsTableViewCell();

    void buildInterface();
};
