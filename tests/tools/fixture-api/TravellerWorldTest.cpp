// The traveller's part of the world on small catalogues: what a trip's
// status, days and cancel policy allow and what each way of cancelling
// leaves; the home's review reminder; the chat's read marks; the travel
// dates a city's page and its wish-list group share; the points balance a
// history leaves; and the moments counted back from the phone's now.
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/Traveller.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/FixtureAsk.h"
#include "tests/tools/fixture-api/FixtureFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace koz_traveller_world_tests {

using Json = nlohmann::json;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kNow = 1797483000.0;
// Has to equal the token that travellerWorld() gives account 5001 in travellerAccount.json,
// because that is how a request is matched to the traveller's trips, rooms, wishes and points.
constexpr const char* kToken = "traveller-token";

// A world of Osaka (id 5) and Kyoto (id 6), a tour (full refund until three
// days before) and a ticket (until the day of use) of guide 7, a coupon of
// 5,000원 in the box, with the traveller's files given.
std::map<std::string, std::string> travellerWorld(const std::string& trips, const std::string& rooms = R"({"rooms": []})",
                                                  const std::string& points = "[]") {
    // The arguments are JSON text put into the files as they are, so `trips` and `rooms` must be
    // whole objects and `points` a list. Besides the tour and the ticket there is a stay, offer
    // 103, whose options belong to the groups room and meal. The osaka plan runs from day 24 to
    // day 26, which is 2027-01-10 to 2027-01-12. An empty routes.json leaves the answers to the
    // world, with no fixture of an exact path in front of it.
    return {
        {"world/places.json",
         R"({"countries": [{"id": 1, "key_name": "japan", "name": "일본"}],
             "cities": [{"id": 5, "key_name": "osaka", "name": "오사카", "country": "japan"},
                        {"id": 6, "key_name": "kyoto", "name": "교토", "country": "japan"}]})"},
        {"world/offers.json",
         R"({"categories": [{"code": "guide_tour", "name": "가이드 투어", "type": "tour", "groups": ["experience"],
                             "cancel_policy": "여행 3일 전까지 전액 환불"},
                            {"code": "ticket", "name": "티켓", "type": "eticket", "groups": ["experience"],
                             "cancel_policy": "사용 전까지 전액 환불"},
                            {"code": "lodging", "name": "한인민박", "type": "lodging", "groups": ["lodging"],
                             "cancel_policy": "체크인 7일 전까지 전액 환불"}],
             "offers": [{"id": 101, "title": "야경 투어", "category": "guide_tour", "city": "osaka", "guide": 7, "price": 35000},
                        {"id": 102, "title": "입장권", "category": "ticket", "city": "osaka", "guide": 7, "price": 89000,
                         "options": [{"id": 1, "title": "성인"}, {"id": 2, "title": "어린이", "price": 50000}]},
                        {"id": 103, "title": "민박", "category": "lodging", "city": "osaka", "guide": 7, "price": 60000,
                         "options": [{"id": 1, "title": "객실", "group": "room"},
                                     {"id": 2, "title": "조식", "group": "meal", "price": 10000}]}]})"},
        {"world/guides.json", R"({"guides": [{"id": 7, "name": "김가이드", "city": "osaka", "allow_message": true}]})"},
        {"world/travellerTrips.json", heldBy("5001", trips)},
        {"world/travellerRooms.json", heldBy("5001", rooms)},
        {"world/travellerWishes.json",
         heldBy("5001", R"({"wishedCities": [{"id": 41, "city": "osaka"}], "plans": [{"city": "osaka", "begin": 24, "end": 26}],
             "wishes": [{"offer": 101}]})")},
        {"world/travellerInbox.json",
         heldBy("5001", R"({"notifications": [],
             "coupons": [{"id": 1, "coupon_id": 1, "title": "쿠폰", "amount": 5000, "from": -10, "until": 30}],
             "points": )" + points + "}")},
        {"world/travellerAccount.json", R"({"accounts": {"5001": {"token": "traveller-token"}}})"},
        {"routes.json", "{}"},
    };
}

// Owns a data folder and the state loaded from it, so a test that builds one starts from the files
// it gives and its changes reach no other test. Requests go through ask(), or through data() when
// just the content of a successful GET matters.
class TravellerWorld {
public:
    // The load is checked with EXPECT because googletest's ASSERT macros return from the function,
    // which a constructor does not allow. A failed load is therefore reported and the test runs
    // on.
    explicit TravellerWorld(const std::map<std::string, std::string>& files) : folder_(files) {
        std::string error;
        loaded_ = state_.load(folder_.path(), error);
        EXPECT_TRUE(loaded_) << error;
    }
    // Time stands still unless a test passes `now`: two asks without it happen at the same second,
    // kNow. An empty token asks signed out.
    FixtureReply ask(const std::string& method, const std::string& path,
                     std::vector<std::pair<std::string, std::string>> fields = {}, double now = kNow,
                     const std::string& token = kToken) {
        return askFixture(state_, method, path, std::move(fields), token, now);
    }
    // Fixes the moment that the world's relative times are counted from. A test that needs it
    // calls it before its first ask.
    void startRun(double now) { state_.startRun(now); }
    // Passes on what the guide sent over the channel, with `data` as raw JSON text. The result
    // tells whether the room took the event.
    bool guideEvent(const std::string& room, const std::string& event, const std::string& data) {
        return state_.guideEvent(room, event, data);
    }
    // A status other than 200 is recorded as a failure, yet the caller still gets a value. The
    // object check comes first because value() throws on any other kind of JSON, and a missing
    // "data" comes back as null.
    Json data(const std::string& path, std::vector<std::pair<std::string, std::string>> fields = {}) {
        const FixtureReply reply = ask("GET", path, std::move(fields));
        EXPECT_EQ(reply.status, 200) << path;
        return reply.body.is_object() ? reply.body.value("data", Json()) : Json();
    }

private:
    // Declared before state_, so the folder is written before the state loads from it and is
    // removed after the state is gone.
    FixtureFolder folder_;
    FixtureState state_;
    bool loaded_ = false;
};

