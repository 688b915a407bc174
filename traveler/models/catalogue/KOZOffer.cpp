#include "traveler/models/catalogue/KOZOffer.h"

#include "platform/text/UnicodeText.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/common/KOZCourse.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZPreferredTravelConcept.h"
#include "traveler/models/common/KOZVideo.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<std::vector<std::string>> offerTexts(const JSON& value) { return makeOptionalTextList(value); }

bool hasElements(const auto& list) { return list && !list->empty(); }

bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

// OfferType

OfferType OfferType::fromType(std::string_view type, const std::function<bool()>& voucher) {
    const std::string kind = text::lowercased(type);
    if (kind == kTicket) {
        return ticketOf(voucher() ? TicketType::voucher : TicketType::ticket);
    }
    if (kind == kETicket) {
        return ticketOf(voucher() ? TicketType::eVoucher : TicketType::eTicket);
    }
    if (kind == kHotDeal) {
        return hotDeal();
    }
    if (kind == kLodging) {
        return lodging();
    }
    return tour();
}

bool TourType::coursesViewEnabled(const KOZOfferProtocol& offer) const {
    if (hasElements(offer.courses())) {
        return true;
    }
    if (auto location = offer.location(); location && (location->lat() != 0 || location->lng() != 0)) {
        return true;
    }
    return offer.meetingTime().has_value() || offer.meetingTimeExtra().has_value();
}

bool TourType::pricesViewEnabled(const KOZOfferProtocol& offer) const { return hasElements(offer.prices()); }

bool TourType::noticeViewEnabled(const KOZOfferProtocol& offer) const { return hasText(offer.attention()); }

bool TourType::isUseDescriptiveImages(const KOZOfferProtocol& offer) const {
    return !offer.descriptiveImages().empty();
}

bool TicketType::coursesViewEnabled(const KOZOfferProtocol& offer) const { return hasElements(offer.courses()); }

bool TicketType::howToUseViewEnabled(const KOZOfferProtocol& offer) const { return hasText(offer.attention()); }

bool TicketType::extraInfoViewEnabled(const KOZOfferProtocol& offer) const { return hasText(offer.extraInfo()); }

bool TicketType::isUseDescriptiveImages(const KOZOfferProtocol& offer) const {
    return !offer.descriptiveImages().empty();
}

// Basic and nearby tiers

std::string KOZOfferBasicProtocol::deeplink() const {
    return std::string(KOZUNA_SCHEME) + "://offers/" + std::to_string(ID());
}

