#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The legacy search's loading row while the traveller types. It carries
// nothing: its cell is handed out as it is dequeued.
class KOZSearchSkeletonTableViewCellModel : public TableViewCellModel {
public:
    KOZSearchSkeletonTableViewCellModel();
    KOZSearchSkeletonTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Placeholder shapes of a few result lines under the shimmering loader,
// added once when the row wakes from its nib; a reused row keeps its one
// loader. Main thread only.
class KOZSearchSkeletonTableViewCell : public KOZTableViewCell {
public:
    KOZSearchSkeletonTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 240}) {}

    void buildInterface();
    void awakeFromNib() override;
};