// Which trip list holds a reservation: "ongoing", "upcoming", "cancelled" or "".
std::string listOf(TravellerWorld& world, long id) {
    // The lists are tried in turn and the first that holds the id decides the result. One answer
    // carries both the ongoing and the upcoming trips, so it is asked for once.
    const Json trips = world.data("/v2/traveler/reservations/ongoing");
    for (const auto& trip : trips.value("ongoing_reservations", Json::array()))
        if (trip["id"] == id) return "ongoing";
    // Upcoming trips are grouped into travels, so the id is looked for one level deeper than among
    // the ongoing ones.
    for (const auto& travel : trips.value("upcoming_travels", Json::array()))
        for (const auto& trip : travel["reservations"])
            if (trip["id"] == id) return "upcoming";
    // The trip's own status is not looked at here: being in this list is what makes it
    // "cancelled". Asking for 50 a page keeps the few trips of a test on the first page.
    for (const auto& trip : world.data("/v2/traveler/reservations", {{"per", "50"}}).value("reservations", Json::array()))
        if (trip["id"] == id) return "cancelled";
    return "";
}

// `outright` is whether the traveller may cancel at once, `request` whether they may ask for a
// cancellation. A row may have both false, but none has both true.
struct CancelRuleCase {
    const char* name;
    const char* reservation;  // the members besides id and days
    bool outright;
    bool request;
};

// The tour's policy refunds in full until three days before, so a confirmed trip beginning in 3
// days can still be asked for and one beginning in 2 cannot. The ticket's policy runs until it is
// used, so 1 day ahead is still in time. A trip not yet confirmed or paid is cancelled outright
// while it lies ahead, but one that begins today is under way and allows neither. A "never" on the
// trip itself overrules a deadline that is still 7 days off.
const CancelRuleCase kCancelRuleCases[] = {
    {"AwaitingPaymentAhead", R"("offer": 101, "status": "wait_payment", "begin": 10)", true, false},
    {"ADraftAhead", R"("offer": 101, "status": "temp", "begin": 10)", true, false},
    {"ConfirmedBeforeTheRefundDeadline", R"("offer": 101, "status": "confirm", "begin": 10)", false, true},
    {"ConfirmedOnTheRefundDeadline", R"("offer": 101, "status": "confirm", "begin": 3)", false, true},
    {"ConfirmedPastTheRefundDeadline", R"("offer": 101, "status": "confirm", "begin": 2)", false, false},
    {"AConfirmedTicketTheDayBeforeUse", R"("offer": 102, "status": "confirm", "begin": 1)", false, true},
    {"AwaitingConfirmationButUnderWay", R"("offer": 101, "status": "wait_confirm", "begin": 0)", false, false},
    {"OfAKindRefusedEveryCancellation", R"("offer": 101, "status": "confirm", "begin": 10, "cancel": "never")", false, false},
    {"AlreadyAsked", R"("offer": 101, "status": "confirm", "begin": 10, "cancel_requested": true)", false, false},
    {"Finished", R"("offer": 101, "status": "finish", "begin": -3)", false, false},
    {"Cancelled", R"("offer": 101, "status": "cancel", "begin": 5)", false, false},
};

class TripCancelRuleTest : public CaseTest<CancelRuleCase> {};

CASE_TEST(TripCancelRuleTest, ATripsStatusDaysAndCancelPolicyDecideHowItMayBeCancelled) {
    const CancelRuleCase& row = GetParam();
    // The row's members are put into an open JSON object after id and days, so a row is written
    // without braces and must not state those two again.
    TravellerWorld world(travellerWorld(std::string(R"({"reservations": [{"id": 1, "days": 1, )") + row.reservation + "}]}"));
    const Json page = world.data("/v2/traveler/reservations/1");
    const Json info = page.value("cancel_info", Json::object());
    // The fallback is the opposite of what the row expects, so a page that leaves the member out
    // fails the check instead of passing by chance.
    EXPECT_EQ(info.value("allow_traveler_cancel", !row.outright), row.outright);
    EXPECT_EQ(info.value("allow_traveler_cancel_request", !row.request), row.request);
    // Here a missing member counts as false on both sides. The flag is compared with the page's
    // own status, so the two cannot tell different stories about one trip.
    EXPECT_EQ(info.value("canceled", false), page.value("status", std::string()) == "cancel");
    EXPECT_EQ(info.value("cancel_requested", false), page.value("cancel_requested", false));
}

// The row's name becomes part of the googletest name, so it may hold only letters, digits and
// underscores and must be unique within the table.
INSTANTIATE_CASES(Trips, TripCancelRuleTest, kCancelRuleCases,
                  [](const ::testing::TestParamInfo<CancelRuleCase>& info) { return std::string(info.param.name); });

// `path` is what follows the trip's own address. `listAfter` is one of listOf()'s results, and
// `requestedAfter` is the pending request the page should show after the call, whether that call
// was accepted or refused.
struct CancelWayCase {
    const char* name;
    long trip;
    const char* method;
    const char* path;
    int status;
    const char* listAfter;
    bool requestedAfter;
};

// 1 awaits payment, 2 is confirmed ten days ahead, 3 is confirmed past its refund deadline.
constexpr const char* kCancelWayTrips = R"({"reservations": [
    {"id": 1, "offer": 101, "status": "wait_payment", "begin": 10, "days": 1},
    {"id": 2, "offer": 101, "status": "confirm", "begin": 10, "days": 1},
    {"id": 3, "offer": 101, "status": "confirm", "begin": 2, "days": 1}]})";

// A trip awaiting payment is listed as ongoing and a confirmed one ahead as upcoming. The refused
// rows expect the trip in the list it started in, so a refusal that still changed something would
// show. An accepted request does not move the trip either: it stays upcoming with the request
// pending.
const CancelWayCase kCancelWayCases[] = {
    {"AnOutrightCancelCancels", 1, "PUT", "/cancel", 200, "cancelled", false},
    {"ARequestKeepsTheTripWithTheRequestPending", 2, "POST", "/cancel-request", 200, "upcoming", true},
    {"AConfirmedTripIsNotCancelledOutright", 2, "PUT", "/cancel", 422, "upcoming", false},
    {"AnUnconfirmedTripIsCancelledRatherThanAsked", 1, "POST", "/cancel-request", 422, "ongoing", false},
    {"ARequestPastTheRefundDeadlineIsRefused", 3, "POST", "/cancel-request", 422, "upcoming", false},
};

class TripCancelWayTest : public CaseTest<CancelWayCase> {};

