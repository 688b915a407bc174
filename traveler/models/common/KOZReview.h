#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <optional>
#include <string>

// What every review shows: its id, photo, text and star score.
class KOZReviewBasicProtocol : public virtual UseID, public virtual UsePhoto {
public:
    // "message", text or none.
    virtual std::optional<std::string> message() const;
    // "score", real (0).
    virtual double score() const;
};

// A traveller's review of a trip, with the guide's reply (read as a review
// itself). `photo` is UsePhoto's: the one photo record, handed out through
// its protocol (KOZPhoto is its only class).
class KOZReviewProtocol : public virtual KOZReviewBasicProtocol,
                          public virtual UseOffer,
                          public virtual UseReply,
                          public virtual UseUser {
public:
    // "reservation_id", integer (0).
    virtual std::int64_t reservationID() const;
    // "offer_id", integer (0).
    virtual std::int64_t offerID() const;
    // "user_id", integer (0).
    virtual std::int64_t userID() const;
    // "type", text or none.
    virtual std::optional<std::string> type() const;
    // "created_at", integer or none (seconds, a number here).
    virtual std::optional<std::int64_t> createdAt() const;
    // "age_group", integer (0).
    virtual std::int64_t ageGroup() const;
    // "purpose", text (empty).
    virtual std::string purpose() const;
};

// Answers send a review bare or wrapped as {"review": {...}}; building takes
// the inner value when it is not empty, on every road. An empty choice, or
// no value, builds none.
class KOZReview final : public KOZResponse,
                        public virtual UseOffer,
                        public virtual UseReply,
                        public virtual UseUser,
                        public virtual UseID,
                        public virtual KOZReviewProtocol,
                        public virtual UsePhoto,
                        public virtual KOZReviewBasicProtocol {
public:
    bool init(const JSON& value) override;
};
