// Where the world's places stand and what time it is there: the offers near
// a position are the ones that stand near it, nearest first, marked wished
// as every list marks them, and a guide's clock is the one of its city.
#include "tools/fixture-api/FixtureState.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace koz_world_places_tests {

using Json = nlohmann::json;

constexpr double kPlacesNow = 1797483000.0;  // 2026-12-17T13:50:00+09:00

// Ids may be JSON strings or numbers; 101 and "101" both come out as 101, so ids from answers and
// from the catalogue compare as text.
std::string placesText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Reads the bundled file directly, so expected values do not pass through the server being tested.
// A file that is missing or malformed gives a discarded value, on which value() throws.
Json catalogueDocument(const char* name) {
    std::ifstream in(std::filesystem::path(KOZ_FIXTURES_DIR) / "world" / name);
    return Json::parse(in, nullptr, false);
}

// The bundled world asked by the fixture traveller.
class PlacesWorld {
public:
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor. The load runs before error_ is streamed, so the message holds its reason.
    PlacesWorld() { EXPECT_TRUE(state_.load(KOZ_FIXTURES_DIR, error_)) << error_; }
    Json data(const std::string& path, std::vector<std::pair<std::string, std::string>> fields = {}) {
        const FixtureReply reply = askFixture(state_, "GET", path, std::move(fields), "fixture-traveller-token", kPlacesNow);
        EXPECT_EQ(reply.status, 200) << path;
        // After a failed status the caller still gets an object, so lookups with a default go on
        // and the failure is reported with its path.
        return reply.body.is_object() ? reply.body.value("data", Json::object()) : Json::object();
    }

private:
    FixtureState state_;
    std::string error_;
};

struct NearbyCase {
    const char* name;
    std::optional<std::pair<const char*, const char*>> position;  // lat, lng as the phone sends them
    const char* nearest;                                           // none: nothing is near
    // Neither list is complete: an offer named in neither may be present without failing the case.
    std::vector<const char*> holds;
    std::vector<const char*> lacks;
};

// Three rows expect nothing, for different reasons: Seoul Station is a real position with no offer
// near it, 134.6 is past the 90 degrees a latitude can reach, and the last row sends no position
// at all.
const NearbyCase kNearbyCases[] = {
    {"AtDotonbori", std::pair{"34.6687", "135.5013"}, "101", {"102", "104", "106"}, {"105", "511", "2101"}},
    {"AtTheGrandPalace", std::pair{"13.7500", "100.4913"}, "2101", {}, {"101", "4101"}},
    {"AtSeoulStation", std::pair{"37.5559", "126.9723"}, nullptr, {}, {}},
    {"OffTheGlobe", std::pair{"134.6", "135.5"}, nullptr, {}, {}},
    {"WithoutAPosition", std::nullopt, nullptr, {}, {}},
};

class NearbyOffersTest : public CaseTest<NearbyCase> {
protected:
    PlacesWorld world;
};