// The outcome is read back three ways, from the reply, from the lists and from the trip's page,
// because a change that reached just one of them would leave the app showing two states of one
// trip.
CASE_TEST(TripCancelWayTest, WhatACancellationLeavesIsWhatEveryListAndThePageRead) {
    const CancelWayCase& row = GetParam();
    TravellerWorld world(travellerWorld(kCancelWayTrips));
    const std::string trip = "/v2/traveler/reservations/" + std::to_string(row.trip);
    const FixtureReply reply = world.ask(row.method, trip + row.path, {{"reason_item", "health_problem"}});
    EXPECT_EQ(reply.status, row.status) << reply.body.dump();
    // A refusal has to say why: the message is in "result", beside the data and not inside it.
    if (row.status != 200) {
        EXPECT_FALSE(reply.body["result"].value("message", std::string()).empty());
    }
    EXPECT_EQ(listOf(world, row.trip), row.listAfter);
    const Json page = world.data(trip);
    EXPECT_EQ(page["cancel_info"]["cancel_requested"], row.requestedAfter);
    EXPECT_EQ(page["cancel_info"]["canceled"], std::string(row.listAfter) == "cancelled");
    // The answer of a change is the page as it now reads, and asking again is refused.
    if (row.status == 200) {
        // The reply is compared with a page fetched afterwards, so a reply put together before the
        // change was stored would fail here.
        EXPECT_EQ(reply.body["data"]["cancel_info"], page["cancel_info"]);
        // The first call changed the trip, so the rule that allowed it no longer holds: a
        // cancelled trip cannot be cancelled again, nor a pending request asked for twice.
        EXPECT_EQ(world.ask(row.method, trip + row.path, {}).status, 422);
    }
}

INSTANTIATE_CASES(Trips, TripCancelWayTest, kCancelWayCases,
                  [](const ::testing::TestParamInfo<CancelWayCase>& info) { return std::string(info.param.name); });

// A trip's card as its list carries it; none when no list holds it.
Json cardOf(TravellerWorld& world, long id) {
    // Looks through the same answer as listOf() but hands back the card itself. The cancelled list
    // is not searched, so a cancelled trip gives null, as an unknown id does.
    const Json trips = world.data("/v2/traveler/reservations/ongoing");
    for (const auto& trip : trips.value("ongoing_reservations", Json::array()))
        if (trip["id"] == id) return trip;
    for (const auto& travel : trips.value("upcoming_travels", Json::array()))
        for (const auto& trip : travel["reservations"])
            if (trip["id"] == id) return trip;
    return Json();
}

// `total` is what the order's lines add up to and `paid` what is left after the coupon and the
// points. `lines` is compared as one text, so the order of the lines counts as well as their
// content.
struct TripOrderCase {
    const char* name;
    const char* reservation;  // the members besides id and days
    long people;
    long total;
    long paid;      // the payment's price (of a trip not paid yet, what it will cost)
    const char* lines;  // "title x quantity = total", each line so
};

// An option without a price costs what its offer does: two of option 1 and one of option 2 make 2
// x 89000 + 50000 = 228000. For a ticket the quantities ordered are the headcount and overrule
// "people"; for a stay they are not, so one room and two breakfasts, 60000 + 2 x 10000 = 80000,
// still make 2 people. Unknown options and quantities of 0 drop out, and if nothing is left the
// offer itself is ordered for each traveller. With coupon and points, 89000 - 5000 - 4000 = 80000
// is paid.
const TripOrderCase kTripOrderCases[] = {
    {"TheOfferForEachTraveller", R"("offer": 102, "status": "wait_payment", "begin": 10, "people": 3)", 3, 267000, 267000,
     "입장권 x 3 = 267000; "},
    {"OptionsAtTheirOwnPriceOrElseTheOffers",
     R"("offer": 102, "status": "wait_payment", "begin": 10, "orders": [{"option": 1, "quantity": 2}, {"option": 2, "quantity": 1}])",
     3, 228000, 228000, "성인 x 2 = 178000; 어린이 x 1 = 50000; "},
    {"TheTravellersAreTheTicketsOrderedNotAStatedCount",
     R"("offer": 102, "status": "wait_payment", "begin": 10, "people": 5, "orders": [{"option": 2, "quantity": 2}])", 2, 100000,
     100000, "어린이 x 2 = 100000; "},
    {"AnOptionTheOfferLacksOrdersNothing",
     R"("offer": 102, "status": "wait_payment", "begin": 10, "orders": [{"option": 1, "quantity": 1}, {"option": 9, "quantity": 5}, {"option": 2, "quantity": 0}])",
     1, 89000, 89000, "성인 x 1 = 89000; "},
    {"NoOptionKnownOrdersTheOfferForEachTraveller",
     R"("offer": 102, "status": "wait_payment", "begin": 10, "people": 2, "orders": [{"option": 9, "quantity": 4}])", 2, 178000, 178000,
     "입장권 x 2 = 178000; "},
    {"AStaysRoomsAndMealsAreNoHeadcount",
     R"("offer": 103, "status": "wait_payment", "begin": 10, "people": 2, "orders": [{"option": 1, "quantity": 1}, {"option": 2, "quantity": 2}])",
     2, 80000, 80000, "객실 x 1 = 60000; 조식 x 2 = 20000; "},
    {"PaidIsTheTotalLessTheCouponAndThePoints",
     R"("offer": 102, "status": "confirm", "begin": 10, "people": 1, "payment": {"method": "card"}, "coupon": 1, "point": 4000, "booked": -3)",
     1, 89000, 80000, "입장권 x 1 = 89000; "},
    {"AQuoteIsWhatTheGuideAsksForItsOfferAndWhatItWillCost",
     R"("offer": 102, "status": "wait_invoice", "begin": 10, "orders": [{"option": 1, "quantity": 2}])", 2, 178000, 178000,
     "성인 x 2 = 178000; "},
    {"ADraftLikewise", R"("offer": 102, "status": "temp", "begin": 10, "people": 1)", 1, 89000, 89000, "입장권 x 1 = 89000; "},
};

class TripOrderTest : public CaseTest<TripOrderCase> {};

