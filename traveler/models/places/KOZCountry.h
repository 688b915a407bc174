#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOffer;
class KOZImageUrlsProtocol;
class KOZLandscapeProtocol;
class KOZExternalHotelInfoProtocol;

// A country's identity: id, key and name, and its deep link
// "koz://countries/<keyName>" (the key goes in unescaped).
class KOZCountryBasicProtocol : public virtual KOZDeeplinkable, public virtual UseID {
public:
    // "key_name", text (empty).
    virtual std::string keyName() const;
    // "name", text (empty).
    virtual std::string name() const;

    std::string deeplink() const override;
};

// Everything a country page shows: counts, greeting, flag, landscape, which
// offer tabs it has, its guides, lodging offers and partner-hotel block.
class KOZCountryProtocol : public virtual KOZCountryBasicProtocol,
                          public virtual UseCities,
                          public virtual UseDescription,
                          public virtual UsePhotoReviews,
                          public virtual UseReservations,
                          public virtual UseThemes {
public:
    // "lodging_offers", list of KOZOffer handed out as the class.
    virtual std::vector<std::shared_ptr<KOZOffer>> lodgingOffers() const;
    // "region_info_id", integer (0).
    virtual std::int64_t regionInfoID() const;
    // "iso_code", text or none.
    virtual std::optional<std::string> isoCode() const;
    // "offers_count", integer (0).
    virtual std::int64_t offersCount() const;
    // "cities_count", integer (0).
    virtual std::int64_t citiesCount() const;
    // "external_hotel_url", text or none.
    virtual std::optional<std::string> externalHotelUrl() const;
    // "featured", flag (false).
    virtual bool featured() const;
    // "hello_message", text or none.
    virtual std::optional<std::string> helloMessage() const;
    // "urls" inside "flag_image", a KOZImageUrls.
    virtual std::shared_ptr<KOZImageUrlsProtocol> flagImage() const;
    // "landscape", a KOZLandscape.
    virtual std::shared_ptr<KOZLandscapeProtocol> landscape() const;
    // The offer tabs the country shows, flags (false).
    virtual bool experienceTabExposure() const;     // "experience_tab_exposure"
    virtual bool hotDealTabExposure() const;        // "hot_deal_tab_exposure"
    virtual bool accommodationTabExposure() const;  // "accommodation_tab_exposure"
    virtual bool flightsTabExposure() const;        // "flights_tab_exposure"
    // "kozuna_guides", list of KOZGuide.
    virtual std::vector<std::shared_ptr<KOZGuideProtocol>> kozunaGuides() const;
    // "external_hotel_info", a new KOZExternalHotelInfo at every read: a page
    // that writes stay dates into the block keeps the record it wrote.
    virtual std::shared_ptr<KOZExternalHotelInfoProtocol> externalHotelInfo() const;
};

// One country, bare or as a country page answer. Building takes the value's
// "country_info" member when it is not empty, else the whole value; when
// "country_info" is present and not null (even {}), the answer's
// "wished_offer_ids" replace the wished offer ids (an absent or non-array
// key empties them, null elements read 0). Countries nested in lists carry no
// "country_info" and leave the wished ids alone. An empty choice, or no
// value, builds none and touches nothing.
class KOZCountry final : public KOZResponse,
                         public virtual KOZDeeplinkable,
                         public virtual KOZCountryProtocol,
                         public virtual KOZCountryBasicProtocol,
                         public virtual UseDescription,
                         public virtual UseCities,
                         public virtual UseThemes,
                         public virtual UsePhotoReviews,
                         public virtual UseReservations,
                         public virtual UseID {
public:
    bool init(const JSON& value) override;

    // {"key_name": keyName} plus "name" only when given; never nullptr and
    // never touches the wished ids.
    static std::shared_ptr<KOZCountry> make(const std::string& keyName,
                                            const std::optional<std::string>& name = std::nullopt);
};
