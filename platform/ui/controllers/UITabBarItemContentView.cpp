/*
 * Draws one tab's icon, title and badge, and ties that view to a tab bar item. Both view classes
 * create their subviews lazily through build, which every path that touches them calls first. In
 * the content view, updateDisplay fills in images, text and colours from the current state, while
 * updateLayout places the frames. UIContentTabBarItem hands its title, images and badge value on
 * to the content view, which passes the badge value to the badge view.
 */
#include "platform/ui/controllers/UITabBarItemContentView.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>

// --- badge view -----------------------------------------------------------------

UITabBarItemBadgeView::UITabBarItemBadgeView() : UITabBarItemBadgeView(CGRect{}) {}
UITabBarItemBadgeView::UITabBarItemBadgeView(const CGRect& frame) : UIView(frame) {}

// Subviews join once the view is owned, so a constructor never hands out itself.
void UITabBarItemBadgeView::build() {
    if (built_) return;
    // Set before the subviews are added, so a nested call to build returns at once instead of
    // creating a second pair.
    built_ = true;
    imageView_ = std::make_shared<UIImageView>(CGRect{});
    label_ = std::make_shared<UILabel>(CGRect{});
    addSubview(imageView_);
    addSubview(label_);
}

const std::shared_ptr<UIImageView>& UITabBarItemBadgeView::imageView() {
    build();
    return imageView_;
}

const std::shared_ptr<UILabel>& UITabBarItemBadgeView::badgeLabel() {
    build();
    return label_;
}

void UITabBarItemBadgeView::layoutSubviews() {
    build();
    // Colour and value are copied to the subviews only during layout, so a change to either shows
    // after setNeedsLayout and the next pass.
    imageView_->setBackgroundColor(badgeColor);
    label_->setText(badgeValue);
}

// --- content view ---------------------------------------------------------------

UITabBarItemContentView::UITabBarItemContentView() : UITabBarItemContentView(CGRect{}) {}
// The badge view exists from the start, so a badge value can be stored early, but it becomes a
// subview only in build.
UITabBarItemContentView::UITabBarItemContentView(const CGRect& frame)
    : UIView(frame), badgeView_(std::make_shared<UITabBarItemBadgeView>(CGRect{})) {}

void UITabBarItemContentView::build() {
    if (built_) return;
    built_ = true;
    imageView_ = std::make_shared<UIImageView>(CGRect{});
    titleLabel_ = std::make_shared<UILabel>(CGRect{});
    addSubview(imageView_);
    addSubview(titleLabel_);
    if (badgeView_) addSubview(badgeView_);
}

const std::shared_ptr<UIImageView>& UITabBarItemContentView::imageView() {
    build();
    return imageView_;
}

const std::shared_ptr<UILabel>& UITabBarItemContentView::titleLabel() {
    build();
    return titleLabel_;
}

void UITabBarItemContentView::setBadgeView(std::shared_ptr<UITabBarItemBadgeView> badgeView) {
    // Before build has run there is nothing to remove or add; the new view is just stored and
    // build adds it later. Null is allowed and leaves the tab without a badge view.
    if (badgeView_ && built_) badgeView_->removeFromSuperview();
    badgeView_ = std::move(badgeView);
    if (badgeView_ && built_) addSubview(badgeView_);
    if (badgeView_) badgeView_->badgeValue = badgeValue_;
}

void UITabBarItemContentView::setBadgeValue(std::optional<std::string> value) {
    // Kept here as well as in the badge view, so that a replacement passed to setBadgeView
    // receives the current value.
    badgeValue_ = std::move(value);
    if (badgeView_) {
        badgeView_->badgeValue = badgeValue_;
        // Only an absent value hides the badge.
        badgeView_->setHidden(!badgeValue_.has_value());
        badgeView_->setNeedsLayout();
    }
    badgeChanged(true, nullptr);
}

