#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class NSLayoutConstraint;

// The passive row the search result lists put between their sections: a
// hairline one device pixel thick. It carries no data and never highlights.
class KOZNewSearchUnifiedSectionSeparatorTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchUnifiedSectionSeparatorTableViewCellModel();

    // The cell as it comes, without highlight; the cell keeps no model.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedSectionSeparatorTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 17;

    KOZNewSearchUnifiedSectionSeparatorTableViewCell();

    std::weak_ptr<NSLayoutConstraint> lineHeightConstraint;

    void buildInterface();
    // Sets the line to one device pixel of the screen.
    void awakeFromNib() override;
};
