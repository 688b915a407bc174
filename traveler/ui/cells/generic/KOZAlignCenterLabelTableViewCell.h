#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class NSLayoutConstraint;
class UILabel;

// A row of one styled text, centred in a label of the model's height (the
// profile settings' logout row). Shared by its section and its cell.
class KOZAlignCenterLabelTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZAlignCenterLabelTableViewCellModel(NSAttributedString title, CGFloat height = 44);

    CGFloat height;
    NSAttributedString title;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The centred text row: the label spans the row, centred, and its height
// constraint takes the model's height at every configure.
class KOZAlignCenterLabelTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> label;
    std::weak_ptr<NSLayoutConstraint> labelHeightConstraint;
    std::shared_ptr<KOZAlignCenterLabelTableViewCellModel> model;

    void configureWithModel(std::shared_ptr<KOZAlignCenterLabelTableViewCellModel> model);

    void buildInterface();
};
