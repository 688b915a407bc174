#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"

#include <memory>

class KOZPhotoProtocol;
class KOZReviewBasicProtocol;
class UIActivityIndicatorView;
class UIImageView;

// The nib name and reuse identifier of a full-page review photo.
inline constexpr const char* kKOZEpiloguePhotoCollectionViewCell = "KOZEpiloguePhotoCollectionViewCell";

// One page of a full-screen review photo pager: the large picture of a
// review's photo (setReview) or of a plain photo (setPhoto), at page size,
// on a clear background, with a spinning indicator behind it. Each
// assignment starts a new load (the last one wins) and shows nothing when
// the address is missing or not http(s); the two inputs are kept apart, the
// picture follows the latest. The pager sizes the cell and reads `imageView`
// (the gallery grows out of it once it holds an image).
//
// Its nib, "KOZEpiloguePhotoCollectionViewCell", is built in code
// (registerPhotoLayerNibs). Owned by its collection view; main thread only.
class KOZEpiloguePhotoCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZEpiloguePhotoCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 320, 320}) {}

    std::weak_ptr<UIActivityIndicatorView> indicator;
    std::shared_ptr<UIImageView> imageView;

    const std::shared_ptr<KOZReviewBasicProtocol>& review() const { return review_; }
    const std::shared_ptr<KOZPhotoProtocol>& photo() const { return photo_; }
    void setReview(std::shared_ptr<KOZReviewBasicProtocol> review);
    void setPhoto(std::shared_ptr<KOZPhotoProtocol> photo);

    void buildInterface();
    void layoutSubviews() override;

private:
    void showLarge(const std::shared_ptr<KOZPhotoProtocol>& photo);

    std::shared_ptr<KOZReviewBasicProtocol> review_;
    std::shared_ptr<KOZPhotoProtocol> photo_;
};

// Registers the nibs of the review photo pages (the page above and the
// "more" tile) when they are not registered yet; pagers call it before
// they register their cells.
void registerPhotoLayerNibs();
