#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/request/core/KOZRequest.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class KOZAccommodationHome;
class KOZAccommodationHomeProtocol;
class KOZAccommodationHotelsOffers;
class KOZAccommodationHotelsOffersProtocol;
class KOZAccommodationLodgings;
class KOZAccommodationLodgingsOffers;
class KOZAccommodationLodgingsOffersProtocol;
class KOZAccommodationLodgingsProtocol;
class KOZAccommodations;
class KOZAccommodationsProtocol;
class KOZCityNew;
class KOZCityNewProtocol;
class KOZCountries;
class KOZCountriesProtocol;
class KOZCountry;
class KOZCountryProtocol;
class KOZExperience;
class KOZExperienceProtocol;
class KOZGuide;
class KOZGuideProtocol;
class KOZHotdeals;
class KOZHotdealsProtocol;
class KOZLandmarkList;
class KOZLandmarkListProtocol;
class KOZMainV2;
class KOZMainV2Protocol;
class KOZOccupiedDates;
class KOZOccupiedDatesProtocol;
class KOZOfferCheckCatetories;
class KOZOfferCheckCatetoriesProtocol;
class KOZOfferDetail;
class KOZOffers;
class KOZOffersProtocol;
class KOZPopulars;
class KOZPopularsProtocol;
class KOZReviews;
class KOZReviewsProtocol;
class KOZThemes;
class KOZThemesProtocol;

// The browsable catalogue: city and country pages, regions, guides, offers
// (lists, themes, nearby, detail, reviews, occupied dates, hot deals, the
// offer tabs and hotel block of a place), the home feed, themes, landmarks,
// the tour-and-ticket home and the accommodation home. All are GETs below the
// versioned API base.
//
// Several endpoints share one path and differ in the model of their answer;
// the service function's sub-path picks the resource. A key name given to a
// service function that puts it into a path (country::keyName) is refused
// when it is not one safe path segment: the completion then receives the
// refusal inside the call and nothing is sent. Numeric ids are written in
// decimal. An absent optional argument leaves its key out; the flags go as
// the texts "true"/"false".
namespace KOZRequest {

struct citiesNew : GetVerb<citiesNew, KOZCityNew, KOZCityNewProtocol> {
    static constexpr std::string_view path = "/cities";

    // GET /cities with "key_name".
    static void getCities(const std::string& cityKeyName, KOZRequestCompletion<DataType> completionHandler);
};

struct country : GetVerb<country, KOZCountry, KOZCountryProtocol> {
    static constexpr std::string_view path = "/countries";

    // GET /countries/<key name>; an unsafe key name is refused.
    static void keyName(const std::string& keyName, KOZRequestCompletion<DataType> completionHandler);

    struct reviewRequest : GetVerb<reviewRequest, KOZReviews, KOZReviewsProtocol> {
        static constexpr std::string_view path = "/countries/reviews";
    };

    // GET /countries/reviews: "page" always (the first page is 1), "per" and
    // "photo" when given, "key_name".
    static void reviews(const std::string& countrykeyName, std::int64_t page, std::optional<std::int64_t> per,
                        std::optional<bool> photo, KOZRequestCompletion<reviewRequest::DataType> completionHandler);
};

struct countryNew : GetVerb<countryNew, KOZCountry, KOZCountryProtocol> {
    static constexpr std::string_view path = "/countries";

    // GET /countries with "key_name".
    static void getCountry(const std::string& countryKeyName, KOZRequestCompletion<DataType> completionHandler);
};

struct countryPopularCitiesNew : GetVerb<countryPopularCitiesNew, KOZPopulars, KOZPopularsProtocol> {
    static constexpr std::string_view path = "/countries/popular-cities";

    // "key_name", plus "hotel" = "true" only for the hotel cities.
    static void getPopularCities(const std::string& countryKeyName, bool hotel,
                                 KOZRequestCompletion<DataType> completionHandler);
};

struct regions : GetVerb<regions, KOZCountries, KOZCountriesProtocol> {
    static constexpr std::string_view path = "/regions";

