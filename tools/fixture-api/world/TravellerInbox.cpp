// The traveller's notifications, coupons and points (world/travellerInbox.json),
// and the counts the profile shows of them and of the trips. A notification
// of a trip names the trip's offer and opens that trip, one of a coupon or
// of points earned the amount its entry holds; a coupon is usable from its
// first day to its last, and past it is listed among the unusable.
#include "tools/fixture-api/world/Traveller.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr long kNotificationsPerPage = 6;

// The entry of `entries` whose `key` reads `value` (as text).
const WorldJson* entryWith(const std::vector<WorldJson>& entries, const std::string& key, const std::string& value) {
    for (const WorldJson& entry : entries)
        if (entry.contains(key) && worldText(entry[key]) == value) return &entry;
    return nullptr;
}

// The coupon a phone verification earns, as the membership states it once;
// none when the world states none.
const WorldJson* verificationCoupon(const FixtureWorld& world) {
    const auto membership = world.catalogue().find("membership");
    if (membership == world.catalogue().end() || !membership->is_object()) return nullptr;
    const auto coupon = membership->find("verification_coupon");
    return coupon != membership->end() && coupon->is_object() && coupon->contains("coupon_id") ? &*coupon : nullptr;
}

// The viewed account's coupons as the box reads them: an entry naming the
// coupon a verification earns (by its coupon_id) holds the day it was given
// and reads that coupon's code, title, description and amount, usable for
// its days from then; any other entry states its coupon whole.
std::vector<WorldJson> couponEntries(const FixtureWorld& world) {
    const WorldJson* earned = verificationCoupon(world);
    std::vector<WorldJson> entries;
    for (const WorldJson* entry : world.select("coupons", [](const WorldJson&) { return true; })) {
        WorldJson coupon = *entry;
        if (earned && worldText(coupon.value("coupon_id", WorldJson())) == worldText((*earned)["coupon_id"])) {
            for (const char* fact : {"code", "title", "description", "amount"})
                if (earned->contains(fact)) coupon[fact] = (*earned)[fact];
            coupon["until"] = coupon.value("from", 0L) + earned->value("days", 0L);
        }
        entries.push_back(std::move(coupon));
    }
    return entries;
}

// The id the next coupon of the viewed account takes.
long nextCouponID(const FixtureWorld& world) {
    long next = 8300;
    for (const WorldJson* coupon : world.select("coupons", [](const WorldJson&) { return true; }))
        next = std::max(next, coupon->value("id", 0L) + 1);
    return next;
}

std::string tripTitle(const FixtureWorld& world, const WorldJson& notification) {
    const WorldJson* reservation = travellerReservation(world, worldText(notification.value("reservation", WorldJson())));
    const WorldJson* offer = reservation ? reservationOffer(world, *reservation) : nullptr;
    return offer ? offer->value("title", std::string()) : std::string();
}

WorldJson renderNotification(const FixtureWorld& world, const WorldJson& notification, double anchor) {
    WorldJson card = {{"id", notification["id"]}, {"title", notification.value("title", std::string())}};
    std::string message = notification.value("message", std::string());
    if (notification.contains("reservation")) {
        const std::string id = worldText(notification["reservation"]);
        const std::string title = "<b>" + tripTitle(world, notification) + "</b>";
        if (notification.value("says", std::string()) == "review") {
            message = "여행은 즐거우셨나요? " + title + " 후기를 남겨주세요.";
            card["deep_link"] = "koz://reservations/" + id + "/reviews/create";
        } else {
            message = title + " 예약이 확정되었습니다.";
            card["deep_link"] = "koz://reservations/" + id;
        }
    } else if (notification.contains("coupon")) {
        const std::vector<WorldJson> coupons = couponEntries(world);
        if (const WorldJson* coupon = entryWith(coupons, "id", worldText(notification["coupon"]))) {
            message = "<b>" + coupon->value("amount", std::string()) + "</b> 할인 쿠폰이 도착했어요.";
            card["deep_link"] = "koz://coupons";
        }
    } else if (const WorldJson* earned = world.find("points", "id", worldText(notification.value("point", WorldJson())))) {
        message = "<b>" + worldGroupedNumber(earned->value("point", 0L)) + " 포인트</b>가 적립되었습니다.";
    }
    card["message"] = message;
    card["created_at"] = travellerMoment(notification.value("at", WorldJson()), anchor).value_or(0);
    if (notification.contains("fresh")) card["fresh"] = notification["fresh"];
    card["unread"] = notification.value("unread", false);
    if (notification.contains("web_link")) card["web_link"] = notification["web_link"];
    return card;
}

