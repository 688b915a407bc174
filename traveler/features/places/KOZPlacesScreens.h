#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/request/core/KOZParameters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KOZCity;
class KOZCountry;
class KOZOfferLeastProtocol;
class UIViewController;

// Where the place pages (a country's or city's page, its router, the
// landmark list) lead beyond their feature: the application fills these at
// start-up with the route table's destinations (a feature never includes
// another). One left empty opens nothing, so the pages run on their own in
// tests. Main thread only.
struct KOZPlacesScreens {
    // The offer list for an offer-list query (values may be model objects:
    // a landmark's "country", "city" and "landmark").
    std::function<void(const Variant::Map& parameter)> offers;
    // The Korean-run guesthouse list of a country or city.
    std::function<void(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
                       const std::optional<Variant::Map>& parameters)>
        lodgings;
    // A country's top page: an offer list, an offer, an offer by its id,
    // each pushed from `from`.
    std::function<void(UIViewController& from, const Parameters::OfferList::ListType& type)> offerList;
    std::function<void(UIViewController& from, const std::shared_ptr<KOZOfferLeastProtocol>& offer)> offer;
    std::function<void(UIViewController& from, std::int64_t offerID)> offerWithID;

    static KOZPlacesScreens& shared();
};
