/*
 * Shows one bordered button as a collection item and sends its tap back to the closure the model
 * carries. The model dequeues a cell and passes itself by value, and the cell keeps that copy, so
 * a tap runs the action from the latest configure and later changes to the original model don't
 * reach a shown cell. buildInterface() has to run before configureWithModel(): the button and
 * constraint references are weak and stay empty until it fills them.
 */
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/KitSupport.h"

KOZFullButtonCollectionViewCellModel::KOZFullButtonCollectionViewCellModel(std::string title,
                                                                           const UIEdgeInsets& buttonMargin,
                                                                           std::function<void()> buttonAction)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZFullButtonCollectionViewCell>()), titleText(std::move(title)),
      buttonMargin(buttonMargin), buttonAction(std::move(buttonAction)) {}

std::shared_ptr<UICollectionViewCell> KOZFullButtonCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZFullButtonCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZFullButtonCollectionViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto button = std::make_shared<UIButton>();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->layer().borderWidth = 0.5;
    button->layer().borderColor = ColorName::gray200.color();
    button->layer().cornerRadius = 2;
    content->addSubview(button);
    // Leading and top measure from content to button, trailing and bottom from button to content,
    // so one sign works for all four margins. A right margin of 16 gives content.trailing =
    // button.trailing + 16, which ends the button 16 points before the edge.
    buttonLeadingConstraint = pinConstraint(button, A::leading, content, A::leading);
    buttonTopSpacingConstraint = pinConstraint(button, A::top, content, A::top);
    buttonTrailingConstraint = pinConstraint(content, A::trailing, button, A::trailing);
    buttonBottomSpacingConstraint = pinConstraint(content, A::bottom, button, A::bottom);
    cellButton = button;
    // The tap is connected once, while building, so configuring a reused cell adds no second
    // handler. The handler looks up model_ when the tap comes.
    kit::connectAction(*button, std::dynamic_pointer_cast<KOZFullButtonCollectionViewCell>(sharedView()),
                       &KOZFullButtonCollectionViewCell::cellButtonAction);
}

void KOZFullButtonCollectionViewCell::configureWithModel(const KOZFullButtonCollectionViewCellModel& model) {
    model_ = model;
    auto style = ext::textStyle::font(ext::font::regular(14));
    ext::textStyle::colorName(ext::textStyle::kern(style, -0.3F), ColorName::blue500);
    if (auto button = cellButton.lock()) button->setAttributedTitle(style.apply(model.titleText), UIControlState::normal);
    setConstant(buttonLeadingConstraint, model.buttonMargin.left);
    setConstant(buttonTopSpacingConstraint, model.buttonMargin.top);
    setConstant(buttonTrailingConstraint, model.buttonMargin.right);
    setConstant(buttonBottomSpacingConstraint, model.buttonMargin.bottom);
}

void KOZFullButtonCollectionViewCell::cellButtonAction(const AnyObject&) {
    // Both checks count: model_ is empty until the first configure, and calling an empty
    // std::function would throw.
    if (model_ && model_->buttonAction) model_->buttonAction();
}
