#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UILabel;

// The title over the recent searches of the search screen's empty state. It
// carries no data: the row always reads the same.
class KOZNewSearchRecentlyTitleTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchRecentlyTitleTableViewCellModel();
    KOZNewSearchRecentlyTitleTableViewCellModel(std::string reuseIdentifier, bool selected);

    // Never highlights when tapped; the cell is shown as it was built.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchRecentlyTitleTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchRecentlyTitleTableViewCell();

    std::weak_ptr<UILabel> titleLabel;

    void buildInterface();
};
