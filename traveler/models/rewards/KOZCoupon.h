#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>

class KOZPriceProtocol;

// A coupon: the discount a coupon code grants, with its name, description,
// value and the smallest price it applies to. Only ever nested in a coupon
// code ("coupon"). Prices are built anew at each read and are nullptr when
// their object is missing, null or empty. An empty value builds none.
class KOZCouponProtocol : public virtual UseDescription, public virtual UseID, public virtual UseTitle {
public:
    // "minimum_price", a KOZPrice.
    virtual std::shared_ptr<KOZPriceProtocol> minimumPrice() const;
    // "price", a KOZPrice: the coupon's value.
    virtual std::shared_ptr<KOZPriceProtocol> price() const;
};

class KOZCoupon final : public KOZResponse,
                        public virtual KOZCouponProtocol,
                        public virtual UseDescription,
                        public virtual UseID,
                        public virtual UseTitle {};
