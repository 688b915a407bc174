// The traveller's reviews of their finished trips: the form of a trip
// waiting for one, writing it, reading it and deleting it. A review written
// moves its trip among the reviewed on every list; one the guide has answered
// stays as it is.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"
#include "tools/fixture-api/world/WorldPhotos.h"

#include <algorithm>
#include <cstdint>

namespace {

// The words a review may pick, by what was booked.
WorldJson reviewKeywords(const WorldJson* offer) {
    WorldJson words = WorldJson::array({{{"offer_type", "guide"}, {"words", {"친절해요", "설명이 자세해요", "시간을 잘 지켜요"}}}});
    const std::string category = offer ? worldValue(*offer, "category", std::string()) : std::string();
    if (category == "lodging") words.push_back({{"offer_type", "lodging"}, {"words", {"깨끗해요", "위치가 좋아요"}}});
    else if (category == "ticket") words.push_back({{"offer_type", "ticket"}, {"words", {"입장이 편해요", "가격이 좋아요"}}});
    else words.push_back({{"offer_type", "tour"}, {"words", {"코스가 알차요", "사진이 잘 나와요"}}});
    return words;
}

// A finished trip of the traveller's; none for any other id.
const WorldJson* finishedTrip(const FixtureWorld& world, const std::string& id) {
    const WorldJson* reservation = travellerReservation(world, id);
    return reservation && tripListOf(*reservation) == "finished" ? reservation : nullptr;
}

std::optional<WorldJson> reviewForm(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* reservation = finishedTrip(world, request.segments.at(0));
    if (!reservation) return std::nullopt;
    const WorldJson card = renderTripCard(world, *reservation);
    WorldJson form = {{"reservation_id", (*reservation)["id"]},
                      {"begin_at", card["begin_at"]},
                      {"reviewed_traverler", reservationReview(world, *reservation) != nullptr},
                      {"offer", {{"id", card["offer"]["id"]}, {"title", card["offer"]["title"]}}},
                      {"review_keywords", reviewKeywords(reservationOffer(world, *reservation))}};
    if (card["offer"].contains("guide")) form["guide"] = card["offer"]["guide"];
    return worldEnvelope(std::move(form));
}

std::optional<WorldJson> ownReview(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* reservation = finishedTrip(world, request.segments.at(0));
    if (!reservation || !reservationReview(world, *reservation)) return std::nullopt;
    return worldEnvelope(renderTripCard(world, *reservation)["review"]);
}

// Writes (or rewrites) the trip's review, dated now; the guide's answer
// to an earlier one keeps it from being rewritten. A photo sent with it
// (the form's "photo" part) is kept with it and served at its addresses; a
// rewrite without one keeps the photo it had, unless it asks it removed.
std::optional<WorldJson> writeReview(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* reservation = finishedTrip(world, request.segments.at(0));
    if (!reservation) return std::nullopt;
    std::optional<WorldJson> photo;
    if (const auto sent = request.file("photo")) {
        std::string fault;
        photo = worldKeepPhoto(*sent, fault);
        if (!photo) return worldInputRefusal(422, fault);
    }
    const WorldJson id = (*reservation)["id"];
    auto& reviews = world.mutableCatalogue()["travellerReviews"];
    if (!reviews.is_array()) reviews = WorldJson::array();
    WorldJson* written = nullptr;
    long next = 7701;
    for (auto& review : reviews) {
        next = std::max(next, worldValue(review, "id", 0L) + 2);
        if (worldText(worldValue(review, "reservation", WorldJson())) == worldText(id)) written = &review;
    }
    if (written && written->contains("reply")) return travellerRefusal(422, "가이드가 답변한 후기는 수정할 수 없습니다.");
    const std::string message = request.field("message").value_or("");
    if (message.empty()) return travellerRefusal(422, "후기 내용을 입력해주세요.");
    if (!written) {
        reviews.push_back({{"id", next}, {"reservation", id}});
        written = &reviews.back();
        travellerGrantReviewCoupon(world, *reservation);
    }
    // The author as the marketplace records them now: a later rename or a
    // trip's concept changed leaves what this review says of them.
    (*written)["author"] = travellerName(world, world.viewedAccount());
    for (const char* stated : {"age", "purpose"})
        if (reservation->contains(stated)) (*written)[stated] = (*reservation)[stated];
    (*written)["score"] = std::clamp(request.number("score", 5), 1L, 5L);
    (*written)["message"] = message;
    // Written now, not at a time of today still ahead.
    written->erase("day");
    (*written)["at"] = static_cast<std::int64_t>(request.now);
    if (request.field("photo_destroy") == "true") {
        written->erase("photo");
        written->erase("kept_photo");
    }
    if (photo) {
        (*written)["photo"] = true;
        (*written)["kept_photo"] = std::move(*photo);
    }
    WorldJson answer = renderTripCard(world, *reservation)["review"];
    answer["reservation_id"] = id;
    answer["offer_id"] = (*reservation)["offer"];
    return worldEnvelope(std::move(answer));
}

std::optional<WorldJson> deleteReview(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* reservation = finishedTrip(world, request.segments.at(0));
    if (!reservation) return std::nullopt;
    const WorldJson* review = reservationReview(world, *reservation);
    if (!review) return std::nullopt;
    if (review->contains("reply")) return travellerRefusal(422, "가이드가 답변한 후기는 삭제할 수 없습니다.");
    const std::string id = worldText((*reservation)["id"]);
    // The coupon the review earned stays in the box, from the day the review gave it.
    for (auto& coupon : world.mutableCatalogue()["coupons"])
        if (worldText(worldValue(coupon, "review_of", WorldJson())) == id && !coupon.contains("from"))
            coupon["from"] = worldValue(*review, "day", 0L);
    auto& reviews = world.mutableCatalogue()["travellerReviews"];
    WorldJson kept = WorldJson::array();
    for (auto& entry : reviews)
        if (worldText(worldValue(entry, "reservation", WorldJson())) != id) kept.push_back(std::move(entry));
    reviews = std::move(kept);
    return worldEnvelope(WorldJson::object());
}

}  // namespace

