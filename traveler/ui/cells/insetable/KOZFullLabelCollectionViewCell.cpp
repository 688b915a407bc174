/*
 * Turns a shared chip model into a cell with a text label and a small badge, in a plain and a
 * selectable style. The plain path dequeues a cell and configures it; the selectable path runs
 * that first and then restyles the label. Cell and model share one object, but the cell copies
 * values into its views only in configure(), so an update() shows after the next configure.
 * buildInterface() has to run earlier, since configure() skips every view or constraint whose weak
 * reference is empty.
 */
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/NSLayoutConstraint.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UILabel.h"
#include "traveler/extensions/UIFontExtensions.h"
#include "traveler/ui/kit/ColorName.h"

KOZFullLabelCollectionViewCellModel::KOZFullLabelCollectionViewCellModel(NSAttributedString attributedText,
                                                                         bool isShowBadge, bool isHiddenBorder,
                                                                         bool isSelected, UIEdgeInsets labelMargin)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZFullLabelCollectionViewCell>(), isSelected),
      labelMargin(labelMargin), attributedText(std::move(attributedText)), isShowBadge(isShowBadge),
      isHiddenBorder(isHiddenBorder) {}

// Replaces all four values at once and keeps none of the old ones. Called with a text alone, it
// hides the badge, clears the selection and puts the margin back to 2 points left and right.
void KOZFullLabelCollectionViewCellModel::update(NSAttributedString text, bool showBadge, bool isSelected,
                                                 UIEdgeInsets margin) {
    attributedText = std::move(text);
    isShowBadge = showBadge;
    labelMargin = margin;
    selected = isSelected;
}

std::shared_ptr<UICollectionViewCell> KOZFullLabelCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZFullLabelCollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZFullLabelCollectionViewCellModel>());
    return cell;
}

std::shared_ptr<UICollectionViewCell> KOZFullLabelSelectCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    // The static cast holds because the base method dequeues exactly this cell type. It also
    // configures the cell, so the styling below has to come after it: configure() sets the
    // attributed text and the border width again.
    auto cell = std::static_pointer_cast<KOZFullLabelCollectionViewCell>(
        KOZFullLabelCollectionViewCellModel::cellForCollectionView(collectionView, indexPath));
    if (auto label = cell->cellLabel.lock()) {
        label->setFont(ext::font::medium(12));
        label->setTextColor(selected ? UIColor::white() : ColorName::gray500.color());
        label->setBackgroundColor(selected ? ColorName::gray600.color() : ColorName::gray60.color());
        // Overrides the 0.5 border that configure() gives a model whose border isn't hidden.
        label->layer().borderWidth = 0;
    }
    return cell;
}

void KOZFullLabelCollectionViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(bounds());
    // The badge is placed by frame, not by constraints: a 6-point square in the top right corner
    // of the bounds at build time. With the constructor's width of 60 its x is 54. It is added
    // after the label, so it draws above it.
    auto badge = std::make_shared<UIView>(CGRect{bounds().size.width - 6, 0, 6, 6});
    contentView()->addSubview(label);
    contentView()->addSubview(badge);
    std::shared_ptr<Constraint> left, top, bottom, right;
    makeConstraints(label, [&](ConstraintMaker& make) {
        left = make.left.equalToSuperview().offset(2).constraint();
        top = make.top.equalToSuperview().constraint();
        bottom = make.bottom.equalToSuperview().constraint();
        right = make.right.equalToSuperview().offset(-2).constraint();
    });
    // A made constraint can stand for several layout constraints. Each one here covers a single
    // edge, so the first is the one to keep; with none, the stored reference stays empty and
    // configure() leaves that edge alone.
    auto first = [](const std::shared_ptr<Constraint>& line) {
        return line && !line->layoutConstraints().empty() ? line->layoutConstraints().front() : nullptr;
    };
    leftConstraint = first(left);
    topConstraint = first(top);
    bottomConstraint = first(bottom);
    rightConstraint = first(right);
    cellLabel = label;
    badgeView = badge;
}

void KOZFullLabelCollectionViewCell::configure(const std::shared_ptr<KOZFullLabelCollectionViewCellModel>& item) {
    model = item;
    // A null item drops the model but leaves the views showing what they showed before.
    if (!item) return;
    auto label = cellLabel.lock();
    if (label) label->setAttributedText(item->attributedText);
    if (auto badge = badgeView.lock()) badge->setHidden(!item->isShowBadge);
    // The trailing margins run from the label to the cell, so they count inwards.
    if (auto c = leftConstraint.lock()) c->setConstant(item->labelMargin.left);
    if (auto c = topConstraint.lock()) c->setConstant(item->labelMargin.top);
    // Bottom and right are offsets from the cell's own edges, so the margin is negated to pull the
    // label in. A right margin of 2 in a cell 60 wide ends the label at 58.
    if (auto c = bottomConstraint.lock()) c->setConstant(-item->labelMargin.bottom);
    if (auto c = rightConstraint.lock()) c->setConstant(-item->labelMargin.right);
    if (label) label->layer().borderWidth = item->isHiddenBorder ? 0 : 0.5;
}