CASE_TEST(NearbyOffersTest, ThePlacesNearThePositionNearestFirstWithTheTravellersWishesMarked) {
    const NearbyCase& row = GetParam();
    // As the near-me list asks: instant booking on, ordered by distance.
    std::vector<std::pair<std::string, std::string>> query = {{"ignore_wait_confirm", "true"}, {"order", "distance"}};
    if (row.position) {
        query.emplace_back("lat", row.position->first);
        query.emplace_back("lng", row.position->second);
    }
    const Json answer = world.data("/v2/offers/nearby", query);
    std::vector<std::string> ids;
    // Below any distance, so a first offer at 0 passes the order check.
    double last = -1;
    for (const auto& offer : answer.value("offers", Json::array())) {
        ids.push_back(placesText(offer["id"]));
        // The distance is sent as text; asserted first, as get<std::string>() throws on a number.
        ASSERT_TRUE(offer.contains("distance") && offer["distance"].is_string()) << ids.back();
        const double distance = std::strtod(offer["distance"].get<std::string>().c_str(), nullptr);
        // Equal distances are allowed, so offers at the same spot may come in either order.
        EXPECT_GE(distance, last) << ids.back() << " stands nearer than the offer before it";
        EXPECT_LE(distance, 20.0) << ids.back() << " lies outside the list's radius";
        last = distance;
    }
    if (!row.nearest) {
        // The message is built only when the check fails, that is when ids holds something, so
        // front() is not called on an empty list.
        EXPECT_TRUE(ids.empty()) << "found " << ids.size() << " offers near nothing, first " << ids.front();
    } else {
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), row.nearest);
    }
    const std::set<std::string> found(ids.begin(), ids.end());
    for (const char* id : row.holds) EXPECT_TRUE(found.contains(id)) << id;
    for (const char* id : row.lacks) EXPECT_FALSE(found.contains(id)) << id;

    // The wishes are marked as every list marks them: the traveller's, all of them.
    std::set<std::string> wished;
    // Expected in every row, even those without offers: the marks cover the account's whole wish
    // list, not just the offers answered. As sets, order and repeats do not count.
    for (const auto& id : answer.value("wished_offer_ids", Json::array())) wished.insert(placesText(id));
    std::set<std::string> wishes;
    const Json everyAccounts = catalogueDocument("travellerWishes.json").value("wishes", Json::object());
    for (const auto& wish : everyAccounts.value("5001", Json::array())) wishes.insert(placesText(wish["offer"]));
    // Without this, two empty sets would compare equal and prove nothing about the marks.
    ASSERT_FALSE(wishes.empty()) << "the traveller wishes nothing";
    EXPECT_EQ(wished, wishes);

    // The home's nearby section is the same list.
    std::vector<std::pair<std::string, std::string>> home;
    // No order is asked for here, yet the ids are compared as a sequence, so the home section must
    // come nearest first by itself.
    if (row.position) home = {{"lat", row.position->first}, {"lng", row.position->second}, {"ignore_wait_confirm", "true"}};
    std::vector<std::string> homeIDs;
    for (const auto& offer : world.data("/v2/main/content", home).value("nearby_offers", Json::array()))
        homeIDs.push_back(placesText(offer["id"]));
    EXPECT_EQ(homeIDs, ids);
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_CASES(Places, NearbyOffersTest, kNearbyCases, [](const auto& info) { return std::string(info.param.name); });

TEST(WorldGuideClockTest, EveryGuidesOffsetIsItsCitys) {
    PlacesWorld world;
    const Json places = catalogueDocument("places.json");
    std::map<std::string, Json> offsets;
    for (const auto& city : places.value("cities", Json::array())) {
        EXPECT_TRUE(city.contains("timezone_offset") && city["timezone_offset"].is_number_integer())
            << placesText(city["key_name"]) << " has no offset";
        offsets[placesText(city["key_name"])] = city.value("timezone_offset", Json());
    }
    const Json guides = catalogueDocument("guides.json").value("guides", Json::array());
    // An empty or unread list would let the loop below pass without checking a guide.
    ASSERT_GE(guides.size(), 3U);
    for (const auto& guide : guides) {
        const std::string id = placesText(guide["id"]);
        const std::string city = placesText(guide["city"]);
        // Stops before offsets[city] below, which would add a null for an unknown city, and that
        // null would equal a missing offset in the answer.
        ASSERT_TRUE(offsets.contains(city)) << "guide " << id << " lives in " << city << ", no city of the world";
        const Json room = world.data("/v2/messenger/rooms/inspect", {{"guide_id", id}}).value("room", Json::object());
        bool seen = false;
        for (const auto& member : room.value("members", Json::array())) {
            const Json user = member.value("user", Json::object());
            // The room may list other members too; only the guide's own entry is compared.
            if (placesText(user.value("id", Json())) != id) continue;
            seen = true;
            EXPECT_EQ(user.value("timezone_offset", Json()), offsets[city]) << "guide " << id << " of " << city;
        }
        // Catches a room without the guide, where the comparison above never ran.
        EXPECT_TRUE(seen) << "guide " << id << "'s room names no guide";
    }
    // If these two cities shared an offset, a guide given the other's clock would go unnoticed.
    EXPECT_NE(offsets["bangkok"], offsets["osaka"]) << "the world's clocks all read one time";
}

}  // namespace koz_world_places_tests
