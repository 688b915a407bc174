#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>
#include <optional>
#include <string>

class KOZLabel;

// The look of an inset label item's cell: its layer's border and corners.
// The default look has no visible border and corners of 0.9 points (under
// one point, and so clipped). `backgroundColor` travels with the look and
// paints the cell's background.
struct InsetableLabelCollectionViewCellAttributes {
    InsetableLabelCollectionViewCellAttributes() = default;
    InsetableLabelCollectionViewCellAttributes(CGFloat borderWidth, ColorName borderColor, CGFloat cornerRadius,
                                               ColorName backgroundColor)
        : borderWidth(borderWidth), borderColor(borderColor), cornerRadius(cornerRadius),
          backgroundColor(backgroundColor) {}

    CGFloat borderWidth = 0;
    ColorName borderColor = ColorName::white;
    CGFloat cornerRadius = 0.9;
    ColorName backgroundColor = ColorName::white;

    bool masksToBounds() const { return cornerRadius > 0; }
};

// One styled text inside a hosted collection, inset from its cell's edges,
// with the look above. A value copied into its cell; `action` and `values`
// are for the screen to read from a tapped item.
class KOZInsetableLabelCollectionViewCellModel : public CollectionViewCellModel,
                                                 public Insetable,
                                                 public ActionValues {
public:
    explicit KOZInsetableLabelCollectionViewCellModel(NSAttributedString attributedText,
                                                      InsetableLabelCollectionViewCellAttributes cellAttributes = {},
                                                      std::optional<std::string> action = std::nullopt,
                                                      std::optional<Variant::Map> values = std::nullopt,
                                                      const UIEdgeInsets& inset = {});

    NSAttributedString attributedText;
    InsetableLabelCollectionViewCellAttributes cellAttributes;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The inset label item's cell, in the kit's layout idiom: the label pinned
// to the content view once, the model's inset applied as an update of
// those same four constraints. Reuse resets nothing.
class KOZInsetableLabelCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<KOZLabel> label;

    const std::optional<KOZInsetableLabelCollectionViewCellModel>& model() const { return model_; }
    // Stores the model; a present one sets the text and the inset at once.
    void setModel(std::optional<KOZInsetableLabelCollectionViewCellModel> model);
    void configureWithModel(const KOZInsetableLabelCollectionViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;

private:
    std::optional<KOZInsetableLabelCollectionViewCellModel> model_;
};