std::optional<double> KOZOfferNearbyProtocol::distance() const {
    JSON value = json()["distance"];
    if (value.isNumber()) {
        return value.optDouble();
    }
    auto text = value.optString();
    if (!text || text->empty()) {
        return std::nullopt;
    }
    double number = 0;
    const char* end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Least tier

std::optional<std::string> KOZOfferLeastProtocol::locale() const { return json()["locale"].optString(); }
std::string KOZOfferLeastProtocol::type() const { return json()["type"].stringValue(); }
std::string KOZOfferLeastProtocol::transport() const { return json()["transport"].stringValue(); }
double KOZOfferLeastProtocol::score() const { return json()["score"].doubleValue(); }
bool KOZOfferLeastProtocol::allowQuickReservation() const { return json()["allow_quick_reservation"].boolValue(); }
bool KOZOfferLeastProtocol::priceGuarantee() const { return json()["price_guarantee"].boolValue(); }
bool KOZOfferLeastProtocol::ignoreWaitConfirm() const { return json()["ignore_wait_confirm"].boolValue(); }
std::optional<std::string> KOZOfferLeastProtocol::duration() const { return json()["duration"].optString(); }
std::shared_ptr<KOZPriceProtocol> KOZOfferLeastProtocol::mainPrice() const {
    return makeModel<KOZPrice>(json()["main_price"]);
}
std::shared_ptr<KOZPriceProtocol> KOZOfferLeastProtocol::originalPrice() const {
    return makeModel<KOZPrice>(json()["original_price"]);
}
std::optional<std::string> KOZOfferLeastProtocol::scale() const { return json()["scale"].optString(); }
std::shared_ptr<KOZVideoProtocol> KOZOfferLeastProtocol::video() const { return makeModel<KOZVideo>(json()["video"]); }
std::optional<std::string> KOZOfferLeastProtocol::meetingTime() const { return json()["meeting_time"].optString(); }
std::optional<std::string> KOZOfferLeastProtocol::meetingTimeExtra() const {
    return json()["meeting_time_extra"].optString();
}
std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> KOZOfferLeastProtocol::categories() const {
    return makeOptionalModelList<KOZClassification, KOZClassificationProtocol>(json()["categories"]);
}
std::shared_ptr<KOZCategoryInfoProtocol> KOZOfferLeastProtocol::categoryInfo() const {
    return makeModel<KOZCategoryInfo>(json()["category_info"]);
}
std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> KOZOfferLeastProtocol::languages() const {
    return makeOptionalModelList<KOZClassification, KOZNameCodeProtocol>(json()["languages"]);
}
std::int64_t KOZOfferLeastProtocol::reviewsCount() const { return json()["reviews_count"].intValue(); }
std::int64_t KOZOfferLeastProtocol::istanbulReviewsCount() const {
    return json()["istanbul_reviews_count"].intValue();
}
double KOZOfferLeastProtocol::istanbulReviewsScore() const { return json()["istanbul_reviews_score"].doubleValue(); }

// Full tier

std::int64_t KOZOfferProtocol::guideID() const { return json()["guide_id"].intValue(); }
std::optional<std::string> KOZOfferProtocol::status() const { return json()["status"].optString(); }
bool KOZOfferProtocol::free() const { return json()["free"].boolValue(); }
std::optional<std::string> KOZOfferProtocol::subtitle() const { return json()["subtitle"].optString(); }
std::optional<std::string> KOZOfferProtocol::introduction() const { return json()["introduction"].optString(); }
std::optional<std::string> KOZOfferProtocol::includingService() const {
    return json()["including_service"].optString();
}
std::optional<std::string> KOZOfferProtocol::excludingService() const {
    return json()["excluding_service"].optString();
}
std::optional<std::string> KOZOfferProtocol::attention() const { return json()["attention"].optString(); }
std::optional<std::string> KOZOfferProtocol::priceDescription() const {
    return json()["price_description"].optString();
}
std::optional<std::string> KOZOfferProtocol::extraInfo() const { return json()["extra_info"].optString(); }
std::int64_t KOZOfferProtocol::reservationLimitOffset() const {
    return json()["reservation_limit_offset"].intValue();
}
std::optional<std::vector<std::string>> KOZOfferProtocol::popularKeywords() const {
    return offerTexts(json()["popular_keywords"]);
}
std::shared_ptr<KOZLocationProtocol> KOZOfferProtocol::location() const {
    return makeModel<KOZLocation>(json()["location"]);
}
std::shared_ptr<KOZPriceProtocol> KOZOfferProtocol::lowestPrice() const {
    return makeModel<KOZPrice>(json()["lowest_price"]);
}
std::optional<std::string> KOZOfferProtocol::cancelPolicy() const { return json()["cancel_policy"].optString(); }
bool KOZOfferProtocol::voucher() const { return json()["voucher"].boolValue(); }
bool KOZOfferProtocol::pickup() const { return json()["pickup"].boolValue(); }
std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>> KOZOfferProtocol::prices() const {
    return makeOptionalModelList<KOZPrice, KOZPriceProtocol>(json()["prices"]);
}
std::optional<std::vector<std::shared_ptr<KOZCourseProtocol>>> KOZOfferProtocol::courses() const {
    return makeOptionalModelList<KOZCourse, KOZCourseProtocol>(json()["courses"]);
}
std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> KOZOfferProtocol::featuredReviews() const {
    return makeOptionalModelList<KOZReview, KOZReviewProtocol>(json()["featured_reviews"]);
}
std::shared_ptr<OfferNoticeProtocol> KOZOfferProtocol::notice() const {
    return makeModel<KOZOfferNotice>(json()["notice"]);
}
std::optional<std::string> KOZOfferProtocol::externalHotelUrl() const {
    return json()["external_hotel_url"].optString();
}
std::shared_ptr<KOZPreferredTravelConceptProtocol> KOZOfferProtocol::preferredTravelConcept() const {
    return makeModel<KOZPreferredTravelConcept>(json()["preferred_travel_concept"]);
}
bool KOZOfferProtocol::refundable() const { return json()["refundable"].boolValue(); }

OfferType KOZOfferProtocol::offerType() const {
    return OfferType::fromType(type(), [this] { return voucher(); });
}

std::shared_ptr<KOZOffer> KOZOffer::make(const KOZOfferLeastProtocol& leastOffer) {
    return makeModel<KOZOffer>(leastOffer.json());
}

std::shared_ptr<KOZOffer> KOZOffer::make(std::int64_t id, const std::optional<std::string>& title) {
    JSON value = JSON::object({{"id", id}});
    if (title) {
        value.set("title", *title);
    }
    return makeModel<KOZOffer>(value);
}