// Newest first, a page at a time: "flag_id" with "which=before" asks for
// those older than that one.
std::optional<WorldJson> notifications(const WorldRequest& request, FixtureWorld& world) {
    auto all = world.select("notifications", [](const WorldJson&) { return true; });
    std::stable_sort(all.begin(), all.end(), [](const WorldJson* a, const WorldJson* b) {
        return a->value("id", 0L) > b->value("id", 0L);
    });
    const long before = request.field("which") == "before" ? request.number("flag_id", 0) : 0;
    WorldJson listed = WorldJson::array();
    long left = 0;
    for (const WorldJson* notification : all) {
        if (before && notification->value("id", 0L) >= before) continue;
        if (static_cast<long>(listed.size()) < kNotificationsPerPage) listed.push_back(renderNotification(world, *notification, travellerAnchor(world, request.now)));
        else ++left;
    }
    return worldEnvelope({{"last_page", left == 0}, {"notifications", std::move(listed)}});
}

std::optional<WorldJson> readNotification(const WorldRequest& request, FixtureWorld& world) {
    for (auto& notification : world.mutableCatalogue()["notifications"])
        if (worldText(notification.value("id", WorldJson())) == request.segments.at(0)) {
            notification["unread"] = false;
            return worldEnvelope({{"id", notification["id"]}, {"unread", false}});
        }
    return std::nullopt;
}

std::optional<WorldJson> newNotifications(const WorldRequest&, FixtureWorld& world) {
    const bool unread = !world.select("notifications", [](const WorldJson& n) { return n.value("unread", false); }).empty();
    return worldEnvelope({{"new_exists", unread}});
}

bool couponUsable(const WorldJson& coupon) {
    return !coupon.contains("used_on") && coupon.value("until", 0L) >= 0 && coupon.value("from", 0L) <= 0;
}

WorldJson renderCoupon(const FixtureWorld& world, const WorldJson& coupon) {
    WorldJson card = {{"id", coupon["id"]},
                      {"coupon_id", coupon.value("coupon_id", 0L)},
                      {"code", coupon.value("code", std::string())},
                      {"used", coupon.contains("used_on")},
                      {"expired", !coupon.contains("used_on") && coupon.value("until", 0L) < 0},
                      {"start_date", "{{instant:" + std::to_string(coupon.value("from", 0L)) + " 00:00}}"},
                      {"end_date", "{{instant:" + std::to_string(coupon.value("until", 0L)) + " 23:59}}"}};
    if (coupon.contains("used_on")) {
        const WorldJson* reservation = travellerReservation(world, worldText(coupon["used_on"]));
        const WorldJson* offer = reservation ? reservationOffer(world, *reservation) : nullptr;
        card["used_title"] = offer ? offer->value("title", std::string()) : std::string();
        card["used_at"] = "{{instant:" + std::to_string(coupon.value("used", 0L)) + " 12:00}}";
    }
    WorldJson about = {{"id", coupon.value("coupon_id", 0L)}, {"title", coupon.value("title", std::string())},
                       {"price", {{"present", coupon.value("amount", std::string())}}}};
    if (coupon.contains("description")) about["description"] = coupon["description"];
    card["coupon"] = std::move(about);
    return card;
}

std::vector<WorldJson> couponsListed(const FixtureWorld& world, bool usable) {
    std::vector<WorldJson> listed = couponEntries(world);
    std::erase_if(listed, [&](const WorldJson& coupon) { return couponUsable(coupon) != usable; });
    return listed;
}

