#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class UITextView;

// One block of finished attributed text in a read-only text view, inset
// from the row's edges by the model's inset. Shared by its section and its
// cell.
class KOZInsetableTextTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    explicit KOZInsetableTextTableViewCellModel(NSAttributedString attributedString, const UIEdgeInsets& inset = {});

    const NSAttributedString attrString;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The text row's cell. The text view neither scrolls, edits nor selects;
// it is at most `maximumTextHeight` tall and cuts longer text at its tail.
// Its height is measured when a model is bound, at the screen's width less
// the model's side insets (the table's own width plays no part), and
// binding updates the constraints at once, so a reused row takes its new
// text's height and inset without waiting for a layout pass. Reuse empties
// the text; model and height stay until the next binding.
class KOZInsetableTextTableViewCell : public KOZTableViewCell {
public:
    static constexpr CGFloat maximumTextHeight = 75;

    std::weak_ptr<UITextView> textView;

    const std::shared_ptr<KOZInsetableTextTableViewCellModel>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZInsetableTextTableViewCellModel> model);
    void configureWithModel(std::shared_ptr<KOZInsetableTextTableViewCellModel> model) { setModel(std::move(model)); }
    CGFloat textViewHeight() const { return textViewHeight_; }

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;
    void prepareForReuse() override;

private:
    CGFloat textViewHeight_ = 0;
    std::shared_ptr<KOZInsetableTextTableViewCellModel> model_;
};
