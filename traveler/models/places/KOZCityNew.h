#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCity;
class KOZCountry;
class KOZExternalHotelInfo;
class KOZHotel;
class KOZLandmark;
class KOZOffer;
class KOZOfferProtocol;

// The traveller's dates for a city ("traveler_plan"), as the server writes
// them.
class KOZDateRangeProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> startDate() const;  // "start_date"
    virtual std::optional<std::string> endDate() const;    // "end_date"
};

class KOZDateRange final : public KOZResponse, public virtual KOZDateRangeProtocol {};

// A traveller's plan for a city. Nothing builds one today: saved dates come
// back as travel-date answers and the city page reads them as a date range.
class KOZTravelerPlansProtocol : public virtual UseID {
public:
    // "city_info_id", text (empty): the id arrives as a text.
    virtual std::string cityInfoId() const;
    virtual std::optional<std::string> startDate() const;  // "start_date"
    virtual std::optional<std::string> endDate() const;    // "end_date"
};

class KOZTravelerPlans final : public KOZResponse, public virtual KOZTravelerPlansProtocol, public virtual UseID {};

// A city's best sellers by kind ("experience_offers"); each list is none when
// its key is missing or no array.
class KOZExperienceOffersProtocol : public virtual KOZResponseProtocol {
public:
    using Offers = std::optional<std::vector<std::shared_ptr<KOZOfferProtocol>>>;
    virtual Offers popular() const;         // "popular"
    virtual Offers guideTours() const;      // "guide_tours"
    virtual Offers tickets() const;         // "tickets"
    virtual Offers activities() const;      // "activities"
    virtual Offers snap() const;            // "snap"
    virtual Offers restaurants() const;     // "restaurants"
    virtual Offers entertainments() const;  // "entertainments"
    virtual Offers utilities() const;       // "utilities"

    // Whether the page has no best sellers to show. A featured city shows the
    // seven kind lists (`popular` is not looked at); any other city shows
    // `popular` alone. A list that is none or empty, after unbuildable
    // elements are dropped, counts as empty.
    virtual bool isEmpty(bool featured) const;
};

class KOZExperienceOffers final : public KOZResponse, public virtual KOZExperienceOffersProtocol {};

// The answer of GET /cities for one city: every section of the city page.
// Each build replaces the wished offer ids with the answer's
// "wished_offer_ids" (emptied when the key is missing or no array; null
// elements read 0); an empty value, or none, builds nothing and leaves them.
class KOZCityNewProtocol : public virtual UseThemes {
public:
    // "country_info", a KOZCountry handed out as the class.
    virtual std::shared_ptr<KOZCountry> countryInfo() const;
    // "city_info", a KOZCity handed out as the class.
    virtual std::shared_ptr<KOZCity> cityInfo() const;
    // "traveler_plan", a KOZDateRange.
    virtual std::shared_ptr<KOZDateRange> travelerPlan() const;
    // "landmarks", list of KOZLandmark, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZLandmark>>> landmarks() const;
    // Which tabs the page shows, flags (false).
    virtual bool experienceTabExposure() const;     // "experience_tab_exposure"
    virtual bool hotDealTabExposure() const;        // "hot_deal_tab_exposure"
    virtual bool accommodationTabExposure() const;  // "accommodation_tab_exposure"
    virtual bool flightsTabExposure() const;        // "flights_tab_exposure"
    virtual bool landmarkTabExposure() const;       // "landmark_tab_exposure"
    // "recommend_city_offers", list of KOZOffer, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZOffer>>> recommendCityOffers() const;
    // "airtel_offers" and "lodging_offers", lists of KOZOffer (empty).
    virtual std::vector<std::shared_ptr<KOZOffer>> airtelOffers() const;
    virtual std::vector<std::shared_ptr<KOZOffer>> lodgingOffers() const;
    // "experience_offers", a KOZExperienceOffers.
    virtual std::shared_ptr<KOZExperienceOffers> experienceOffers() const;
    // "hotels", list of KOZHotel, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZHotel>>> hotels() const;
    // "external_hotel_url", text or none.
    virtual std::optional<std::string> externalHotelUrl() const;
    // "external_hotel_info", a new KOZExternalHotelInfo at every read.
    virtual std::shared_ptr<KOZExternalHotelInfo> externalHotelInfo() const;
};

class KOZCityNew final : public KOZResponse, public virtual KOZCityNewProtocol, public virtual UseThemes {
public:
    bool init(const JSON& value) override;
};
