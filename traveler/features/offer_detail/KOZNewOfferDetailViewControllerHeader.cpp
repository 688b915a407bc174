#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kOfferDetailGalleryTitle = "사진";
constexpr CGFloat kOfferDetailGalleryTitleHeight = 24;

// What the gallery can show of the offer's photos: the large image of each
// that has one, in the offer's order, and where the tapped photo falls among
// them (none when the tapped photo has no large image).
struct OfferDetailGalleryPhotos {
    std::vector<std::string> urls;
    std::optional<int> startIndex;
};

OfferDetailGalleryPhotos offerDetailGalleryPhotos(const std::vector<std::shared_ptr<KOZPhotoProtocol>>& photos,
                                                  std::size_t tapped) {
    OfferDetailGalleryPhotos gallery;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        auto urls = photos[i] ? photos[i]->urls() : nullptr;
        auto large = urls ? urls->large() : std::nullopt;
        if (!large || large->empty()) continue;
        if (i == tapped) gallery.startIndex = static_cast<int>(gallery.urls.size());
        gallery.urls.push_back(*large);
    }
    return gallery;
}

}  // namespace

void KOZNewOfferDetailViewController::pagingPhotoCollection(int currentPage) {
    auto shown = offer();
    if (!shown) return;
    if (auto label = photoCountLabel.lock())
        label->setText(std::to_string(currentPage) + " / " + std::to_string(shown->photos().size()));
}

void KOZNewOfferDetailViewController::presentPhotoGallery(int index, const std::shared_ptr<UIImageView>& displacedView) {
    auto shown = offer();
    if (!shown) return;
    const auto photos = shown->photos();
    if (index < 0 || static_cast<std::size_t>(index) >= photos.size()) return;
    // The gallery holds only the photos with a large image, so its count and
    // start are taken in that list: no page can ask past it. A tapped photo
    // without one has nothing to open at.
    auto gallery = offerDetailGalleryPhotos(photos, static_cast<std::size_t>(index));
    if (!gallery.startIndex) return;
    const int count = static_cast<int>(gallery.urls.size());

    auto overlay = KOZPhotoLayerHeaderView::make(
        {0, 0, SCREEN_WIDTH(), statusBarHeight() + kOfferDetailGalleryTitleHeight});
    auto controller = GalleryViewController::make(std::make_shared<SomeImageProvider>(std::move(gallery.urls)),
                                                  displacedView, count, *gallery.startIndex,
                                                  defaultGalleryConfiguration(), nullptr, nullptr);
    if (!controller) return;
    KOZStatistics2::EventBuilder::click_photo(KOZStatistics2::Screen::offer_detail.identifier()).post();
    controller->headerView = overlay;
    controller->footerView = nullptr;
    ext::setGalleryLogCompletions(*controller, [overlay, count](int page) {
        overlay->updateViewWithTitle(kOfferDetailGalleryTitle, count, page + 1);
    });
    // The gallery leaves the status bar light; the screen puts back its own.
    auto logClosed = std::move(controller->closedCompletion);
    controller->closedCompletion = [logClosed = std::move(logClosed), weak = weakSelf()] {
        if (logClosed) logClosed();
        auto self = weak.lock();
        if (!self) return;
        if (self->shouldNavigationViewHidden()) {
            self->setStatusBarStyleLight();
        } else {
            self->setStatusBarStyleDefault();
        }
    };
    ext::presentImageGallery(*this, controller);
}

void KOZNewOfferDetailViewController::updateHeaderView(CGFloat height) {
    if (!std::isfinite(height)) return;
    if (auto constraint = photoCollectionViewHeightConstraint.lock()) constraint->setConstant(height);
    auto strip = photoCollectionView.lock();
    if (!strip) return;
    // The strip takes the height its own constraint now asks for at once,
    // so its layout below measures its pages at it.
    auto frame = strip->frame();
    frame.size.height = height;
    strip->setFrame(frame);
    strip->layoutIfNeeded();
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(strip->collectionViewLayout());
    if (!flow) return;
    flow->itemSize = {strip->bounds().size.width, height};
    flow->invalidateLayout();
}
