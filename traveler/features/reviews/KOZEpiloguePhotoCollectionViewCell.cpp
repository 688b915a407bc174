/*
 * Shows one large review picture over a spinner. setReview and setPhoto both go through showLarge,
 * which starts the spinner and the load, and layoutSubviews refits both views when the page size
 * changes.
 */
#include "traveler/features/reviews/KOZEpiloguePhotoCollectionViewCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"

#include <string>

// The image view is added after the spinner, so a loaded picture covers it. The content view owns
// the spinner; `indicator` refers to it weakly.
void KOZEpiloguePhotoCollectionViewCell::buildInterface() {
    setBackgroundColor(ColorName::clear.color());
    auto spinner = std::make_shared<UIActivityIndicatorView>(CGRect{0, 0, 37, 37});
    spinner->setCenter(CGPoint{bounds().size.width / 2, bounds().size.height / 2});
    contentView()->addSubview(spinner);
    indicator = spinner;
    imageView = std::make_shared<UIImageView>(bounds());
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    imageView->setClipsToBounds(true);
    contentView()->addSubview(imageView);
}

void KOZEpiloguePhotoCollectionViewCell::layoutSubviews() {
    KOZCollectionViewCell2::layoutSubviews();
    if (imageView) imageView->setFrame(bounds());
    if (auto spinner = indicator.lock()) spinner->setCenter(CGPoint{bounds().size.width / 2, bounds().size.height / 2});
}

void KOZEpiloguePhotoCollectionViewCell::setReview(std::shared_ptr<KOZReviewBasicProtocol> review) {
    // The photo is read before the move below, which leaves `review` empty.
    showLarge(review ? review->photo() : nullptr);
    review_ = std::move(review);
}

void KOZEpiloguePhotoCollectionViewCell::setPhoto(std::shared_ptr<KOZPhotoProtocol> photo) {
    showLarge(photo);
    photo_ = std::move(photo);
}

void KOZEpiloguePhotoCollectionViewCell::showLarge(const std::shared_ptr<KOZPhotoProtocol>& photo) {
    if (auto spinner = indicator.lock()) spinner->startAnimating();
    if (!imageView) return;
    // Stays empty when the photo, its addresses or the large one is missing. The load is still
    // requested then, so a reused cell does not keep its former picture.
    std::optional<std::string> large;
    if (photo)
        if (auto urls = photo->urls()) large = urls->large();
    ext::load(*imageView, large, nullptr, true);
    // The loader's grey would frame a picture that does not fill the page.
    imageView->setBackgroundColor(ColorName::clear.color());
}

// Each nib is checked on its own, so repeated calls register nothing twice.
void registerPhotoLayerNibs() {
    if (!UINib::isRegistered(kKOZEpiloguePhotoCollectionViewCell)) registerCellNib<KOZEpiloguePhotoCollectionViewCell>();
    if (!UINib::isRegistered(kKOZMoreCollectionViewCell)) registerCellNib<KOZMoreCollectionViewCell>();
}
