// What the world answers of its guides: every offer's main button leads
// somewhere (an offer sold at once opens its booking, one that is not asks a
// guide the world holds), and a guide's reviews, of all its offers, are
// newest first.
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/FixtureWorld.h"
#include "tools/fixture-api/world/WorldCards.h"

#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace koz_world_guides_tests {

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kGuidesNow = 1797483000.0;

// Takes the offer ids from the catalogue of one loaded world and asks another, through the API,
// for each offer's page.
TEST(WorldGuidesTest, EveryOfferIsSoldAtOnceOrNamesAGuideToAsk) {
    FixtureWorld world;
    FixtureState state;
    std::string error;
    ASSERT_TRUE(world.load(KOZ_FIXTURES_DIR, error)) << error;
    ASSERT_TRUE(state.load(KOZ_FIXTURES_DIR, error)) << error;
    long asked = 0;
    for (const auto& offer : world.catalogue()["offers"]) {
        const std::string id = worldText(offer["id"]);
        const FixtureReply page = askFixture(state, "GET", "/v2/offers/" + id, {}, "", kGuidesNow);
        // Stops the test on a failed page, since the const lookups below need "data" and "offer"
        // to be there.
        ASSERT_EQ(page.status, 200) << id;
        const nlohmann::json& shown = page.body["data"]["offer"];
        // An offer without the flag counts as not sold at once, so it must name a guide.
        if (shown.value("allow_quick_reservation", false)) continue;
        ++asked;
        // The order matters: "guide" is looked into only once it is known to be there, and the id
        // is read only after both hold.
        ASSERT_TRUE(shown.contains("guide") && shown["guide"].contains("id"))
            << "offer " << id << " is not sold at once and names no guide to ask";
        const std::string guide = worldText(shown["guide"]["id"]);
        EXPECT_EQ(askFixture(state, "GET", "/v2/guides/" + guide, {}, "", kGuidesNow).status, 200)
            << "offer " << id << " asks guide " << guide << ", whom the world does not hold";
    }
    // Fails if every offer was skipped above, when no guide would have been checked.
    EXPECT_GT(asked, 0) << "some offer asks its guide";
}

TEST(WorldGuidesTest, AGuidesReviewsOfAllItsOffersAreNewestFirstOnItsPageAndInItsList) {
    FixtureState state;
    std::string error;
    ASSERT_TRUE(state.load(KOZ_FIXTURES_DIR, error)) << error;
    const FixtureReply page = askFixture(state, "GET", "/v2/guides/7", {}, "", kGuidesNow);
    ASSERT_EQ(page.status, 200);
    std::vector<long> days;
    // Pages count from 1 and total_pages is read after each answer: with 3 pages it asks for 1, 2
    // and 3, then stops. A total of 0 still ends after one request.
    for (long at = 1;; ++at) {
        const FixtureReply list =
            askFixture(state, "GET", "/v2/guides/7/reviews", {{"page", std::to_string(at)}}, "", kGuidesNow);
        ASSERT_EQ(list.status, 200);
        for (const auto& review : list.body["data"]["reviews"]) days.push_back(review["created_at"].get<long>());
        if (at >= list.body["data"]["pagination"]["total_pages"].get<long>()) break;
    }
    // Gives the loop below at least two pairs to compare, and days.front() an element to read.
    ASSERT_GE(days.size(), 3u);
    // Equal moments may stand side by side. The days of all pages are joined, so the order is
    // checked across page borders too.
    for (std::size_t i = 1; i < days.size(); ++i) EXPECT_GE(days[i - 1], days[i]) << "review " << i;
    ASSERT_FALSE(page.body["data"]["featured_reviews"].empty());
    EXPECT_EQ(page.body["data"]["featured_reviews"][0]["created_at"], days.front()) << "the featured review is the newest";
}

}  // namespace koz_world_guides_tests
