/*
 * Builds the paging and offer-id parameters for the wish-list requests and passes them to the
 * verbs of the matching endpoint struct. Overloads without a page size fill in a default and call
 * the fuller one. Adding and removing wishes share one parameter builder and differ in the verb.
 * No state is held here.
 */
#include "traveler/request/endpoints/KOZRequestWishList.h"

#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/Param.h"

namespace KOZRequest {

namespace {

// Used when a caller of cities gives no page size; city has its own default below.
constexpr std::int64_t kCitiesPerPage = 50;
constexpr std::int64_t kCityOffersPerPage = 12;

// Page and size go out as given, without clamping, for both cities and city.
KOZRequestParameters pageParameters(std::int64_t page, std::int64_t per) {
    KOZRequestParameters parameters;
    parameters[std::string(Param::page)] = page;
    parameters[std::string(Param::per)] = per;
    return parameters;
}

// Order and duplicates are kept: 7, 3, 7 becomes a list of three. An empty vector still sets
// "offer_ids", to an empty list, so the key is present in each add and delete.
KOZRequestParameters offerIDsParameters(const std::vector<std::int64_t>& offerIDs) {
    Variant::List ids(offerIDs.begin(), offerIDs.end());
    KOZRequestParameters parameters;
    parameters["offer_ids"] = std::move(ids);
    return parameters;
}

}  // namespace

void wishlistsCities::cities(std::int64_t page, KOZRequestCompletion<DataType> completionHandler) {
    cities(page, kCitiesPerPage, std::move(completionHandler));
}

void wishlistsCities::cities(std::int64_t page, std::int64_t per, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, pageParameters(page, per), std::move(completionHandler));
}

void wishlistsCities::city(std::optional<std::string> path, std::int64_t page,
                           KOZRequestCompletion<specificCityWishlist::DataType> completionHandler) {
    // With path "/12" and page 2 this leads to GET /wishlists/cities/12 with page 2 and per 12.
    city(std::move(path), page, kCityOffersPerPage, std::move(completionHandler));
}

void wishlistsCities::city(std::optional<std::string> path, std::int64_t page, std::int64_t per,
                           KOZRequestCompletion<specificCityWishlist::DataType> completionHandler) {
    // Naming specificCityWishlist matters: the inherited get has the same path but would read the
    // answer as a list of cities.
    specificCityWishlist::get(std::move(path), pageParameters(page, per), std::move(completionHandler));
}

void wishlists::list(std::int64_t page, KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    // Leaves out "per", which is why pageParameters is not used here.
    parameters[std::string(Param::page)] = page;
    get(std::nullopt, parameters, std::move(completionHandler));
}

void wishlists::add(const std::vector<std::int64_t>& offerIDs, KOZRequestCompletion<DataType> completionHandler) {
    post(std::nullopt, offerIDsParameters(offerIDs), std::nullopt, std::move(completionHandler));
}

void wishlists::delete_(const std::vector<std::int64_t>& offerIDs, KOZRequestCompletion<DataType> completionHandler) {
    // Calls the inherited three-argument delete_, not itself; the ids travel as its parameters,
    // with no sub-path.
    delete_(std::nullopt, offerIDsParameters(offerIDs), std::move(completionHandler));
}

}  // namespace KOZRequest

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::wishlistsCities, KOZWishListCities, KOZWishListCitiesProtocol>;
template struct GetVerb<KOZRequest::wishlistsCities::specificCityWishlist,
                        KOZWishListOffers, KOZWishListOffersProtocol>;
template struct DeleteVerb<KOZRequest::wishlistsCities::specificCityWishlist,
                           KOZWishListOffers, KOZWishListOffersProtocol>;
template struct GetVerb<KOZRequest::wishlists, KOZWishList, KOZWishListProtocol>;
template struct PostVerb<KOZRequest::wishlists, KOZWishList, KOZWishListProtocol>;
template struct DeleteVerb<KOZRequest::wishlists, KOZWishList, KOZWishListProtocol>;
// The travel dates have no helper function above, so callers use these two verbs directly with
// their own sub-path.
template struct PutVerb<KOZRequest::wishlistTravelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol>;
template struct DeleteVerb<KOZRequest::wishlistTravelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol>;
