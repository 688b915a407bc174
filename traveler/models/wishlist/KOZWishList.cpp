/*
 * Reads the wish list answers: offer ids, counts, city groups, recommended offers and travel
 * dates. Lists are optional, so callers can tell a key without an array from a list, whereas a
 * count of 0 may also mean that the key is missing.
 */
#include "traveler/models/wishlist/KOZWishList.h"

#include "traveler/models/catalogue/KOZOffer.h"

// An empty array gives an empty list, not none. The result has one id per element, in order: [12,
// null, 7] becomes {12, 0, 7}, so callers may meet a 0 that names no offer.
std::optional<std::vector<std::int64_t>> KOZWishListProtocol::offerIDs() const {
    auto elements = json()["offer_ids"].optArray();
    if (!elements) {
        return std::nullopt;
    }
    std::vector<std::int64_t> ids;
    for (const JSON& element : *elements) {
        ids.push_back(element.intValue());
    }
    return ids;
}

std::optional<std::string> KOZWishedTravelDateProtocol::travelBeginAt() const {
    return json()["travel_begin_at"].optString();
}

std::optional<std::string> KOZWishedTravelDateProtocol::travelEndAt() const {
    return json()["travel_end_at"].optString();
}

std::int64_t KOZWishlistCityProtocol::wishlistsCount() const { return json()["wishlists_count"].intValue(); }

std::shared_ptr<KOZWishedTravelDateProtocol> KOZWishlistCityProtocol::wishedTravelDate() const {
    return makeModel<KOZWishedTravelDate>(json()["wished_travel_date"]);
}

std::int64_t KOZWishListCitiesProtocol::totalGroupsCount() const { return json()["total_groups_count"].intValue(); }

std::int64_t KOZWishListCitiesProtocol::totalOffersCount() const { return json()["total_offers_count"].intValue(); }

std::optional<std::vector<std::shared_ptr<KOZWishlistCityProtocol>>> KOZWishListCitiesProtocol::wishlistsGroups()
    const {
    return makeOptionalModelList<KOZWishlistCity, KOZWishlistCityProtocol>(json()["wishlists_groups"]);
}

// The key differs from the getter's name: these are the recommendations, apart from the city's
// wished offers.
std::optional<std::vector<std::shared_ptr<KOZOfferProtocol>>> KOZWishListOffersProtocol::similarOffers() const {
    return makeOptionalModelList<KOZOffer, KOZOfferProtocol>(json()["recommend_offers"]);
}

std::optional<std::string> KOZWishListOffersProtocol::externalHotelUrl() const {
    return json()["external_hotel_url"].optString();
}

std::shared_ptr<KOZWishedTravelDateProtocol> KOZWishListOffersProtocol::wishedTravelDate() const {
    return makeModel<KOZWishedTravelDate>(json()["wished_travel_date"]);
}

std::int64_t KOZWishListOffersProtocol::wishlistsCount() const { return json()["wishlists_count"].intValue(); }

// Uses the same two keys as KOZWishedTravelDate, but on the answer's top level rather than inside
// "wished_travel_date".
std::optional<std::string> KOZWishlistTravelDateProtocol::travelBeginAt() const {
    return json()["travel_begin_at"].optString();
}

std::optional<std::string> KOZWishlistTravelDateProtocol::travelEndAt() const {
    return json()["travel_end_at"].optString();
}