WorldJson couponPage(const FixtureWorld& world, const std::vector<WorldJson>& coupons) {
    WorldJson cards = WorldJson::array();
    for (const WorldJson& coupon : coupons) cards.push_back(renderCoupon(world, coupon));
    const long total = static_cast<long>(cards.size());
    return worldEnvelope({{"coupon_codes", std::move(cards)},
                          {"pagination", {{"current_page", 1}, {"total_pages", 1}, {"total_count", total}}}});
}

// "status=disable" lists the used and the expired; else the usable.
std::optional<WorldJson> coupons(const WorldRequest& request, FixtureWorld& world) {
    return couponPage(world, couponsListed(world, request.field("status") != "disable"));
}

// A code registers once, as a coupon usable for a year from today.
std::optional<WorldJson> registerCoupon(const WorldRequest& request, FixtureWorld& world) {
    std::string code = request.field("code").value_or("");
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (code.size() != 16 || code.starts_with("USED") || entryWith(couponEntries(world), "code", code))
        return travellerRefusal(422, "이미 등록되었거나 사용할 수 없는 쿠폰 코드입니다.");
    const long next = nextCouponID(world);
    auto& all = world.mutableCatalogue()["coupons"];
    all.insert(all.begin(), WorldJson{{"id", next}, {"coupon_id", 86}, {"code", code}, {"title", "등록 쿠폰"},
                                      {"description", "모든 상품"}, {"amount", "2,000원"}, {"from", 0}, {"until", 365}});
    return couponPage(world, {all.front()});
}

constexpr long kPointsWarnedDays = 7;

// What the points' history leaves: each amount earned is a lot usable to
// its last day, a use spends the lots that end soonest first, and what a
// lot still holds past its last day is gone. The balance is what the lots
// hold today; what ends within the warned days is what the screen warns of.
struct PointLedger {
    long balance = 0;
    long expiring = 0;
};

// The points' history: the amounts of the catalogue, and for every trip paid
// in points a use on the day it was booked, which an outright cancel gives
// back as an amount earned that day with no last day.
std::vector<WorldJson> pointEntries(const FixtureWorld& world) {
    std::vector<WorldJson> entries;
    for (const WorldJson* entry : world.select("points", [](const WorldJson&) { return true; })) entries.push_back(*entry);
    for (const WorldJson* trip : world.select("reservations", [](const WorldJson& trip) { return trip.value("point", 0L) > 0; })) {
        const WorldJson* offer = reservationOffer(world, *trip);
        const std::string title = offer ? offer->value("title", std::string()) : std::string();
        const long id = trip->value("id", 0L);
        const long amount = trip->value("point", 0L);
        entries.push_back({{"id", 1000000 + id}, {"kind", "사용"}, {"title", title + " 예약"}, {"point", -amount},
                           {"day", trip->value("booked", 0L)}});
        if (trip->contains("points_returned"))
            entries.push_back({{"id", 2000000 + id}, {"kind", "적립"}, {"title", title + " 예약 취소"}, {"point", amount},
                               {"day", trip->value("points_returned", 0L)}});
    }
    return entries;
}

PointLedger pointLedger(const FixtureWorld& world) {
    const std::vector<WorldJson> history = pointEntries(world);
    std::vector<const WorldJson*> entries;
    for (const WorldJson& entry : history) entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(), [](const WorldJson* a, const WorldJson* b) {
        return a->value("day", 0L) < b->value("day", 0L);
    });
    struct Lot {
        long left;
        long until;
    };
    std::vector<Lot> lots;
    long owed = 0;
    const auto expireBefore = [&](long day) {
        std::erase_if(lots, [&](const Lot& lot) { return lot.until < day; });
    };
    for (const WorldJson* entry : entries) {
        expireBefore(entry->value("day", 0L));
        const long amount = entry->value("point", 0L);
        if (amount > 0) {
            lots.push_back({amount, entry->contains("until") ? entry->value("until", 0L) : std::numeric_limits<long>::max()});
            continue;
        }
        long spent = -amount;
        std::stable_sort(lots.begin(), lots.end(), [](const Lot& a, const Lot& b) { return a.until < b.until; });
        for (Lot& lot : lots) {
            const long taken = std::min(lot.left, spent);
            lot.left -= taken;
            spent -= taken;
        }
        owed += spent;
        std::erase_if(lots, [](const Lot& lot) { return lot.left == 0; });
    }
    expireBefore(0);
    PointLedger ledger;
    for (const Lot& lot : lots) {
        ledger.balance += lot.left;
        if (lot.until <= kPointsWarnedDays) ledger.expiring += lot.left;
    }
    ledger.balance -= owed;
    return ledger;
}

