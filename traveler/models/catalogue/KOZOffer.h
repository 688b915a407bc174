#pragma once

#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/catalogue/KOZMainV2SelectableItem.h"
#include "traveler/models/catalogue/KOZOfferHotDeal.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/catalogue/OfferType.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPriceProtocol;
class KOZVideoProtocol;
class KOZLocationProtocol;
class KOZCourseProtocol;
class KOZPreferredTravelConceptProtocol;
class KOZReviewProtocol;

// An offer read at three depths. The basic tier is what links to an offer:
// its id, title and deep link "koz://offers/<ID>" (ID 0 when the offer has
// no "id"). Search hits share only this tier.
class KOZOfferBasicProtocol : public virtual KOZDeeplinkable, public virtual UseID, public virtual UseTitle {
public:
    std::string deeplink() const override;
};

// The distance of an offer near the user.
class KOZOfferNearbyProtocol : public virtual KOZResponseProtocol {
public:
    // "distance": a text holding a decimal number, read as that number (a
    // plain number is taken too); none when absent, null or not a number.
    virtual std::optional<double> distance() const;
};

// What list rows, cards, carousels and the home feed show of an offer.
class KOZOfferLeastProtocol : public virtual KOZMainV2SelectableItem,
                              public virtual KOZOfferBasicProtocol,
                              public virtual KOZOfferNearbyProtocol,
                              public virtual OfferTypeProtocol,
                              public virtual UseCities,
                              public virtual UseGuide,
                              public virtual UsePhotos {
public:
    virtual std::optional<std::string> locale() const;        // "locale"
    virtual std::string type() const;                         // "type", text (empty)
    virtual std::string transport() const;                    // "transport", text (empty)
    virtual double score() const;                             // "score", real (0)
    virtual bool allowQuickReservation() const;               // "allow_quick_reservation"
    virtual bool priceGuarantee() const;                      // "price_guarantee"
    // "ignore_wait_confirm": bookable at once, without waiting for a confirmation.
    virtual bool ignoreWaitConfirm() const;
    virtual std::optional<std::string> duration() const;      // "duration"
    virtual std::shared_ptr<KOZPriceProtocol> mainPrice() const;      // "main_price"
    virtual std::shared_ptr<KOZPriceProtocol> originalPrice() const;  // "original_price"
    virtual std::optional<std::string> scale() const;         // "scale"
    virtual std::shared_ptr<KOZVideoProtocol> video() const;  // "video"
    virtual std::optional<std::string> meetingTime() const;       // "meeting_time"
    virtual std::optional<std::string> meetingTimeExtra() const;  // "meeting_time_extra"
    // "categories", list of KOZClassification, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> categories() const;
    // "category_info", a KOZCategoryInfo.
    virtual std::shared_ptr<KOZCategoryInfoProtocol> categoryInfo() const;
    // "languages", list of KOZClassification handed out as name and code, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> languages() const;
    virtual std::int64_t reviewsCount() const;          // "reviews_count"
    virtual std::int64_t istanbulReviewsCount() const;  // "istanbul_reviews_count"
    virtual double istanbulReviewsScore() const;        // "istanbul_reviews_score"
};

// What the offer detail screen shows. Its offerType() decides the kind from
// "type" (lowercased, exact) and, for the two ticket texts, "voucher".
class KOZOfferProtocol : public virtual KOZOfferHotDealProtocol,
                         public virtual KOZOfferLeastProtocol,
                         public virtual UsePhotoReviews {
public:
    virtual std::int64_t guideID() const;                        // "guide_id"
    virtual std::optional<std::string> status() const;          // "status"
    virtual bool free() const;                                   // "free"
    virtual std::optional<std::string> subtitle() const;         // "subtitle"
    virtual std::optional<std::string> introduction() const;     // "introduction"
    virtual std::optional<std::string> includingService() const; // "including_service"
    virtual std::optional<std::string> excludingService() const; // "excluding_service"
    virtual std::optional<std::string> attention() const;        // "attention"
    virtual std::optional<std::string> priceDescription() const; // "price_description"
    virtual std::optional<std::string> extraInfo() const;        // "extra_info"
    virtual std::int64_t reservationLimitOffset() const;         // "reservation_limit_offset"
    // "popular_keywords": every element as its text, or none.
    virtual std::optional<std::vector<std::string>> popularKeywords() const;
    virtual std::shared_ptr<KOZLocationProtocol> location() const;  // "location"
    virtual std::shared_ptr<KOZPriceProtocol> lowestPrice() const;  // "lowest_price"
    virtual std::optional<std::string> cancelPolicy() const;        // "cancel_policy"
    virtual bool voucher() const;                                   // "voucher"
    virtual bool pickup() const;                                    // "pickup"
    // "prices", list of KOZPrice, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>> prices() const;
    // "courses", list of KOZCourse, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZCourseProtocol>>> courses() const;
    // "featured_reviews", list of KOZReview (each may unwrap "review"), or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> featuredReviews() const;
    virtual std::shared_ptr<OfferNoticeProtocol> notice() const;  // "notice"
    virtual std::optional<std::string> externalHotelUrl() const;  // "external_hotel_url"
    // "preferred_travel_concept", a KOZPreferredTravelConcept.
    virtual std::shared_ptr<KOZPreferredTravelConceptProtocol> preferredTravelConcept() const;
    virtual bool refundable() const;  // "refundable"

    OfferType offerType() const override;
};

// The one offer class, over the offer's JSON object.
class KOZOffer final : public KOZResponse,
                       public virtual KOZDeeplinkable,
                       public virtual KOZOfferProtocol,
                       public virtual KOZOfferLeastProtocol,
                       public virtual KOZOfferHotDealProtocol,
                       public virtual UsePhotoReviews,
                       public virtual KOZOfferBasicProtocol,
                       public virtual OfferTypeProtocol,
                       public virtual KOZOfferNearbyProtocol,
                       public virtual UsePhotos,
                       public virtual UseCities,
                       public virtual UseGuide,
                       public virtual KOZMainV2SelectableItem,
                       public virtual UseID,
                       public virtual UseTitle {
public:
    // The same record read through the full tier: a copy of its JSON;
    // nullptr only for a record whose JSON is empty.
    static std::shared_ptr<KOZOffer> make(const KOZOfferLeastProtocol& leastOffer);
    // {"id": id} plus "title" when given; never nullptr.
    static std::shared_ptr<KOZOffer> make(std::int64_t id, const std::optional<std::string>& title = std::nullopt);
};
