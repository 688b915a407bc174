#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KOZReviewProtocol;
class KOZIstanbulReview;
class KOZReviewScoreSummary;
class KOZOfferProtocol;
class KOZBannerProtocol;
class KOZHotelProtocol;

// The answer of GET /offers/<id>: the offer (read at the detail tier through
// `offer`) with its reviews, recommendations, banners and partner hotels.
// Building one replaces the wished offer ids with "wished_offer_ids" (empty
// when absent) on every road; a refused (empty) value leaves them alone.
class KOZOfferDetailProtocol : public virtual UseOffer {
public:
    // "reviews", list of KOZReview, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> reviews() const;
    // "istanbul_reviews", list of KOZIstanbulReview (the class), or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZIstanbulReview>>> istanbulReviews() const;
    // "review_score_summaries", list of KOZReviewScoreSummary (the class); empty, never none.
    virtual std::vector<std::shared_ptr<KOZReviewScoreSummary>> reviewScoreSummaries() const;
    // "recommend_offers", list of KOZOffer at the detail tier, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZOfferProtocol>>> recommendOffers() const;
    // "istanbul_review_average_score", real or none.
    virtual std::optional<double> istanbulReviewAverageScore() const;
    // "istanbul_review_total_count", integer or none.
    virtual std::optional<std::int64_t> istanbulReviewTotalCount() const;
    // "unreviewed_reservation_id", integer or none.
    virtual std::optional<std::int64_t> unreviewedReservationId() const;
    // "banners", list of KOZBanner (plain banners), or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> banners() const;
    // "hotels", list of KOZHotel, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZHotelProtocol>>> hotels() const;
};

class KOZOfferDetail final : public KOZResponse, public virtual KOZOfferDetailProtocol, public virtual UseOffer {
public:
    bool init(const JSON& value) override;
};

// The answer of GET /offers/check-categories: which offer tabs the list
// container shows for a country and city. Missing flags read false.
class KOZOfferCheckCatetoriesProtocol : public virtual KOZResponseProtocol {
public:
    virtual bool experienceTabExposure() const;     // "experience_tab_exposure"
    virtual bool hotDealTabExposure() const;        // "hot_deal_tab_exposure"
    virtual bool hotelsTabExposure() const;         // "hotels_tab_exposure"
    virtual bool accommodationTabExposure() const;  // "accommodation_tab_exposure"
};

class KOZOfferCheckCatetories final : public KOZResponse, public virtual KOZOfferCheckCatetoriesProtocol {};
