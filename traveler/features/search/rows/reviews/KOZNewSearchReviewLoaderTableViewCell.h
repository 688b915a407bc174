#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The shimmering placeholder of a review row while the reviews list waits
// for its first answer. It carries no data: the cell covers the shapes of a
// review row with the loader once, when it is woken, and never changes.
class KOZNewSearchReviewLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchReviewLoaderTableViewCellModel();
    KOZNewSearchReviewLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    // The dequeued cell, unchanged: there is nothing to configure.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchReviewLoaderTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 176;

    KOZNewSearchReviewLoaderTableViewCell();
    void buildInterface();
    void awakeFromNib() override;
};