// The card in the list and the trip's page are separate answers about one order, so the page is
// checked against the row and the card against the page.
CASE_TEST(TripOrderTest, ATripsCardAndPageStateOneOrderAndTheAmountItsLinesAddUpTo) {
    const TripOrderCase& row = GetParam();
    TravellerWorld world(travellerWorld(std::string(R"({"reservations": [{"id": 1, "days": 1, )") + row.reservation + "}]}"));
    const Json page = world.data("/v2/traveler/reservations/1");
    const Json card = cardOf(world, 1);
    // Stops before the card is indexed, since cardOf() gives null for a trip it does not find.
    ASSERT_TRUE(card.is_object()) << "no list holds the trip";
    EXPECT_EQ(page["number_of_people"], row.people);
    EXPECT_EQ(card["number_of_people"], row.people);
    EXPECT_EQ(page.value("total_price", Json::object()).value("krw_amount", 0L), row.total);
    // Compares the whole price object, so any text or currency in it must agree too, not just the
    // amount in won. The line above already fails if the page has no price.
    EXPECT_EQ(card.value("total_price", Json()), page.value("total_price", Json()));
    EXPECT_EQ(page.value("payment", Json::object()).value("price", Json::object()).value("krw_amount", 0L), row.paid);
    EXPECT_EQ(card.value("payment", Json()), page.value("payment", Json()));
    // A stay lists its price groups, anything else its items at the price for one.
    const bool stay = page["type"] == "LodgingReservation";
    // The two members exclude each other: the one that does not fit the trip's type must be
    // absent, not merely empty.
    EXPECT_FALSE(page.contains(stay ? "orders" : "price_grouped_orders"));
    std::string lines;
    for (const auto& line : page.value(stay ? "price_grouped_orders" : "orders", Json::array())) {
        const long total = line["total_price"]["krw_amount"].get<long>();
        if (!stay) {
            // Two tickets at 89000 must state 178000. A stay's groups are left out of this check
            // because they are read by their totals alone.
            EXPECT_EQ(line["price"]["krw_amount"].get<long>() * line["quantity"].get<long>(), total) << line.dump();
        }
        // Joins the lines in the row's own form, such as "성인 x 2 = 178000; ", so one comparison
        // covers the titles, quantities, totals, order and number of lines.
        lines += line["title"].get<std::string>() + " x " + std::to_string(line["quantity"].get<long>()) + " = " +
                 std::to_string(total) + "; ";
    }
    EXPECT_EQ(lines, row.lines);
}

INSTANTIATE_CASES(Trips, TripOrderTest, kTripOrderCases,
                  [](const ::testing::TestParamInfo<TripOrderCase>& info) { return std::string(info.param.name); });

// `token` is part of the row because the feed also answers visitors, who have no trips to be
// reminded of.
struct ReviewReminderCase {
    const char* name;
    const char* trips;  // the traveller's reservations and reviews
    const char* token;
    // Each reminder of the home feed as "id offer · guide", in order; ""
    // for a feed that states no reminder at all.
    const char* reminders;
};

// A reminder needs three things: the trip is marked for one, it is over, and it has no review yet.
// The rows that expect "" each lack one of them or ask without a token. Over is judged by the days
// as well as the status: a confirmed one-day trip that began 3 days ago counts as finished. With
// two trips, the one begun 2 days ago comes before the one begun 9 days ago.
const ReviewReminderCase kReviewReminderCases[] = {
    {"AFinishedTripMarkedForOne",
     R"({"reservations": [{"id": 1, "offer": 101, "status": "finish", "begin": -2, "days": 1, "review_reminder": true}]})",
     kToken, "1 야경 투어 · 김가이드; "},
    {"AConfirmedTripPastItsLastDay",
     R"({"reservations": [{"id": 1, "offer": 101, "status": "confirm", "begin": -3, "days": 1, "review_reminder": true}]})",
     kToken, "1 야경 투어 · 김가이드; "},
    {"TheLatestFirst",
     R"({"reservations": [{"id": 1, "offer": 101, "status": "finish", "begin": -9, "days": 1, "review_reminder": true},
                          {"id": 2, "offer": 102, "status": "finish", "begin": -2, "days": 1, "review_reminder": true}]})",
     kToken, "2 입장권 · 김가이드; 1 야경 투어 · 김가이드; "},
    {"AFinishedTripNotMarked", R"({"reservations": [{"id": 1, "offer": 101, "status": "finish", "begin": -2, "days": 1}]})",
     kToken, ""},
    {"AMarkedTripReviewedAlready",
     R"({"reservations": [{"id": 1, "offer": 101, "status": "finish", "begin": -2, "days": 1, "review_reminder": true}],
         "travellerReviews": [{"id": 9, "reservation": 1, "score": 5, "message": "좋았어요", "day": -1}]})",
     kToken, ""},
    {"AMarkedTripAhead",
     R"({"reservations": [{"id": 1, "offer": 101, "status": "confirm", "begin": 5, "days": 1, "review_reminder": true}]})",
     kToken, ""},
    {"AVisitorAsking",
     R"({"reservations": [{"id": 1, "offer": 101, "status": "finish", "begin": -2, "days": 1, "review_reminder": true}]})",
     "", ""},
};

class ReviewReminderTest : public CaseTest<ReviewReminderCase> {};

CASE_TEST(ReviewReminderTest, TheHomeFeedRemindsOfTheAskingAccountsMarkedTripsAwaitingTheirReview) {
    const ReviewReminderCase& row = GetParam();
    TravellerWorld world(travellerWorld(row.trips));
    // Uses ask() and not data(), because data() sends the traveller's token and would hide the
    // visitor's row.
    const FixtureReply reply = world.ask("GET", "/v2/main/content", {}, kNow, row.token);
    ASSERT_EQ(reply.status, 200);
    const Json feed = reply.body.value("data", Json::object());
    std::string reminders;
    for (const auto& reminder : feed.value("reservations_for_review_reminder", Json::array())) {
        // The start is sent as text, unlike a chat message's time, which is a number of seconds.
        EXPECT_TRUE(reminder.value("begin_at", Json()).is_string()) << reminder.dump();
        reminders += std::to_string(reminder.value("reservation_id", 0L)) + " " +
                     reminder["offer"].value("title", std::string()) + " · " +
                     reminder["guide"].value("name", std::string()) + "; ";
    }
    EXPECT_EQ(reminders, row.reminders);
    // A feed with none leaves the member out, as a feed read before any reminder.
    if (std::string(row.reminders).empty()) {
        // The joined text would be "" for an empty list as well, so the absence of the member
        // needs a check of its own.
        EXPECT_FALSE(feed.contains("reservations_for_review_reminder"));
    }
}

INSTANTIATE_CASES(Trips, ReviewReminderTest, kReviewReminderCases,
                  [](const ::testing::TestParamInfo<ReviewReminderCase>& info) { return std::string(info.param.name); });

// The trip itself names no guide; the id comes from its offer, 101, whose guide is 7.
TEST(TravellerWorldTest, ATripsOfferNamesTheGuideItsInquiryWritesTo) {
    TravellerWorld world(travellerWorld(kCancelWayTrips));
    EXPECT_EQ(world.data("/v2/traveler/reservations/2")["offer"]["guide_id"], 7);
    // Trips 2 and 3 are both upcoming and both of offer 101, so the first card names guide 7
    // whichever of them it is.
    const Json card = world.data("/v2/traveler/reservations/ongoing")["upcoming_travels"][0]["reservations"][0];
    EXPECT_EQ(card["offer"]["guide_id"], 7);
}

