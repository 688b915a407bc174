/*
 * Holds a normal and a highlighted image, picks the one to show, and takes its size from the
 * normal one alone, so highlighting never changes the layout.
 */
#include "platform/ui/views/UIImageView.h"

#include "platform/ui/images/UIImage.h"

UIImageView::UIImageView(std::shared_ptr<UIImage> image, std::shared_ptr<UIImage> highlightedImage)
    : image_(std::move(image)), highlightedImage_(std::move(highlightedImage)) {
    setUserInteractionEnabled(false);
    // The phone sizes an image view made from an image to that image.
    if (image_) setFrame({0, 0, image_->size().width, image_->size().height});
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    // Compares pointers, so setting the same image object again causes no new layout or drawing.
    if (image_ == image) return;
    image_ = std::move(image);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UIImageView::displayedImage() const {
    if (highlighted_ && highlightedImage_) return highlightedImage_;
    return image_;
}

CGSize UIImageView::intrinsicContentSize() const {
    // Without an image there is no intrinsic size, while sizeThatFits() answers zero.
    if (!image_) return {noIntrinsicMetric, noIntrinsicMetric};
    return image_->size();
}

CGSize UIImageView::sizeThatFits(CGSize) const { return image_ ? image_->size() : CGSize{}; }
