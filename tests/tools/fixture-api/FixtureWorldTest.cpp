// The world's own mechanics on a small catalogue: its files merge into one
// catalogue, dates render from the server's today, a route adds what it
// carries for the traveller, and what the world does not hold answers the
// 404 envelope.
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/FixtureWorld.h"

#include "tests/tools/fixture-api/FixtureFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kToday = 1797483000.0;

// Offer 101 carries the numbers most tests work with: reviews of 5 and 4 give a score of 4.5, and
// the occupied offsets 0, 2 and 40 fall on 2026-12-17, 2026-12-19 and 2027-01-26. Offer 102 is in
// the catalogue too, yet routes.json ties its page to wishes.json, so both ways of answering one
// kind of path can be compared. The other tests copy this map and change the copy.
const std::map<std::string, std::string> kWorld = {
    {"world/places.json",
     R"({"countries": [{"id": 1, "key_name": "japan", "name": "일본"}],
         "cities": [{"id": 5, "key_name": "osaka", "name": "오사카", "country": "japan"}]})"},
    {"world/offers.json",
     R"({"categories": [{"code": "guide_tour", "name": "가이드 투어", "type": "tour", "groups": ["experience"]},
                        {"code": "ticket", "name": "티켓", "type": "eticket", "groups": ["experience"]}],
         "offers": [{"id": 101, "title": "야경 투어", "category": "guide_tour", "city": "osaka", "price": 35000,
                     "occupied": [0, 2, 40]},
                    {"id": 102, "title": "입장권", "category": "ticket", "city": "osaka", "price": 89000}]})"},
    {"world/reviews.json",
     R"({"reviews": [{"id": 1, "offer": 101, "score": 5, "created": "{{instant:-1 12:00}}"},
                     {"id": 2, "offer": 101, "score": 4, "created": "{{instant:-2 12:00}}"}]})"},
    {"world/travellerAccount.json", R"({"accounts": {"5001": {"token": "traveller-token"}}})"},
    {"world/travellerWishes.json", heldBy("5001", R"({"wishedCities": [{"city": "osaka"}], "wishes": [{"offer": 102}]})")},
    {"wishes.json", R"({"data":{"ids":[102]}})"},
    {"routes.json", R"({"GET /v2/offers/102": "wishes.json"})"},
};

// Sends a GET at kToday. A missing reply is a recorded failure and a null value, so the calling
// test goes on to its next check. An empty token asks as a visitor.
nlohmann::json answer(FixtureState& state, const std::string& path, std::vector<std::pair<std::string, std::string>> fields = {},
                      const std::string& token = "", int status = 200) {
    auto reply = state.answer({"GET", path, std::move(fields), token, "127.0.0.1:1"}, kToday);
    if (!reply) {
        ADD_FAILURE() << "no answer for " << path;
        return {};
    }
    EXPECT_EQ(reply->status, status) << path;
    // Parsing with exceptions turned off makes a body that is not JSON a discarded value, so the
    // caller's comparisons fail instead of an exception ending the test.
    return nlohmann::json::parse(reply->body, nullptr, false);
}

