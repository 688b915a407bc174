// The offers: lists filtered and paged as asked, a page per id, its reviews,
// and which tabs a place shows, all from the catalogue's offers.
#include "tools/fixture-api/world/WorldCards.h"

#include <algorithm>

namespace {

// The category chips of a list: every category the place holds, with how
// many of the list's offers each has.
WorldJson categoryCounts(const FixtureWorld& world, OfferFilter filter) {
    filter.categories.clear();
    const auto offers = worldOffers(world, filter);
    WorldJson chips = WorldJson::array();
    for (const auto& category : worldValue(world.catalogue(), "categories", WorldJson::array())) {
        long count = 0;
        for (const WorldJson* offer : offers)
            count += worldValue(*offer, "category", std::string()) == worldValue(category, "code", std::string());
        if (count > 0) chips.push_back({{"name", category["name"]}, {"code", category["code"]}, {"count", count}});
    }
    return chips;
}

// The tag chips of a list: every tag of the offers it holds without a tag chosen.
WorldJson tagsOf(const FixtureWorld& world, OfferFilter filter) {
    filter.tags.clear();
    WorldJson tags = WorldJson::array();
    for (const WorldJson* offer : worldOffers(world, filter))
        for (const auto& tag : worldValue(*offer, "tags", WorldJson::array()))
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
    return tags;
}

std::optional<WorldJson> offerList(const WorldRequest& request, FixtureWorld& world) {
    const OfferFilter filter = worldOfferFilter(world, request);
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    const auto offers = worldOffers(world, filter, request.field("order"));
    const auto page = worldPageOf(renderOfferCards(world, offers), request, 4);
    long instant = 0;
    for (const WorldJson* offer : offers) instant += worldValue(*offer, "instant_booking", true);
    WorldJson data = {{"offers", page.items}, {"categories", categoryCounts(world, filter)},
                      {"offers_parent", renderOffersParent(world, filter)}, {"pagination", page.pagination},
                      {"tags", tagsOf(world, filter)}, {"ignore_wait_confirm_counts_by_group_category", instant},
                      {"wished_offer_ids", WorldJson::array()}};
    if (filter.city || filter.country) data["landmarks"] = renderLandmarks(world, filter);
    return worldEnvelope(std::move(data));
}

std::optional<WorldJson> offerPage(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* offer = world.find("offers", "id", request.segments.at(0));
    if (!offer) return std::nullopt;
    WorldJson detail = renderOfferDetail(world, *offer);
    // The signed-in traveller may review the offer from its page while a
    // past trip of it waits for that review.
    if (request.signedIn)
        if (const auto waiting = worldTripsAwaitingReview(world, request.segments.at(0)); !waiting.empty())
            detail["unreviewed_reservation_id"] = (*waiting.front())["id"];
    return worldEnvelope(std::move(detail));
}

std::optional<WorldJson> offerReviews(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* offer = world.find("offers", "id", request.segments.at(0));
    if (!offer) return std::nullopt;
    WorldJson data = renderReviewPage(world, request, worldReviewsOf(world, request.segments.at(0)));
    // The partner's reviews of the offer, on their own tab; their days are texts.
    if (worldValue(*offer, "partner_reviews", false)) {
        WorldJson partner = WorldJson::array();
        for (const WorldJson* review : world.select("partner_reviews", [&](const WorldJson& entry) {
                 return worldText(worldValue(entry, "offer", WorldJson())) == request.segments.at(0);
             })) {
            WorldJson card = {{"title", worldValue(*review, "title", std::string())},
                              {"score", worldValue(*review, "score", 0)},
                              {"message", worldValue(*review, "message", std::string())}};
            if (review->contains("username")) card["username"] = (*review)["username"];
            WorldJson created = worldValue(*review, "created", WorldJson());
            renderWorldMarks(created, request.now, request.host);
            card["created_at"] = worldText(created);
            partner.push_back(std::move(card));
        }
        data["istanbul_reviews"] = std::move(partner);
    }
    if (const WorldJson* guide = world.find("guides", "id", worldText(worldValue(*offer, "guide", WorldJson()))))
        data["guide"] = {{"id", (*guide)["id"]}, {"name", worldValue(*guide, "name", std::string())}};
    return worldEnvelope(std::move(data));
}

// The days an offer cannot be booked between start_date and end_date: the
// catalogue's "occupied" offsets from the phone's today.
std::optional<WorldJson> occupiedDates(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* offer = world.find("offers", "id", request.segments.at(0));
    if (!offer) return std::nullopt;
    const std::string from = request.field("start_date").value_or("");
    const std::string to = request.field("end_date").value_or("9999-12-31");
    WorldJson days = WorldJson::array();
    for (const long offset : worldOccupiedOffsets(*offer)) {
        const std::string day = worldDay(request.now, offset);
        if (day >= from && day <= to) days.push_back(day);
    }
    return worldEnvelope({{"occupied_dates", std::move(days)}});
}

// Which tabs a place's page shows: what the catalogue holds there.
std::optional<WorldJson> checkCategories(const WorldRequest& request, FixtureWorld& world) {
    const OfferFilter filter = worldOfferFilter(world, request);
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    return worldEnvelope(worldTabs(world, filter));
}

}  // namespace

void registerOfferRoutes(WorldRoutes& routes) {
    routes.add("GET /v2/offers", offerList, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/offers/*", offerPage, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/offers/*/reviews", offerReviews);
    routes.add("GET /v2/offers/*/occupied-dates", occupiedDates);
    routes.add("GET /v2/offers/check-categories", checkCategories);
}
