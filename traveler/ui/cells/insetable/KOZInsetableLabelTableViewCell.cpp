/*
 * Shows one attributed text as a table row. The model dequeues a cell and passes it a shared
 * pointer to itself; the cell puts the text and line limit into its label, then moves the label's
 * four edges to the model's inset. awakeFromNib has to make those edges first, because every later
 * pass only updates them.
 */
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZLabel.h"

KOZInsetableLabelTableViewCellModel::KOZInsetableLabelTableViewCellModel(NSAttributedString attributedString,
                                                                         int numberOfLines,
                                                                         std::optional<std::string> action,
                                                                         std::optional<Variant::Map> values,
                                                                         const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableLabelTableViewCell>()), Insetable(inset),
      ActionValues(std::move(action), std::move(values)), numberOfLines(numberOfLines),
      attrString(std::move(attributedString)) {}

std::shared_ptr<UITableViewCell> KOZInsetableLabelTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                       const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableLabelTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInsetableLabelTableViewCellModel>());
    return cell;
}

void KOZInsetableLabelTableViewCell::buildInterface() {
    auto view = std::make_shared<KOZLabel>();
    contentView()->addSubview(view);
    label = view;
}

void KOZInsetableLabelTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The label must already sit in the content view, since its edges are tied to its superview.
    // With no label nothing is pinned.
    if (auto view = label.lock())
        makeConstraints(view, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
}

void KOZInsetableLabelTableViewCell::setModel(std::shared_ptr<KOZInsetableLabelTableViewCellModel> model) {
    model_ = std::move(model);
    // A null model leaves the label as it was, which is why prepareForReuse empties the label
    // itself before it passes null.
    if (!model_) return;
    if (auto view = label.lock()) {
        view->setAttributedText(model_->attrString);
        view->setNumberOfLines(model_->numberOfLines);
    }
    // The direct call applies the inset as part of the binding instead of waiting for a layout
    // pass.
    updateConstraints();
}

void KOZInsetableLabelTableViewCell::updateConstraints() {
    if (model_) {
        if (auto view = label.lock()) {
            auto inset = model_->inset;
            ::updateConstraints(view, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
        }
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableLabelTableViewCell::prepareForReuse() {
    KOZTableViewCell::prepareForReuse();
    if (auto view = label.lock()) {
        // Zero lines means no limit.
        view->setNumberOfLines(0);
        view->setAttributedText(std::nullopt);
    }
    setModel(nullptr);
}