// The pair 1797519600 and 1797519599 stands on either side of midnight in Seoul, 15:00 in UTC, so
// a day worked out in UTC would fail the first of them.
TEST(FixtureWorldTest, DatesAreTheSeoulDaysOfTheirOffsetsFromTheServersToday) {
    struct Case {
        double now;
        long offset;
        const char* day;
    };
    const Case cases[] = {
        {kToday, 0, "2026-12-17"},
        {kToday, 15, "2027-01-01"},    // across the year
        {kToday, -17, "2026-11-30"},
        {1797519600.0, 0, "2026-12-18"},  // 00:00 in Seoul is the day before in UTC
        {1797519599.0, 0, "2026-12-17"},
    };
    for (const auto& item : cases) EXPECT_EQ(worldDay(item.now, item.offset), item.day) << item.now << " " << item.offset;
    // The catalogue's texts are read as dates as it loads; a text put in later (what a user wrote) never is.
    WorldJson value = {{"day", "{{day:-1}}"}, {"at", "{{instant:1 09:30}}"}, {"text", "{{day:x}}"}, {"kept", "day 1"}};
    // Marking has to come before "written" is added and rendering after it: the marks are found
    // here, and renderWorldMarks then fills in just those. "{{day:x}}" has no number for its
    // offset and stays the text it was.
    markWorldTexts(value);
    value["written"] = "{{day:3}}";
    renderWorldMarks(value, kToday, "127.0.0.1:1");
    EXPECT_EQ(value["day"], "2026-12-16");
    // A day mark renders as text but an instant mark as a number of seconds: 09:30 tomorrow is 19
    // h 40 min after kToday, and 1797483000 + 70800 = 1797553800.
    EXPECT_EQ(value["at"], 1797553800);  // 2026-12-18T09:30+09:00
    EXPECT_EQ(value["text"], "{{day:x}}");
    EXPECT_EQ(value["kept"], "day 1");
    EXPECT_EQ(value["written"], "{{day:3}}");
}

TEST(FixtureWorldTest, AnOfferPageReadsItsReviewsAndTheTravellersWishesAndAnExactFixtureStillWins) {
    FixtureFolder folder{kWorld};
    FixtureState state;
    std::string error;
    // Stops the test here, since the answers below mean nothing from a state that did not load.
    ASSERT_TRUE(state.load(folder.path(), error)) << error;

    const auto page = answer(state, "/v2/offers/101");
    EXPECT_EQ(page["data"]["offer"]["reviews_count"], 2);
    EXPECT_EQ(page["data"]["offer"]["score"], 4.5);
    // The offer names just its city; the country's name is reached from osaka through the city's
    // "country" key, japan.
    EXPECT_EQ(page["data"]["offer"]["country_name"], "일본");
    EXPECT_EQ(page["data"]["offer"]["main_price"]["present"], "₩ 35,000");
    EXPECT_EQ(page["data"]["reviews"][0]["created_at"], 1797390000);  // the day before, at noon
    // For a visitor the member is left out altogether, not sent as an empty list.
    EXPECT_FALSE(page["data"].contains("wished_offer_ids"));
    // The route adds the traveller's wishes for the traveller.
    EXPECT_EQ(answer(state, "/v2/offers/101", {}, "traveller-token")["data"]["wished_offer_ids"], nlohmann::json::array({102}));
    // A fixture of that very path answers instead of the world.
    EXPECT_EQ(answer(state, "/v2/offers/102")["data"]["ids"], nlohmann::json::array({102}));
    // The list filters by category and place, counts its chips, and pages.
    const auto tickets = answer(state, "/v2/offers", {{"city", "osaka"}, {"categories[]", "ticket"}});
    ASSERT_EQ(tickets["data"]["offers"].size(), 1U);
    EXPECT_EQ(tickets["data"]["offers"][0]["id"], 102);
    // The chips still count both categories although the list was narrowed to tickets, so the
    // category filter does not apply to them.
    EXPECT_EQ(tickets["data"]["categories"].size(), 2U);
    // Pages count from 1: with one offer a page, page 2 holds the second offer, 102.
    EXPECT_EQ(answer(state, "/v2/offers", {{"per", "1"}, {"page", "2"}})["data"]["offers"][0]["id"], 102);
    // Occupied days within the asked range, from today.
    EXPECT_EQ(answer(state, "/v2/offers/101/occupied-dates", {{"start_date", "2026-12-18"}, {"end_date", "2027-01-31"}})
                  ["data"]["occupied_dates"],
              nlohmann::json::array({"2026-12-19", "2027-01-26"}));  // not today, before the range
    // An unknown country given as a filter is a 404 like an unknown id, not an empty list. Both
    // sides are parsed and dumped again, so spacing and the order of members in the body do not
    // matter.
    for (const auto& [path, fields] : std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>{
             {"/v2/offers/999", {}}, {"/v2/cities", {{"key_name", "atlantis"}}}, {"/v2/offers", {{"country", "greece"}}}})
        EXPECT_EQ(answer(state, path, fields, "", 404).dump(), nlohmann::json::parse(FixtureState::notFoundBody()).dump())
            << path;
}

