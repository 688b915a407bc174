#include "traveler/models/accommodation/KOZAccommodations.h"

#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/common/KOZBanner.h"

std::shared_ptr<KOZOffersParent> KOZAccommodationsProtocol::offersParent() const {
    return makeModel<KOZOffersParent>(json()["offers_parent"]);
}

std::optional<std::string> KOZAccommodationsProtocol::externalHotelUrl() const {
    return json()["external_hotel_url"].optString();
}

std::int64_t KOZAccommodationsProtocol::hotelsCount() const { return json()["hotels_count"].intValue(); }

std::vector<std::shared_ptr<KOZHotelProtocol>> KOZAccommodationsProtocol::hotels() const {
    return makeModelList<KOZHotel, KOZHotelProtocol>(json()["hotels"]);
}

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZAccommodationsProtocol::banners() const {
    return makeModelList<KOZBanner, KOZBannerProtocol>(json()["banners"]);
}

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZAccommodationsProtocol::lodgingBanners() const {
    return makeModelList<KOZBanner, KOZBannerProtocol>(json()["lodging_banners"]);
}