// The guide's member and the traveller's of a room as it renders.
std::pair<Json, Json> membersOf(const Json& room) {
    // Member ids are text, and "5001" is the traveller's account; the other member is taken for
    // the guide. A side the room does not list stays null.
    Json guide, traveller;
    for (const auto& member : room["members"]) (member["id"] == "5001" ? traveller : guide) = member;
    return {guide, traveller};
}

// A member's read mark is the later of the mark stored for them and their own last message, since
// whoever writes has seen what came before.
TEST(TravellerWorldTest, OpeningARoomReadsTheGuidesMessagesAndTheTravellersWaitForTheGuidesReadMark) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": [{"id": "701", "guide": 7, "read": "-0:30", "messages": [
        {"id": "1", "from": "traveller", "at": "-0:40", "text": "안녕하세요"},
        {"id": "2", "from": "guide", "at": "-0:20", "text": "네"},
        {"id": "3", "from": "traveller", "at": "-0:10", "text": "내일 뵙겠습니다"}]}]})"));
    const long now = static_cast<long>(kNow);
    auto [guide, traveller] = membersOf(world.data("/v2/messenger/rooms/701")["room"]);
    // The guide has read up to its own answer; the traveller wrote after reading it.
    EXPECT_EQ(guide["checked_at"], now - 20 * 60);
    // The stored mark is 30 minutes old, but the traveller wrote 10 minutes ago, so the later time
    // counts. It is also after the guide's message of 20 minutes ago, which is why nothing is new.
    EXPECT_EQ(traveller["checked_at"], now - 10 * 60);
    EXPECT_EQ(traveller["has_new_message"], false);

    const double later = kNow + 60;
    EXPECT_EQ(world.ask("POST", "/v2/messenger/rooms/701/check", {}, later).status, 200);
    EXPECT_EQ(world.ask("POST", "/v2/messenger/rooms/701/messages", {{"content", "하나 더"}}, later + 5).status, 200);
    std::tie(guide, traveller) = membersOf(world.ask("GET", "/v2/messenger/rooms/701", {}, later + 10).body["data"]["room"]);
    // The message was sent 5 seconds after the check, so the mark is at the message's time and not
    // at the check's.
    EXPECT_EQ(traveller["checked_at"], static_cast<long>(later + 5));
    EXPECT_EQ(guide["checked_at"], now - 20 * 60) << "the traveller's check or message moved the guide's read mark";
}

TEST(TravellerWorldTest, WhatTheGuideDoesOnTheChannelIsKeptByTheRoom) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": [{"id": "701", "guide": 7, "read": "-0:30", "messages": [
        {"id": "1", "from": "guide", "at": "-0:40", "text": "안녕하세요"},
        {"id": "2", "from": "traveller", "at": "-0:10", "text": "내일 뵙겠습니다"}]}]})"));
    const long now = static_cast<long>(kNow);
    // Reads the mark through the room's page anew at each call, so the checks below see what was
    // stored and not an earlier copy.
    const auto guideRead = [&] { return membersOf(world.data("/v2/messenger/rooms/701")["room"]).first["checked_at"]; };
    // The room states no read mark for the guide, so it starts at the guide's own message of 40
    // minutes ago.
    ASSERT_EQ(guideRead(), now - 40 * 60);
    // Another member, another room, a mark without its time and an unknown event change nothing.
    EXPECT_FALSE(world.guideEvent("701", "check", R"({"checked_at": 1, "member_id": "5001"})"));
    // The refused events each differ from a good one in one respect, here a room that does not
    // exist. Text that is not JSON has to come back as false as well, without an exception.
    EXPECT_FALSE(world.guideEvent("799", "check", R"({"checked_at": 1, "member_id": "7"})"));
    EXPECT_FALSE(world.guideEvent("701", "check", R"({"member_id": "7"})"));
    EXPECT_FALSE(world.guideEvent("701", "typing", R"({"created_at": 1, "member_id": "7"})"));
    EXPECT_FALSE(world.guideEvent("701", "check", "not json"));
    // Returning false is not enough: the mark must not have moved either.
    EXPECT_EQ(guideRead(), now - 40 * 60);

    EXPECT_TRUE(world.guideEvent("701", "check", R"({"checked_at": )" + std::to_string(now - 5) + R"(, "member_id": "7"})"));
    EXPECT_EQ(guideRead(), now - 5);
    // A message may arrive with its members at the top, as here, or inside a "message" object, as
    // in the next event. Both are to be stored alike.
    EXPECT_TRUE(world.guideEvent("701", "message",
                                 R"({"content": "네", "content_type": "talk", "created_at": )" + std::to_string(now - 2) +
                                     R"(, "member_id": "7"})"));
    EXPECT_TRUE(world.guideEvent("701", "message",
                                 R"({"message": {"content": "내일 봬요", "created_at": )" + std::to_string(now - 1) +
                                     R"(, "member_id": "7"}})"));
    const Json messages = world.data("/v2/messenger/rooms/701")["messages"];
    ASSERT_GE(messages.size(), 2U);
    // Messages are listed newest first: the one sent a second ago comes before the one sent two
    // seconds ago.
    EXPECT_EQ(messages[0]["content"], "내일 봬요");
    EXPECT_EQ(messages[1]["content"], "네");
    EXPECT_EQ(messages[1]["created_at"], now - 2);
    // The traveller last read when writing 10 minutes ago, and the guide's messages came after
    // that.
    EXPECT_EQ(membersOf(world.data("/v2/messenger/rooms")["rooms"][0]).second["has_new_message"], true);
}

// A relative time such as "-0:20" has to mean the same instant for the whole run. Counted from the
// asking moment, it would have moved by 95 seconds at the second ask.
TEST(TravellerWorldTest, TheRunsMomentsCountFromItsStartHoweverLateTheFirstAskComes) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": [{"id": "701", "guide": 7, "messages": [
        {"id": "1", "from": "guide", "at": "-0:20", "text": "네"}]}]})"));
    const long start = static_cast<long>(kNow);
    // Called before the first ask, so that the start is the run's and not the time of whichever
    // request happens to come first.
    world.startRun(kNow);
    // A server pinned a year apart asks on a loaded machine seconds after its start.
    for (const double late : {7.0, 95.5}) {
        const Json room = world.ask("GET", "/v2/messenger/rooms/701", {}, kNow + late).body["data"];
        EXPECT_EQ(room["messages"][0]["created_at"], start - 20 * 60) << late;
    }
}

