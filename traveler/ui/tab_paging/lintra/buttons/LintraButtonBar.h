#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/text/UIFont.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NSLayoutConstraint;
class UIButton;
class UIControl;

// The base of every bar whose items are buttons in a row, one per item. It
// makes and chains the buttons (`addBarButtons`), keeps their font,
// padding, spacing and margins in step with the appearance, colours the
// focussed button and turns a tap into the responder's selection; an item
// the responder refuses takes no touch at all (`hitTest`). It
// places nothing itself: a concrete bar calls `construct` first, then
// builds its buttons where it wants them, appending each to `buttons` and
// attaching the tap action in its `customize` step.
//
// Settings act when written: the font, padding and rendering mode on a
// change only, the spacing and the edge inset on every write (their margin
// constraints take the value and the bar moves back to its position). The
// item colours are plain storage here; a concrete bar recolours its
// buttons in its own change hooks, which run after the stored value
// changed and see the old one. Main thread only.
class LintraButtonBar : public LintraBar {
public:
    // Which buttons `updateButtons` visits: every one, the focussed one, or
    // every one but the focussed one.
    enum class ButtonContext { all, target, unselected };
    // A new button and the one made before it (null for the first).
    using Customize =
        std::function<void(const std::shared_ptr<UIButton>& button, const std::shared_ptr<UIButton>& previous)>;

    // The settings start from a fresh default appearance.
    explicit LintraButtonBar(const CGRect& frame = {});
    ~LintraButtonBar() override;

    // The items' buttons in item order, as the concrete bar appended them.
    std::vector<std::shared_ptr<UIButton>> buttons;
    // Between neighbouring buttons.
    std::vector<std::shared_ptr<NSLayoutConstraint>> horizontalMarginConstraints;
    // The first button's leading and the last button's trailing constraint.
    std::vector<std::shared_ptr<NSLayoutConstraint>> edgeMarginConstraints;

    const std::shared_ptr<UIButton>& focussedButton() const { return focussedButton_; }
    // Another button takes the selected colour and the old one the item
    // colour; the same button again changes nothing.
    void setFocussedButton(std::shared_ptr<UIButton> button);
    const UIFont& textFont() const { return textFont_; }
    // By value: the bar's own font handed back in must survive the swap.
    void setTextFont(UIFont font);
    // The colour of items that are not current.
    const UIColor& color() const { return color_; }
    void setColor(const UIColor& color);
    const UIColor& selectedColor() const { return selectedColor_; }
    void setSelectedColor(const UIColor& color);
    UIImage::RenderingMode imageRenderingMode() const { return imageRenderingMode_; }
    void setImageRenderingMode(UIImage::RenderingMode mode);
    CGFloat itemVerticalPadding() const { return itemVerticalPadding_; }
    void setItemVerticalPadding(CGFloat padding);
    CGFloat interItemSpacing() const { return interItemSpacing_; }
    void setInterItemSpacing(CGFloat spacing);
    CGFloat edgeInset() const { return edgeInset_; }
    void setEdgeInset(CGFloat inset);

    // Empties `buttons` and both margin lists; the bar has already emptied
    // the content view.
    void construct(UIView& contentView, const std::vector<Item>& items) override;
    // The base's settings, then the item colours, spacing, font, padding,
    // edge inset and rendering mode, each from `defaults` when unset; a
    // progressive-capable indicator's left margin follows the progressive
    // setting (flush at 0 when progressive, else inside the edge inset).
    void updateForAppearance(const Appearance& appearance, const Appearance& defaults) override;

    // One auto-layout button per item, added to `view`, pinned to its top
    // and bottom and chained from its leading to its trailing edge (the
    // gaps and ends recorded in the margin lists, their constants set by
    // the spacing and edge inset); `customize` runs for each in item order.
    // Nothing is appended to `buttons` and no action is attached here.
    void addBarButtons(UIView& view, const std::vector<Item>& items, const Customize& customize);
    // Runs `update` on each button of the context, in item order.
    void updateButtons(ButtonContext context, const std::function<void(UIButton&)>& update);
    void updateButtons(const std::function<void(UIButton&)>& update) { updateButtons(ButtonContext::all, update); }
    // The tap action of every item button: the responder may refuse the
    // index; otherwise it hears the selection. A button not in `buttons`
    // does nothing.
    void tabButtonPressed(const UIControl& sender);
    // Each constant becomes the value, negated for a constraint whose
    // constant is negative or whose first edge is trailing; then the bar
    // lays itself out.
    void updateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints, CGFloat value);
    using UIView::updateConstraints;

    // A touch on an item button whose index the responder refuses finds no
    // view at all, so the button does not even highlight; every other hit
    // is the platform's.
    std::shared_ptr<UIView> hitTest(CGPoint point) override;

protected:
    // Change hooks: they run after every write of the setting, with the
    // value it held before. Overrides call the base first.
    virtual void didSetColor(const UIColor& oldValue) { (void)oldValue; }
    virtual void didSetSelectedColor(const UIColor& oldValue) { (void)oldValue; }
    virtual void didSetTextFont(const UIFont& oldValue);
    virtual void didSetInterItemSpacing(CGFloat oldValue);

    // Attaches `tabButtonPressed` to the button for touch-up-inside; the
    // action holds the bar weakly.
    void addTabButtonAction(UIButton& button);
    // The colour a pressed item's title takes: `color` at alpha 0.3.
    static UIColor faded(const UIColor& color);
    // Title and image insets of half the spacing on each side.
    static UIEdgeInsets itemInsets(CGFloat spacing);

private:
    // The index of `view` in `buttons`, when it is one of them.
    std::optional<int> buttonIndex(const UIView* view) const;
    // Whether the responder refuses the item; no responder refuses nothing.
    bool refusesItemAt(int index);

    std::shared_ptr<UIButton> focussedButton_;
    UIFont textFont_;
    UIColor color_;
    UIColor selectedColor_;
    UIImage::RenderingMode imageRenderingMode_;
    CGFloat itemVerticalPadding_;
    CGFloat interItemSpacing_;
    CGFloat edgeInset_;
};