std::vector<const WorldJson*> worldTripsAwaitingReview(const FixtureWorld& world, const std::optional<std::string>& offerID) {
    auto trips = world.select("reservations", [&](const WorldJson& trip) {
        return tripListOf(trip) == "finished" && !reservationReview(world, trip) &&
               (!offerID || worldText(worldValue(trip, "offer", WorldJson())) == *offerID);
    });
    std::stable_sort(trips.begin(), trips.end(), [](const WorldJson* a, const WorldJson* b) {
        return worldValue(*a, "begin", 0L) > worldValue(*b, "begin", 0L);
    });
    return trips;
}

WorldJson renderReviewReminders(const FixtureWorld& world) {
    WorldJson reminders = WorldJson::array();
    for (const WorldJson* trip : worldTripsAwaitingReview(world)) {
        if (!worldValue(*trip, "review_reminder", false)) continue;
        const WorldJson card = renderTripCard(world, *trip);
        WorldJson reminder = {{"reservation_id", card["id"]}, {"begin_at", card["begin_at"]}};
        if (card.contains("offer")) {
            reminder["offer"] = card["offer"];
            if (card["offer"].contains("guide")) reminder["guide"] = card["offer"]["guide"];
        }
        reminders.push_back(std::move(reminder));
    }
    return reminders;
}

void registerReviewWritingRoutes(WorldRoutes& routes) {
    const WorldRouteTerms traveller{.guard = WorldGuard::traveller};
    routes.add("GET /v2/traveler/reservations/*/review/new", reviewForm, traveller);
    routes.add("GET /v2/traveler/reservations/*/review", ownReview, traveller);
    routes.add("POST /v2/traveler/reservations/*/review", writeReview,
               {.guard = WorldGuard::traveller, .changes = {"travellerReviews", "coupons"}});
    routes.add("DELETE /v2/traveler/reservations/*/review", deleteReview,
               {.guard = WorldGuard::traveller, .changes = {"travellerReviews", "coupons"}});
}
