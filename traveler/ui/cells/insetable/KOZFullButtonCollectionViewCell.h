#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UIButton;

// A see-more item: one button `buttonMargin` inside the item's edges,
// titled in blue 14-point text, calling `buttonAction` when tapped. A value
// copied into its cell.
class KOZFullButtonCollectionViewCellModel : public CollectionViewCellModel {
public:
    KOZFullButtonCollectionViewCellModel(std::string title, const UIEdgeInsets& buttonMargin,
                                         std::function<void()> buttonAction);
    // No margin: the button fills the item.
    KOZFullButtonCollectionViewCellModel(std::string title, std::function<void()> buttonAction)
        : KOZFullButtonCollectionViewCellModel(std::move(title), UIEdgeInsets{}, std::move(buttonAction)) {}

    std::string titleText;
    UIEdgeInsets buttonMargin;
    std::function<void()> buttonAction;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The full-button item's cell: the button and its four edge constraints (a
// positive constant moves the button inwards); every configure sets the
// title and all four constants again.
class KOZFullButtonCollectionViewCell : public KOZCollectionViewCell2 {
public:
    const std::optional<KOZFullButtonCollectionViewCellModel>& model() const { return model_; }
    std::weak_ptr<UIButton> cellButton;
    std::weak_ptr<NSLayoutConstraint> buttonLeadingConstraint;
    std::weak_ptr<NSLayoutConstraint> buttonTopSpacingConstraint;
    std::weak_ptr<NSLayoutConstraint> buttonTrailingConstraint;
    std::weak_ptr<NSLayoutConstraint> buttonBottomSpacingConstraint;

    void configureWithModel(const KOZFullButtonCollectionViewCellModel& model);
    // The button's tap: the model's action once, when there is one.
    void cellButtonAction(const AnyObject& sender);

    void buildInterface();

private:
    std::optional<KOZFullButtonCollectionViewCellModel> model_;
};
