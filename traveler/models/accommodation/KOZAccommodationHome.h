#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <vector>

class KOZBannerInOffersProtocol;
class KOZExternalHotelInfoProtocol;
class KOZHotelProtocol;
class KOZOfferProtocol;

// The answers of the accommodation screens: the home with its partner-hotel
// and Korean-run lodging tabs (GET /accommodations), the lodgings page
// (GET /accommodations/lodgings), and the lodging and hotel offers of one
// city. Lists leave out elements that do not build; an empty value builds
// none.

class KOZAccommodationHomeProtocol : public virtual UseCities, public virtual UseThemes {
public:
    using Cities = std::vector<std::shared_ptr<KOZCityProtocol>>;
    using Banners = std::vector<std::shared_ptr<KOZBannerProtocol>>;
    virtual Cities hotelCityInfos() const;  // "hotel_city_infos"
    // "external_hotel_infos", the partner's link blocks.
    virtual std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>> externalHotelInfos() const;
    virtual Banners hotelEventBanners() const;  // "hotel_event_banners"
    // "hotels", the partner hotel cards.
    virtual std::vector<std::shared_ptr<KOZHotelProtocol>> hotels() const;
    // "lodgings_countries", list of KOZCountry.
    virtual std::vector<std::shared_ptr<KOZCountryProtocol>> lodgingsCountries() const;
    virtual Cities lodgingCityInfos() const;       // "lodging_city_infos"
    virtual Banners lodgingEventBanners() const;   // "lodging_event_banners", as KOZBanner here
    // "lodging_offers", list of KOZOffer at the detail depth.
    virtual std::vector<std::shared_ptr<KOZOfferProtocol>> lodgingOffers() const;
    virtual Banners hotelMainCovers() const;    // "hotel_main_covers"
    virtual Banners lodgingMainCovers() const;  // "lodging_main_covers"
};

class KOZAccommodationHome final : public KOZResponse,
                                   public virtual KOZAccommodationHomeProtocol,
                                   public virtual UseCities,
                                   public virtual UseThemes {};

// The Korean-run lodgings page. The place comes inside "offers_parent" (a
// top-level "country_info" or "city_info" is not read). Each build replaces
// the wished offer ids with "wished_offer_ids" (emptied when missing or no
// array; null elements read 0); an empty value, or none, leaves them.
class KOZAccommodationLodgingsProtocol : public virtual UseCities,
                                         public virtual UsePaging,
                                         public virtual UseThemes {
public:
    // "country_info" and "city_info" inside "offers_parent".
    virtual std::shared_ptr<KOZCountryProtocol> countryInfo() const;
    virtual std::shared_ptr<KOZCityProtocol> cityInfo() const;
    // "offers", list of KOZOffer at the detail depth.
    virtual std::vector<std::shared_ptr<KOZOfferProtocol>> offers() const;
    // "lodgings_countries", list of KOZCountry.
    virtual std::vector<std::shared_ptr<KOZCountryProtocol>> lodgingsCountries() const;
    // "lodging_main_banners" and "lodging_event_banners", as KOZBannerInOffers.
    virtual std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> lodgingMainBanners() const;
    virtual std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> lodgingEventBanners() const;
};

class KOZAccommodationLodgings final : public KOZResponse,
                                       public virtual KOZAccommodationLodgingsProtocol,
                                       public virtual UseCities,
                                       public virtual UseThemes,
                                       public virtual UsePaging {
public:
    bool init(const JSON& value) override;
};

// The lodging offers of one city; the place comes inside "offers_parent".
class KOZAccommodationLodgingsOffersProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::shared_ptr<KOZCountryProtocol> countryInfo() const;
    virtual std::shared_ptr<KOZCityProtocol> cityInfo() const;
    virtual std::vector<std::shared_ptr<KOZOfferProtocol>> offers() const;  // "offers"
};

class KOZAccommodationLodgingsOffers final : public KOZResponse,
                                             public virtual KOZAccommodationLodgingsOffersProtocol {};

// The partner hotels of one city; the place comes at the top level.
class KOZAccommodationHotelsOffersProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::shared_ptr<KOZCountryProtocol> countryInfo() const;         // "country_info"
    virtual std::shared_ptr<KOZCityProtocol> cityInfo() const;               // "city_info"
    virtual std::vector<std::shared_ptr<KOZHotelProtocol>> hotels() const;  // "hotels"
};

class KOZAccommodationHotelsOffers final : public KOZResponse,
                                           public virtual KOZAccommodationHotelsOffersProtocol {};
