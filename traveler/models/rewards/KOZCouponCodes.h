#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

// One page of a traveller's coupon codes ("coupon_codes", empty entries
// left out) with its paging block (page 1 when the answer has none): the
// answer of the coupon list and of registering a code. Adds no field of its
// own. An empty value builds none.
class KOZCouponCodesProtocol : public virtual UseCouponCodes, public virtual UsePaging {};

class KOZCouponCodes final : public KOZResponse,
                             public virtual KOZCouponCodesProtocol,
                             public virtual UseCouponCodes,
                             public virtual UsePaging {};
