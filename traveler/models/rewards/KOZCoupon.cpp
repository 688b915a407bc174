/*
 * Builds a coupon's price and its minimum price as separate KOZPrice models, each from its own
 * member.
 */
#include "traveler/models/rewards/KOZCoupon.h"

#include "traveler/models/common/KOZPrice.h"

std::shared_ptr<KOZPriceProtocol> KOZCouponProtocol::minimumPrice() const {
    return makeModel<KOZPrice>(json()["minimum_price"]);
}

std::shared_ptr<KOZPriceProtocol> KOZCouponProtocol::price() const { return makeModel<KOZPrice>(json()["price"]); }
