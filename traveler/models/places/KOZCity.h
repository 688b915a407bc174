#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZLandscapeProtocol;

// What every mention of a city carries: its key, name, landscape photo, its
// country ("country_info") and id, and its deep link
// "koz://cities/<keyName>" (the key goes in unescaped; a city without
// "key_name" links to "koz://cities/"). Search place hits adopt it too.
class KOZCityBasicProtocol : public virtual KOZDeeplinkable, public virtual UseCountry, public virtual UseID {
public:
    // "key_name", text (empty).
    virtual std::string keyName() const;
    // "name", text or none.
    virtual std::optional<std::string> name() const;
    // "landscape", a KOZLandscape.
    virtual std::shared_ptr<KOZLandscapeProtocol> landscape() const;

    std::string deeplink() const override;
};

// A city as a city page or a city list shows it: counts, the server's
// time-zone offset (handed on in the server's unit), the partner-hotel
// identifiers, its country's key and name, coordinates, description and
// offers.
class KOZCityProtocol : public virtual KOZCityBasicProtocol,
                       public virtual UseCoordinate,
                       public virtual UseDescription,
                       public virtual UseOffers {
public:
    // "country_info_id", integer (0).
    virtual std::int64_t countryInfoID() const;
    // "offers_count", integer (0).
    virtual std::int64_t offersCount() const;
    // "timezone_offset", integer (0).
    virtual std::int64_t timezoneOffset() const;
    // "featured", flag (false).
    virtual bool featured() const;
    // "ufi", text (empty): the partner hotel site's destination id.
    virtual std::string ufi() const;
    // "external_hotel_url", text or none.
    virtual std::optional<std::string> externalHotelUrl() const;
    // "country_key_name", text (empty).
    virtual std::string countryKeyName() const;
    // "country_name", text or none.
    virtual std::optional<std::string> countryName() const;
};

// Built by the base init wherever an answer nests a city (an empty member
// builds none), or by make() from a key alone for routes and screens.
class KOZCity final : public KOZResponse,
                      public virtual KOZDeeplinkable,
                      public virtual KOZCityProtocol,
                      public virtual KOZCityBasicProtocol,
                      public virtual UseCoordinate,
                      public virtual UseDescription,
                      public virtual UseOffers,
                      public virtual UseID,
                      public virtual UseCountry {
public:
    // {"key_name": keyName} plus "name" only when a name is given; never
    // nullptr.
    static std::shared_ptr<KOZCity> make(const std::string& keyName,
                                         const std::optional<std::string>& name = std::nullopt);
};
