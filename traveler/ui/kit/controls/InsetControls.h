#pragma once

#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

// A text field whose text and editing area sit insetX points in from the
// left and right and insetY points in from the top and bottom (6 each by
// default); the placeholder area is the platform's own. Setting an inset
// lays the field out at once. Main thread only.
class TextField : public UITextField {
public:
    using UITextField::UITextField;

    CGFloat insetX() const { return insetX_; }
    void setInsetX(CGFloat inset);
    CGFloat insetY() const { return insetY_; }
    void setInsetY(CGFloat inset);

    CGRect textRect(const CGRect& bounds) const override;
    CGRect editingRect(const CGRect& bounds) const override;

private:
    CGFloat insetX_ = 6.0;
    CGFloat insetY_ = 6.0;
};

// The search field of the older search screen: text, placeholder and
// editing areas 16 points in from the left and right, none at top and bottom.
class KOZSearchTextField : public UITextField {
public:
    using UITextField::UITextField;
    CGRect textRect(const CGRect& bounds) const override;
    CGRect placeholderRect(const CGRect& bounds) const override;
    CGRect editingRect(const CGRect& bounds) const override;
};

// A button showing its image centred above a centred, full-width title.
// Positions are measured from 0, not from the content rectangle's origin.
// make() centres the title text, as the nib-loaded button does.
class CenteredButton : public UIButton {
public:
    static std::shared_ptr<CenteredButton> make(const CGRect& frame = {});
    using UIButton::UIButton;

    CGRect imageRect(const CGRect& contentRect) const override;
    CGRect titleRect(const CGRect& contentRect) const override;

private:
    void centerTitleLabel();
};

// A label with insets around its text: it measures its text inside the
// insets and reports a size that includes them, so a badge with a
// background or border has room around its text. Every change of the insets
// asks layout to measure the label again. Main thread only.
class EdgeInsetLabel : public UILabel {
public:
    using UILabel::UILabel;

    const UIEdgeInsets& textInsets() const { return textInsets_; }
    void setTextInsets(const UIEdgeInsets& insets);
    // The four components, as interface files set them one by one.
    CGFloat topTextInset() const { return textInsets_.top; }
    void setTopTextInset(CGFloat value);
    CGFloat leftTextInset() const { return textInsets_.left; }
    void setLeftTextInset(CGFloat value);
    CGFloat bottomTextInset() const { return textInsets_.bottom; }
    void setBottomTextInset(CGFloat value);
    CGFloat rightTextInset() const { return textInsets_.right; }
    void setRightTextInset(CGFloat value);

    CGRect textRect(const CGRect& bounds, int limitedToNumberOfLines) const override;
    void drawText(const CGRect& rect) override;

private:
    // Assigns the whole insets with one component changed.
    void setComponent(CGFloat UIEdgeInsets::*component, CGFloat value);
    UIEdgeInsets textInsets_{};
};
