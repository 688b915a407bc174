#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/ExpandableLabel.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

// A text that starts cut to three lines ending in "..." and opens in place
// on a tap, inside the model's inset. Shared by its section and its cell:
// `collapsed` keeps whether the reader opened it, so the row shows the same
// after it scrolls away and back. The row sizes itself; nothing tells the
// table when the text opens, so the row's height follows at the table's
// next reload or update.
class KOZInsetableExpandableLabelTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    explicit KOZInsetableExpandableLabelTableViewCellModel(NSAttributedString attributedString,
                                                           const UIEdgeInsets& inset = {});

    const NSAttributedString attrString;
    bool collapsed = true;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The expandable label row: the label pinned to the content view, inset by
// the model's inset at the cell's constraint pass. Each binding sets the
// label up (link "...", three lines, closing allowed) and shows the model's
// text in the model's fold state; reuse clears the text and the model. The
// cell is the label's delegate and writes each opening and closing into
// its model. Main thread only.
class KOZInsetableExpandableLabelTableViewCell : public KOZTableViewCell, public ExpandableLabelDelegate {
public:
    static constexpr int collapsedLines = 3;

    std::weak_ptr<ExpandableLabel> label;

    const std::shared_ptr<KOZInsetableExpandableLabelTableViewCellModel>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZInsetableExpandableLabelTableViewCellModel> model);
    void configureWithModel(std::shared_ptr<KOZInsetableExpandableLabelTableViewCellModel> model) {
        setModel(std::move(model));
    }

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

    void didExpandLabel(ExpandableLabel& label) override;
    void didCollapseLabel(ExpandableLabel& label) override;

private:
    // The label's frame inside the content view, as the constraints place it.
    void placeLabel();

    std::shared_ptr<KOZInsetableExpandableLabelTableViewCellModel> model_;
};
