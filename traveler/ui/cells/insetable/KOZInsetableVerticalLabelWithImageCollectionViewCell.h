#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZLabel;
class UIImage;
class UIImageView;

// What an image-over-label item shows: an image, given or downloaded, over
// a styled text, `spacing` points apart, the image's layer with the border
// and corners given (clipped exactly when the corners are rounded).
// `textAlignment` is carried; the cell keeps its stack at fill.
struct VerticalLabelWithImageCollectionViewCellAttributes {
    struct ImageType {
        // A ready image, centred at its own size.
        struct image {
            std::shared_ptr<UIImage> value;
        };
        // A downloaded image, filling an image view `height` points high.
        struct url {
            std::optional<std::string> value;
            CGFloat height;
        };
        using Value = std::variant<image, url>;
    };
    struct ImageViewLayer {
        CGFloat borderWidth;
        std::optional<UIColor> borderColor;
        CGFloat cornerRadius;
        bool masksToBounds;
    };

    VerticalLabelWithImageCollectionViewCellAttributes(ImageType::Value imageType, NSAttributedString attributedText,
                                                       CGFloat spacing,
                                                       UIStackView::Alignment textAlignment = UIStackView::Alignment::center,
                                                       CGFloat borderWidth = 0,
                                                       const std::optional<ColorName>& borderColor = std::nullopt,
                                                       CGFloat cornerRadius = 0);

    ImageType::Value imageType;
    NSAttributedString attributedText;
    CGFloat spacing;
    UIStackView::Alignment textAlignment;
    ImageViewLayer imageViewLayer;
};

// An image over a text inside a hosted collection; the stack is `height`
// points high and `inset` inside the cell. A value copied into its cell.
class KOZInsetableVerticalLabelWithImageCollectionViewCellModel : public CollectionViewCellModel, public Insetable {
public:
    explicit KOZInsetableVerticalLabelWithImageCollectionViewCellModel(
        VerticalLabelWithImageCollectionViewCellAttributes attributes, CGFloat height = 45,
        const UIEdgeInsets& inset = {});

    CGFloat height;
    VerticalLabelWithImageCollectionViewCellAttributes attributes;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The image-over-label cell, built in code when it wakes: a vertical stack
// of the image view over the label, pinned to the content view once (44
// points high, the image 44 too); each model updates those constraints.
// Reuse resets nothing; the image's height changes only for downloaded
// images.
class KOZInsetableVerticalLabelWithImageCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<KOZLabel> label;
    std::shared_ptr<UIStackView> stackView;

    const std::optional<KOZInsetableVerticalLabelWithImageCollectionViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableVerticalLabelWithImageCollectionViewCellModel> model);
    void configureWithModel(const KOZInsetableVerticalLabelWithImageCollectionViewCellModel& model) {
        setModel(model);
    }

    void awakeFromNib() override;
    void updateConstraints() override;

private:
    std::optional<KOZInsetableVerticalLabelWithImageCollectionViewCellModel> model_;
};
