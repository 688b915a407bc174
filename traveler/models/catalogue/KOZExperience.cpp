#include "traveler/models/catalogue/KOZExperience.h"

#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZTheme.h"

std::string KOZOffersGroupProtocol::title() const { return json()["title"].stringValue(); }

std::vector<std::shared_ptr<KOZOfferProtocol>> KOZOffersGroupProtocol::offers() const {
    return makeModelList<KOZOffer, KOZOfferProtocol>(json()["offers"]);
}

std::optional<std::string> KOZMainCoverProtocol::placeholder() const { return json()["placeholder"].optString(); }

std::shared_ptr<KOZImageUrlsProtocol> KOZMainCoverProtocol::urls() const {
    return makeModel<KOZImageUrls>(json()["urls"]);
}

std::vector<std::shared_ptr<KOZMainV2CityProtocol>> KOZExperienceProtocol::popularCities() const {
    return makeModelList<KOZMainV2City, KOZMainV2CityProtocol>(json()["popular_cities"]);
}

std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>> KOZExperienceProtocol::eventsBanners() const {
    return makeOptionalModelList<KOZBannerInOffers, KOZBannerInOffersProtocol>(json()["event_banners"]);
}

std::optional<std::vector<std::shared_ptr<KOZOffersGroupProtocol>>> KOZExperienceProtocol::experiences() const {
    return makeOptionalModelList<KOZOffersGroup, KOZOffersGroupProtocol>(json()["experiences"]);
}

std::vector<std::shared_ptr<KOZThemeProtocol>> KOZExperienceProtocol::experienceFeaturedThemes() const {
    return makeModelList<KOZTheme, KOZThemeProtocol>(json()["experience_featured_themes"]);
}

std::vector<std::shared_ptr<KOZThemeProtocol>> KOZExperienceProtocol::mainThemes() const {
    return makeModelList<KOZTheme, KOZThemeProtocol>(json()["main_themes"]);
}

std::shared_ptr<KOZMainCoverProtocol> KOZExperienceProtocol::mainCover() const {
    return makeModel<KOZMainCover>(json()["main_cover"]);
}

std::string KOZExperienceProtocol::offersTotalCount() const { return json()["offers_total_count"].stringValue(); }

bool KOZExperience::init(const JSON& value) {
    if (!KOZResponse::init(value)) {
        return false;
    }
    if (JSON ids = value["wished_offer_ids"]; ids.isArray()) {
        replaceWishedOfferIDs(ids);
    }
    return true;
}
