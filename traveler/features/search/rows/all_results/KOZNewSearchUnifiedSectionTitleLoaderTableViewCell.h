#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The shimmering placeholder of a section title while the all-results list
// has no search answer (the places row and the offer rows have their own).
// It carries no data: the cell covers the shape of a title with the loader
// once, when it is woken, and never changes afterwards.

class KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel();
    KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedSectionTitleLoaderTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 56;

    KOZNewSearchUnifiedSectionTitleLoaderTableViewCell();
    void buildInterface();
    void awakeFromNib() override;
};
