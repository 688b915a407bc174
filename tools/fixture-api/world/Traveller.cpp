// The traveller's own data, rendered from the catalogue's traveller files:
// trips (TravellerTrips.cpp), reviews written (TravellerReviews.cpp),
// notifications, coupons and the profile's counts (TravellerInbox.cpp),
// wishes and wished cities (TravellerWishes.cpp), chat rooms (TravellerRooms.cpp),
// the account and its sessions (TravellerAccount.cpp).
#include "tools/fixture-api/world/Traveller.h"

#include <cmath>
#include <cstdlib>
#include <regex>

// Fills the route table one domain at a time and holds the small helpers those domains share: the
// viewed account's id and name lookup, the sign-in refusal and the reading of stated moments. A
// caller gets its anchor from travellerAnchor first and hands it to travellerMoment.
void registerTravellerRoutes(WorldRoutes& routes) {
    // Handlers use these lists by bare name for the viewed account, which is why
    // grantInvitationPoints switches accounts before it adds to "points".
    routes.heldPerAccount({"reservations", "travellerReviews", "wishedCities", "plans", "wishes", "rooms", "notifications",
                           "coupons", "points"});
    registerTripRoutes(routes);
    registerReviewWritingRoutes(routes);
    registerInboxRoutes(routes);
    registerWishRoutes(routes);
    registerRoomRoutes(routes);
    registerAccountRoutes(routes);
}

WorldJson travellerAccountID(const FixtureWorld& world) {
    const std::string& id = world.viewedAccount();
    char* end = nullptr;
    const long number = std::strtol(id.c_str(), &end, 10);
    // Only an id that parses whole becomes a number: "12" gives 12, "12a" stays text. The empty
    // test is needed because strtol also stops at the terminator of an empty id.
    return !id.empty() && *end == '\0' ? WorldJson(number) : WorldJson(id);
}

std::string travellerName(const FixtureWorld& world, const std::string& id) {
    const WorldJson* account = world.accountEntry(id);
    if (!account || !account->is_object() || !account->contains("user") || !(*account)["user"].is_object()) return {};
    return worldValue((*account)["user"], "username", std::string());
}

WorldJson travellerSignInRequired() { return travellerRefusal(401, "로그인이 필요합니다."); }

std::optional<long> travellerMoment(const WorldJson& value, double anchor) {
    if (value.is_number()) return static_cast<long>(std::floor(value.get<double>()));
    if (!value.is_string()) return std::nullopt;
    // The digit limits keep std::stol below from overflowing.
    static const std::regex before(R"(-(?:(\d{1,5})d )?(\d{1,2}):([0-5]\d))");
    std::smatch parts;
    const std::string text = value.get<std::string>();
    if (!std::regex_match(text, parts, before)) return std::nullopt;
    const long days = parts[1].matched ? std::stol(parts[1].str()) : 0;
    const long minutes = std::stol(parts[2].str()) * 60 + std::stol(parts[3].str());
    // With anchor 1000000.9, "-1d 2:30" gives 1000000 - 86400 - 9000 = 904600.
    return static_cast<long>(std::floor(anchor)) - days * 86400 - minutes * 60;
}

double travellerAnchor(FixtureWorld& world, double now) { return world.momentsFrom(now); }