void UITabBarItemContentView::updateDisplay() {
    build();
    // Without a selected image, the normal one serves both states. If that is missing too, the
    // image view is cleared.
    auto shown = selected_ && selectedImage ? selectedImage : image;
    imageView_->setImage(shown ? shown->withRenderingMode(renderingMode) : nullptr);
    titleLabel_->setText(title);
    titleLabel_->setTextColor(selected_ ? highlightTextColor : textColor);
}

void UITabBarItemContentView::updateLayout() {
    build();
    const CGRect bounds = this->bounds();
    const CGFloat iconSide = 23;
    // In bounds 75 wide and 49 high the icon is at x (75 - 23) / 2 = 26, from y 6 to 29, and the
    // title runs from y 33 to 45.
    imageView_->setFrame(CGRect{(bounds.size.width - iconSide) / 2, 6, iconSide, iconSide});
    titleLabel_->setFrame(CGRect{0, bounds.size.height - 16, bounds.size.width, 12});
    if (badgeView_) {
        const CGSize size = badgeView_->sizeThatFits(CGSize{});
        const CGRect icon = imageView_->frame();
        // Centres the badge 6 points left of the icon's right edge and 6 below its top, then
        // shifts it by badgeOffset. With the icon at 26, 6 and an 18 by 18 badge without offset,
        // the origin is 26 + 23 - 9 - 6 = 34 and 6 - 9 + 6 = 3.
        badgeView_->setFrame(CGRect{icon.origin.x + icon.size.width - size.width / 2 + badgeOffset.x - 6,
                                    icon.origin.y - size.height / 2 + badgeOffset.y + 6, size.width, size.height});
        badgeView_->setNeedsLayout();
        // Forces the badge's own layout now, so its text and colour are up to date in the same
        // pass as its frame.
        badgeView_->layoutIfNeeded();
    }
}

void UITabBarItemContentView::layoutSubviews() {
    updateLayout();
}

void UITabBarItemContentView::badgeChanged(bool animated, Completion completion) {
    badgeChangedAnimation(animated, std::move(completion));
}

void UITabBarItemContentView::select(bool animated, Completion completion) {
    (void)animated;
    // The flag changes first because updateDisplay picks the image and text colour from it. The
    // completion runs before this method returns, whatever animated says.
    selected_ = true;
    updateDisplay();
    if (completion) completion();
}

void UITabBarItemContentView::deselect(bool animated, Completion completion) {
    (void)animated;
    selected_ = false;
    updateDisplay();
    if (completion) completion();
}

void UITabBarItemContentView::reselect(bool animated, Completion completion) {
    (void)animated;
    if (completion) completion();
}

void UITabBarItemContentView::highlight(bool animated, Completion completion) {
    (void)animated;
    // Records the flag without a redraw, as updateDisplay looks at selected_ alone.
    highlighted_ = true;
    if (completion) completion();
}

void UITabBarItemContentView::dehighlight(bool animated, Completion completion) {
    (void)animated;
    highlighted_ = false;
    if (completion) completion();
}

void UITabBarItemContentView::badgeChangedAnimation(bool animated, Completion completion) {
    (void)animated;
    // The completion is optional: setBadgeValue arrives here with none.
    if (completion) completion();
}

// --- item ----------------------------------------------------------------------

UIContentTabBarItem::UIContentTabBarItem(std::shared_ptr<UITabBarItemContentView> contentView,
                                         std::optional<std::string> title, std::shared_ptr<UIImage> image,
                                         std::shared_ptr<UIImage> selectedImage, std::int64_t tag)
    : UITabBarItem(title, image, selectedImage), contentView_(std::move(contentView)) {
    // The base class was given copies of the title and images, so the parameters are still intact
    // and can be moved into the content view below.
    this->tag = tag;
    if (contentView_) {
        contentView_->title = std::move(title);
        contentView_->image = std::move(image);
        contentView_->selectedImage = std::move(selectedImage);
    }
}

void UIContentTabBarItem::setBadgeValue(std::optional<std::string> value) {
    // The item keeps its own copy before the value is moved on, so badgeValue() answers correctly
    // with or without a content view.
    UITabBarItem::setBadgeValue(value);
    if (contentView_) contentView_->setBadgeValue(std::move(value));
}
