/*
 * Gives the wish list tests their common ground: JSON builders for groups, offers and city pages,
 * and a fixture that signs a user in and answers requests. A test sets replies through the
 * fixture, lets the screen or view model run, and then reads the analytics records back with the
 * static helpers. The builders return text in the form the server sends, which either goes into a
 * reply or through model to become an object.
 */
#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace wishlist_test {

// Osaka's group: id 5, dates 2027-01-10 to 2027-01-12, three wished offers.
inline constexpr const char* kOsakaGroup = R"({"city_info": {"id": 5, "key_name": "osaka", "name": "오사카",
    "country_info": {"key_name": "japan"}}, "wished_travel_date": {"travel_begin_at": "2027-01-10",
    "travel_end_at": "2027-01-12"}, "wishlists_count": 3, "photo": {"urls": {"medium": "https://img.test/osaka.jpg"}}})";

// Gives null for text that does not parse, so a slip in a test's JSON surfaces as a null pointer
// at the caller.
template <class T>
std::shared_ptr<T> model(const std::string& text) {
    auto json = JSON::parse(text);
    return json ? makeModel<T>(*json) : nullptr;
}

inline std::shared_ptr<KOZWishlistCity> group(const std::string& text = kOsakaGroup) {
    return model<KOZWishlistCity>(text);
}

// An offer of the city's list as the server sends it.
inline std::string offerJSON(int id, const std::string& title, bool withCategory = true) {
    // The title is inserted without escaping, so it must not hold quotes or backslashes.
    // offerJSON(11, "A", false) gives {"id": 11, "title": "A", "type": "tour"}.
    return R"({"id": )" + std::to_string(id) + R"(, "title": ")" + title + R"(", "type": "tour")" +
           (withCategory ? R"(, "category_info": {"code": "guide_tour"})" : "") + "}";
}

// One page of a city's wish list: the offers, the paging block, the count,
// the dates and the offers viewed with them.
inline std::string cityPage(const std::vector<std::string>& offers, int page, int totalPages,
                            const std::string& recommend = "[]",
                            const std::string& dates = R"({"travel_begin_at": "2027-02-01"})") {
    std::string list;
    for (const auto& offer : offers) list += (list.empty() ? "" : ",") + offer;
    // The count is 7 however many offers are passed, which lets a test tell the server's count
    // from the length of the list. The dates and recommended offers are inserted as raw JSON, so
    // "null" works as well as an object or array.
    return R"({"offers": [)" + list + R"(], "pagination": {"current_page": )" + std::to_string(page) +
           R"(, "total_pages": )" + std::to_string(totalPages) + R"(}, "wishlists_count": 7, "wished_travel_date": )" +
           dates + R"(, "recommend_offers": )" + recommend + "}";
}

// The request tests of the wish list: signed in as the fixture traveller,
// first-generation analytics recorded (`statistics`).
class WishlistRequestTest : public ScreenTest {
protected:
    // The base class goes first; the token and the user are then set before a derived fixture
    // shows a screen, so that its first request is already made as a signed-in user.
    void SetUp() override {
        ScreenTest::SetUp();
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        signInForTesting(model<KOZUser>(R"({"id": 7})"));
        recordStatistics();
    }
    // Sets the answer for one method and path until it is replaced. Any status other than 200 also
    // carries an error message, and the data is sent along in both cases.
    void reply(const std::string& methodAndPath, const std::string& data, int status = 200) {
        apiServer().setReply(methodAndPath, ApiTestServer::envelope(status, status == 200 ? "" : "실패했습니다.", data));
    }
    // The names of the product-analytics records posted so far.
    static std::vector<std::string> recordNames() {
        std::vector<std::string> names;
        for (const auto& logged : FIRAnalytics::loggedEvents()) names.push_back(logged.name);
        return names;
    }
    // How many screen records of `screen` were posted.
    static std::size_t screenRecords(const std::string& screen) {
        std::size_t count = 0;
        // The key is tested before at, which throws if it is missing; events without a screen name
        // simply add 0.
        for (const auto& logged : FIRAnalytics::loggedEvents())
            count += logged.parameters.count("screen_name") && logged.parameters.at("screen_name") == Variant(screen);
        return count;
    }
    // Searches from the newest record backwards and gives null if there is none. The pointer leads
    // into the log itself, so read it before anything more is logged or the log is reset.
    static const FIRAnalytics::LoggedEvent* lastRecord(const std::string& name) {
        const auto& logged = FIRAnalytics::loggedEvents();
        for (auto it = logged.rbegin(); it != logged.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    static std::string text(const Variant::Map& map, const std::string& key) {
        auto it = map.find(key);
        if (it == map.end()) return "<none>";
        if (const auto* value = it->second.text()) return *value;
        if (auto number = it->second.optInt()) return std::to_string(*number);
        return "<other>";
    }
};

}  // namespace wishlist_test
