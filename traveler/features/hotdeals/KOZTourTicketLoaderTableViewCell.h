#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The one row the tour-and-ticket home shows while it loads. The row is not
// configured: its cell draws the skeleton alone.
class KOZTourTicketLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZTourTicketLoaderTableViewCellModel();
    KOZTourTicketLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A skeleton of the home (cover, a title, a line of city cards, a banner)
// under the shimmering loader, added once when the row wakes from its
// interface; a reused row keeps it. No highlight. Main thread only.
class KOZTourTicketLoaderTableViewCell : public KOZTableViewCell {
public:
    KOZTourTicketLoaderTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 560}) {}

    std::weak_ptr<UIView> loaderView;

    void buildInterface();
    void awakeFromNib() override;
};
