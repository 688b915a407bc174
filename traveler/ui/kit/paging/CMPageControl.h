#pragma once

#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

#include <memory>
#include <vector>

class CMPageControl;
class UIButton;
class UIImage;

enum class CMPageControlOrientation { horizontal = 0, vertical = 1 };

// Asked before a tapped element becomes current, and told of every tap.
class CMPageControlDelegate {
public:
    virtual ~CMPageControlDelegate() = default;
    virtual void elementClicked(CMPageControl& pageControl, int atIndex) = 0;
    virtual bool shouldChangeIndex(int from, int to) = 0;
};

// A row (or column) of small square elements, one per page; the current one
// is drawn in the selected style. Each element may carry an invisible square
// button: a tap asks the delegate whether the index may move there, tells it
// of the tap either way, then moves the index if allowed (always, without a
// delegate). Elements are coloured squares, or aspect-fit image views when
// elementImage is set.
//
// numberOfElements, orientation and elementImage rebuild all elements on
// every store (also of the same value) and reset the index to 0; a rebuild
// spreads the elements evenly over the frame, and the next layout pass
// gathers them into a centred block with elementSpacing between them. An
// index outside 0..n-1 is stored but restyles nothing. The delegate is weak.
// Main thread only.
class CMPageControl : public UIControl {
public:
    using UIControl::UIControl;

    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);
    int numberOfElements() const { return numberOfElements_; }
    void setNumberOfElements(int count);
    CGFloat elementSpacing = 10;
    CGFloat elementWidth() const { return elementWidth_; }
    // Sizes buttons of later rebuilds at 1.5 × the width; no relayout.
    void setElementWidth(CGFloat width);
    CGFloat elementCornerRadius() const { return elementCornerRadius_; }
    void setElementCornerRadius(CGFloat radius);
    bool isRounded() const { return isRounded_; }
    void setRounded(bool rounded);
    const std::shared_ptr<UIImage>& elementImage() const { return elementImage_; }
    void setElementImage(std::shared_ptr<UIImage> image);
    const UIColor& elementBackgroundColor() const { return elementBackgroundColor_; }
    void setElementBackgroundColor(const UIColor& color);
    const UIColor& elementBorderColor() const { return elementBorderColor_; }
    void setElementBorderColor(const UIColor& color);
    CGFloat elementBorderWidth() const { return elementBorderWidth_; }
    void setElementBorderWidth(CGFloat width);
    const std::shared_ptr<UIImage>& elementSelectedImage() const { return elementSelectedImage_; }
    void setElementSelectedImage(std::shared_ptr<UIImage> image);
    const UIColor& elementSelectedBackgroundColor() const { return elementSelectedBackgroundColor_; }
    void setElementSelectedBackgroundColor(const UIColor& color);
    const UIColor& elementSelectedBorderColor() const { return elementSelectedBorderColor_; }
    void setElementSelectedBorderColor(const UIColor& color);
    CGFloat elementSelectedBorderWidth() const { return elementSelectedBorderWidth_; }
    void setElementSelectedBorderWidth(CGFloat width);
    CMPageControlOrientation orientation() const { return orientation_; }
    void setOrientation(CMPageControlOrientation orientation);
    std::weak_ptr<CMPageControlDelegate> delegate;

    // The elements and buttons of the last rebuild, by index.
    const std::vector<std::shared_ptr<UIView>>& views() const { return views_; }
    const std::vector<std::shared_ptr<UIButton>>& buttons() const { return buttons_; }
    std::shared_ptr<UIView> currentView() const { return currentView_.lock(); }

    virtual void setup();
    virtual void cleanViews();
    virtual void buttonClicked(UIButton& sender);
    virtual void setSelectedStyleForView(UIView& view, bool animated);
    virtual void setUnselectedStyleForView(UIView& view, bool animated);
    void layoutSubviews() override;

private:
    void restyleCurrent();
    template <typename F>
    void forEachUnselected(F&& apply);

    std::weak_ptr<UIView> currentView_;
    std::vector<std::shared_ptr<UIView>> views_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
    CGFloat buttonWidth_ = 10;
    int currentIndex_ = 0;
    int numberOfElements_ = 0;
    CGFloat elementWidth_ = 7;
    CGFloat elementCornerRadius_ = 5;
    bool isRounded_ = true;
    std::shared_ptr<UIImage> elementImage_;
    UIColor elementBackgroundColor_ = UIColor::white().withAlphaComponent(0.2);
    UIColor elementBorderColor_ = UIColor::clear();
    CGFloat elementBorderWidth_ = 0;
    std::shared_ptr<UIImage> elementSelectedImage_;
    UIColor elementSelectedBackgroundColor_ = UIColor::white();
    UIColor elementSelectedBorderColor_ = UIColor::clear();
    CGFloat elementSelectedBorderWidth_ = 0;
    CMPageControlOrientation orientation_ = CMPageControlOrientation::horizontal;
};