// Reviews the traveller wrote are held with the trips, apart from the catalogue's, and have to be
// merged by time, counted and averaged with them when an offer is read.
TEST(FixtureWorldTest, TheTravellersReviewOfATripStandsAmongItsOffersReviewsByItsDay) {
    auto files = kWorld;
    files["world/trips.json"] = heldBy("5001",
        R"({"reservations": [{"id": 9, "offer": 101, "status": "finish", "begin": -5, "age": "40", "purpose": "혼자 여행"},
                             {"id": 8, "offer": 101, "status": "finish", "begin": -9}],
            "travellerReviews": [{"id": 77, "reservation": 9, "score": 3, "message": "괜찮았어요", "day": -2},
                                 {"id": 78, "reservation": 8, "score": 2, "message": "아쉬웠어요", "day": -9, "photo": true,
                                  "reply": {"message": "감사합니다", "day": -8}}]})");
    FixtureFolder folder{files};
    FixtureState state;
    std::string error;
    ASSERT_TRUE(state.load(folder.path(), error)) << error;

    // Newest first is the order checked below. Review 77 comes before the catalogue's review 2 of
    // the same day because a review stated by day alone is placed at 20:00, after noon.
    const auto reviews = answer(state, "/v2/offers/101/reviews")["data"];
    std::vector<int> order;
    for (const auto& review : reviews["reviews"]) order.push_back(review["id"].get<int>());
    // The catalogue's at -1 and -2 noon; the traveller's at -2 20:00 and -9.
    EXPECT_EQ(order, (std::vector<int>{1, 77, 2, 78}));
    const auto& own = reviews["reviews"][1];
    // The trip states its age as the text "40"; the review carries it as a number.
    EXPECT_EQ(own["age_group"], 40);
    EXPECT_EQ(own["purpose"], "혼자 여행");
    EXPECT_EQ(own["created_at"], 1797332400);  // two days before, at 20:00
    const auto& older = reviews["reviews"][3];
    EXPECT_FALSE(older.contains("age_group"));  // its trip states none
    EXPECT_EQ(older["reply"]["message"], "감사합니다");
    // The trips file says just "photo": true, and the address is made from the review's id, 78.
    EXPECT_NE(older["photo"]["urls"]["thumb"].get<std::string>().find("/own_78_"), std::string::npos);
    EXPECT_EQ(reviews["pagination"]["total_count"], 4);
    // Two catalogue reviews and two of the traveller's make 4, and (5 + 4 + 3 + 2) / 4 = 3.5.
    EXPECT_EQ(answer(state, "/v2/offers/101")["data"]["offer"]["reviews_count"], 4);
    EXPECT_EQ(answer(state, "/v2/offers/101")["data"]["offer"]["score"], 3.5);
}

// The three ways to fail are "offers" stated by a second file, where even an empty list counts as
// stating it, a manifest entry that relies on the world for a path it does not serve, and a world
// file cut off in the middle of its JSON.
TEST(FixtureWorldTest, AWorldThatStatesADomainTwiceOrAManifestThatAddsToAWorldRouteFailsToLoad) {
    auto twice = kWorld;
    twice["world/more.json"] = R"({"offers": []})";
    auto unserved = kWorld;
    unserved["routes.json"] = R"({"GET /v2/nowhere": {"world": true}})";
    auto broken = kWorld;
    broken["world/broken.json"] = "[1, 2";
    for (const auto& files : {twice, unserved, broken}) {
        // A new folder and state for each set of files keep one failed load from affecting the
        // next, and the error starts out empty so the check below sees what this load wrote.
        FixtureFolder folder{files};
        FixtureState state;
        std::string error;
        EXPECT_FALSE(state.load(folder.path(), error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
