/*
 * Reads the expiring amount and its day span on each call.
 */
#include "traveler/models/rewards/KOZPoints.h"

std::int64_t KOZPointsProtocol::expirablePoint() const { return json()["expirable_point"].intValue(); }

std::int64_t KOZPointsProtocol::expiryInDays() const { return json()["expiry_in_days"].intValue(); }
