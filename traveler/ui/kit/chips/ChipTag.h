#pragma once

#include "platform/ui/UIButton.h"

#include <memory>
#include <string>

class ChipTag;

// Hears a chip's taps; the chip view that made the chip.
class ChipTagDelegate {
public:
    virtual ~ChipTagDelegate() = default;
    virtual void tagClicked(ChipTag& tag) = 0;
    virtual void tagCancelled(ChipTag& tag) = 0;
};

// One chip of the chip view: a button showing a short title in a selected
// or unselected look, sized to its title at every layout pass. A select chip
// reports a tap as tagClicked; a cancel chip shows a small close mark at its
// left end, takes touches only in its left band, and reports a tap as
// tagCancelled. The chip never changes its own selected state; the chip view
// does. make() runs the set-up (the chip view makes chips with it). The
// delegate is weak. Main thread only.
class ChipTag : public UIButton {
public:
    static std::shared_ptr<ChipTag> make(const CGRect& frame = {});
    using UIButton::UIButton;

    std::weak_ptr<ChipTagDelegate> delegate;
    const std::string& tagString() const { return tagString_; }
    void setTagString(const std::string& text);
    CGFloat tagFontSize() const { return tagFontSize_; }
    void setTagFontSize(CGFloat size);
    // The side of the square close mark: a quarter of the chip's height.
    CGFloat cancelButtonHeight() const { return bounds().size.height / 4; }
    CGFloat btwCancelButtonAndText = 10.0;
    bool withCancelButton() const { return withCancelButton_; }
    void setWithCancelButton(bool with);
    const UIEdgeInsets& contentInsets() const { return contentInsets_; }
    void setContentInsets(const UIEdgeInsets& insets);
    const std::shared_ptr<UIButton>& cancelButton() const { return cancelButton_; }

    virtual void tagClicked();
    virtual void configureButton();
    virtual void configureCancelButton();
    // First the selected look, then the unselected one.
    virtual void setBackColors(const UIColor& main, const UIColor& second);
    virtual void setTextColors(const UIColor& main, const UIColor& second);

    void layoutSubviews() override;
    bool pointInside(CGPoint point) const override;

private:
    UIEdgeInsets calculatedContentEdgeInsets(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) const;

    std::string tagString_;
    CGFloat tagFontSize_ = 17.0;
    bool withCancelButton_ = false;
    UIEdgeInsets contentInsets_{8, 8, 8, 8};
    std::shared_ptr<UIButton> cancelButton_ = std::make_shared<UIButton>();
};
