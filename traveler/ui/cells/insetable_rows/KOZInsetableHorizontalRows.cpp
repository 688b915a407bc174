/*
 * Builds two table rows that each place two views side by side in a horizontal stack: an icon with
 * a label, and a label with a button. A row's model dequeues its cell and passes itself to
 * setModel, which stores the model, fills the views and calls updateConstraints. Views exist only
 * after awakeFromNib, so the later methods test them for null. The layout is expressed twice, as
 * constraints and as a frame set by placeStack, and the two must be changed together.
 */
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithIconTableViewCell.h"

namespace {
// The stack view's frame its constraints give: the content view less the
// inset, at `height` when the row fixes one.
void placeStack(UIView& content, UIStackView& stack, const UIEdgeInsets& inset, std::optional<CGFloat> height) {
    // The width is clamped at zero: 320 points less 16 on each side gives 288, while insets wider
    // than the content view give 0 instead of a negative width.
    const CGRect bounds = content.bounds();
    const CGFloat width = std::max<CGFloat>(0, bounds.size.width - inset.left - inset.right);
    // A fixed height ignores both the content view's height and the bottom inset. With 8 above and
    // below, a height of 44 spans 8 to 52 whatever the bounds; without one, bounds 60 tall give 60
    // - 8 - 8 = 44.
    const CGFloat tall = height.value_or(std::max<CGFloat>(0, bounds.size.height - inset.top - inset.bottom));
    stack.setFrame(CGRect{inset.left, inset.top, width, tall});
    // Lays the arranged views out at once, so they match the new frame without waiting for the
    // next layout pass.
    stack.layoutIfNeeded();
}

// `update` is false for the first pinning in awakeFromNib and true for each later inset change,
// which adjusts the edges already made.
void pinEdges(const std::shared_ptr<UIView>& view, const UIEdgeInsets& inset, bool update) {
    auto block = [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); };
    if (update) ::updateConstraints(view, block);
    else makeConstraints(view, block);
}
}  // namespace

// ---- Icon and label ------------------------------------------------------------------

KOZInsetableHorizontalLabelWithIconTableViewCellModel::KOZInsetableHorizontalLabelWithIconTableViewCellModel(
    HorizontalLabelWithIconTableViewCellAttributes attributes, CGFloat height, std::optional<std::string> action,
    std::optional<Variant::Map> values, UIEdgeInsets inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableHorizontalLabelWithIconTableViewCell>()),
      TableViewHeightable(height), Insetable(inset), ActionValues(std::move(action), std::move(values)),
      attributes(std::move(attributes)) {}

std::shared_ptr<UITableViewCell> KOZInsetableHorizontalLabelWithIconTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableHorizontalLabelWithIconTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// The frame is a starting size of screen width by 44; layoutSubviews recomputes the stack from the
// content view's bounds afterwards.
KOZInsetableHorizontalLabelWithIconTableViewCell::KOZInsetableHorizontalLabelWithIconTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 44}) {}

void KOZInsetableHorizontalLabelWithIconTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    iconImageView = std::make_shared<UIImageView>();
    label = std::make_shared<KOZLabel>();
    label->setNumberOfLines(0);
    stackView = std::make_shared<UIStackView>();
    // The order of these two calls puts the icon before the text.
    stackView->addArrangedSubview(iconImageView);
    stackView->addArrangedSubview(label);
    stackView->setAlignment(UIStackView::Alignment::center);
    stackView->setDistribution(UIStackView::Distribution::fillProportionally);
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    contentView()->addSubview(stackView);
    pinEdges(stackView, {}, false);
    // This height constraint is the one updateConstraints later changes to the model's height, so
    // it has to be made here first.
    makeConstraints(stackView, [](ConstraintMaker& make) { make.height.equalTo(44); });
    placeStack(*contentView(), *stackView, {}, 44);
}

void KOZInsetableHorizontalLabelWithIconTableViewCell::setModel(
    std::optional<KOZInsetableHorizontalLabelWithIconTableViewCellModel> model) {
    // Stored before anything else because updateConstraints, called at the end, reads the inset
    // and height from model_. With an empty model the views keep their content, and the next
    // layoutSubviews uses a zero inset and height 44.
    model_ = std::move(model);
    if (!model_) return;
    if (iconImageView) {
        iconImageView->setImage(model_->attributes.icon);
        iconImageView->sizeToFit();
    }
    if (label) {
        label->setAttributedText(model_->attributes.attributedText);
        label->sizeToFit();
    }
    if (stackView) stackView->setSpacing(model_->attributes.spacing);
    updateConstraints();
}

void KOZInsetableHorizontalLabelWithIconTableViewCell::updateConstraints() {
    // Does nothing of its own until both a model and the stack exist. The global updateConstraints
    // needs its `::` here, since this method's name hides it.
    if (model_ && stackView) {
        const CGFloat height = model_->height;
        ::updateConstraints(stackView, [&](ConstraintMaker& make) { make.height.equalTo(height); });
        pinEdges(stackView, model_->inset, true);
        // Comes after the constraint changes so that the layout pass inside placeStack runs with
        // the new height and edges.
        placeStack(*contentView(), *stackView, model_->inset, height);
    }
    KOZTableViewCell::updateConstraints();
}

