/*
 * Reads one point history entry from its JSON value on each call, with a missing time staying none
 * while a missing amount reads as 0 and so looks like an entry of no points.
 */
#include "traveler/models/rewards/KOZPoint.h"

std::int64_t KOZPointProtocol::userID() const { return json()["user_id"].intValue(); }

std::optional<std::int64_t> KOZPointProtocol::reservationID() const { return json()["reservation_id"].optInt(); }

std::int64_t KOZPointProtocol::point() const { return json()["point"].intValue(); }

std::string KOZPointProtocol::templateType() const { return json()["template_type"].stringValue(); }

std::optional<double> KOZPointProtocol::createdAt() const { return json()["created_at"].optDouble(); }

std::optional<double> KOZPointProtocol::startDate() const { return json()["start_date"].optDouble(); }

std::optional<double> KOZPointProtocol::endDate() const { return json()["end_date"].optDouble(); }
