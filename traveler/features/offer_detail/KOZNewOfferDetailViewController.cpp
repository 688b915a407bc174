#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"

namespace {

constexpr CGFloat kOfferDetailHeaderPhotoHeight = 250;
const char* const kOfferDetailPhotoTitle = "사진";

// The largest address each photo has, in the offer's order; photos without
// one are left out.
std::vector<std::string> offerDetailPhotoURLs(const KOZOfferLeastProtocol& offer) {
    std::vector<std::string> urls;
    for (const auto& photo : offer.photos()) {
        auto addresses = photo ? photo->urls() : nullptr;
        if (!addresses) continue;
        auto url = addresses->original();
        if (!url || url->empty()) url = addresses->large();
        if (url && !url->empty()) urls.push_back(*url);
    }
    return urls;
}

}  // namespace

void KOZNewOfferDetailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    const CGRect frame{0, 0, SCREEN_WIDTH(), kOfferDetailHeaderPhotoHeight};
    headerPhotoView_ = std::make_shared<UIImageView>(frame);
    headerPhotoView_->setContentMode(UIViewContentMode::scaleAspectFill);
    headerPhotoView_->setClipsToBounds(true);
    view()->addSubview(headerPhotoView_);

    headerPhotoButton_ = std::make_shared<UIButton>(frame);
    headerPhotoButton_->setAccessibilityIdentifier(headerPhotoIdentifier);
    std::weak_ptr<KOZNewOfferDetailViewController> weak =
        std::static_pointer_cast<KOZNewOfferDetailViewController>(sharedController());
    headerPhotoButton_->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->openPhotoGallery(0);
        },
        UIControlEvents::touchUpInside);
    view()->addSubview(headerPhotoButton_);

    if (offerInformation)
        if (const auto* card = std::get_if<Offer>(&*offerInformation); card && card->offer)
            showPhotos(offerDetailPhotoURLs(*card->offer));
    requestOffer();
}

std::optional<std::int64_t> KOZNewOfferDetailViewController::offerID() const {
    if (!offerInformation) return std::nullopt;
    if (const auto* card = std::get_if<Offer>(&*offerInformation))
        return card->offer ? std::optional(card->offer->ID()) : std::nullopt;
    return std::get<OfferWithID>(*offerInformation).ID;
}

void KOZNewOfferDetailViewController::requestOffer() {
    const auto id = offerID();
    if (!id || *id <= 0) return;
    std::weak_ptr<KOZNewOfferDetailViewController> weak =
        std::static_pointer_cast<KOZNewOfferDetailViewController>(sharedController());
    KOZRequest::offers::ID(*id, std::nullopt, [weak](const KOZRequestResult<KOZOfferDetail>& result) {
        auto self = weak.lock();
        if (!self || !result || !*result) return;
        if (auto offer = (*result)->offer()) self->showPhotos(offerDetailPhotoURLs(*offer));
    });
}

void KOZNewOfferDetailViewController::showPhotos(std::vector<std::string> urls) {
    if (urls.empty()) return;
    photoURLs_ = std::move(urls);
    ext::load(*headerPhotoView_, photoURLs_.front());
}

void KOZNewOfferDetailViewController::openPhotoGallery(int index) {
    const int count = static_cast<int>(photoURLs_.size());
    if (index < 0 || index >= count || !headerPhotoView_) return;
    auto header = KOZPhotoLayerHeaderView::make({0, 0, SCREEN_WIDTH(), 100});
    header->updateViewWithTitle(kOfferDetailPhotoTitle, count, index + 1);
    auto gallery = GalleryViewController::make(std::make_shared<SomeImageProvider>(photoURLs_), headerPhotoView_,
                                               count, index, defaultGalleryConfiguration(), header);
    if (!gallery) return;
    ext::setGalleryLogCompletions(*gallery, [header, count](int landed) {
        header->updateViewWithTitle(kOfferDetailPhotoTitle, count, landed + 1);
    });
    ext::presentImageGallery(*this, gallery);
}
