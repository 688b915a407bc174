#pragma once

#include "platform/foundation/Geometry.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// Style values set for every toast view at once. A value set here is given
// to each toast view when it enters a window (when its toast starts
// showing); a view already on screen keeps what it got. Unset values leave
// the view's own defaults. Main thread only.
struct ToastViewAppearance {
    std::optional<UIColor> backgroundColor;
    std::optional<CGFloat> cornerRadius;
    std::optional<UIEdgeInsets> textInsets;
    std::optional<UIColor> textColor;
    std::optional<UIFont> font;
    std::optional<CGFloat> bottomOffsetPortrait;
    std::optional<CGFloat> bottomOffsetLandscape;
};

// The bubble of one toast: wrapping white text on a rounded black bubble at
// 70 % opacity, centred horizontally, its bottom edge bottomOffsetPortrait
// points above the bottom of the toast window. Owned by its Toast; lives in
// ToastWindow::shared() while the toast shows. It never takes touches: hit
// testing gives nothing unless user interaction was switched on, and never a
// subview. Layout (layoutSubviews) measures the text for 7/8 of the toast
// window's width, adds the insets, and places the view; setting a style
// value takes effect at the next layout. Sideways (status bar in landscape
// while the toast window turns by hand) the window's width and height swap
// and bottomOffsetLandscape applies. Offsets and font size default by the
// device's idiom. Main thread only.
class ToastView : public UIView {
public:
    ToastView();

    static ToastViewAppearance& appearance();

    std::optional<std::string> text() const;
    void setText(std::optional<std::string> text);

    // The bubble's colour: the toast view itself keeps none, so the rounded corners show.
    std::optional<UIColor> backgroundColor() const;
    void setBackgroundColor(std::optional<UIColor> color) override;
    CGFloat cornerRadius() const;
    void setCornerRadius(CGFloat radius);
    std::optional<UIColor> textColor() const;
    void setTextColor(std::optional<UIColor> color);
    UIFont font() const;
    void setFont(const UIFont& font);

    UIEdgeInsets textInsets{6, 10, 6, 10};
    CGFloat bottomOffsetPortrait = 30;
    CGFloat bottomOffsetLandscape = 20;

    void layoutSubviews() override;
    std::shared_ptr<UIView> hitTest(CGPoint point) override;
    void didMoveToWindow() override;

    // The bubble and the label, for layout checks.
    const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<UILabel>& textLabel() const { return textLabel_; }

private:
    void installSubviews();

    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UILabel> textLabel_;
    bool installed_ = false;
};
