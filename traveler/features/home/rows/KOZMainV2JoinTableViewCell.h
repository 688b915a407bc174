#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class NSLayoutConstraint;

// The log-in prompt of a logged-out user's home feed. It carries nothing:
// the home table presents the sign-in screen when the row is selected.
class KOZMainV2JoinTableViewCellModel : public TableViewCellModel {
public:
    KOZMainV2JoinTableViewCellModel();
    KOZMainV2JoinTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The prompt's texts and a line one device pixel thick. Main thread only.
class KOZMainV2JoinTableViewCell : public KOZTableViewCell {
public:
    KOZMainV2JoinTableViewCell();

    std::weak_ptr<NSLayoutConstraint> lineViewHeightConstraint;

    // One device pixel in points on a screen of this scale.
    static CGFloat lineHeight(CGFloat screenScale);

    void buildInterface();
    void awakeFromNib() override;
};
