#include "traveler/models/account/KOZContactInfo.h"

std::optional<std::string> KOZContactInfoProtocol::cityName() const { return json()["city_name"].optString(); }
std::optional<std::int64_t> KOZContactInfoProtocol::phoneICC() const { return json()["phone_icc"].optInt(); }
std::optional<std::string> KOZContactInfoProtocol::phoneNumber() const { return json()["phone_number"].optString(); }