// The traveller's mark is a day old and the guide's message 20 minutes, so the message is new
// until the check moves the mark to kNow.
TEST(TravellerWorldTest, AGuidesMessageSinceTheTravellersLastReadIsNew) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": [{"id": "701", "guide": 7, "read": "-1d 0:00", "messages": [
        {"id": "1", "from": "guide", "at": "-0:20", "text": "네"}]}]})"));
    const auto isNew = [&] { return membersOf(world.data("/v2/messenger/rooms")["rooms"][0]).second["has_new_message"]; };
    EXPECT_EQ(isNew(), true);
    EXPECT_EQ(world.ask("POST", "/v2/messenger/rooms/701/check", {}).status, 200);
    EXPECT_EQ(isNew(), false);
}

// A send tried again names the message the device made: the room answers
// it with the message it stored the first time, stores nothing more, and
// another id (or none) is another message.
TEST(TravellerWorldTest, AMessageSentAgainByItsIdIsStoredOnceAndAnsweredWithTheFirstCopy) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": [{"id": "701", "guide": 7, "messages": [
        {"id": "1", "from": "guide", "at": "-0:20", "text": "네"}]}]})"));
    // `id` holds either one client_message_id or nothing, so the same helper sends named and
    // unnamed messages. It returns the message as the answer states it.
    const auto sendAs = [&](const std::vector<std::pair<std::string, std::string>>& id, const std::string& text,
                            double at) {
        auto fields = id;
        fields.emplace_back("content", text);
        const FixtureReply reply = world.ask("POST", "/v2/messenger/rooms/701/messages", fields, at);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.body["data"]["message"];
    };
    const Json first = sendAs({{"client_message_id", "A-1"}}, "안녕하세요", kNow);
    // The stored message names the device's id of it, in its answer and in the room.
    EXPECT_EQ(first["client_message_id"], "A-1") << first;
    // Again 30 seconds later, after its answer was lost: the same message, as it was stored.
    EXPECT_EQ(sendAs({{"client_message_id", "A-1"}}, "안녕하세요", kNow + 30), first);
    // The same text under another id is stored as another message: the id decides what is a
    // repeat, not the content.
    const Json other = sendAs({{"client_message_id", "A-2"}}, "안녕하세요", kNow + 40);
    EXPECT_NE(other["id"], first["id"]);
    const Json unnamed = sendAs({}, "또", kNow + 50);
    EXPECT_FALSE(unnamed.contains("client_message_id")) << unnamed;
    EXPECT_NE(sendAs({}, "또", kNow + 60)["id"], unnamed["id"]) << "a send naming no id is always a new message";
    const Json messages = world.data("/v2/messenger/rooms/701")["messages"];
    // One message from the catalogue, the first, the other and two unnamed make 5; the repeated
    // send added none.
    ASSERT_EQ(messages.size(), 5u) << messages;
    // Newest first puts the catalogue's message last, at 4, and the first one sent just before it,
    // at 3.
    EXPECT_EQ(messages[4]["content"], "네");
    EXPECT_EQ(messages[3], first);
    // An id of 201 characters is refused before anything is stored, so the count below is still 5.
    const FixtureReply tooLong = world.ask("POST", "/v2/messenger/rooms/701/messages",
                                           {{"client_message_id", std::string(201, 'x')}, {"content", "x"}});
    EXPECT_EQ(tooLong.status, 422);
    EXPECT_EQ(world.data("/v2/messenger/rooms/701")["messages"].size(), 5u);
}

// Here the repeat would cost more than a second message: the first message also opens the room, so
// a second try must find that room by the message's id.
TEST(TravellerWorldTest, ARoomsFirstMessageSentAgainByItsIdIsStoredOnce) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": []})"));
    const auto create = [&](double at) {
        return world.ask("POST", "/v2/messenger/rooms", {{"guide_id", "7"}, {"content", "문의드려요"}, {"client_message_id", "B-1"}}, at);
    };
    const FixtureReply first = create(kNow);
    ASSERT_EQ(first.status, 200) << first.body;
    const FixtureReply again = create(kNow + 20);
    ASSERT_EQ(again.status, 200) << again.body;
    // The second answer comes 20 seconds later yet must equal the first whole, including the
    // message's id and time.
    EXPECT_EQ(again.body["data"]["messages"], first.body["data"]["messages"]);
    EXPECT_EQ(first.body["data"]["messages"].size(), 1u);
    EXPECT_EQ(world.data("/v2/messenger/rooms")["rooms"].size(), 1u);
}

// An empty `secondsBefore` means the value is no moment at all and must be turned down.
struct MomentCase {
    const char* name;
    Json value;
    std::optional<long> secondsBefore;
};

// "-1d 0:20" is 86400 + 1200 = 87600 seconds back. A number is taken as the instant itself and cut
// to whole seconds, so half a second before kNow reads as 1 second before. The text form needs its
// minus sign and its hours and minutes, with minutes under 60.
TEST(TravellerWorldTest, AMomentIsAnInstantOrHowLongBeforeThePhonesNow) {
    const MomentCase cases[] = {
        {"minutes", "-0:20", 20 * 60},
        {"a day and minutes", "-1d 0:20", 86400 + 20 * 60},
        {"a year and hours", "-364d 9:17", 364 * 86400L + 9 * 3600 + 17 * 60},
        {"an instant a run set", kNow - 0.5, 1},
        {"no sign", "0:20", std::nullopt},
        {"days alone", "-1d", std::nullopt},
        {"sixty minutes", "-0:60", std::nullopt},
        {"ahead", "+0:20", std::nullopt},
        {"a flag", true, std::nullopt},
    };
    for (const auto& row : cases) {
        const auto moment = travellerMoment(row.value, kNow);
        if (!row.secondsBefore) {
            EXPECT_FALSE(moment) << row.name;
            // Leaves the row here, since there is no value to read from an empty result.
            continue;
        }
        ASSERT_TRUE(moment) << row.name;
        EXPECT_EQ(static_cast<long>(kNow) - *moment, *row.secondsBefore) << row.name;
    }
}

