/*
 * Shows a table row made of a single button. The model copies itself into the dequeued cell, and
 * the cell styles the button from that copy. Height and edges are constraints made once in
 * awakeFromNib and updated by each binding. A tap runs from the button through buttonAction to the
 * callback in the cell's copy, so a change to the original model shows only after it is bound
 * again.
 */
#include "traveler/ui/cells/insetable/KOZInsetableOneButtonTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/cells/support/CellActions.h"

KOZInsetableOneButtonTableViewCellModel::KOZInsetableOneButtonTableViewCellModel(ButtonAttributes buttonAttributes,
                                                                                 const UIEdgeInsets& inset,
                                                                                 std::function<void()> callback)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableOneButtonTableViewCell>()), Insetable(inset),
      buttonAttributes(std::move(buttonAttributes)), callback(std::move(callback)) {}

std::shared_ptr<UITableViewCell> KOZInsetableOneButtonTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                           const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableOneButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZInsetableOneButtonTableViewCell::buildInterface() {
    auto view = std::make_shared<UIButton>();
    contentView()->addSubview(view);
    // The action is connected once, when the button is made. The callback is looked up at the tap,
    // so a new model needs no new connection.
    connectAction(*this, *view, &KOZInsetableOneButtonTableViewCell::buttonAction);
    button = view;
}

void KOZInsetableOneButtonTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto view = button.lock())
        makeConstraints(view, [](ConstraintMaker& make) {
            // The 40 points hold only until the first binding, when updateConstraints puts the
            // model's height into this same constraint.
            make.height.equalTo(40).priority(ConstraintPriority::medium);
            make.edges.equalToSuperview().inset(UIEdgeInsets{}).priority(UILayoutPriority::defaultHigh);
        });
}

void KOZInsetableOneButtonTableViewCell::setModel(std::optional<KOZInsetableOneButtonTableViewCellModel> model) {
    model_ = std::move(model);
    // With a null model the button keeps its last look, but buttonAction finds no model and a tap
    // does nothing.
    if (!model_) return;
    updateConstraints();
    auto view = button.lock();
    if (!view) return;
    const auto& attributes = model_->buttonAttributes;
    view->setAttributedTitle(attributes.title, UIControlState::normal);
    view->setAccessibilityIdentifier(model_->accessibilityIdentifier);
    view->setImage(attributes.image, UIControlState::normal);
    view->setSemanticContentAttribute(ButtonAttributes::semanticAttribute(attributes.position));
    view->layer().cornerRadius = attributes.cornerRadius.value_or(0);
    view->layer().borderWidth = attributes.borderWidth.value_or(0);
    view->layer().borderColor =
        attributes.borderColor ? std::optional<UIColor>(attributes.borderColor->color()) : std::nullopt;
    // With a spacing of 8 and the image on the left, h is 4: the content gets 4 on its left and -4
    // on its right, the image -4 and 4. On the right all signs swap. Each pair adds up to zero, so
    // the insets shift things without changing the total width.
    const CGFloat h = attributes.spacing / 2;
    const bool left = attributes.position == ButtonAttributes::ButtonImagePosition::left;
    view->setContentEdgeInsets({0, left ? h : -h, 0, left ? -h : h});
    view->setImageEdgeInsets({0, left ? -h : h, 0, left ? h : -h});
}

void KOZInsetableOneButtonTableViewCell::updateConstraints() {
    if (model_) {
        if (auto view = button.lock()) {
            auto height = model_->buttonAttributes.height;
            auto inset = model_->inset;
            ::updateConstraints(view, [&](ConstraintMaker& make) {
                make.height.equalTo(height).priority(ConstraintPriority::medium);
                make.edges.equalToSuperview().inset(inset).priority(UILayoutPriority::defaultHigh);
            });
        }
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableOneButtonTableViewCell::buttonAction(UIControl&) {
    // The check covers a model built without a callback, as calling an empty std::function throws.
    if (model_ && model_->callback) model_->callback();
}
