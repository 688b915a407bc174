#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {
constexpr CGFloat kPlainHeight = 32;
}  // namespace

KOZFullLabelCollectionViewCellModel::KOZFullLabelCollectionViewCellModel(NSAttributedString attributedText,
                                                                         bool isShowBadge, bool isHiddenBorder,
                                                                         bool isSelected,
                                                                         const UIEdgeInsets& labelMargin)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZFullLabelCollectionViewCell>(), isSelected),
      labelMargin(labelMargin), attributedText(std::move(attributedText)), isShowBadge(isShowBadge),
      isHiddenBorder(isHiddenBorder) {}

void KOZFullLabelCollectionViewCellModel::update(NSAttributedString newText, bool showBadge, bool isSelected,
                                                 const UIEdgeInsets& margin) {
    attributedText = std::move(newText);
    isShowBadge = showBadge;
    labelMargin = margin;
    selected = isSelected;
}

std::shared_ptr<UICollectionViewCell> KOZFullLabelCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZFullLabelCollectionViewCell>(collectionView, indexPath);
    cell->applyPlainLook();
    cell->configureWithModel(sharedSelf<KOZFullLabelCollectionViewCellModel>());
    return cell;
}

std::shared_ptr<UICollectionViewCell> KOZFullLabelCollectionViewCell2Model::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto produced = KOZFullLabelCollectionViewCellModel::cellForCollectionView(collectionView, indexPath);
    auto cell = std::static_pointer_cast<KOZFullLabelCollectionViewCell>(produced);
    if (auto label = cell->cellLabel.lock()) {
        label->layer().borderWidth = 0;
        label->setTextColor(ColorName::gray500.color());
        label->setFont(ext::font::regular(12));
    }
    setConstant(cell->topConstraint, 18);
    setConstant(cell->bottomConstraint, 14);
    setConstant(cell->heightConstraint, 19);
    return produced;
}

std::shared_ptr<UICollectionViewCell> KOZFullLabelSelectCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto produced = KOZFullLabelCollectionViewCellModel::cellForCollectionView(collectionView, indexPath);
    auto cell = std::static_pointer_cast<KOZFullLabelCollectionViewCell>(produced);
    if (auto label = cell->cellLabel.lock()) {
        label->setFont(ext::font::medium(12));
        label->setTextColor(selected ? UIColor::white() : ColorName::gray500.color());
        label->setBackgroundColor(selected ? ColorName::gray600.color() : ColorName::gray60.color());
        label->layer().borderWidth = 0;
    }
    return produced;
}

void KOZFullLabelCollectionViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto label = std::make_shared<UILabel>();
    label->setTextAlignment(NSTextAlignment::center);
    label->layer().cornerRadius = 4;
    label->layer().borderColor = ColorName::gray200.color();
    label->setClipsToBounds(true);
    auto badge = std::make_shared<UIView>();
    badge->setBackgroundColor(ColorName::blue500.color());
    badge->layer().cornerRadius = 2;
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{label, badge}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    leftConstraint = pinConstraint(label, A::left, content, A::left, 2);
    topConstraint = pinConstraint(label, A::top, content, A::top, 0);
    bottomConstraint = pinConstraint(content, A::bottom, label, A::bottom, 0);
    rightConstraint = pinConstraint(content, A::right, label, A::right, 2);
    heightConstraint = sizeConstraint(label, A::height, kPlainHeight);
    sizeConstraint(badge, A::width, 4);
    sizeConstraint(badge, A::height, 4);
    pinConstraint(badge, A::top, label, A::top, 4);
    pinConstraint(label, A::right, badge, A::right, 4);
    cellLabel = label;
    badgeView = badge;
    applyPlainLook();
}

void KOZFullLabelCollectionViewCell::applyPlainLook() {
    if (auto label = cellLabel.lock()) {
        label->setFont(ext::font::regular(13));
        label->setTextColor(ColorName::gray800.color());
        label->setBackgroundColor(ColorName::white.color());
    }
    setConstant(heightConstraint, kPlainHeight);
}

void KOZFullLabelCollectionViewCell::configureWithModel(std::shared_ptr<KOZFullLabelCollectionViewCellModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    auto label = cellLabel.lock();
    if (label) label->setAttributedText(model->attributedText);
    if (auto badge = badgeView.lock()) badge->setHidden(!model->isShowBadge);
    setConstant(leftConstraint, model->labelMargin.left);
    setConstant(topConstraint, model->labelMargin.top);
    setConstant(bottomConstraint, model->labelMargin.bottom);
    setConstant(rightConstraint, model->labelMargin.right);
    if (label) label->layer().borderWidth = model->isHiddenBorder ? 0 : 0.5;
}
