#pragma once

#include "platform/json/JSON.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZCourse.h"

#include <memory>
#include <string>

// Offers, locations and course stops of the course page, from their JSON.
inline std::shared_ptr<KOZOfferProtocol> courseOffer(const std::string& json) {
    return makeModel<KOZOffer>(JSON::parse(json).value_or(JSON()));
}
inline std::shared_ptr<KOZLocationProtocol> courseLocation(const std::string& json) {
    return makeModel<KOZLocation>(JSON::parse(json).value_or(JSON()));
}
inline std::shared_ptr<KOZCourseProtocol> courseStop(const std::string& json) {
    return makeModel<KOZCourse>(JSON::parse(json).value_or(JSON()));
}
