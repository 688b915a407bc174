// The traveller's notifications, coupons and points (world/travellerInbox.json),
// and the counts the profile shows of them and of the trips. A notification
// of a trip names the trip's offer and opens that trip, one of a coupon or
// of points earned the amount its entry holds and the day its entry has (the
// welcome the day the account joined); a coupon is usable from its first day
// to its last, and past it, or once a trip applies it, is listed among the
// unusable.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

namespace {

constexpr long kNotificationsPerPage = 6;

// The entry of `entries` whose `key` reads `value` (as text).
const WorldJson* entryWith(const std::vector<WorldJson>& entries, const std::string& key, const std::string& value) {
    for (const WorldJson& entry : entries)
        if (entry.contains(key) && worldText(entry[key]) == value) return &entry;
    return nullptr;
}

// The coupons the membership gives by a rule, each stated once there: the
// one a phone verification earns, the one a new review earns, the one a
// friend's invitation earns.
constexpr std::string_view kCouponRules[] = {"verification_coupon", "review_coupon", "invitation_coupon"};

// The membership's coupon of `rule`; none when the world states none.
const WorldJson* membershipCoupon(const FixtureWorld& world, std::string_view rule) {
    const auto membership = world.catalogue().find("membership");
    if (membership == world.catalogue().end() || !membership->is_object()) return nullptr;
    const auto coupon = membership->find(std::string(rule));
    return coupon != membership->end() && coupon->is_object() && coupon->contains("coupon_id") ? &*coupon : nullptr;
}

// The membership's coupon an entry is one of (by its coupon_id); none for a
// coupon the entry states whole.
const WorldJson* ruleOf(const FixtureWorld& world, const WorldJson& entry) {
    for (std::string_view rule : kCouponRules)
        if (const WorldJson* coupon = membershipCoupon(world, rule);
            coupon && worldText(worldValue(entry, "coupon_id", WorldJson())) == worldText((*coupon)["coupon_id"]))
            return coupon;
    return nullptr;
}

// The day the viewed account joined, in days from today; an account that
// states none joined today.
long joinedDay(const FixtureWorld& world) {
    const auto account = world.catalogue().find("account");
    return account != world.catalogue().end() && account->is_object() ? worldValue(*account, "joined", 0L) : 0L;
}

// The viewed account's coupons as the box reads them: an entry of a
// membership's coupon (by its coupon_id) holds the day it was given (a
// review's coupon, stating none, its review's day) and reads that coupon's
// code, title, description and amount, usable for its days from then; any
// other entry states its coupon whole.
std::vector<WorldJson> couponEntries(const FixtureWorld& world) {
    std::vector<WorldJson> entries;
    for (const WorldJson* entry : world.select("coupons", [](const WorldJson&) { return true; })) {
        WorldJson coupon = *entry;
        if (!coupon.contains("from") && coupon.contains("review_of"))
            if (const WorldJson* review = world.find("travellerReviews", "reservation", worldText(coupon["review_of"])))
                coupon["from"] = worldValue(*review, "day", 0L);
        if (const WorldJson* rule = ruleOf(world, coupon)) {
            for (const char* fact : {"code", "title", "description", "amount", "percent"})
                if (rule->contains(fact)) coupon[fact] = (*rule)[fact];
            coupon["until"] = worldValue(coupon, "from", 0L) + worldValue(*rule, "days", 0L);
        }
        entries.push_back(std::move(coupon));
    }
    return entries;
}

// The trip that applied a coupon of the box; none while it is unused, or
// once the cancel of the trip gave it back.
const WorldJson* couponTrip(const FixtureWorld& world, const WorldJson& coupon) {
    const std::string id = worldText(worldValue(coupon, "id", WorldJson()));
    const auto trips = world.select("reservations", [&](const WorldJson& trip) {
        return !trip.contains("coupon_returned") && trip.contains("coupon") && worldTextIs(trip["coupon"], id);
    });
    return trips.empty() ? nullptr : trips.front();
}

// The id the next coupon of the viewed account takes.
long nextCouponID(const FixtureWorld& world) {
    long next = 8300;
    for (const WorldJson* coupon : world.select("coupons", [](const WorldJson&) { return true; }))
        next = std::max(next, worldValue(*coupon, "id", 0L) + 1);
    return next;
}

// Gives the viewed account an entry of the membership's coupon of `rule`,
// usable from today, holding `about` beside it; false when the world states
// no such coupon.
bool grantCoupon(FixtureWorld& world, std::string_view rule, WorldJson about) {
    const WorldJson* coupon = membershipCoupon(world, rule);
    if (!coupon) return false;
    WorldJson given = {{"id", nextCouponID(world)}, {"coupon_id", (*coupon)["coupon_id"]}, {"from", 0}};
    given.update(about);
    auto& all = world.mutableCatalogue()["coupons"];
    all.insert(all.begin(), std::move(given));
    return true;
}

// Whether the viewed account holds an entry of the membership's coupon of `rule`.
bool holdsCoupon(const FixtureWorld& world, std::string_view rule) {
    const WorldJson* coupon = membershipCoupon(world, rule);
    return coupon && world.find("coupons", "coupon_id", worldText((*coupon)["coupon_id"]));
}

std::string tripTitle(const FixtureWorld& world, const WorldJson& notification) {
    const WorldJson* reservation =
        travellerReservation(world, worldText(worldValue(notification, "reservation", WorldJson())));
    const WorldJson* offer = reservation ? reservationOffer(world, *reservation) : nullptr;
    return offer ? worldValue(*offer, "title", std::string()) : std::string();
}

WorldJson renderCoupon(const FixtureWorld& world, const WorldJson& coupon);
std::vector<WorldJson> pointEntries(const FixtureWorld& world);
WorldJson renderPointRow(const FixtureWorld& world, const WorldJson& entry);

WorldJson renderNotification(const FixtureWorld& world, const WorldJson& notification, double anchor) {
    WorldJson card = {{"id", notification["id"]}, {"title", worldValue(notification, "title", std::string())}};
    std::string message = worldValue(notification, "message", std::string());
    if (notification.contains("reservation")) {
        const std::string id = worldText(notification["reservation"]);
        const std::string title = "<b>" + tripTitle(world, notification) + "</b>";
        if (worldValue(notification, "says", std::string()) == "review") {
            message = "여행은 즐거우셨나요? " + title + " 후기를 남겨주세요.";
            card["deep_link"] = "koz://reservations/" + id + "/reviews/create";
        } else {
            message = title + " 예약이 확정되었습니다.";
            card["deep_link"] = "koz://reservations/" + id;
        }
    }
    // What announces an entry is dated as its entry; anything else when it states.
    WorldJson at = travellerMoment(worldValue(notification, "at", WorldJson()), anchor).value_or(0);
    if (worldValue(notification, "joined", false) && !notification.contains("at"))
        at = worldInstantMark(joinedDay(world), "12:00");
    if (notification.contains("coupon")) {
        const std::vector<WorldJson> coupons = couponEntries(world);
        if (const WorldJson* coupon = entryWith(coupons, "id", worldText(notification["coupon"]))) {
            const WorldJson shown = renderCoupon(world, *coupon);
            message =
                "<b>" + worldValue(shown["coupon"]["price"], "present", std::string()) + "</b> 할인 쿠폰이 도착했어요.";
            card["deep_link"] = "koz://coupons";
            at = shown["start_date"];
        }
    } else if (notification.contains("point")) {
        const std::vector<WorldJson> history = pointEntries(world);
        if (const WorldJson* earned = entryWith(history, "id", worldText(notification["point"]))) {
            message = "<b>" + worldGroupedNumber(worldValue(*earned, "point", 0L)) + " 포인트</b>가 적립되었습니다.";
            at = renderPointRow(world, *earned)["created_at"];
        }
    }
    card["message"] = message;
    card["created_at"] = std::move(at);
    if (notification.contains("fresh")) card["fresh"] = notification["fresh"];
    card["unread"] = worldValue(notification, "unread", false);
    if (notification.contains("web_link")) card["web_link"] = notification["web_link"];
    return card;
}

// Newest first, a page at a time: "flag_id" with "which=before" asks for
// those older than that one.
std::optional<WorldJson> notifications(const WorldRequest& request, FixtureWorld& world) {
    auto all = world.select("notifications", [](const WorldJson&) { return true; });
    std::stable_sort(all.begin(), all.end(), [](const WorldJson* a, const WorldJson* b) {
        return worldValue(*a, "id", 0L) > worldValue(*b, "id", 0L);
    });
    const long before = request.field("which") == "before" ? request.number("flag_id", 0) : 0;
    WorldJson listed = WorldJson::array();
    long left = 0;
    for (const WorldJson* notification : all) {
        if (before && worldValue(*notification, "id", 0L) >= before) continue;
        if (static_cast<long>(listed.size()) < kNotificationsPerPage) listed.push_back(renderNotification(world, *notification, travellerAnchor(world, request.now)));
        else ++left;
    }
    return worldEnvelope({{"last_page", left == 0}, {"notifications", std::move(listed)}});
}

std::optional<WorldJson> readNotification(const WorldRequest& request, FixtureWorld& world) {
    for (auto& notification : world.mutableCatalogue()["notifications"])
        if (worldText(worldValue(notification, "id", WorldJson())) == request.segments.at(0)) {
            notification["unread"] = false;
            return worldEnvelope({{"id", notification["id"]}, {"unread", false}});
        }
    return std::nullopt;
}

std::optional<WorldJson> newNotifications(const WorldRequest&, FixtureWorld& world) {
    const bool unread =
        !world.select("notifications", [](const WorldJson& n) { return worldValue(n, "unread", false); }).empty();
    return worldEnvelope({{"new_exists", unread}});
}

bool couponUsable(const FixtureWorld& world, const WorldJson& coupon) {
    return !couponTrip(world, coupon) && worldValue(coupon, "until", 0L) >= 0 && worldValue(coupon, "from", 0L) <= 0;
}

// A coupon's value: an amount in won, or a share of the price.
WorldJson couponPrice(const WorldJson& coupon) {
    if (coupon.contains("percent")) return {{"present", worldText(coupon["percent"]) + "%"}};
    const long amount = worldValue(coupon, "amount", 0L);
    WorldJson price = worldPrice(amount);
    price["present"] = worldGroupedNumber(amount) + "원";
    return price;
}

// A coupon of the box as the box and the trip that applied it both carry it:
// used on that trip's payment day, for its offer.
WorldJson renderCoupon(const FixtureWorld& world, const WorldJson& coupon) {
    const WorldJson* trip = couponTrip(world, coupon);
    WorldJson card = {{"id", coupon["id"]},
                      {"coupon_id", worldValue(coupon, "coupon_id", 0L)},
                      {"code", worldValue(coupon, "code", std::string())},
                      {"user_id", travellerAccountID(world)},
                      {"used", trip != nullptr},
                      {"expired", worldValue(coupon, "until", 0L) < 0},
                      {"start_date", worldInstantMark(worldValue(coupon, "from", 0L), "00:00")},
                      {"end_date", worldInstantMark(worldValue(coupon, "until", 0L), "23:59")}};
    if (trip) {
        const WorldJson* offer = reservationOffer(world, *trip);
        card["reservation_id"] = (*trip)["id"];
        card["used_title"] = offer ? worldValue(*offer, "title", std::string()) : std::string();
        card["used_at"] = travellerPaidAt(*trip);
    }
    WorldJson about = {{"id", worldValue(coupon, "coupon_id", 0L)},
                       {"title", worldValue(coupon, "title", std::string())},
                       {"price", couponPrice(coupon)}};
    if (coupon.contains("description")) about["description"] = coupon["description"];
    card["coupon"] = std::move(about);
    return card;
}

std::vector<WorldJson> couponsListed(const FixtureWorld& world, bool usable) {
    std::vector<WorldJson> listed = couponEntries(world);
    std::erase_if(listed, [&](const WorldJson& coupon) { return couponUsable(world, coupon) != usable; });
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

// A code registers once, as a coupon usable for a year from today; one of
// another form than a coupon code's is refused as what the request carries.
std::optional<WorldJson> registerCoupon(const WorldRequest& request, FixtureWorld& world) {
    std::string code = request.field("code").value_or("");
    if (auto fault = worldCouponCodeFault(code)) return worldInputRefusal(422, *fault);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (code.size() != 16 || code.starts_with("USED") || entryWith(couponEntries(world), "code", code))
        return travellerRefusal(422, "이미 등록되었거나 사용할 수 없는 쿠폰 코드입니다.");
    const long next = nextCouponID(world);
    auto& all = world.mutableCatalogue()["coupons"];
    all.insert(all.begin(), WorldJson{{"id", next}, {"coupon_id", 80}, {"code", code}, {"title", "등록 쿠폰"},
                                      {"description", "모든 상품"}, {"amount", 2000}, {"from", 0}, {"until", 365}});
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

// How many days points a cancel gives back stay usable (the membership's
// "refunded_points"); a world stating none keeps them a year.
long refundedPointsDays(const FixtureWorld& world) {
    const WorldJson rule =
        worldValue(worldValue(world.catalogue(), "membership", WorldJson::object()), "refunded_points", WorldJson());
    return rule.is_object() ? worldValue(rule, "days", 365L) : 365L;
}

// The points' history: the amounts of the catalogue (the sign-up's on the
// day the account joined), and for every trip paid in points a use on the
// day it was booked, which an outright cancel gives back as an amount earned
// that day with no last day.
std::vector<WorldJson> pointEntries(const FixtureWorld& world) {
    std::vector<WorldJson> entries;
    for (const WorldJson* entry : world.select("points", [](const WorldJson&) { return true; })) {
        entries.push_back(*entry);
        if (worldValue(*entry, "joined", false)) entries.back()["day"] = joinedDay(world);
    }
    for (const WorldJson* trip :
         world.select("reservations", [](const WorldJson& trip) { return worldValue(trip, "point", 0L) > 0; })) {
        const WorldJson* offer = reservationOffer(world, *trip);
        const std::string title = offer ? worldValue(*offer, "title", std::string()) : std::string();
        const long id = worldValue(*trip, "id", 0L);
        const long amount = worldValue(*trip, "point", 0L);
        entries.push_back({{"id", 1000000 + id}, {"kind", "사용"}, {"title", title + " 예약"}, {"point", -amount},
                           {"day", worldValue(*trip, "booked", 0L)}, {"reservation_id", (*trip)["id"]}});
        if (trip->contains("points_returned")) {
            const long day = worldValue(*trip, "points_returned", 0L);
            entries.push_back({{"id", 2000000 + id}, {"kind", "적립"}, {"title", title + " 예약 취소"}, {"point", amount},
                               {"day", day}, {"until", day + refundedPointsDays(world)}});
        }
    }
    return entries;
}

PointLedger pointLedger(const FixtureWorld& world) {
    const std::vector<WorldJson> history = pointEntries(world);
    std::vector<const WorldJson*> entries;
    for (const WorldJson& entry : history) entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(), [](const WorldJson* a, const WorldJson* b) {
        return worldValue(*a, "day", 0L) < worldValue(*b, "day", 0L);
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
        expireBefore(worldValue(*entry, "day", 0L));
        const long amount = worldValue(*entry, "point", 0L);
        if (amount > 0) {
            lots.push_back({amount, entry->contains("until") ? worldValue(*entry, "until", 0L)
                                                             : std::numeric_limits<long>::max()});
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

// An entry of the points' history as the history and the trip it paid both carry it.
WorldJson renderPointRow(const FixtureWorld& world, const WorldJson& entry) {
    WorldJson row = {{"id", entry["id"]},
                     {"user_id", travellerAccountID(world)},
                     {"template_type", worldValue(entry, "kind", std::string())},
                     {"title", worldValue(entry, "title", std::string())},
                     {"point", worldValue(entry, "point", 0L)},
                     {"created_at", worldInstantMark(worldValue(entry, "day", 0L), "12:00")}};
    if (entry.contains("reservation_id")) row["reservation_id"] = entry["reservation_id"];
    if (entry.contains("until")) {
        row["start_date"] = row["created_at"];
        row["end_date"] = worldInstantMark(worldValue(entry, "until", 0L), "23:59");
    }
    return row;
}

// The points' history, newest first, three a page.
std::optional<WorldJson> points(const WorldRequest& request, FixtureWorld& world) {
    const std::vector<WorldJson> history = pointEntries(world);
    std::vector<const WorldJson*> all;
    for (const WorldJson& entry : history) all.push_back(&entry);
    std::stable_sort(all.begin(), all.end(), [](const WorldJson* a, const WorldJson* b) {
        return worldValue(*a, "day", 0L) > worldValue(*b, "day", 0L);
    });
    std::vector<WorldJson> rows;
    for (const WorldJson* entry : all) rows.push_back(renderPointRow(world, *entry));
    WorldPage page = worldPageOf(rows, request, 3);
    return worldEnvelope({{"expirable_point", pointLedger(world).expiring}, {"expiry_in_days", kPointsWarnedDays},
                          {"points", std::move(page.items)}, {"pagination", std::move(page.pagination)}});
}

// The account whose invite link ends in `code`; empty for none.
std::string inviterOf(const FixtureWorld& world, const std::string& code) {
    if (code.empty()) return {};
    for (const auto& id : world.accountIDs()) {
        const WorldJson* held = world.accountEntry(id);
        const WorldJson user =
            held && held->is_object() ? worldValue(*held, "user", WorldJson::object()) : WorldJson::object();
        if (user.is_object() && worldValue(user, "invite_friend_url", std::string()).ends_with("/" + code)) return id;
    }
    return {};
}

// Gives account `inviter` the points the membership promises for a friend
// invited (its "invitation_points"), earned today, once for each friend;
// the viewed account stays the friend.
void grantInvitationPoints(FixtureWorld& world, const std::string& inviter) {
    const WorldJson rule =
        worldValue(worldValue(world.catalogue(), "membership", WorldJson::object()), "invitation_points", WorldJson());
    if (!rule.is_object()) return;
    const std::string friendID = world.viewedAccount();
    if (world.accountFind(inviter, "points", "invited", friendID)) return;
    world.viewAccount(inviter);
    long next = 9100;
    for (const WorldJson* entry : world.select("points", [](const WorldJson&) { return true; }))
        next = std::max(next, worldValue(*entry, "id", 0L) + 1);
    world.mutableCatalogue()["points"].push_back({{"id", next},
                                                   {"kind", "적립"},
                                                   {"title", worldValue(rule, "title", std::string())},
                                                   {"point", worldValue(rule, "amount", 0L)},
                                                   {"day", 0},
                                                   {"until", worldValue(rule, "days", 0L)},
                                                   {"invited", friendID}});
    world.viewAccount(friendID);
}

// A friend's invitation code, the last part of the inviter's link, earns the
// invited account the membership's invitation coupon once its phone is
// verified, as the invitation promises, and the inviter the points it
// promises; the account's own code, a code of no account's link, or an
// account holding that coupon already, is refused with the reason.
std::optional<WorldJson> redeemInvitation(const WorldRequest& request, FixtureWorld& world) {
    const std::string inviter = inviterOf(world, request.field("invite_friend_code").value_or(""));
    if (inviter.empty()) return travellerRefusal(422, "유효하지 않은 초대 코드입니다.");
    if (inviter == world.viewedAccount()) return travellerRefusal(422, "본인의 초대 코드는 사용할 수 없습니다.");
    const auto account = world.catalogue().find("account");
    const bool verified = account != world.catalogue().end() && account->is_object() && account->contains("user") &&
                          (*account)["user"].is_object() && worldValue((*account)["user"], "phone_verified", false);
    if (!verified) return travellerRefusal(422, "휴대폰 인증을 완료해야 친구 초대 혜택을 받을 수 있습니다.");
    if (holdsCoupon(world, "invitation_coupon")) return travellerRefusal(422, "이미 친구 초대 혜택을 받으셨습니다.");
    grantCoupon(world, "invitation_coupon", WorldJson::object());
    grantInvitationPoints(world, inviter);
    return worldEnvelope(WorldJson::object());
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
    return !holdsCoupon(world, "verification_coupon") && grantCoupon(world, "verification_coupon", WorldJson::object());
}

bool travellerGrantReviewCoupon(FixtureWorld& world, const WorldJson& reservation) {
    if (world.find("coupons", "review_of", worldText(reservation["id"]))) return false;
    return grantCoupon(world, "review_coupon", {{"review_of", reservation["id"]}});
}

std::optional<WorldJson> travellerAppliedCoupon(const FixtureWorld& world, const WorldJson& reservation) {
    if (!reservation.contains("coupon")) return std::nullopt;
    const std::vector<WorldJson> coupons = couponEntries(world);
    const WorldJson* coupon = entryWith(coupons, "id", worldText(reservation["coupon"]));
    if (!coupon) return std::nullopt;
    return renderCoupon(world, *coupon);
}

long travellerCouponAmount(const FixtureWorld& world, const WorldJson& reservation) {
    const auto applied = travellerAppliedCoupon(world, reservation);
    return applied ? worldValue((*applied)["coupon"]["price"], "krw_amount", 0L) : 0L;
}

std::optional<WorldJson> travellerAppliedPoints(const FixtureWorld& world, const WorldJson& reservation) {
    if (worldValue(reservation, "point", 0L) <= 0) return std::nullopt;
    for (const WorldJson& entry : pointEntries(world))
        if (worldValue(entry, "point", 0L) < 0 &&
            worldText(worldValue(entry, "reservation_id", WorldJson())) == worldText(reservation["id"]))
            return renderPointRow(world, entry);
    return std::nullopt;
}

void registerInboxRoutes(WorldRoutes& routes) {
    const WorldRouteTerms traveller{.guard = WorldGuard::traveller};
    routes.add("GET /v2/notifications", notifications, traveller);
    routes.add("GET /v2/notifications/new_exists", newNotifications);
    routes.add("PUT /v2/notifications/*/read", readNotification, {.guard = WorldGuard::traveller, .changes = {"notifications"}});
    routes.add("GET /v2/traveler/coupons", coupons, traveller);
    routes.add("GET /v2/traveler/points", points, traveller);
    routes.add("POST /v2/traveler/coupons", registerCoupon, {.guard = WorldGuard::traveller, .changes = {"coupons"}});
    routes.add("POST /v2/invite_friends", redeemInvitation,
               {.guard = WorldGuard::traveller, .changes = {"coupons", "points"}});
    routes.decorate("session", sessionCounts);
}
