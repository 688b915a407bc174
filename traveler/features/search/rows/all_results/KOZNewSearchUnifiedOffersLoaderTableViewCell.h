#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The shimmering placeholder of an offer row while a list waits for its
// first answer. It carries no data: the cell covers the shapes of an offer
// row with the loader once, when it is woken, and never changes afterwards.
class KOZNewSearchUnifiedOffersLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchUnifiedOffersLoaderTableViewCellModel();
    KOZNewSearchUnifiedOffersLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    // The dequeued cell, unchanged: there is nothing to configure.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedOffersLoaderTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the lists size the row by it.
    static constexpr CGFloat layoutHeight = 148;

    KOZNewSearchUnifiedOffersLoaderTableViewCell();
    void buildInterface();
    void awakeFromNib() override;
};
