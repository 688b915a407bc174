/*
 * Draws one line of attributed text inside an inset, on a cell whose own layer carries the border,
 * corners and background. The model passes itself by value to configureWithModel(), which binds
 * text and inset through setModel() and then applies the look. buildInterface() has to come first
 * and awakeFromNib() second, because updateConstraints() adjusts the edge constraints made there.
 */
#include "traveler/ui/cells/insetable/KOZInsetableLabelCollectionViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/ui/KOZLabel.h"

KOZInsetableLabelCollectionViewCellModel::KOZInsetableLabelCollectionViewCellModel(
    NSAttributedString attributedText, InsetableLabelCollectionViewCellAttributes cellAttributes,
    std::optional<std::string> action, std::optional<Variant::Map> values, const UIEdgeInsets& inset)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZInsetableLabelCollectionViewCell>()), Insetable(inset),
      ActionValues(std::move(action), std::move(values)), attributedText(std::move(attributedText)),
      cellAttributes(cellAttributes) {}

std::shared_ptr<UICollectionViewCell> KOZInsetableLabelCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableLabelCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZInsetableLabelCollectionViewCell::buildInterface() {
    // One line: every item is measured on one line at an unlimited width
    // (a query of the strip, a city's chip), and its line shows whole even
    // where the item's inset leaves less than the line's height.
    auto view = std::make_shared<KOZLabel>();
    view->setNumberOfLines(1);
    contentView()->addSubview(view);
    label = view;
}

void KOZInsetableLabelCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    if (auto view = label.lock())
        makeConstraints(view, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
}

// Binds text and inset only; border, corners and background change through configureWithModel()
// alone. An empty model is ignored and leaves the earlier one bound.
void KOZInsetableLabelCollectionViewCell::setModel(std::optional<KOZInsetableLabelCollectionViewCellModel> model) {
    if (!model) return;
    model_ = std::move(model);
    if (auto view = label.lock()) view->setAttributedText(model_->attributedText);
    // Called directly, so the new inset is set on the constraints by the time this returns,
    // without waiting for a layout pass.
    updateConstraints();
}

void KOZInsetableLabelCollectionViewCell::configureWithModel(const KOZInsetableLabelCollectionViewCellModel& model) {
    setModel(model);
    const auto& look = model.cellAttributes;
    // The look goes on the cell's layer, not the label's, so the border runs around the whole item
    // and the inset lies between it and the text.
    auto& cellLayer = layer();
    cellLayer.borderColor = look.borderColor.color();
    cellLayer.borderWidth = look.borderWidth;
    cellLayer.cornerRadius = look.cornerRadius;
    cellLayer.masksToBounds = look.masksToBounds();
    setBackgroundColor(look.backgroundColor.color());
}

// The layout system can call this as well, even before a model is bound; the label then keeps the
// zero inset from awakeFromNib(). The inner call needs its leading `::`, since this method's name
// hides the free function. With 8 points left and right, an item 100 wide leaves the label 84.
void KOZInsetableLabelCollectionViewCell::updateConstraints() {
    if (model_) {
        if (auto view = label.lock()) {
            auto inset = model_->inset;
            ::updateConstraints(view, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
        }
    }
    // Runs whether or not a model is bound, as the base class has its own part in every constraint
    // pass.
    KOZCollectionViewCell2::updateConstraints();
}
