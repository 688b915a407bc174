#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZCouponProtocol;

// One coupon code a traveller holds: the code, its holder, its usable
// period and whether, when and for which reservation it was used. An entry
// of the coupon list, and the code applied to a reservation. Times are whole
// seconds since 1970-01-01 UTC, 0 when the server sent none (a code counts
// as used by the screens only with a `usedTitle` and `usedAt` above 0). The
// server's texts ("assigned_type", "splited_code") are handed on untouched.
// An empty value builds none.
class KOZCouponCodeProtocol : public virtual UseID {
public:
    // "coupon_id", integer (0).
    virtual std::int64_t couponID() const;
    // "code", text or none.
    virtual std::optional<std::string> code() const;
    // "user_id", integer (0).
    virtual std::int64_t userID() const;
    // "reservation_id", integer or none: none while no reservation used it.
    virtual std::optional<std::int64_t> reservationID() const;
    // "assigned_type", text or none.
    virtual std::optional<std::string> assignedType() const;
    // "splited_code", text or none.
    virtual std::optional<std::string> splitedCode() const;
    // "used", flag (false).
    virtual bool used() const;
    // "expired", flag (false).
    virtual bool expired() const;
    // "used_at", integer (0).
    virtual std::int64_t usedAt() const;
    // "used_title", text or none: what the code was used for.
    virtual std::optional<std::string> usedTitle() const;
    // "start_date", integer (0).
    virtual std::int64_t startDate() const;
    // "end_date", integer (0): the last moment the code can be used.
    virtual std::int64_t endDate() const;
    // "registered_at", integer (0).
    virtual std::int64_t registeredAt() const;
    // "repaid_at", integer (0).
    virtual std::int64_t repaidAt() const;
    // "coupon", a KOZCoupon built anew at each read; nullptr when the
    // object is missing, null or empty.
    virtual std::shared_ptr<KOZCouponProtocol> coupon() const;
};

class KOZCouponCode final : public KOZResponse, public virtual KOZCouponCodeProtocol, public virtual UseID {};
