// A guide's page and reviews: the guide of guides.json with the offers that
// name it and their reviews; and the guide's clock, which is its city's.
#include "tools/fixture-api/world/WorldCards.h"

#include <cmath>

namespace {

// Answers nothing (`nullopt`) when no guide has the id in the path. The offers go through
// `worldOffers` with only the guide set in the filter, while the reviews are gathered once and
// serve the count, the mean and both review lists.
std::optional<WorldJson> guidePage(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* guide = world.find("guides", "id", request.segments.at(0));
    if (!guide) return std::nullopt;
    const std::string id = worldText((*guide)["id"]);
    const auto reviews = worldGuideReviews(world, id);
    double sum = 0;
    for (const WorldJson* review : reviews) sum += worldValue(*review, "score", 0.0);
    const WorldJson* city = worldCity(world, worldValue(*guide, "city", std::string()));
    OfferFilter own;
    own.guide = id;
    WorldJson offers = WorldJson::array();
    for (auto& card : renderOfferCards(world, worldOffers(world, own))) offers.push_back(std::move(card));
    WorldJson featured = WorldJson::array();
    WorldJson photos = WorldJson::array();
    // Each review is rendered once. The photo list must take its copy before the card is moved
    // into `featured`, or it would get an emptied one. `featured` holds at most the first review,
    // which also stands in `photos` if it has a photo.
    for (const WorldJson* review : reviews) {
        WorldJson card = renderReview(world, *review);
        if (card.contains("photo")) photos.push_back(card);
        if (featured.empty()) featured.push_back(std::move(card));
    }
    WorldJson page = renderGuide(*guide);
    page["job"] = worldValue(*guide, "job", std::string());
    page["location_title"] = city ? worldValue(*city, "name", std::string()) : std::string();
    page["kozuna_guide"] = true;
    page["reviews_count"] = static_cast<long>(reviews.size());
    // The mean to one decimal: scores 5, 4 and 4 sum to 13, 13 / 3 * 10 is 43.3, which rounds to
    // 43 and gives 4.3. Without reviews the score is 0.0, which avoids dividing by zero.
    page["score"] = reviews.empty() ? 0.0 : std::round(sum / static_cast<double>(reviews.size()) * 10) / 10;
    page["profile_image"] = {{"urls", {{"medium", worldAddressMark("/photos/offers/guide_" + id + "_profile.png")}}}};
    page["background_image"] = {{"urls", {{"medium", worldAddressMark("/photos/offers/guide_" + id + "_background.png")}}}};
    page["offers"] = std::move(offers);
    page["featured_reviews"] = std::move(featured);
    page["photo_reviews"] = std::move(photos);
    return worldEnvelope(std::move(page));
}

std::optional<WorldJson> guideReviews(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* guide = world.find("guides", "id", request.segments.at(0));
    if (!guide) return std::nullopt;
    WorldJson data = renderReviewPage(world, request, worldGuideReviews(world, request.segments.at(0)));
    data["guide"] = {{"id", (*guide)["id"]}, {"name", worldValue(*guide, "name", std::string())}};
    return worldEnvelope(std::move(data));
}

}  // namespace

// A null guide is allowed. It gives 0, as does a guide whose city is not found or has no offset.
long worldGuideTimezoneOffset(const FixtureWorld& world, const WorldJson* guide) {
    const WorldJson* city = guide ? worldCity(world, worldValue(*guide, "city", std::string())) : nullptr;
    return city ? worldValue(*city, "timezone_offset", 0L) : 0L;
}

void registerGuideRoutes(WorldRoutes& routes) {
    routes.add("GET /v2/guides/*", guidePage);
    routes.add("GET /v2/guides/*/reviews", guideReviews);
}
