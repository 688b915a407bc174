#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/extensions/ui/ColorName.h"

#include <functional>
#include <memory>
#include <string>
#include <optional>

class UIButton;
class UIControl;
class UIImage;

// The whole look of a one-button row: title, image and the side it stands
// on, the spacing between them, the height and an optional corner radius
// and border.
struct ButtonAttributes {
    enum class ButtonImagePosition { left, right };
    // left keeps the natural order (image first); right forces
    // right-to-left, which puts the image after the title.
    static UISemanticContentAttribute semanticAttribute(ButtonImagePosition position) {
        return position == ButtonImagePosition::right ? UISemanticContentAttribute::forceRightToLeft
                                                      : UISemanticContentAttribute::unspecified;
    }

    ButtonAttributes(NSAttributedString title, std::shared_ptr<UIImage> image, CGFloat height,
                     ButtonImagePosition position = ButtonImagePosition::left, CGFloat spacing = 0,
                     std::optional<CGFloat> cornerRadius = std::nullopt,
                     std::optional<CGFloat> borderWidth = std::nullopt,
                     std::optional<ColorName> borderColor = std::nullopt)
        : title(std::move(title)), image(std::move(image)), height(height), position(position), spacing(spacing),
          cornerRadius(cornerRadius), borderWidth(borderWidth), borderColor(borderColor) {}

    NSAttributedString title;
    std::shared_ptr<UIImage> image;
    CGFloat height;
    ButtonImagePosition position;
    CGFloat spacing;
    std::optional<CGFloat> cornerRadius;
    std::optional<CGFloat> borderWidth;
    std::optional<ColorName> borderColor;
};

// A row that is one button inside the model's inset; a tap calls
// `callback`. A value copied into its cell.
class KOZInsetableOneButtonTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    KOZInsetableOneButtonTableViewCellModel(ButtonAttributes buttonAttributes, const UIEdgeInsets& inset,
                                            std::function<void()> callback);

    ButtonAttributes buttonAttributes;
    std::function<void()> callback;
    // The button's name for the console; empty leaves it unnamed.
    std::string accessibilityIdentifier;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The one-button row's cell, in the kit's layout idiom with a height beside
// the four edges: the height (medium priority) gives way to the edges (high
// priority) where they disagree. A binding updates the constraints first,
// then styles the button completely, absent values included, so nothing of
// an earlier model stays.
class KOZInsetableOneButtonTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UIButton> button;

    const std::optional<KOZInsetableOneButtonTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableOneButtonTableViewCellModel> model);
    void configureWithModel(const KOZInsetableOneButtonTableViewCellModel& model) { setModel(model); }
    void buttonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;

private:
    std::optional<KOZInsetableOneButtonTableViewCellModel> model_;
};
