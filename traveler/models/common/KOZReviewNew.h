#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The keywords a traveller may pick for one kind of offer.
class KOZReviewKeywordProtocol : public virtual KOZResponseProtocol {
public:
    // "words": every element read as text ("" for a non-text one), none
    // dropped; none when the key is absent or no array.
    virtual std::optional<std::vector<std::string>> words() const;
    // "offer_type", text or none.
    virtual std::optional<std::string> offerType() const;
};

class KOZReviewKeyword final : public KOZResponse, public virtual KOZReviewKeywordProtocol {};

// The data of the review form: the keywords to choose from and whether the
// trip was already reviewed. Comes from the API, or is made on the device
// from the reservation under review (make()).
class KOZReviewNewProtocol : public virtual UseGuide, public virtual UseOffer {
public:
    // "reservation_id", integer (0).
    virtual std::int64_t reservationID() const;
    // "begin_at", text or none.
    virtual std::optional<std::string> beginAt() const;
    // "review_keywords", list of KOZReviewKeyword, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReviewKeywordProtocol>>> reviewKeywords() const;
    // "reviewed_traverler", flag (false).
    virtual bool reviewedTraverler() const;
};

class KOZReviewNew final : public KOZResponse,
                           public virtual KOZReviewNewProtocol,
                           public virtual UseOffer,
                           public virtual UseGuide {
public:
    // {"id": id} plus "begin_at", and the JSON of the offer and the guide
    // models under "offer" and "guide", each only when given; never nullptr.
    static std::shared_ptr<KOZReviewNew> make(std::int64_t id, const std::optional<std::string>& beginAt,
                                              const std::shared_ptr<const KOZResponseProtocol>& offer,
                                              const std::shared_ptr<const KOZResponseProtocol>& guide);
};
