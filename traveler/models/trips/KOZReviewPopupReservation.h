#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A finished reservation that waits for the traveller's review, as the home
// feed lists it for the review reminder: its reservation id, start, guide
// and offer. A missing "begin_at" reads as the empty text, so callers test
// for "" rather than absence. An empty value builds none.
class KOZReviewPopupReservationProtocol : public virtual UseGuide, public virtual UseOffer {
public:
    // "reservation_id", integer (0).
    virtual std::int64_t ID() const;
    // "begin_at", text (empty), as the server writes it.
    virtual std::string beginAt() const;
};

class KOZReviewPopupReservation final : public KOZResponse,
                                        public virtual KOZReviewPopupReservationProtocol,
                                        public virtual UseGuide,
                                        public virtual UseOffer {};

// The review-reminder list read from any object that carries it
// ("reservations_for_review_reminder"), handed out as the class. No
// endpoint answers with it. An empty value builds none.
class KOZReviewPopupReservationsProtocol : public virtual KOZResponseProtocol {
public:
    // Empty entries left out, order kept; empty when the key is no array.
    virtual std::vector<std::shared_ptr<KOZReviewPopupReservation>> reviewPopupReservations() const;
};

class KOZReviewPopupReservations final : public KOZResponse, public virtual KOZReviewPopupReservationsProtocol {};
