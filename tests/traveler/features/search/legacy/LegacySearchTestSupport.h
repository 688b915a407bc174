#pragma once

// Unified search answers for the legacy search's tests, built from JSON
// text, and the hits they hold.

#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/search/KOZSearch.h"

#include <memory>
#include <string>

namespace legacy_search_test {

inline std::optional<JSON> parse(const std::string& json) { return JSON::parse(json); }

inline std::shared_ptr<KOZSearch> answer(const std::string& json) {
    auto parsed = parse(json);
    return parsed ? makeModel<KOZSearch>(*parsed) : nullptr;
}

// A city hit with a hotel address for the app, and a country hit without.
inline constexpr const char* kOsakaHit =
    R"({"type": "city", "id": 1, "key_name": "osaka", "name": "오사카",
        "country_info": {"key_name": "japan", "name": "일본"},
        "landscape": {"urls": {"medium": "https://images.example.com/osaka.jpg"}},
        "hotel_urls": {"ios": "https://hotels.example.com/osaka"}})";
inline constexpr const char* kJapanHit = R"({"type": "country", "id": 81, "key_name": "japan", "name": "일본"})";

inline std::string offerHit(int id) {
    return R"({"id": )" + std::to_string(id) + R"(, "title": "상품 )" + std::to_string(id) + R"("})";
}

}  // namespace legacy_search_test
