#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/extensions/ui/ColorName.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class KOZLabel;
class UIButton;
class UIImage;
class UIStackView;

// The border and corners of a label-and-button row's button; a border
// colour only when one is given.
struct HorizontalLabelWithButtonLayer {
    CGFloat borderWidth = 0;
    std::optional<ColorName> borderColor;
    CGFloat cornerRadius = 0;
};

// The button of a label-and-button row: what it shows, its fixed size, its
// border and corners, and the gap before it. `layoutPriority` names which
// of the label and the button a screen wants to keep its size; every
// screen leaves it at `text`, and the row reads nothing from it.
struct HorizontalLabelWithButtonTableViewCellAttributes {
    using ButtonLayer = HorizontalLabelWithButtonLayer;
    struct text {
        NSAttributedString attributedText;
    };
    struct image {
        std::shared_ptr<UIImage> image;
    };
    using ButtonType = std::variant<text, image>;
    enum class LayoutPriority { text, button };

    HorizontalLabelWithButtonTableViewCellAttributes(ButtonType buttonType, CGSize buttonSize,
                                                     ButtonLayer buttonLayer = {}, CGFloat spacing = 0,
                                                     LayoutPriority layoutPriority = LayoutPriority::text)
        : buttonSize(buttonSize), buttonLayer(std::move(buttonLayer)), buttonType(std::move(buttonType)),
          spacing(spacing), layoutPriority(layoutPriority) {}

    CGSize buttonSize;
    ButtonLayer buttonLayer;
    ButtonType buttonType;
    CGFloat spacing;
    LayoutPriority layoutPriority;
};

// A label-and-button row: a multi-line text and a button of fixed size,
// centred on each other inside the inset, on the row's background. A tap on
// the button calls `didTapButton`. A value the cell copies.
class KOZInsetableHorizontalLabelWithButtonTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    KOZInsetableHorizontalLabelWithButtonTableViewCellModel(NSAttributedString attributedText,
                                                            HorizontalLabelWithButtonTableViewCellAttributes attributes,
                                                            UIEdgeInsets inset = {},
                                                            UIColor backgroundColor = UIColor::white(),
                                                            std::function<void()> didTapButton = nullptr);

    UIColor backgroundColor;
    HorizontalLabelWithButtonTableViewCellAttributes attributes;
    NSAttributedString attributedText;
    std::function<void()> didTapButton;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The label-and-button row's cell: a horizontal stack (centred, fill) of a
// multi-line label and the button, pinned inside the inset; the button is
// 0 by 0 before the first model. The one tap subscription, made when the
// cell wakes, calls the handler of the model shown at the moment of the
// tap. Main thread only.
class KOZInsetableHorizontalLabelWithButtonTableViewCell : public KOZTableViewCell {
public:
    KOZInsetableHorizontalLabelWithButtonTableViewCell();

    std::shared_ptr<UIStackView> stackView;
    std::shared_ptr<UIButton> button;
    std::shared_ptr<KOZLabel> label;

    const std::optional<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableHorizontalLabelWithButtonTableViewCellModel> model);
    void configureWithModel(const KOZInsetableHorizontalLabelWithButtonTableViewCellModel& model) { setModel(model); }

    void awakeFromNib() override;
    void updateConstraints() override;
    void layoutSubviews() override;

private:
    void didTap();

    std::optional<KOZInsetableHorizontalLabelWithButtonTableViewCellModel> model_;
};
