#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZLabel;

// A row of one finished attributed text, inset from the row's edges by the
// model's inset; `action` and `values` are what a screen reads when the row
// is tapped. Shared by its section and its cell: a changed inset shows at
// the cell's next constraint update. `folded` is carried, never read.
class KOZInsetableLabelTableViewCellModel : public TableViewCellModel, public Insetable, public ActionValues {
public:
    explicit KOZInsetableLabelTableViewCellModel(NSAttributedString attributedString, int numberOfLines = 0,
                                                 std::optional<std::string> action = std::nullopt,
                                                 std::optional<Variant::Map> values = std::nullopt,
                                                 const UIEdgeInsets& inset = {});

    bool folded = false;
    const int numberOfLines;
    const NSAttributedString attrString;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The kit's layout idiom, as every inset row and item follows it: the views
// come from the nib (or are made in awakeFromNib), awakeFromNib pins the
// main view's four edges to the content view once, and every bound model
// updates those same constraints to its inset (a direct call of
// updateConstraints, which the platform's layout passes also make). The
// cell sets no height of its own: the row is the pinned content plus the
// inset. Reuse empties the label, lifts its line limit and drops the model.
class KOZInsetableLabelTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<KOZLabel> label;

    const std::shared_ptr<KOZInsetableLabelTableViewCellModel>& model() const { return model_; }
    // Stores the model; a present one is bound at once.
    void setModel(std::shared_ptr<KOZInsetableLabelTableViewCellModel> model);
    void configureWithModel(std::shared_ptr<KOZInsetableLabelTableViewCellModel> model) {
        setModel(std::move(model));
    }

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<KOZInsetableLabelTableViewCellModel> model_;
};