// A city has one pair of travel dates, reached by two routes that name the members differently.
// Whichever route writes, both must read the same.
TEST(TravellerWorldTest, ACitysTravelDatesAreWhatItsPageAndItsWishListGroupShowWhicheverSetThem) {
    TravellerWorld world(travellerWorld(R"({"reservations": []})"));
    // Gives null for a city without a plan, which is how a deleted one is recognised below.
    const auto pagePlan = [&](const std::string& city) {
        return world.data("/v2/cities", {{"key_name", city}}).value("traveler_plan", Json());
    };
    // Group 0 is Osaka because it is the one city on the wish list, so this holds only as long as
    // saving a plan adds no group.
    const auto wishedDates = [&] { return world.data("/v2/wishlists/cities")["wishlists_groups"][0].value("wished_travel_date", Json()); };
    // The plan's offsets 24 and 26 counted from 2026-12-17 give 2027-01-10 and 2027-01-12.
    EXPECT_EQ(pagePlan("osaka"), (Json{{"start_date", "2027-01-10"}, {"end_date", "2027-01-12"}}));
    EXPECT_EQ(wishedDates(), (Json{{"travel_begin_at", "2027-01-10"}, {"travel_end_at", "2027-01-12"}}));

    // The city's page saves them for a city on the wish list, and for one off it.
    EXPECT_EQ(world.ask("PUT", "/v2/traveler/plans/5", {{"start_date", "2027-01-20"}, {"end_date", "2027-01-22"}}).status, 200);
    EXPECT_EQ(pagePlan("osaka"), (Json{{"start_date", "2027-01-20"}, {"end_date", "2027-01-22"}}));
    EXPECT_EQ(wishedDates(), (Json{{"travel_begin_at", "2027-01-20"}, {"travel_end_at", "2027-01-22"}}));
    // Kyoto is not on the wish list, and its plan begins and ends on the same day: one day is a
    // valid range.
    EXPECT_EQ(world.ask("PUT", "/v2/traveler/plans/6", {{"start_date", "2027-02-01"}, {"end_date", "2027-02-01"}}).status, 200);
    EXPECT_EQ(pagePlan("kyoto"), (Json{{"start_date", "2027-02-01"}, {"end_date", "2027-02-01"}}));
    EXPECT_EQ(world.data("/v2/wishlists/cities")["wishlists_groups"].size(), 1U) << "a plan put its city on the wish list";

    // The wish list sets the same dates; either deletes them for both.
    EXPECT_EQ(world.ask("PUT", "/v2/wished_travel_dates/5", {{"travel_begin_at", "2027-03-01"}, {"travel_end_at", "2027-03-02"}}).status, 200);
    EXPECT_EQ(pagePlan("osaka"), (Json{{"start_date", "2027-03-01"}, {"end_date", "2027-03-02"}}));
    // The dates were last set by the wish list's route and are deleted by the plan's, so both
    // routes must work on the same stored entry.
    EXPECT_EQ(world.ask("DELETE", "/v2/traveler/plans/5").status, 200);
    EXPECT_TRUE(pagePlan("osaka").is_null());
    EXPECT_TRUE(wishedDates().is_null());

    // Refused: dates that are no days or end before they begin, a city the world does not hold, no token.
    struct Refused {
        const char* name;
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
        std::string token;
        int status;
    };
    // The rows for Kyoto aim at a plan that exists, so a refusal that still wrote something would
    // be seen in the check after them. The statuses differ by cause: 422 for dates that make no
    // range, 404 for an unknown city and 401 without a token.
    const Refused refused[] = {
        {"ends before it begins", "/v2/traveler/plans/6", {{"start_date", "2027-02-03"}, {"end_date", "2027-02-01"}}, kToken, 422},
        {"no day", "/v2/traveler/plans/6", {{"start_date", "next week"}, {"end_date", "2027-02-01"}}, kToken, 422},
        {"no start", "/v2/traveler/plans/6", {{"end_date", "2027-02-01"}}, kToken, 422},
        {"unknown city", "/v2/traveler/plans/999", {{"start_date", "2027-02-01"}, {"end_date", "2027-02-01"}}, kToken, 404},
        {"signed out", "/v2/traveler/plans/6", {{"start_date", "2027-02-05"}, {"end_date", "2027-02-06"}}, "", 401},
    };
    for (const auto& row : refused) EXPECT_EQ(world.ask("PUT", row.path, row.fields, kNow, row.token).status, row.status) << row.name;
    EXPECT_EQ(world.ask("DELETE", "/v2/traveler/plans/6", {}, kNow, "").status, 401);
    // Kyoto's plan is still the one saved earlier, after four refused saves and a refused
    // deletion.
    EXPECT_EQ(pagePlan("kyoto"), (Json{{"start_date", "2027-02-01"}, {"end_date", "2027-02-01"}})) << "a refused change changed the plan";
}

// `history` is the list of points entries, positive for an amount earned and negative for a use,
// with days counted from today. `expiring` is the part of the balance that ends within the week.
struct LedgerCase {
    const char* name;
    const char* history;
    long balance;
    long expiring;
};

// A use takes from the amounts still valid on its day, the one ending soonest first. So 1500 used
// from 1000 ending on day 5 and 1000 ending on day 300 empties the first and leaves 500 of the
// second, with nothing to warn of. An amount that ended on day -20 cannot pay for a use on day
// -10, so 2500 - 1500 = 1000 is left. The week includes today and day 7 but not day 8: 700 + 200 =
// 900 of 1200.
const LedgerCase kLedgerCases[] = {
    {"EarnedAndUnspent", R"([{"id": 1, "point": 1000, "day": -3, "until": 100}])", 1000, 0},
    {"EarnedWithoutALastDay", R"([{"id": 1, "point": 1000, "day": -3}])", 1000, 0},
    {"AnAmountEndedUnspentIsGone", R"([{"id": 1, "point": 500, "day": -10, "until": -1}])", 0, 0},
    {"AUseSpendsWhatEndsSoonestFirst",
     R"([{"id": 1, "point": 1000, "day": -20, "until": 300}, {"id": 2, "point": 1000, "day": -20, "until": 5},
         {"id": 3, "point": -1500, "day": -5}])",
     500, 0},
    {"OnlyTheUnspentPartOfAnEndedAmountIsGone",
     R"([{"id": 1, "point": 1000, "day": -20, "until": -1}, {"id": 2, "point": -600, "day": -10},
         {"id": 3, "point": 700, "day": -2, "until": 30}])",
     700, 0},
    {"AnAmountEndedBeforeAUseIsNotSpent",
     R"([{"id": 1, "point": 500, "day": -30, "until": -20}, {"id": 2, "point": 2500, "day": -40, "until": 5},
         {"id": 3, "point": -1500, "day": -10}])",
     1000, 1000},
    {"WhatEndsWithinTheWeekIsWarnedOf",
     R"([{"id": 1, "point": 700, "day": -1, "until": 7}, {"id": 2, "point": 300, "day": -1, "until": 8},
         {"id": 3, "point": 200, "day": -1, "until": 0}])",
     1200, 900},
};

class PointLedgerTest : public CaseTest<LedgerCase> {};

CASE_TEST(PointLedgerTest, TheBalanceAndTheWarningAreWhatTheHistoryLeaves) {
    const LedgerCase& row = GetParam();
    // There are no trips here, because points paid for a trip would add uses of their own to the
    // history.
    TravellerWorld world(travellerWorld(R"({"reservations": []})", R"({"rooms": []})", row.history));
    // The balance is read from the account and the warning from the points page, two answers that
    // have to rest on the same history.
    EXPECT_EQ(world.data("/v2/auth")["user"]["point"], row.balance);
    EXPECT_EQ(world.data("/v2/traveler/points")["expirable_point"], row.expiring);
}