// The base class goes first, as it may resize the content view whose bounds placeStack reads. Here
// only the width depends on those bounds.
void KOZInsetableHorizontalLabelWithIconTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    if (stackView)
        placeStack(*contentView(), *stackView, model_ ? model_->inset : UIEdgeInsets{},
                   model_ ? model_->height : 44);
}

// ---- Label and button -----------------------------------------------------------------

KOZInsetableHorizontalLabelWithButtonTableViewCellModel::KOZInsetableHorizontalLabelWithButtonTableViewCellModel(
    NSAttributedString attributedText, HorizontalLabelWithButtonTableViewCellAttributes attributes, UIEdgeInsets inset,
    UIColor backgroundColor, std::function<void()> didTapButton)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableHorizontalLabelWithButtonTableViewCell>()), Insetable(inset),
      backgroundColor(std::move(backgroundColor)), attributes(std::move(attributes)),
      attributedText(std::move(attributedText)), didTapButton(std::move(didTapButton)) {}

std::shared_ptr<UITableViewCell> KOZInsetableHorizontalLabelWithButtonTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableHorizontalLabelWithButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZInsetableHorizontalLabelWithButtonTableViewCell::KOZInsetableHorizontalLabelWithButtonTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 44}) {}

// The cell must already be owned by a shared_ptr when this runs, because shared_from_this throws
// otherwise; this work therefore can't move to the constructor.
void KOZInsetableHorizontalLabelWithButtonTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    // The one subscription of the cell's life: it reads the model current
    // at the tap, and holds the cell weakly.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    // The cell owns the button and the button owns this closure, so a strong capture would form a
    // cycle and keep the cell alive. Once the cell is gone, lock gives null and the tap does
    // nothing.
    button->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZInsetableHorizontalLabelWithButtonTableViewCell>(weak.lock()))
                cell->didTap();
        },
        UIControlEvents::touchUpInside);
    label = std::make_shared<KOZLabel>();
    label->setNumberOfLines(0);
    stackView = std::make_shared<UIStackView>();
    stackView->addArrangedSubview(label);
    stackView->addArrangedSubview(button);
    stackView->setAlignment(UIStackView::Alignment::center);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    contentView()->addSubview(stackView);
    pinEdges(stackView, {}, false);
    // Both constraints start at zero and are changed in place by updateConstraints when a model
    // gives the button its size.
    makeConstraints(button, [](ConstraintMaker& make) {
        make.width.equalTo(0);
        make.height.equalTo(0);
    });
    placeStack(*contentView(), *stackView, {}, std::nullopt);
}

void KOZInsetableHorizontalLabelWithButtonTableViewCell::setModel(
    std::optional<KOZInsetableHorizontalLabelWithButtonTableViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& attributes = model_->attributes;
    if (button) {
        if (const auto* text = std::get_if<HorizontalLabelWithButtonTableViewCellAttributes::text>(&attributes.buttonType))
            button->setAttributedTitle(text->attributedText, UIControlState::normal);
        else
            button->setImage(std::get<HorizontalLabelWithButtonTableViewCellAttributes::image>(attributes.buttonType).image,
                             UIControlState::normal);
    }
    if (label) label->setAttributedText(model_->attributedText);
    if (button) {
        const auto& layer = attributes.buttonLayer;
        // Assigned even when the model has no colour, so a reused cell drops the border colour of
        // its previous row.
        button->layer().borderColor = layer.borderColor ? std::optional<UIColor>(layer.borderColor->color()) : std::nullopt;
        button->layer().borderWidth = layer.borderWidth;
        button->layer().cornerRadius = layer.cornerRadius;
        // Clipping follows the radius: 8 cuts the button's content to the rounded corners, 0 turns
        // clipping off again on a reused cell.
        button->layer().masksToBounds = layer.cornerRadius > 0;
    }
    setBackgroundColor(model_->backgroundColor);
    if (stackView) stackView->setSpacing(attributes.spacing);
    updateConstraints();
}

void KOZInsetableHorizontalLabelWithButtonTableViewCell::updateConstraints() {
    if (model_ && stackView && button) {
        pinEdges(stackView, model_->inset, true);
        const CGSize size = model_->attributes.buttonSize;
        ::updateConstraints(button, [&](ConstraintMaker& make) {
            make.width.equalTo(size.width);
            make.height.equalTo(size.height);
        });
        // No height is passed, so the stack fills the content view between the top and bottom
        // insets.
        placeStack(*contentView(), *stackView, model_->inset, std::nullopt);
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableHorizontalLabelWithButtonTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    if (stackView) placeStack(*contentView(), *stackView, model_ ? model_->inset : UIEdgeInsets{}, std::nullopt);
}

void KOZInsetableHorizontalLabelWithButtonTableViewCell::didTap() {
    // The handler is optional, and calling an empty std::function would throw.
    if (model_ && model_->didTapButton) model_->didTapButton();
}
