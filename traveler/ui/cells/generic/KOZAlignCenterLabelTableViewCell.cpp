/*
 * Draws a table row of one centred styled text: the model dequeues a cell and hands itself over,
 * and the cell puts the model's text and height into the label and constraint that
 * buildInterface() made.
 */
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZAlignCenterLabelTableViewCellModel::KOZAlignCenterLabelTableViewCellModel(NSAttributedString title,
                                                                             CGFloat height)
    : TableViewCellModel(ext::reuseIdentifier<KOZAlignCenterLabelTableViewCell>()), height(height),
      title(std::move(title)) {}

std::shared_ptr<UITableViewCell> KOZAlignCenterLabelTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZAlignCenterLabelTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZAlignCenterLabelTableViewCellModel>());
    return cell;
}

void KOZAlignCenterLabelTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto text = std::make_shared<UILabel>();
    text->setTextAlignment(NSTextAlignment::center);
    addFilling(content, text);
    // 44 holds only until a model is configured; a model of height 60 then changes this same
    // constraint to 60.
    labelHeightConstraint = sizeConstraint(text, A::height, 44);
    label = text;
}

void KOZAlignCenterLabelTableViewCell::configureWithModel(
    std::shared_ptr<KOZAlignCenterLabelTableViewCellModel> newModel) {
    model = std::move(newModel);
    // A null model is stored too, but the label keeps the text and height it had before.
    if (!model) return;
    if (auto text = label.lock()) text->setAttributedText(model->title);
    setConstant(labelHeightConstraint, model->height);
    layoutIfNeeded();
}
