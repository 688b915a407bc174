#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZLocationType.h"
#include "traveler/models/catalogue/KOZMainV2SelectableItem.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZFlight;
class KOZLandscapeProtocol;
class KOZOfferLeastProtocol;
class KOZReviewPopupReservationProtocol;

// One recently seen place of the home feed: a city with its country when it
// has both a city key and a city name (empty texts count as missing), else a
// country. Its deep link is that of its `type`.
class KOZMainV2LocationProtocol : public virtual KOZDeeplinkable,
                                  public virtual KOZMainV2SelectableItem,
                                  public virtual KOZResponseProtocol {
public:
    // "country", text (empty): the country's key name.
    virtual std::string country() const;
    // "country_name", text (empty).
    virtual std::string countryName() const;
    // "photo_reviews_count", integer (0).
    virtual std::int64_t photoReviewsCount() const;
    // "featured", flag (false).
    virtual bool featured() const;
    // "hotel_url", text or none (an empty text stays empty).
    virtual std::optional<std::string> hotelUrl() const;
    // "country_landscape", a KOZLandscape.
    virtual std::shared_ptr<KOZLandscapeProtocol> countryLandscape() const;
    // "city", text or none; none also for the empty text.
    virtual std::optional<std::string> city() const;
    // "city_name", text or none; none also for the empty text.
    virtual std::optional<std::string> cityName() const;
    // "city_landscape", a KOZLandscape.
    virtual std::shared_ptr<KOZLandscapeProtocol> cityLandscape() const;

    // The place's kind. A city's image is the medium link of its city
    // landscape, else of its country landscape; a country's image is the
    // medium link of its country landscape only.
    virtual KOZLocationType type() const;

    std::string deeplink() const override;
};

class KOZMainV2Location final : public KOZResponse,
                                public virtual KOZMainV2LocationProtocol,
                                public virtual KOZMainV2SelectableItem,
                                public virtual KOZDeeplinkable {};

// One popular city of the home feed and of the tour-and-ticket home. Its deep
// link is "koz://cities/<keyName>" (unescaped; "koz://cities/" without a key).
class KOZMainV2CityProtocol : public virtual KOZDeeplinkable,
                              public virtual KOZMainV2SelectableItem,
                              public virtual KOZResponseProtocol {
public:
    virtual std::string name() const;            // "name", text (empty)
    virtual std::string nameEn() const;          // "name_en", text (empty)
    virtual std::string keyName() const;         // "key_name", text (empty)
    virtual std::string countryName() const;     // "country_name", text (empty)
    virtual std::string countryNameEn() const;   // "country_name_en", text (empty)
    virtual std::string countryKeyName() const;  // "country_key_name", text (empty)
    // "landscape", a KOZLandscape.
    virtual std::shared_ptr<KOZLandscapeProtocol> landscape() const;
    // "popular_keywords": every element read as text ("" for null and the
    // like), none dropped.
    virtual std::vector<std::string> popularKeywords() const;
    // "photo_reviews_count", integer (0).
    virtual std::int64_t photoReviewsCount() const;

    std::string deeplink() const override;
};

class KOZMainV2City final : public KOZResponse,
                            public virtual KOZMainV2CityProtocol,
                            public virtual KOZMainV2SelectableItem,
                            public virtual KOZDeeplinkable {};

// The partner-hotel block of the home feed.
class KOZMainV2ExternalHotelProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string locationName() const;  // "location_name", text (empty)
    virtual std::string url() const;           // "url", text (empty)
};

class KOZMainV2ExternalHotel final : public KOZResponse, public virtual KOZMainV2ExternalHotelProtocol {};

// The home feed (GET /main/content), from which the home screen builds its
// sections. Two things change after it is built, both on this one object:
// setNearbyOffers() rewrites "nearby_offers" in its JSON, and the home
// screen's isHaveHistory flag (false when built). Lists leave out elements
// that do not build and are empty when their key is no array.
class KOZMainV2Protocol : public virtual UseEvents {
public:
    // "waiting_reviews_count", integer (0).
    virtual std::int64_t waitingReviewsCount() const;
    // "is_traveling_abroad", flag (false).
    virtual bool isTravelingAbroad() const;
    // "external_hotel", handed out as the class.
    virtual std::shared_ptr<KOZMainV2ExternalHotel> externalHotel() const;
    // "recent_flights_logs", list of KOZFlight handed out as the class.
    virtual std::vector<std::shared_ptr<KOZFlight>> recentFlightsLogs() const;
    // "recent_locations", list of KOZMainV2Location.
    virtual std::vector<std::shared_ptr<KOZMainV2LocationProtocol>> recentLocations() const;
    // "recent_offers" and "nearby_offers", lists of KOZOffer.
    virtual std::vector<std::shared_ptr<KOZOfferLeastProtocol>> recentOffers() const;
    virtual std::vector<std::shared_ptr<KOZOfferLeastProtocol>> nearbyOffers() const;
    // "popular_cities", list of KOZMainV2City.
    virtual std::vector<std::shared_ptr<KOZMainV2CityProtocol>> popularCities() const;
    // Banner lists, of KOZBanner.
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> banners() const;       // "banners"
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> smallBanners() const;  // "small_banners"
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> popupBanners() const;  // "popup_banners"
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> cfVod() const;         // "cf_vod"
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> themeBoxes() const;    // "theme_boxes"
    // "reservations_for_review_reminder", list of KOZReviewPopupReservation,
    // or none when no array.
    virtual std::optional<std::vector<std::shared_ptr<KOZReviewPopupReservationProtocol>>>
    reservationsForReviewReminder() const;

    // Whether the user has a history the home screen shows; kept by the feed
    // object, not read from the answer.
    virtual bool isHaveHistory() const = 0;
    virtual void setIsHaveHistory(bool value) = 0;
    // The banners under the top banner: none while there is a history, else
    // `smallBanners`.
    virtual std::vector<std::shared_ptr<KOZBannerProtocol>> subBanners() const;

    // Replaces "nearby_offers" with the given offers' own JSON values, in
    // order (an empty list writes []); the other keys stay.
    virtual void setNearbyOffers(const std::vector<std::shared_ptr<KOZOfferLeastProtocol>>& offers);
};

// Building replaces the wished offer ids with the answer's "wishlists"
// (emptied when the key is missing or no array; null elements read 0). An
// empty value, or none, builds nothing and leaves them.
class KOZMainV2 final : public KOZResponse, public virtual KOZMainV2Protocol, public virtual UseEvents {
public:
    bool init(const JSON& value) override;

    bool isHaveHistory() const override { return isHaveHistory_; }
    void setIsHaveHistory(bool value) override { isHaveHistory_ = value; }

private:
    bool isHaveHistory_ = false;
};