INSTANTIATE_CASES(Points, PointLedgerTest, kLedgerCases,
                  [](const ::testing::TestParamInfo<LedgerCase>& info) { return std::string(info.param.name); });

}  // namespace koz_traveller_world_tests

namespace koz_traveller_world_tests {

// The use is not written in the points file: it follows from the trip's "point" and "booked",
// while the file holds just the 3000 earned on joining.
TEST(TravellerWorldTest, PointsPaidForATripAreAUseTheOutrightCancelGivesBack) {
    TravellerWorld world(travellerWorld(
        R"({"reservations": [{"id": 3, "offer": 101, "status": "wait_confirm", "begin": 20, "days": 1, "people": 1,
                              "point": 1000, "booked": -3}]})",
        R"({"rooms": []})", R"([{"id": 1, "kind": "적립", "title": "가입", "point": 3000, "day": -10}])"));
    const auto history = [&] {
        std::vector<std::pair<std::string, long>> rows;
        // The answer is kept in a variable so that the list the loop walks outlives the expression
        // that fetched it.
        const Json answer = world.data("/v2/traveler/points");
        for (const auto& row : answer["points"])
            rows.emplace_back(row["title"].get<std::string>(), row["point"].get<long>());
        return rows;
    };
    // Falls back to -1, which no balance here can be, so a missing member is not mistaken for an
    // empty account.
    const auto balance = [&] { return world.data("/v2/auth")["user"].value("point", -1L); };
    // Newest first: the trip was booked 3 days ago, the joining points came 10 days ago.
    EXPECT_EQ(history(), (std::vector<std::pair<std::string, long>>{{"야경 투어 예약", -1000}, {"가입", 3000}}));
    EXPECT_EQ(balance(), 2000);
    EXPECT_EQ(world.ask("PUT", "/v2/traveler/reservations/3/cancel").status, 200);
    // The cancellation adds an entry of +1000 and leaves the use where it was, so the history
    // still shows both and the balance returns to 3000.
    EXPECT_EQ(history(),
              (std::vector<std::pair<std::string, long>>{{"야경 투어 예약 취소", 1000}, {"야경 투어 예약", -1000}, {"가입", 3000}}));
    EXPECT_EQ(balance(), 3000);
}

// The name and the trip's details are copied into the review when it is written. The account is
// renamed both before and after, to tell that copy from a lookup made on reading.
TEST(TravellerWorldTest, AReviewCarriesItsAuthorsNameAndItsTripsConceptAsTheyWereWhenWritten) {
    TravellerWorld world(travellerWorld(
        R"({"reservations": [{"id": 9, "offer": 101, "status": "finish", "begin": -5, "days": 1, "people": 2,
                              "age": "40", "purpose": "혼자 여행"}]})"));
    // Takes the first review of the offer, which is the traveller's own because this catalogue
    // states none.
    const auto listed = [&] { return world.data("/v2/offers/101/reviews")["reviews"][0]; };
    EXPECT_EQ(world.ask("PUT", "/v2/users", {{"username", "박여행"}}).status, 200);
    EXPECT_EQ(world.ask("POST", "/v2/traveler/reservations/9/review", {{"score", "4"}, {"message", "좋았어요"}}).status, 200);
    EXPECT_EQ(listed()["user"], (Json{{"id", 5001}, {"username", "박여행"}}));
    EXPECT_EQ(listed()["age_group"], 40);
    EXPECT_EQ(listed()["purpose"], "혼자 여행");
    // A later rename is the account's, not what the review said of it.
    EXPECT_EQ(world.ask("PUT", "/v2/users", {{"username", "최여행"}}).status, 200);
    // The review keeps the name it was written under, while the account, read next, has the new
    // one.
    EXPECT_EQ(listed()["user"]["username"], "박여행");
    EXPECT_EQ(world.data("/v2/auth")["user"]["username"], "최여행");
}

// The catalogue's marks are filled in when an answer is rendered, so a user's text that looks like
// a mark goes through the same step and must come out unchanged.
TEST(TravellerWorldTest, WhatTheTravellerWritesIsServedAsWrittenWhateverMarkItReadsLike) {
    const char* const texts[] = {
        "주소는 {{host}} 근처예요",
        "https://{{host}}/photos/offers/guide_7_t.png",
        "{{host}}",
        "{{day:3}}",
        "{{instant:1 09:00}}",
    };
    // A new world for each text keeps the counts fixed: one message from the catalogue and one
    // sent make two.
    for (const char* text : texts) {
        TravellerWorld world(travellerWorld(
            R"({"reservations": [{"id": 9, "offer": 101, "status": "finish", "begin": -5, "days": 1, "people": 2}]})",
            R"({"rooms": [{"id": "701", "guide": 7, "messages": [{"id": "1", "from": "guide", "at": "-0:20", "text": "네"}]}]})"));
        EXPECT_EQ(world.ask("POST", "/v2/messenger/rooms/701/messages", {{"content", text}}).status, 200) << text;
        EXPECT_EQ(world.ask("PUT", "/v2/users", {{"username", text}}).status, 200) << text;
        EXPECT_EQ(world.ask("POST", "/v2/traveler/reservations/9/review", {{"score", "5"}, {"message", text}}).status, 200)
            << text;
        const Json messages = world.data("/v2/messenger/rooms/701")["messages"];
        ASSERT_EQ(messages.size(), 2u) << text;
        // Either place will do, as the order of messages is not what is tested here.
        EXPECT_TRUE(messages[0]["content"] == Json(text) || messages[1]["content"] == Json(text)) << messages.dump();
        const Json review = world.data("/v2/offers/101/reviews")["reviews"][0];
        EXPECT_EQ(review["message"], Json(text));
        EXPECT_EQ(review["user"]["username"], Json(text));
        // The review's text is served by the offer's list and by the trip's page, so both are
        // read.
        EXPECT_EQ(world.data("/v2/traveler/reservations/9")["review"]["message"], Json(text));
        EXPECT_EQ(world.data("/v2/auth")["user"]["name"], Json(text));
        // The world's own addresses name the host the request was sent to.
        EXPECT_EQ(world.data("/v2/traveler/reservations/9")["offer"]["guide"]["profile_image"]["urls"]["thumb"],
                  "https://127.0.0.1:1/photos/offers/guide_7_t.png");
    }
}

}  // namespace
