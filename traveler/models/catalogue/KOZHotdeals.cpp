#include "traveler/models/catalogue/KOZHotdeals.h"

#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"

std::shared_ptr<KOZHotdealArea> KOZHotdealArea::make(const std::string& name, const std::string& code) {
    return makeModel<KOZHotdealArea>(JSON::object({{"name", name}, {"code", code}}));
}

std::shared_ptr<KOZNameCodeProtocol> KOZHotdealsProtocol::parentArea() const {
    return makeModel<KOZHotdealArea>(json()["parent_area"]);
}

std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> KOZHotdealsProtocol::childAreas() const {
    return makeOptionalModelList<KOZHotdealArea, KOZNameCodeProtocol>(json()["child_areas"]);
}

std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> KOZHotdealsProtocol::rootAreas() const {
    return makeOptionalModelList<KOZHotdealArea, KOZNameCodeProtocol>(json()["root_areas"]);
}

std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>> KOZHotdealsProtocol::banners() const {
    return makeOptionalModelList<KOZBannerInOffers, KOZBannerInOffersProtocol>(json()["banners"]);
}

std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> KOZHotdealsProtocol::categories() const {
    return makeOptionalModelList<KOZClassification, KOZClassificationProtocol>(json()["categories"]);
}

bool KOZHotdeals::init(const JSON& value) {
    if (!KOZResponse::init(value)) {
        return false;
    }
    if (JSON ids = value["wished_offer_ids"]; ids.isArray()) {
        replaceWishedOfferIDs(ids);
    }
    return true;
}
