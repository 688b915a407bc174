#pragma once

#include "traveler/request/core/KOZRequest.h"

#include <cstdint>
#include <vector>

class KOZWishList;
class KOZWishListCities;
class KOZWishListCitiesProtocol;
class KOZWishListOffers;
class KOZWishListOffersProtocol;
class KOZWishListProtocol;
class KOZWishlistTravelDate;
class KOZWishlistTravelDateProtocol;

// The wish-list endpoints: the wished cities, one city's wished offers, the
// wished offer ids (add, remove, list) and a wished city's travel dates.
// Pages count from 1. Nothing is checked: an empty id list is sent as one.
// GET and DELETE carry their parameters in the query, POST and PUT in the
// form body; a list goes out element by element under its key, in order.
namespace KOZRequest {

// GET /wishlists/cities: the wished cities with their counts.
struct wishlistsCities : GetVerb<wishlistsCities, KOZWishListCities, KOZWishListCitiesProtocol> {
    static constexpr std::string_view path = "/wishlists/cities";

    // "page" and "per" (50 cities a page unless asked otherwise).
    static void cities(std::int64_t page, KOZRequestCompletion<DataType> completionHandler);
    static void cities(std::int64_t page, std::int64_t per, KOZRequestCompletion<DataType> completionHandler);

    // One city's wished offers: the same path followed by "/" and the
    // city's id (callers write it in decimal). GET pages through them,
    // DELETE removes every wish of the city.
    struct specificCityWishlist : GetVerb<specificCityWishlist, KOZWishListOffers, KOZWishListOffersProtocol>,
                                  DeleteVerb<specificCityWishlist, KOZWishListOffers, KOZWishListOffersProtocol> {
        static constexpr std::string_view path = "/wishlists/cities";
        static constexpr std::string_view writeSubject = "wishes";
    };

    // GET of specificCityWishlist with `path` as its sub-path (none asks for
    // /wishlists/cities itself, read as one city's offers), "page" and "per"
    // (12 offers a page unless asked otherwise).
    static void city(std::optional<std::string> path, std::int64_t page,
                     KOZRequestCompletion<specificCityWishlist::DataType> completionHandler);
    static void city(std::optional<std::string> path, std::int64_t page, std::int64_t per,
                     KOZRequestCompletion<specificCityWishlist::DataType> completionHandler);
};

// The wished offer ids.
struct wishlists : GetVerb<wishlists, KOZWishList, KOZWishListProtocol>,
                   PostVerb<wishlists, KOZWishList, KOZWishListProtocol>,
                   DeleteVerb<wishlists, KOZWishList, KOZWishListProtocol> {
    static constexpr std::string_view path = "/wishlists";
    static constexpr std::string_view writeSubject = "wishes";
    using DeleteVerb::delete_;

    // GET with "page" only: the page size is the server's.
    static void list(std::int64_t page, KOZRequestCompletion<DataType> completionHandler);
    // POST with "offer_ids" = the ids, in order.
    static void add(const std::vector<std::int64_t>& offerIDs, KOZRequestCompletion<DataType> completionHandler);
    // DELETE with "offer_ids" = the ids, in order, in the query.
    static void delete_(const std::vector<std::int64_t>& offerIDs, KOZRequestCompletion<DataType> completionHandler);
};

// A wished city's travel dates: callers append "/" and the city's id; PUT
// saves "travel_begin_at" and "travel_end_at" (each only when held), DELETE
// clears them.
struct wishlistTravelDates : PutVerb<wishlistTravelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol>,
                             DeleteVerb<wishlistTravelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol> {
    static constexpr std::string_view path = "/wished_travel_dates";
    static constexpr std::string_view writeSubject = "dates";
};

}  // namespace KOZRequest
