#include "traveler/models/catalogue/KOZOfferHotDeal.h"

#include "traveler/models/common/KOZImageUrls.h"

std::string KOZDimensionProtocol::name() const { return json()["name"].stringValue(); }
std::int64_t KOZDimensionProtocol::width() const { return json()["width"].intValue(); }
std::int64_t KOZDimensionProtocol::height() const { return json()["height"].intValue(); }

std::int64_t KOZDescriptiveImageProtocol::offerID() const { return json()["offer_id"].intValue(); }
std::int64_t KOZDescriptiveImageProtocol::position() const { return json()["position"].intValue(); }
std::vector<std::shared_ptr<KOZDimensionProtocol>> KOZDescriptiveImageProtocol::dimensions() const {
    return makeModelList<KOZDimension, KOZDimensionProtocol>(json()["dimensions"]);
}
std::shared_ptr<KOZImageUrlsProtocol> KOZDescriptiveImageProtocol::urls() const {
    return makeModel<KOZImageUrls>(json()["urls"]);
}

std::optional<std::string> KOZOnsalePeriodProtocol::min() const { return json()["min"].optString(); }
std::optional<std::string> KOZOnsalePeriodProtocol::max() const { return json()["max"].optString(); }

std::vector<std::shared_ptr<KOZDescriptiveImageProtocol>> KOZOfferHotDealProtocol::descriptiveImages() const {
    return makeModelList<KOZDescriptiveImage, KOZDescriptiveImageProtocol>(json()["descriptive_images"]);
}
std::optional<std::string> KOZOfferHotDealProtocol::typeMessage() const { return json()["type_message"].optString(); }
std::shared_ptr<KOZOnsalePeriodProtocol> KOZOfferHotDealProtocol::onsalePeriod() const {
    return makeModel<KOZOnsalePeriod>(json()["onsale_period"]);
}
bool KOZOfferHotDealProtocol::happycall() const { return json()["happycall"].boolValue(); }
