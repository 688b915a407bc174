#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/views/UIView.h"

#include <memory>

class UIImage;

// Shows an image (and another while highlighted). Its intrinsic size is the
// image's. Images from the network are not loaded here: the application's
// image loader sets `image` on the main queue when a download ends, and
// keeps its in-flight request in `imageLoadTask`, so that a newer request
// for the same view can cancel or outrank the older one. Main thread only.
class UIImageView : public UIView {
public:
    // Takes no touches until told to, as on the phone: a finger goes to what holds it.
    UIImageView() { setUserInteractionEnabled(false); }
    explicit UIImageView(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }
    explicit UIImageView(std::shared_ptr<UIImage> image, std::shared_ptr<UIImage> highlightedImage = nullptr);

    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<UIImage> image) { highlightedImage_ = std::move(image); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // The image on show: the highlighted one while highlighted, if any.
    std::shared_ptr<UIImage> displayedImage() const;

    // The image loader's slot (see above); nothing here reads it.
    AnyObject imageLoadTask;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;

private:
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> highlightedImage_;
    bool highlighted_ = false;
};
