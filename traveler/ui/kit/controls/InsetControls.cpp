/*
 * Adjusts where text fields, buttons and labels place their content by overriding the rectangles
 * the platform asks for. The fields shrink the given bounds, the button works out its image and
 * title places from the platform's own sizes, and the label shrinks the area before measuring and
 * drawing, then adds the insets back to the measured result.
 */
#include "traveler/ui/kit/controls/InsetControls.h"

namespace {
// The reverse of inset: with insets of 4 at top and bottom and 8 at the sides, a 50 by 20
// rectangle at (8, 4) becomes 66 by 28 at (0, 0).
CGRect grow(const CGRect& r, const UIEdgeInsets& i) {
    return {r.origin.x - i.left, r.origin.y - i.top, r.size.width + i.left + i.right, r.size.height + i.top + i.bottom};
}
}  // namespace

void TextField::setInsetX(CGFloat inset) {
    insetX_ = inset;
    layoutIfNeeded();
}

void TextField::setInsetY(CGFloat inset) {
    insetY_ = inset;
    layoutIfNeeded();
}

CGRect TextField::textRect(const CGRect& bounds) const { return bounds.insetBy(insetX_, insetY_); }
CGRect TextField::editingRect(const CGRect& bounds) const { return bounds.insetBy(insetX_, insetY_); }

namespace {
// In the order top, left, bottom, right. All three areas share it, so the text starts where the
// placeholder stood.
constexpr UIEdgeInsets kSearchInsets{0, 16, 0, 16};
}
CGRect KOZSearchTextField::textRect(const CGRect& bounds) const { return inset(bounds, kSearchInsets); }
CGRect KOZSearchTextField::placeholderRect(const CGRect& bounds) const { return inset(bounds, kSearchInsets); }
CGRect KOZSearchTextField::editingRect(const CGRect& bounds) const { return inset(bounds, kSearchInsets); }

std::shared_ptr<CenteredButton> CenteredButton::make(const CGRect& frame) {
    auto button = std::make_shared<CenteredButton>(frame);
    button->centerTitleLabel();
    return button;
}

void CenteredButton::centerTitleLabel() {
    if (auto label = titleLabel()) label->setTextAlignment(NSTextAlignment::center);
}

CGRect CenteredButton::imageRect(const CGRect& contentRect) const {
    const CGRect image = UIButton::imageRect(contentRect);
    const CGFloat titleHeight = titleRect(contentRect).size.height;
    const CGFloat w = contentRect.size.width, h = contentRect.size.height;
    // Centres the image in the height the title leaves: in a 100 by 80 area with a title 20 high,
    // a 30 by 30 image lands at x 35, y 30 - 15 = 15.
    return {w / 2 - image.size.width / 2, (h - titleHeight) / 2 - image.size.height / 2, image.size.width,
            image.size.height};
}

CGRect CenteredButton::titleRect(const CGRect& contentRect) const {
    const CGRect title = UIButton::titleRect(contentRect);
    // Asks the platform's version by qualified name: this class's imageRect calls titleRect, so
    // calling it here would never end.
    const CGRect image = UIButton::imageRect(contentRect);
    return {0, image.maxY() + titleEdgeInsets().top + titleEdgeInsets().bottom, contentRect.size.width,
            title.size.height};
}

void EdgeInsetLabel::setTextInsets(const UIEdgeInsets& insets) {
    textInsets_ = insets;
    invalidateIntrinsicContentSize();
}

void EdgeInsetLabel::setComponent(CGFloat UIEdgeInsets::*component, CGFloat value) {
    auto insets = textInsets_;
    insets.*component = value;
    // Goes through the full setter, so a change of one side also has the label measured again.
    setTextInsets(insets);
}

void EdgeInsetLabel::setTopTextInset(CGFloat value) { setComponent(&UIEdgeInsets::top, value); }
void EdgeInsetLabel::setLeftTextInset(CGFloat value) { setComponent(&UIEdgeInsets::left, value); }
void EdgeInsetLabel::setBottomTextInset(CGFloat value) { setComponent(&UIEdgeInsets::bottom, value); }
void EdgeInsetLabel::setRightTextInset(CGFloat value) { setComponent(&UIEdgeInsets::right, value); }

CGRect EdgeInsetLabel::textRect(const CGRect& bounds, int limitedToNumberOfLines) const {
    // The text wraps within the narrowed width, and the size is grown afterwards; drawText must
    // use the same insets for the text to fit where it was measured.
    const CGRect text = UILabel::textRect(inset(bounds, textInsets_), limitedToNumberOfLines);
    return grow(text, textInsets_);
}

void EdgeInsetLabel::drawText(const CGRect& rect) { UILabel::drawText(inset(rect, textInsets_)); }
