/*
 * Puts a foldable text into a table row and keeps its fold state in the model, not in the label.
 * The model dequeues a cell and hands itself over as a shared pointer, so what the label reports
 * through its delegate calls lands in the same object the section holds. The label is placed twice
 * from the model's inset: by frame for the moment of binding, and by constraints for the layout
 * pass. buildInterface has to run before awakeFromNib, which constrains the label it made.
 */
#include "traveler/ui/cells/offer_detail/KOZInsetableExpandableLabelTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <algorithm>

KOZInsetableExpandableLabelTableViewCellModel::KOZInsetableExpandableLabelTableViewCellModel(
    NSAttributedString attributedString, const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableExpandableLabelTableViewCell>()), Insetable(inset),
      attrString(std::move(attributedString)) {}

std::shared_ptr<UITableViewCell> KOZInsetableExpandableLabelTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableExpandableLabelTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInsetableExpandableLabelTableViewCellModel>());
    return cell;
}

void KOZInsetableExpandableLabelTableViewCell::buildInterface() {
    auto made = ExpandableLabel::make();
    contentView()->addSubview(made);
    label = made;
}

void KOZInsetableExpandableLabelTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto view = label.lock()) {
        makeConstraints(view, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
    }
}

void KOZInsetableExpandableLabelTableViewCell::setModel(
    std::shared_ptr<KOZInsetableExpandableLabelTableViewCellModel> model) {
    // A null model is ignored, so the row keeps its earlier model and text.
    if (!model) return;
    model_ = std::move(model);
    auto view = label.lock();
    if (!view) return;
    view->setCollapsedAttributedLink(NSAttributedString("..."));
    view->delegate = std::dynamic_pointer_cast<ExpandableLabelDelegate>(sharedView());
    // The frame comes before the text so that the label already has the row's width when the cut
    // to three lines is worked out.
    placeLabel();
    view->setShouldCollapse(true);
    view->setNumberOfLines(collapsedLines);
    view->setCollapsed(model_->collapsed);
    view->setAttributedText(model_->attrString);
}

void KOZInsetableExpandableLabelTableViewCell::placeLabel() {
    auto view = label.lock();
    if (!view || !model_) return;
    const UIEdgeInsets inset = model_->inset;
    // Before the table gives the cell its width, the row is as wide as the screen.
    const CGFloat width = contentView()->bounds().size.width > 0 ? contentView()->bounds().size.width : SCREEN_WIDTH();
    // On a 375 wide row with side insets of 16 the label gets 343; insets wider than the row give
    // 0 instead of a negative width. The height is left as it was.
    view->setFrame({inset.left, inset.top, std::max<CGFloat>(0, width - inset.left - inset.right),
                    view->frame().size.height});
}

void KOZInsetableExpandableLabelTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    placeLabel();
}

void KOZInsetableExpandableLabelTableViewCell::updateConstraints() {
    if (auto view = label.lock(); view && model_) {
        const UIEdgeInsets inset = model_->inset;
        ::updateConstraints(view, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableExpandableLabelTableViewCell::prepareForReuse() {
    KOZTableViewCell::prepareForReuse();
    if (auto view = label.lock()) view->setAttributedText(std::nullopt);
    // With the model gone, a late fold callback has nothing to write to, and layout passes leave
    // the label alone until the next binding.
    model_.reset();
}

void KOZInsetableExpandableLabelTableViewCell::didExpandLabel(ExpandableLabel& label) {
    (void)label;
    if (model_) model_->collapsed = false;
}

void KOZInsetableExpandableLabelTableViewCell::didCollapseLabel(ExpandableLabel& label) {
    (void)label;
    if (model_) model_->collapsed = true;
}
