#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <optional>
#include <string>

// A partner hotel card (the offer detail's "hotels", and the hotel lists of
// place and lodging pages). Built with the base rules.
class KOZHotelProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::int64_t hotelID() const;                   // "hotel_id", integer (0)
    virtual std::string hotelName() const;                  // "hotel_name", text (empty)
    virtual std::optional<std::string> imageUrl() const;    // "image_url"
    virtual std::optional<std::string> linkUrl() const;     // "link_url"
    virtual std::int64_t minPrice() const;                  // "min_price", integer (0)
    // "review_score", real (0), kept to single precision as the cards show it.
    virtual double reviewScore() const;
    virtual std::int64_t reviewCount() const;               // "review_count", integer (0)
    virtual std::optional<std::string> reviewScoreWord() const;  // "review_score_word"
};

class KOZHotel final : public KOZResponse, public virtual KOZHotelProtocol {};
