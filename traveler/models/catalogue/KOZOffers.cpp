#include "traveler/models/catalogue/KOZOffers.h"

#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZLandmark.h"

namespace {

std::optional<std::vector<std::string>> offersTexts(const JSON& value) { return makeOptionalTextList(value); }

}  // namespace

std::optional<std::vector<std::string>> KOZOffersProtocol::popularKeywords() const {
    return offersTexts(json()["popular_keywords"]);
}

std::shared_ptr<KOZOffersParent> KOZOffersProtocol::offersParent() const {
    return makeModel<KOZOffersParent>(json()["offers_parent"]);
}

std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>> KOZOffersProtocol::banners() const {
    return makeOptionalModelList<KOZBannerInOffers, KOZBannerInOffersProtocol>(json()["banners"]);
}

std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> KOZOffersProtocol::languages() const {
    return makeOptionalModelList<KOZClassification, KOZNameCodeProtocol>(json()["languages"]);
}

std::int64_t KOZOffersProtocol::ignoreWaitConfirmOfferCounts() const {
    return json()["ignore_wait_confirm_counts_by_group_category"].intValue();
}

std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> KOZOffersProtocol::themeCategories() const {
    return makeOptionalModelList<KOZClassification, KOZClassificationProtocol>(json()["theme_categories"]);
}

std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>> KOZOffersProtocol::landmarks() const {
    return makeOptionalModelList<KOZLandmark, KOZLandmarkProtocol>(json()["landmarks"]);
}

std::optional<std::vector<std::string>> KOZOffersProtocol::tags() const { return offersTexts(json()["tags"]); }

std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> KOZOffersProtocol::categories() const {
    return makeOptionalModelList<KOZClassification, KOZClassificationProtocol>(json()["categories"]);
}

bool KOZOffersProtocol::isHaveInstantlyBookings() const { return ignoreWaitConfirmOfferCounts() > 0; }

bool KOZOffers::init(const JSON& value) {
    if (!KOZResponse::init(value)) {
        return false;
    }
    replaceWishedOfferIDs(value["wished_offer_ids"]);
    return true;
}
