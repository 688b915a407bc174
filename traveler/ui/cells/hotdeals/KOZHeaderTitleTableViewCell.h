#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UILabel;

// The title row at the head of a list: one title with a space above and a
// space below it, in points (0 each unless given). A value copied into its
// cell.
class KOZHeaderTitleTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZHeaderTitleTableViewCellModel(std::string title, CGFloat titleConstraintTop = 0,
                                              CGFloat titleConstraintBottom = 0);

    std::string title;
    CGFloat titleConstraintTop;
    CGFloat titleConstraintBottom;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The title row's cell. Every configuration sets the text and both spaces,
// so nothing of an earlier title stays. No separator line and no selection
// highlight.
class KOZHeaderTitleTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<NSLayoutConstraint> titleConstraintTop;
    std::weak_ptr<NSLayoutConstraint> titleConstraintBottom;

    const std::optional<KOZHeaderTitleTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZHeaderTitleTableViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZHeaderTitleTableViewCellModel> model_;
};
