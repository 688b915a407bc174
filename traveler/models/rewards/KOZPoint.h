#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <optional>
#include <string>

// One entry of the traveller's point history: points earned or spent, in
// won, with what for and when. Times are seconds since 1970-01-01 UTC as
// the server sends them (reals), none when missing; "template_type" is the
// server's label, handed on untouched. An empty value builds none.
class KOZPointProtocol : public virtual UseID, public virtual UseTitle {
public:
    // "user_id", integer (0).
    virtual std::int64_t userID() const;
    // "reservation_id", integer or none.
    virtual std::optional<std::int64_t> reservationID() const;
    // "point", integer (0): the amount in won.
    virtual std::int64_t point() const;
    // "template_type", text (empty).
    virtual std::string templateType() const;
    // "created_at", real or none.
    virtual std::optional<double> createdAt() const;
    // "start_date", real or none: start of the entry's validity.
    virtual std::optional<double> startDate() const;
    // "end_date", real or none: end of the entry's validity.
    virtual std::optional<double> endDate() const;
};

class KOZPoint final : public KOZResponse,
                       public virtual KOZPointProtocol,
                       public virtual UseID,
                       public virtual UseTitle {};
