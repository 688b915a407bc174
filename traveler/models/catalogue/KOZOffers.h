#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOffersParent;
class KOZBannerInOffersProtocol;
class KOZNameCodeProtocol;
class KOZClassificationProtocol;
class KOZLandmarkProtocol;

// One page of an offer list with what the list screen needs for its filters
// and header. Building one replaces the wish service's wished offer ids with
// "wished_offer_ids" (empty when the key is absent), every time, on every
// road that builds it; a refused (empty) value leaves them as they were.
class KOZOffersProtocol : public virtual UseOffers, public virtual UsePaging {
public:
    // "popular_keywords": every element as its text, or none.
    virtual std::optional<std::vector<std::string>> popularKeywords() const;
    // "offers_parent", handed out as the class.
    virtual std::shared_ptr<KOZOffersParent> offersParent() const;
    // "banners", list of KOZBannerInOffers, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>> banners() const;
    // "languages", list of KOZClassification as name and code, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZNameCodeProtocol>>> languages() const;
    // "ignore_wait_confirm_counts_by_group_category", integer (0).
    virtual std::int64_t ignoreWaitConfirmOfferCounts() const;
    // "theme_categories", list of KOZClassification, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> themeCategories() const;
    // "landmarks", list of KOZLandmark, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>> landmarks() const;
    // "tags": every element as its text, or none.
    virtual std::optional<std::vector<std::string>> tags() const;
    // "categories", list of KOZClassification, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> categories() const;
    // ignoreWaitConfirmOfferCounts() > 0.
    virtual bool isHaveInstantlyBookings() const;
};

class KOZOffers final : public KOZResponse,
                        public virtual KOZOffersProtocol,
                        public virtual UseOffers,
                        public virtual UsePaging {
public:
    bool init(const JSON& value) override;
};