    struct RegionCases {
        enum class Case { asia, europe, america, oceania };
        static constexpr std::array<std::pair<Case, std::string_view>, 4> rawValues{{
            {Case::asia, "asia"},
            {Case::europe, "europe"},
            {Case::america, "america"},
            {Case::oceania, "oceania"},
        }};
    };

    // The world's regions. Compares by case; fromRawValue() gives none for
    // any other text; its description is its raw value.
    class Region : public RawValueEnum<Region, RegionCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const Region asia;
        static const Region europe;
        static const Region america;
        static const Region oceania;

        std::string description() const { return std::string(rawValue()); }
    };

    // Every region, without parameters.
    static void list(KOZRequestCompletion<DataType> completionHandler);
    // "country_key_name".
    static void list(const std::string& countryKeyName, KOZRequestCompletion<DataType> completionHandler);
    // "name" = the region's raw value.
    static void list(Region region, KOZRequestCompletion<DataType> completionHandler);
};

inline constexpr regions::Region regions::Region::asia{Case::asia};
inline constexpr regions::Region regions::Region::europe{Case::europe};
inline constexpr regions::Region regions::Region::america{Case::america};
inline constexpr regions::Region regions::Region::oceania{Case::oceania};

struct guides : GetVerb<guides, KOZGuide, KOZGuideProtocol> {
    static constexpr std::string_view path = "/guides";

    // GET /guides/<id>.
    static void ID(std::int64_t guideID, KOZRequestCompletion<DataType> completionHandler);

    struct reviewRequest : GetVerb<reviewRequest, KOZReviews, KOZReviewsProtocol> {
        static constexpr std::string_view path = "/guides";
    };

    // GET /guides/<id>/reviews: "page", "per" and "photo" each only when
    // given.
    static void reviews(std::int64_t guideID, std::optional<std::int64_t> page, std::optional<std::int64_t> per,
                        std::optional<bool> photo, KOZRequestCompletion<reviewRequest::DataType> completionHandler);
};

struct offers : GetVerb<offers, KOZOffers, KOZOffersProtocol> {
    static constexpr std::string_view path = "/offers";

    // The detail of one offer, handed out as the model class itself.
    struct offer : GetVerb<offer, KOZOfferDetail, KOZOfferDetail> {
        static constexpr std::string_view path = "/offers";
    };

    struct occupiedDatesRequest : GetVerb<occupiedDatesRequest, KOZOccupiedDates, KOZOccupiedDatesProtocol> {
        static constexpr std::string_view path = "/offers";
    };

    struct reviewRequest : GetVerb<reviewRequest, KOZReviews, KOZReviewsProtocol> {
        static constexpr std::string_view path = "/offers";
    };

    struct Hotdeals : GetVerb<Hotdeals, KOZHotdeals, KOZHotdealsProtocol> {
        static constexpr std::string_view path = "/offers";
    };

    // Which offer tabs a place shows; callers send "country" and "city".
    struct CheckCategories : GetVerb<CheckCategories, KOZOfferCheckCatetories, KOZOfferCheckCatetoriesProtocol> {
        static constexpr std::string_view path = "/offers/check-categories";
    };

    // The hotel block of a place; callers send "country" and "city".
    struct OffersHotels : GetVerb<OffersHotels, KOZAccommodations, KOZAccommodationsProtocol> {
        static constexpr std::string_view path = "/hotels";
    };

