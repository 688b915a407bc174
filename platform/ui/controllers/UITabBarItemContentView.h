#pragma once

#include "platform/ui/images/UIImage.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIImageView;
class UILabel;

// The tab bar with custom item views: a bar item drawn by an application
// view (UITabBarItemContentView) instead of the platform's own drawing.
//
// A content view shows its item's icon (imageView), title (titleLabel) and
// badge (badgeView, replaceable), with colours for the normal and selected
// states and a rendering mode for the icons. The tab bar controller drives
// its hooks: select, deselect and reselect on taps, highlight and
// dehighlight on touches, badgeChanged when the item's badge value changes.
// Each hook has a default body; subclasses override them for their own
// animations. A hook's completion runs when the hook says so (the defaults
// call it at once). Main thread only.
class UITabBarItemBadgeView : public UIView {
public:
    UITabBarItemBadgeView();
    explicit UITabBarItemBadgeView(const CGRect& frame);

    UIColor badgeColor = UIColor::red();
    // None hides the badge; the empty text shows a plain dot.
    std::optional<std::string> badgeValue;
    // Filled with the badge colour, behind the label.
    const std::shared_ptr<UIImageView>& imageView();
    const std::shared_ptr<UILabel>& badgeLabel();

    // The label shows the value; the background takes the badge colour.
    void layoutSubviews() override;

private:
    void build();
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> label_;
    bool built_ = false;
};

class UITabBarItemContentView : public UIView {
public:
    using Completion = std::function<void()>;

    UITabBarItemContentView();
    explicit UITabBarItemContentView(const CGRect& frame);

    UIColor textColor = UIColor::gray();
    UIColor highlightTextColor = UIColor::fromHex(0x007AFF);
    UIImage::RenderingMode renderingMode = UIImage::RenderingMode::alwaysTemplate;

    const std::shared_ptr<UIImageView>& imageView();
    const std::shared_ptr<UILabel>& titleLabel();
    std::shared_ptr<UITabBarItemBadgeView> badgeView() const { return badgeView_; }
    void setBadgeView(std::shared_ptr<UITabBarItemBadgeView> badgeView);
    // Where the badge sits, measured from the icon's top-right corner.
    CGPoint badgeOffset{6, -6};

    std::optional<std::string> title;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIImage> selectedImage;
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }

    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    // Hands the value to the badge view, then runs badgeChanged.
    void setBadgeValue(std::optional<std::string> value);

    // Hooks. updateDisplay shows the state's image and colour; updateLayout
    // places icon, title and badge; the others change the state and call
    // updateDisplay.
    virtual void updateDisplay();
    virtual void updateLayout();
    virtual void badgeChanged(bool animated, Completion completion);
    virtual void select(bool animated, Completion completion);
    virtual void deselect(bool animated, Completion completion);
    virtual void reselect(bool animated, Completion completion);
    virtual void highlight(bool animated, Completion completion);
    virtual void dehighlight(bool animated, Completion completion);
    virtual void badgeChangedAnimation(bool animated, Completion completion);

    void layoutSubviews() override;

protected:
    void setSelectedState(bool selected) { selected_ = selected; }

private:
    void build();
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UITabBarItemBadgeView> badgeView_;
    std::optional<std::string> badgeValue_;
    bool selected_ = false;
    bool highlighted_ = false;
    bool built_ = false;
};

// A bar item drawn by a content view: title and images go to the view, and
// so does every badge value set on the item.
class UIContentTabBarItem : public UITabBarItem {
public:
    static constexpr std::int64_t defaultTag = 0;

    UIContentTabBarItem(std::shared_ptr<UITabBarItemContentView> contentView, std::optional<std::string> title,
                        std::shared_ptr<UIImage> image, std::shared_ptr<UIImage> selectedImage,
                        std::int64_t tag = defaultTag);

    const std::shared_ptr<UITabBarItemContentView>& contentView() const { return contentView_; }
    void setBadgeValue(std::optional<std::string> value) override;

private:
    std::shared_ptr<UITabBarItemContentView> contentView_;
};