// The points' history, newest first, three a page.
std::optional<WorldJson> points(const WorldRequest& request, FixtureWorld& world) {
    const std::vector<WorldJson> history = pointEntries(world);
    std::vector<const WorldJson*> all;
    for (const WorldJson& entry : history) all.push_back(&entry);
    std::stable_sort(all.begin(), all.end(), [](const WorldJson* a, const WorldJson* b) {
        return a->value("day", 0L) > b->value("day", 0L);
    });
    std::vector<WorldJson> rows;
    for (const WorldJson* entry : all) {
        const std::string day = std::to_string(entry->value("day", 0L));
        WorldJson row = {{"id", (*entry)["id"]}, {"user_id", travellerAccountID(world)}, {"template_type", entry->value("kind", std::string())},
                         {"title", entry->value("title", std::string())}, {"point", entry->value("point", 0L)},
                         {"created_at", "{{instant:" + day + " 12:00}}"}};
        if (entry->contains("until")) {
            row["start_date"] = row["created_at"];
            row["end_date"] = "{{instant:" + std::to_string(entry->value("until", 0L)) + " 23:59}}";
        }
        rows.push_back(std::move(row));
    }
    WorldPage page = worldPageOf(rows, request, 3);
    return worldEnvelope({{"expirable_point", pointLedger(world).expiring}, {"expiry_in_days", kPointsWarnedDays},
                          {"points", std::move(page.items)}, {"pagination", std::move(page.pagination)}});
}

// The profile's counts are the lists': coupons usable, trips waiting for
// their review, and the points balance is the history's.
void sessionCounts(WorldJson& body, const FixtureWorld& world) {
    if (!body.contains("data") || !body["data"].is_object() || !body["data"].contains("user") ||
        !body["data"]["user"].is_object())
        return;
    const long waiting = static_cast<long>(worldTripsAwaitingReview(world).size());
    body["data"]["user"]["active_coupon_code_count"] = static_cast<long>(couponsListed(world, true).size());
    body["data"]["user"]["waiting_reviews_count"] = waiting;
    body["data"]["user"]["point"] = pointLedger(world).balance;
}

}  // namespace

bool travellerGrantVerificationCoupon(FixtureWorld& world) {
    const WorldJson* earned = verificationCoupon(world);
    if (!earned) return false;
    const std::string kind = worldText((*earned)["coupon_id"]);
    if (!world.select("coupons", [&](const WorldJson& coupon) { return worldText(coupon.value("coupon_id", WorldJson())) == kind; })
             .empty())
        return false;
    WorldJson given = {{"id", nextCouponID(world)}, {"coupon_id", (*earned)["coupon_id"]}, {"from", 0}};
    auto& all = world.mutableCatalogue()["coupons"];
    all.insert(all.begin(), std::move(given));
    return true;
}

void registerInboxRoutes(WorldRoutes& routes) {
    const WorldRouteTerms traveller{.guard = WorldGuard::traveller};
    routes.add("GET /v2/notifications", notifications, traveller);
    routes.add("GET /v2/notifications/new_exists", newNotifications);
    routes.add("PUT /v2/notifications/*/read", readNotification, {.guard = WorldGuard::traveller, .changes = {"notifications"}});
    routes.add("GET /v2/traveler/coupons", coupons, traveller);
    routes.add("GET /v2/traveler/points", points, traveller);
    routes.add("POST /v2/traveler/coupons", registerCoupon, {.guard = WorldGuard::traveller, .changes = {"coupons"}});
    routes.decorate("session", sessionCounts);
}
