#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOfferProtocol;

// The wish list's answers. None of them touches the process-wide wished
// offer ids: the screens that show them decide what to do with `offerIDs`.

// GET, POST and DELETE /wishlists: a page of wished offers and their ids.
class KOZWishListProtocol : public virtual UseOffers, public virtual UsePaging {
public:
    // "offer_ids": every element read as an integer (0 for null), none
    // dropped; none when the key is no array.
    virtual std::optional<std::vector<std::int64_t>> offerIDs() const;
};

class KOZWishList final : public KOZResponse,
                          public virtual KOZWishListProtocol,
                          public virtual UseOffers,
                          public virtual UsePaging {};

// The traveller's dates for a wished city, only ever nested
// ("wished_travel_date"); the texts are the server's.
class KOZWishedTravelDateProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> travelBeginAt() const;  // "travel_begin_at"
    virtual std::optional<std::string> travelEndAt() const;    // "travel_end_at"
};

class KOZWishedTravelDate final : public KOZResponse, public virtual KOZWishedTravelDateProtocol {};

// One city group of the wish list by city ("wishlists_groups").
class KOZWishlistCityProtocol : public virtual UseCity, public virtual UsePhoto {
public:
    // "wishlists_count", integer (0).
    virtual std::int64_t wishlistsCount() const;
    // "wished_travel_date", a KOZWishedTravelDate.
    virtual std::shared_ptr<KOZWishedTravelDateProtocol> wishedTravelDate() const;
};

class KOZWishlistCity final : public KOZResponse,
                              public virtual KOZWishlistCityProtocol,
                              public virtual UseCity,
                              public virtual UsePhoto {};

// GET /wishlists/cities: the wish list grouped by city, paged.
class KOZWishListCitiesProtocol : public virtual UsePaging {
public:
    virtual std::int64_t totalGroupsCount() const;  // "total_groups_count", integer (0)
    virtual std::int64_t totalOffersCount() const;  // "total_offers_count", integer (0)
    // "wishlists_groups", list of KOZWishlistCity, or none when no array.
    virtual std::optional<std::vector<std::shared_ptr<KOZWishlistCityProtocol>>> wishlistsGroups() const;
};

class KOZWishListCities final : public KOZResponse,
                                public virtual KOZWishListCitiesProtocol,
                                public virtual UsePaging {};

// One city's wished offers with recommendations (GET and DELETE below
// /wishlists/cities/).
class KOZWishListOffersProtocol : public virtual UseCity,
                                  public virtual UseOffers,
                                  public virtual UsePaging,
                                  public virtual UsePhoto {
public:
    // "recommend_offers", list of KOZOffer at the detail depth, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZOfferProtocol>>> similarOffers() const;
    // "external_hotel_url", text or none.
    virtual std::optional<std::string> externalHotelUrl() const;
    // "wished_travel_date", a KOZWishedTravelDate.
    virtual std::shared_ptr<KOZWishedTravelDateProtocol> wishedTravelDate() const;
    // "wishlists_count", integer (0).
    virtual std::int64_t wishlistsCount() const;
};

class KOZWishListOffers final : public KOZResponse,
                                public virtual KOZWishListOffersProtocol,
                                public virtual UseOffers,
                                public virtual UsePaging,
                                public virtual UseCity,
                                public virtual UsePhoto {};

// The answer of saving or clearing a city's travel dates (PUT and DELETE
// /wished_travel_dates and /traveler/plans): the record's id and dates.
// Distinct from KOZWishedTravelDateProtocol on purpose: it is only ever a
// whole answer.
class KOZWishlistTravelDateProtocol : public virtual UseID {
public:
    virtual std::optional<std::string> travelBeginAt() const;  // "travel_begin_at"
    virtual std::optional<std::string> travelEndAt() const;    // "travel_end_at"
};

class KOZWishlistTravelDate final : public KOZResponse,
                                    public virtual KOZWishlistTravelDateProtocol,
                                    public virtual UseID {};
