#pragma once

#include "traveler/models/places/KOZCity.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZLocationType.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"
#include "traveler/models/common/KOZUser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPriceProtocol;
class KOZPhotoProtocol;
class KOZImageUrlsProtocol;

// The search bookkeeping every hit carries.
class KOZSearchInfoProtocol : public virtual KOZResponseProtocol {
public:
    // "search_cache_key", text (empty).
    virtual std::string searchCacheKey() const;
    // "search_score", real or none.
    virtual std::optional<double> searchScore() const;
};

// The display texts of offer and review hits.
class KOZSearchAdditionalProtocol : public virtual KOZResponseProtocol {
public:
    // "search_title", text (empty).
    virtual std::string searchTitle() const;
    // "search_description", text (empty).
    virtual std::string searchDescription() const;
};

// An offer hit; links to "koz://offers/<ID>".
class KOZSearchOfferProtocol : public virtual KOZOfferBasicProtocol,
                               public virtual KOZSearchAdditionalProtocol,
                               public virtual KOZSearchInfoProtocol {
public:
    virtual std::int64_t guideID() const;                          // "guide_id"
    virtual double score() const;                                  // "score", real (0)
    virtual std::optional<std::string> subtitle() const;          // "subtitle"
    virtual bool ignoreWaitConfirm() const;                        // "ignore_wait_confirm"
    virtual std::int64_t totalTravelerReviews() const;            // "total_traveler_reviews"
    virtual std::shared_ptr<KOZPriceProtocol> mainPrice() const;      // "main_price"
    virtual std::shared_ptr<KOZPriceProtocol> originalPrice() const;  // "original_price"
    virtual std::shared_ptr<KOZPhotoProtocol> mainPhoto() const;      // "main_photo"
    // "guide", read as a user.
    virtual std::shared_ptr<KOZUserProtocol> guide() const;
    // "city_infos", list of KOZCity, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> cityInfos() const;
};

class KOZSearchOffer final : public KOZResponse,
                             public virtual KOZDeeplinkable,
                             public virtual KOZSearchOfferProtocol,
                             public virtual KOZOfferBasicProtocol,
                             public virtual KOZSearchInfoProtocol,
                             public virtual KOZSearchAdditionalProtocol,
                             public virtual UseID,
                             public virtual UseTitle {};

// A place hit: a city when "type" lowercases to "city", else a country. Its
// own deep link is the city-page link of its key for both kinds; screens
// open it through locationType(), which leads to the right page.
class KOZSearchLocationProtocol : public virtual KOZCityBasicProtocol, public virtual KOZSearchInfoProtocol {
public:
    // "type", text (empty).
    virtual std::string type() const;
    // "featured", flag (false).
    virtual bool featured() const;
    // The "ios" text of "hotel_urls", or none.
    virtual std::optional<std::string> hotelUrlForMobile() const;
    // The hit as a place to open, with the landscape's "medium" URL.
    virtual KOZLocationType locationType() const;
};

class KOZSearchLocation final : public KOZResponse,
                                public virtual KOZDeeplinkable,
                                public virtual KOZSearchLocationProtocol,
                                public virtual KOZCityBasicProtocol,
                                public virtual KOZSearchInfoProtocol,
                                public virtual UseID,
                                public virtual UseCountry {};

// A guide hit; links to "koz://guides/<ID>" (0 without an id).
class KOZSearchGuideProtocol : public virtual KOZDeeplinkable,
                               public virtual KOZSearchInfoProtocol,
                               public virtual KOZUserBasicProtocol,
                               public virtual UseOffers {
public:
    // "profile_image_urls", a KOZImageUrls.
    virtual std::shared_ptr<KOZImageUrlsProtocol> profileImageUrls() const;
    virtual std::string job() const;           // "job", text (empty)
    virtual std::int64_t offersCount() const;  // "offers_count"
    virtual bool newbie() const;               // "newbie"
    // "kozuna_guide": one of the marketplace's own guides.
    virtual bool kozunaGuide() const;

    std::string deeplink() const override;
};

class KOZSearchGuide final : public KOZResponse,
                             public virtual KOZSearchInfoProtocol,
                             public virtual UseOffers,
                             public virtual KOZDeeplinkable,
                             public virtual UseID,
                             public virtual KOZSearchGuideProtocol,
                             public virtual UseUsername,
                             public virtual KOZUserBasicProtocol {};

// A review or photo-review hit, read from the hit itself (no "review"
// member is unwrapped).
class KOZSearchReviewProtocol : public virtual KOZReviewProtocol,
                                public virtual KOZSearchAdditionalProtocol,
                                public virtual KOZSearchInfoProtocol {
public:
    // "tags": every element as its text.
    virtual std::vector<std::string> tags() const;
};

class KOZSearchReview final : public KOZResponse,
                              public virtual KOZSearchInfoProtocol,
                              public virtual KOZSearchAdditionalProtocol,
                              public virtual KOZReviewBasicProtocol,
                              public virtual UseOffer,
                              public virtual UseReply,
                              public virtual UseUser,
                              public virtual UseID,
                              public virtual KOZSearchReviewProtocol,
                              public virtual UsePhoto,
                              public virtual KOZReviewProtocol {};

// A unified search answer, whatever the search kind; each reader takes the
// keys it needs. Hits are handed out as their classes.
class KOZSearchProtocol : public virtual UsePaging {
public:
    // "query", text (empty).
    virtual std::string query() const;
    // "suggested_queries": every element as its text.
    virtual std::vector<std::string> suggestedQueries() const;
    virtual std::vector<std::shared_ptr<KOZSearchOffer>> offers() const;       // "offers"
    virtual std::vector<std::shared_ptr<KOZSearchLocation>> locations() const;  // "locations"
    virtual std::vector<std::shared_ptr<KOZSearchGuide>> guides() const;       // "guides"
    virtual std::vector<std::shared_ptr<KOZSearchReview>> photoReviews() const;  // "photo_reviews"
    virtual std::vector<std::shared_ptr<KOZSearchReview>> reviews() const;     // "reviews"
    // "consume", real (0).
    virtual double consume() const;
    // "priority": section names in display order, every element as its text.
    virtual std::vector<std::string> priority() const;
    // Section name to display index: each element of priority() takes the
    // next index (names that are no section, "satisfaction" and "paging"
    // too) and sets it for the five listable sections, a repeat overwriting
    // the earlier one; then "satisfaction" and "paging" follow all of them.
    virtual std::map<std::string, std::int64_t> position() const;
};

class KOZSearch final : public KOZResponse, public virtual KOZSearchProtocol, public virtual UsePaging {};
