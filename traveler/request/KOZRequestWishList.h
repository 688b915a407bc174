#pragma once

#include "traveler/request/KOZRequest.h"

#include <cstdint>
#include <vector>

class KOZWishListCitiesProtocol;
class KOZWishListOffersProtocol;
class KOZWishListProtocol;
class KOZWishlistTravelDateProtocol;

// The wish-list endpoints: the wished cities, one city's wished offers, the
// wished offer ids (add, remove, list) and a wished city's travel dates.
// Pages count from 1. Nothing is checked: an empty id list is sent as one.
// GET and DELETE carry their parameters in the query, POST and PUT in the
// form body; a list goes out element by element under its key, in order.
namespace KOZRequest {

// GET /wishlists/cities: the wished cities with their counts.
struct wishlistsCities : Gettable<wishlistsCities> {
    static constexpr std::string_view path = "/wishlists/cities";
    using DataType = KOZWishListCitiesProtocol;

    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);

    // "page" and "per" (50 cities a page unless asked otherwise).
    static void cities(std::int64_t page, KOZRequestCompletion<DataType> completionHandler);
    static void cities(std::int64_t page, std::int64_t per, KOZRequestCompletion<DataType> completionHandler);

    // One city's wished offers: the same path followed by "/" and the
    // city's id (callers write it in decimal). GET pages through them,
    // DELETE removes every wish of the city.
    struct specificCityWishlist : Gettable<specificCityWishlist>, Deletable<specificCityWishlist> {
        static constexpr std::string_view path = "/wishlists/cities";
        using DataType = KOZWishListOffersProtocol;

        static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
        static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                            KOZRequestCompletion<DataType> completionHandler);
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
struct wishlists : Gettable<wishlists>, Postable<wishlists>, Deletable<wishlists> {
    static constexpr std::string_view path = "/wishlists";
    using DataType = KOZWishListProtocol;

    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<DataType> completionHandler);
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);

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
struct wishlistTravelDates : Puttable<wishlistTravelDates>, Deletable<wishlistTravelDates> {
    static constexpr std::string_view path = "/wished_travel_dates";
    using DataType = KOZWishlistTravelDateProtocol;

    static void put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    std::optional<KOZImageParameters> imageParameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
};

}  // namespace KOZRequest
