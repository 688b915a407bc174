#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The shimmering placeholder of the places row, alone in the first section
// of the all-results list while it has no search answer. It carries no data:
// the cell covers the shapes of three place cards with the loader once, when
// it is woken, and never changes afterwards.
class KOZNewSearchUnifiedLocationsLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchUnifiedLocationsLoaderTableViewCellModel();
    KOZNewSearchUnifiedLocationsLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    // The dequeued cell, unchanged: there is nothing to configure.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedLocationsLoaderTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 152;

    KOZNewSearchUnifiedLocationsLoaderTableViewCell();
    void buildInterface();
    void awakeFromNib() override;
};
