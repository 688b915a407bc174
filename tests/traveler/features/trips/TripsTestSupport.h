#pragma once

// Reservation answers for the reservations tab's tests, written as the
// server writes them.

#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"

#include <cstdint>
#include <memory>
#include <string>

namespace trips_test {

// One reservation; `more` adds members (",\"custom\": true").
inline std::string reservation(std::int64_t id, const std::string& type, const std::string& status,
                               const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "status": ")" + status +
           R"(", "begin_at": "2027-03-02", "end_at": "2027-03-04", "number_of_people": 2, "offer": {"id": )" +
           std::to_string(id + 1000) + R"(, "title": "상품 )" + std::to_string(id) +
           R"("}, "traveler_status_helper": {"status_name": "상태 )" + std::to_string(id) + R"("})" + more + "}";
}

// One upcoming travel to `country` holding the given reservations (JSON array text).
inline std::string travel(const std::string& country, const std::string& reservations) {
    return R"({"country_info": {"key_name": "k", "name": ")" + country +
           R"(", "hello_message": "안녕"}, "reservations": )" + reservations + "}";
}

inline std::string trips(const std::string& ongoing, const std::string& upcoming) {
    return R"({"ongoing_reservations": )" + ongoing + R"(, "upcoming_travels": )" + upcoming + "}";
}

template <class T>
std::shared_ptr<T> model(const std::string& text) {
    auto json = JSON::parse(text);
    return json ? makeModel<T>(*json) : nullptr;
}

inline std::shared_ptr<KOZReservationProtocol> reservationModel(const std::string& text) {
    return model<KOZReservation>(text);
}

}  // namespace trips_test
