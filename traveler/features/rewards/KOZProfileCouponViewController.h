#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <optional>
#include <string>

// The coupons screen. Least form: it keeps the code a link hands it.
class KOZProfileCouponViewController : public KOZViewController {
public:
    KOZProfileCouponViewController() = default;
    // A coupon code to register when the screen loads.
    std::optional<std::string> code;
};
