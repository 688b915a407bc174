/*
 * Reads the fields of a coupon code from its JSON value at the moment of each call, caching
 * nothing, so the getters can be called in any order. The plain getters turn a missing key into 0
 * or false, while the optional ones keep its absence visible.
 */
#include "traveler/models/rewards/KOZCouponCode.h"

#include "traveler/models/rewards/KOZCoupon.h"

std::int64_t KOZCouponCodeProtocol::couponID() const { return json()["coupon_id"].intValue(); }

std::optional<std::string> KOZCouponCodeProtocol::code() const { return json()["code"].optString(); }

std::int64_t KOZCouponCodeProtocol::userID() const { return json()["user_id"].intValue(); }

// Optional, unlike the other ids here, so that "no reservation" cannot be mistaken for a
// reservation numbered 0.
std::optional<std::int64_t> KOZCouponCodeProtocol::reservationID() const { return json()["reservation_id"].optInt(); }

std::optional<std::string> KOZCouponCodeProtocol::assignedType() const { return json()["assigned_type"].optString(); }

std::optional<std::string> KOZCouponCodeProtocol::splitedCode() const { return json()["splited_code"].optString(); }

bool KOZCouponCodeProtocol::used() const { return json()["used"].boolValue(); }

bool KOZCouponCodeProtocol::expired() const { return json()["expired"].boolValue(); }

std::int64_t KOZCouponCodeProtocol::usedAt() const { return json()["used_at"].intValue(); }

std::optional<std::string> KOZCouponCodeProtocol::usedTitle() const { return json()["used_title"].optString(); }

std::int64_t KOZCouponCodeProtocol::startDate() const { return json()["start_date"].intValue(); }

std::int64_t KOZCouponCodeProtocol::endDate() const { return json()["end_date"].intValue(); }

std::int64_t KOZCouponCodeProtocol::registeredAt() const { return json()["registered_at"].intValue(); }

std::int64_t KOZCouponCodeProtocol::repaidAt() const { return json()["repaid_at"].intValue(); }

// Needs the full KOZCoupon from the include above, because makeModel builds one; the header only
// forward declares the protocol it is handed out as.
std::shared_ptr<KOZCouponProtocol> KOZCouponCodeProtocol::coupon() const { return makeModel<KOZCoupon>(json()["coupon"]); }