    // GET /offers with the caller's query.
    static void list(std::optional<KOZRequestParameters> parameters, KOZRequestCompletion<DataType> completionHandler);
    // GET /offers with "theme_id" and "page".
    static void theme(std::int64_t ID, std::int64_t page, KOZRequestCompletion<DataType> completionHandler);
    // GET /offers/nearby with the caller's query.
    static void nearby(std::optional<KOZRequestParameters> parameters,
                       KOZRequestCompletion<DataType> completionHandler);
    // GET /offers/<id>/occupied-dates with "start_date" and "end_date" as
    // given ("yyyy-MM-dd").
    static void occupiedDates(std::int64_t ID, const std::string& startDate, const std::string& endDate,
                              KOZRequestCompletion<occupiedDatesRequest::DataType> completionHandler);
    // GET /offers/<id> with the given parameters, if any.
    static void ID(std::int64_t ID, std::optional<KOZRequestParameters> parameters,
                   KOZRequestCompletion<offer::DataType> completionHandler);
    // GET /offers/<id>/reviews: "page" always, "per" and "photo" when given.
    static void reviews(std::int64_t ID, std::int64_t page, std::optional<std::int64_t> per, std::optional<bool> photo,
                        KOZRequestCompletion<reviewRequest::DataType> completionHandler);
    // GET /offers/hot-deal with the caller's query.
    static void hotdeals(std::optional<KOZRequestParameters> parameters,
                         KOZRequestCompletion<Hotdeals::DataType> completionHandler);
};

namespace mainRequest {

struct Content : GetVerb<Content, KOZMainV2, KOZMainV2Protocol> {
    static constexpr std::string_view path = "/main/content";
};

// The address sent as "ip" for a traveller abroad: one outside Korea, so the
// server serves the feed for travellers already on their trip.
inline constexpr std::string_view outboundIP = "8.8.8.8";

}  // namespace mainRequest

// GET /main/content: "lat" and "lng" each only when given, "ip" only when
// `isOutbound`.
void mainV2(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
            KOZRequestCompletion<mainRequest::Content::DataType> completionHandler);

struct themesRequest : GetVerb<themesRequest, KOZThemes, KOZThemesProtocol> {
    static constexpr std::string_view path = "/themes";
};

// GET /themes with "page".
void themes(std::int64_t page, KOZRequestCompletion<themesRequest::DataType> completionHandler);

struct landmarks : GetVerb<landmarks, KOZLandmarkList, KOZLandmarkListProtocol> {
    static constexpr std::string_view path = "/landmarks";

    // "country", and "city" when given.
    static void getLandmarks(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName,
                             KOZRequestCompletion<DataType> completionHandler);
};

struct Experiences : GetVerb<Experiences, KOZExperience, KOZExperienceProtocol> {
    static constexpr std::string_view path = "/experiences";
};

struct Accommodations : GetVerb<Accommodations, KOZAccommodationHome, KOZAccommodationHomeProtocol> {
    static constexpr std::string_view path = "/accommodations";

    struct Hotels {
        Hotels() = delete;

        struct Offers : GetVerb<Offers, KOZAccommodationHotelsOffers, KOZAccommodationHotelsOffersProtocol> {
            static constexpr std::string_view path = "/accommodations/hotels/offers";

            // "country", and "city" when given.
            static void getOffers(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName,
                                  KOZRequestCompletion<DataType> completionHandler);
        };
    };

    // The Korean-run lodgings; the list screen sends its offer-list query
    // with its place keys through get().
    struct Lodgings : GetVerb<Lodgings, KOZAccommodationLodgings, KOZAccommodationLodgingsProtocol> {
        static constexpr std::string_view path = "/accommodations/lodgings";

        // "country", and "city" when given.
        static void getLodgings(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName,
                                KOZRequestCompletion<DataType> completionHandler);

        struct Offers : GetVerb<Offers, KOZAccommodationLodgingsOffers, KOZAccommodationLodgingsOffersProtocol> {
            static constexpr std::string_view path = "/accommodations/lodgings/offers";

            // "country", and "city" when given.
            static void getOffers(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName,
                                  KOZRequestCompletion<DataType> completionHandler);
        };
    };
};

}  // namespace KOZRequest
