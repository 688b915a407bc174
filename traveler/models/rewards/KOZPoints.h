#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>

// One page of the traveller's point history ("points", empty entries left
// out; page 1 when the answer has no paging block) with the amount that
// expires soon. An empty value builds none.
class KOZPointsProtocol : public virtual UsePaging, public virtual UsePoints {
public:
    // "expirable_point", integer (0): won that expire within `expiryInDays`.
    virtual std::int64_t expirablePoint() const;
    // "expiry_in_days", integer (0).
    virtual std::int64_t expiryInDays() const;
};

class KOZPoints final : public KOZResponse,
                        public virtual KOZPointsProtocol,
                        public virtual UsePaging,
                        public virtual UsePoints {};
