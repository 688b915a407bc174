#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class KOZOfferLeastProtocol;
class KOZPhotoLayerHeaderView;
class UIButton;
class UIImageView;

// The offer detail screen. Least form: it keeps what it is to show, loads
// the offer (GET /offers/<id>) and shows its first photo as a header photo;
// a tap on the header photo opens the photo gallery on the first photo, its
// title overlay reading "사진 (n / count)" for the photo shown. Without
// photos (or before they arrive, or when the request fails) the tap does
// nothing. Main thread only.
class KOZNewOfferDetailViewController : public KOZViewController {
public:
    // A list-card offer shown at once, or an offer id to load.
    struct Offer {
        std::shared_ptr<KOZOfferLeastProtocol> offer;
    };
    struct OfferWithID {
        std::int64_t ID = 0;
    };
    using OfferInformationType = std::variant<Offer, OfferWithID>;

    // The header photo's tap target, as the console names it.
    static constexpr const char* headerPhotoIdentifier = "offerDetail.headerPhoto";

    KOZNewOfferDetailViewController() = default;
    // Set before the screen is shown.
    std::optional<OfferInformationType> offerInformation;

    void viewDidLoad() override;

    // The photo addresses the gallery pages through, in the offer's order.
    const std::vector<std::string>& photoURLs() const { return photoURLs_; }
    std::shared_ptr<UIImageView> headerPhotoView() const { return headerPhotoView_; }
    std::shared_ptr<UIButton> headerPhotoButton() const { return headerPhotoButton_; }
    // Opens the gallery on the photo at `index`; nothing for an index
    // outside the photos.
    void openPhotoGallery(int index);

private:
    std::optional<std::int64_t> offerID() const;
    void requestOffer();
    void showPhotos(std::vector<std::string> urls);

    std::shared_ptr<UIImageView> headerPhotoView_;
    std::shared_ptr<UIButton> headerPhotoButton_;
    std::vector<std::string> photoURLs_;
};
