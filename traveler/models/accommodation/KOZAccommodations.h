#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOffersParent;
class KOZHotelProtocol;

// The answer of GET /hotels for a country or a city: the partner hotels of
// the place, their count as the server gives it, the place itself, a
// finished link to the partner's pages, two banner lists and offers. Built
// from the whole value (an empty value builds none); nothing is unwrapped.
class KOZAccommodationsProtocol : public virtual UseOffers {
public:
    // "offers_parent", a KOZOffersParent handed out as the class.
    virtual std::shared_ptr<KOZOffersParent> offersParent() const;
    // "external_hotel_url", text or none.
    virtual std::optional<std::string> externalHotelUrl() const;
    // "hotels_count", integer (0), whatever the length of `hotels`.
    virtual std::int64_t hotelsCount() const;
    // "hotels", list of KOZHotel.
    virtual std::vector<std::shared_ptr<KOZHotelProtocol>> hotels() const;
    // "banners" and "lodging_banners", lists of KOZBanner.
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> banners() const;
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> lodgingBanners() const;
};

class KOZAccommodations final : public KOZResponse,
                                public virtual KOZAccommodationsProtocol,
                                public virtual UseOffers {};
