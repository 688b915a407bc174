#include "traveler/models/catalogue/KOZOfferDetail.h"

#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"

std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> KOZOfferDetailProtocol::reviews() const {
    return makeOptionalModelList<KOZReview, KOZReviewProtocol>(json()["reviews"]);
}

std::optional<std::vector<std::shared_ptr<KOZIstanbulReview>>> KOZOfferDetailProtocol::istanbulReviews() const {
    return makeOptionalModelList<KOZIstanbulReview>(json()["istanbul_reviews"]);
}

std::vector<std::shared_ptr<KOZReviewScoreSummary>> KOZOfferDetailProtocol::reviewScoreSummaries() const {
    return makeModelList<KOZReviewScoreSummary>(json()["review_score_summaries"]);
}

std::optional<std::vector<std::shared_ptr<KOZOfferProtocol>>> KOZOfferDetailProtocol::recommendOffers() const {
    return makeOptionalModelList<KOZOffer, KOZOfferProtocol>(json()["recommend_offers"]);
}

std::optional<double> KOZOfferDetailProtocol::istanbulReviewAverageScore() const {
    return json()["istanbul_review_average_score"].optDouble();
}

std::optional<std::int64_t> KOZOfferDetailProtocol::istanbulReviewTotalCount() const {
    return json()["istanbul_review_total_count"].optInt();
}

std::optional<std::int64_t> KOZOfferDetailProtocol::unreviewedReservationId() const {
    return json()["unreviewed_reservation_id"].optInt();
}

std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> KOZOfferDetailProtocol::banners() const {
    return makeOptionalModelList<KOZBanner, KOZBannerProtocol>(json()["banners"]);
}

std::optional<std::vector<std::shared_ptr<KOZHotelProtocol>>> KOZOfferDetailProtocol::hotels() const {
    return makeOptionalModelList<KOZHotel, KOZHotelProtocol>(json()["hotels"]);
}

bool KOZOfferDetail::init(const JSON& value) {
    if (!KOZResponse::init(value)) {
        return false;
    }
    replaceWishedOfferIDs(value["wished_offer_ids"]);
    return true;
}

bool KOZOfferCheckCatetoriesProtocol::experienceTabExposure() const {
    return json()["experience_tab_exposure"].boolValue();
}
bool KOZOfferCheckCatetoriesProtocol::hotDealTabExposure() const { return json()["hot_deal_tab_exposure"].boolValue(); }
bool KOZOfferCheckCatetoriesProtocol::hotelsTabExposure() const { return json()["hotels_tab_exposure"].boolValue(); }
bool KOZOfferCheckCatetoriesProtocol::accommodationTabExposure() const {
    return json()["accommodation_tab_exposure"].boolValue();
}
