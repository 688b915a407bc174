/*
 * Builds a button that fits itself to its title and reports taps in one of two ways. The setters
 * store their value and then call layoutSubviews, which resizes the chip and puts the close mark
 * back in place from the new height. A touch is first filtered by pointInside, then reaches
 * tagClicked through the target added in configureButton, and withCancelButton_ decides which
 * delegate method hears it.
 */
#include "traveler/ui/kit/chips/ChipTag.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/ColorName.h"

std::shared_ptr<ChipTag> ChipTag::make(const CGRect& frame) {
    // The set-up follows construction because configureButton asks for the chip's own shared
    // pointer, which exists only once make_shared has finished.
    auto chip = std::make_shared<ChipTag>(frame);
    chip->configureButton();
    chip->configureCancelButton();
    return chip;
}

void ChipTag::configureButton() {
    setClipsToBounds(true);
    setContentInsets({8, 8, 8, 8});
    // The chip keeps this handler, so a strong pointer captured in it would keep the chip alive
    // for ever.
    std::weak_ptr<ChipTag> weak = std::static_pointer_cast<ChipTag>(sharedView());
    addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->tagClicked();
        },
        UIControlEvents::touchUpInside);
}

void ChipTag::configureCancelButton() {
    if (auto image = UIImage::named("close_small")) {
        // A template image is drawn in the tint colour, so the mark takes the title colour set
        // below.
        cancelButton_->setBackgroundImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate),
                                          UIControlState::normal);
    }
    cancelButton_->setTintColor(currentTitleColor());
    cancelButton_->contentVerticalAlignment = UIControlContentVerticalAlignment::fill;
    cancelButton_->contentHorizontalAlignment = UIControlContentHorizontalAlignment::fill;
    cancelButton_->setBackgroundColor(ColorName::clear.color());
    const CGFloat side = cancelButtonHeight();
    // Centred vertically at the left inset: a chip 40 points high with a left inset of 8 gets a
    // 10-point mark at x = 8, y = 15.
    cancelButton_->setFrame({contentInsets_.left, (frame().size.height - side) / 2, side, side});
    // The mark takes no touches itself, so a tap on it lands on the chip and its handler.
    cancelButton_->setUserInteractionEnabled(false);
    sizeToFit();
}

UIEdgeInsets ChipTag::calculatedContentEdgeInsets(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) const {
    // Makes room for the mark and the gap before the title: at a height of 40 and a left inset of
    // 8, the left edge becomes 8 + 10 + 10 = 28.
    if (withCancelButton_) left += cancelButtonHeight() + btwCancelButtonAndText;
    return {top, left, bottom, right};
}

void ChipTag::setTagString(const std::string& text) {
    tagString_ = text;
    setTitle(text, UIControlState::normal);
    layoutSubviews();
}

void ChipTag::setTagFontSize(CGFloat size) {
    tagFontSize_ = size;
    if (auto label = titleLabel()) label->setFont(ext::font::regular(size));
    layoutSubviews();
}

void ChipTag::setContentInsets(const UIEdgeInsets& insets) {
    // The plain insets are kept apart from the widened ones given to the button, so applying them
    // again never adds the mark's room twice.
    contentInsets_ = insets;
    setContentEdgeInsets(calculatedContentEdgeInsets(insets.top, insets.left, insets.bottom, insets.right));
    layoutSubviews();
}

void ChipTag::setWithCancelButton(bool with) {
    // Set before the insets are worked out, because calculatedContentEdgeInsets reads this flag.
    withCancelButton_ = with;
    if (with) {
        setContentInsets(contentInsets_);
        addSubview(cancelButton_);
    } else {
        setContentEdgeInsets(
            calculatedContentEdgeInsets(contentInsets_.top, contentInsets_.left, contentInsets_.bottom, contentInsets_.right));
        setImage(nullptr, UIControlState::normal);
        cancelButton_->removeFromSuperview();
    }
    layoutSubviews();
}

void ChipTag::layoutSubviews() {
    // Sizing comes first because the mark's side and position derive from the chip's height.
    sizeToFit();
    configureCancelButton();
    UIButton::layoutSubviews();
}

void ChipTag::tagClicked() {
    // Once the delegate is gone, the tap is dropped.
    auto listener = delegate.lock();
    if (!listener) return;
    if (withCancelButton_) {
        listener->tagCancelled(*this);
    } else {
        listener->tagClicked(*this);
    }
}

bool ChipTag::pointInside(CGPoint point) const {
    if (!bounds().contains(point)) return false;
    if (!withCancelButton_) return true;
    return point.x < bounds().minX() + contentEdgeInsets().left + cancelButtonHeight() + btwCancelButtonAndText;
}

namespace {
// Makes a one-pixel image that the button stretches over its background, since a button takes
// background images per state but has a single background colour. The image must be fetched before
// the context is ended.
std::shared_ptr<UIImage> flatImage(const UIColor& color) {
    UIGraphicsBeginImageContext({1, 1});
    if (auto* context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(color);
        context->fill(CGRect{0, 0, 1, 1});
    }
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}
}  // namespace

// With one image per state, a later setSelected switches the look without another call here.
void ChipTag::setBackColors(const UIColor& main, const UIColor& second) {
    setBackgroundImage(flatImage(second), UIControlState::normal);
    setBackgroundImage(flatImage(main), UIControlState::selected);
}

void ChipTag::setTextColors(const UIColor& main, const UIColor& second) {
    setTitleColor(second, UIControlState::normal);
    setTitleColor(main, UIControlState::selected);
}
