// A data folder's world lives through its calendar: its first day is kept
// from its first start, its trips move on as their days pass, what a user
// writes comes back as written on any later day, and no password is kept
// as typed.
#include "tools/fixture-api/FixtureState.h"

#include "tests/tools/fixture-api/FixtureAsk.h"
#include "tests/tools/fixture-api/KeptWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace koz_world_calendar_tests {

using Json = nlohmann::json;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kToday = 1797483000.0;
constexpr double kDay = 86400.0;
constexpr const char* kTraveller = "fixture-traveller-token";

// One data folder, and the bundled catalogue's servers on it one at a time,
// each saying nothing of the file it keeps its world in.
class CalendarFolder : public KeptWorld {
public:
    std::unique_ptr<FixtureState> server(double now) const {
        std::string notice;
        auto state = KeptWorld::server(now, &notice);
        EXPECT_EQ(notice, "");
        return state;
    }
};

Json ask(FixtureState& server, double now, const std::string& method, const std::string& path,
         std::vector<std::pair<std::string, std::string>> fields = {}, const std::string& token = kTraveller) {
    const FixtureReply reply = askFixture(server, method, path, std::move(fields), token, now);
    EXPECT_LT(reply.status, 300) << method << " " << path << ": " << reply.body.dump();
    return reply.body;
}

// What a run that changes nothing shows of the calendar: every coupon's
// days and every trip's.
std::map<std::string, Json> calendarOf(FixtureState& server, double now) {
    std::map<std::string, Json> days;
    for (const char* status : {"enable", "disable"}) {
        const Json box = ask(server, now, "GET", "/v2/traveler/coupons", {{"status", status}});
        for (const auto& card : box["data"]["coupon_codes"])
            days["coupon " + card["id"].dump()] = {card["start_date"], card["end_date"]};
    }
    for (const char* trip : {"501", "510", "7101"}) {
        const Json page = ask(server, now, "GET", std::string("/v2/traveler/reservations/") + trip)["data"];
        days[std::string("trip ") + trip] = {page["begin_at"], page["end_at"]};
    }
    return days;
}

TEST(WorldCalendarTest, AFolderWhoseFirstRunChangedNothingReadsItsFirstDaysAWeekLater) {
    CalendarFolder folder;
    std::map<std::string, Json> first;
    {
        auto server = folder.server(kToday);
        first = calendarOf(*server, kToday);
    }
    ASSERT_GE(first.size(), 5u);
    auto later = folder.server(kToday + 7 * kDay);
    EXPECT_EQ(calendarOf(*later, kToday + 7 * kDay), first);
}

// ---- Trips through their days -----------------------------------------------------

// Where each trip of the catalogue's traveller is: its list and its status.
std::map<long, std::string> tripsOf(FixtureState& server, double now) {
    std::map<long, std::string> where;
    const auto note = [&](const Json& trips, const char* list) {
        for (const auto& trip : trips) where[trip["id"].get<long>()] = std::string(list) + " " + trip["status"].get<std::string>();
    };
    const Json ongoing = ask(server, now, "GET", "/v2/traveler/reservations/ongoing")["data"];
    note(ongoing["ongoing_reservations"], "ongoing");
    for (const auto& travel : ongoing["upcoming_travels"]) note(travel["reservations"], "upcoming");
    const Json finished = ask(server, now, "GET", "/v2/traveler/reservations/finish")["data"];
    note(finished["unreviewed_reservations"], "finished");
    note(finished["reviewed_reservations"], "finished");
    note(ask(server, now, "GET", "/v2/traveler/reservations", {{"status", "cancel"}, {"per", "100"}})["data"]["reservations"],
         "cancelled");
    return where;
}

struct TripClockCase {
    long trip;
    // Its list and status at the folder's first day, 36 days on (a
    // three-day trip under way), 40 days on and a year on.
    const char* today;
    const char* underWay;
    const char* later;
    const char* yearOn;
};

constexpr TripClockCase kTripClockCases[] = {
    // Awaiting the traveller's payment, the guide's confirmation or quote: cancelled when the first day comes.
    {7101, "ongoing wait_payment", "ongoing wait_payment", "ongoing wait_payment", "cancelled cancel"},
    {504, "ongoing wait_payment", "ongoing wait_payment", "ongoing wait_payment", "cancelled cancel"},
    {7102, "ongoing wait_confirm", "ongoing wait_confirm", "ongoing wait_confirm", "cancelled cancel"},
    {510, "ongoing wait_confirm", "ongoing wait_confirm", "ongoing wait_confirm", "cancelled cancel"},
    {7103, "ongoing wait_invoice", "ongoing wait_invoice", "ongoing wait_invoice", "cancelled cancel"},
    // A draft is the traveller's own.
    {7104, "ongoing temp", "ongoing temp", "ongoing temp", "ongoing temp"},
    // Confirmed: ahead and under way it is a confirmed travel, past its last day a finished trip.
    {7201, "upcoming confirm", "finished finish", "finished finish", "finished finish"},
    {7202, "upcoming confirm", "upcoming confirm", "finished finish", "finished finish"},
    {501, "upcoming confirm", "upcoming confirm", "upcoming confirm", "finished finish"},
    {9101, "finished finish", "finished finish", "finished finish", "finished finish"},
    {8802, "cancelled cancel", "cancelled cancel", "cancelled cancel", "cancelled cancel"},
};

TEST(WorldCalendarTest, EachTripIsWhereItsDaysPutItOnEveryLaterRun) {
    CalendarFolder folder;
    const std::vector<double> clocks = {kToday, kToday + 36 * kDay, kToday + 40 * kDay, kToday + 366 * kDay};
    std::vector<std::map<long, std::string>> seen;
    for (const double now : clocks) {
        auto server = folder.server(now);
        seen.push_back(tripsOf(*server, now));
    }
    for (const TripClockCase& c : kTripClockCases) {
        SCOPED_TRACE(c.trip);
        EXPECT_EQ(seen[0][c.trip], c.today);
        EXPECT_EQ(seen[1][c.trip], c.underWay);
        EXPECT_EQ(seen[2][c.trip], c.later);
        EXPECT_EQ(seen[3][c.trip], c.yearOn);
    }
}

TEST(WorldCalendarTest, ATripPastItsDaysReadsItsNewStatusAndWhatPaidItComesBack) {
    CalendarFolder folder;
    folder.server(kToday);
    const double yearOn = kToday + 366 * kDay;
    auto server = folder.server(yearOn);

    const Json lapsed = ask(*server, yearOn, "GET", "/v2/traveler/reservations/510")["data"];
    EXPECT_EQ(lapsed["traveler_status_helper"]["status_name"], "취소 완료");
    EXPECT_EQ(lapsed["traveler_status_helper"]["status_message"], "가이드가 확정하지 않아 취소되었습니다.");
    EXPECT_EQ(lapsed["cancel_info"]["canceled"], true);
    // What paid it comes back: its points as an entry of the history, its coupon unused again.
    long returned = 0;
    const Json history = ask(*server, yearOn, "GET", "/v2/traveler/points", {{"per", "100"}});
    for (const auto& row : history["data"]["points"])
        if (row.value("title", std::string()).ends_with("예약 취소")) returned += row.value("point", 0L);
    EXPECT_EQ(returned, 2000);
    long coupons = 0;
    for (const char* status : {"enable", "disable"}) {
        const Json box = ask(*server, yearOn, "GET", "/v2/traveler/coupons", {{"status", status}});
        for (const auto& card : box["data"]["coupon_codes"])
            if (card["id"] == 8205) {
                ++coupons;
                EXPECT_FALSE(card.contains("used_at")) << card.dump();
            }
    }
    EXPECT_EQ(coupons, 1);

    const Json finished = ask(*server, yearOn, "GET", "/v2/traveler/reservations/501")["data"];
    EXPECT_EQ(finished["traveler_status_helper"]["status_title"], "여행은 즐거우셨나요?");
    EXPECT_EQ(finished["cancel_info"]["allow_traveler_cancel_request"], false);
    // A finished trip can be reviewed.
    EXPECT_LT(askFixture(*server, "GET", "/v2/traveler/reservations/501/review/new", {}, kTraveller, yearOn).status, 300);
}

// ---- What a user writes ----------------------------------------------------------

struct WrittenTextCase {
    const char* name;
    const char* text;
    // Where it is written (its text in `field`) and where it is read.
    const char* path;
    const char* field;
    const char* read;
};

const WrittenTextCase kWrittenTextCases[] = {
    {"ChatMessageOfADateTemplate", "{{day:3}}", "/v2/messenger/rooms/701/messages", "content", "/v2/messenger/rooms/701"},
    {"ChatMessageStartingWithOne", "{{day:3}} 맞나요", "/v2/messenger/rooms/701/messages", "content",
     "/v2/messenger/rooms/701"},
    {"ReviewOfADateTemplate", "{{day:3}}", "/v2/traveler/reservations/9101/review", "message",
     "/v2/traveler/reservations/9101/review"},
    {"ReviewOfAnInstantTemplate", "{{instant:-1 12:00}}", "/v2/traveler/reservations/9101/review", "message",
     "/v2/traveler/reservations/9101/review"},
    {"ReviewStartingWithOne", "{{day:3}} 맞나요", "/v2/traveler/reservations/9101/review", "message",
     "/v2/traveler/reservations/9101/review"},
};

// How many texts of `value` are `text`, anywhere in it.
long occurrences(const Json& value, const std::string& text) {
    if (value.is_string()) return value.get<std::string>() == text ? 1 : 0;
    long found = 0;
    if (value.is_structured())
        for (const auto& member : value) found += occurrences(member, text);
    return found;
}

TEST(WorldCalendarTest, WhatAUserWritesComesBackAsWrittenInItsRunAndOnLaterDays) {
    for (const WrittenTextCase& c : kWrittenTextCases) {
        SCOPED_TRACE(c.name);
        CalendarFolder folder;
        long shown = 0;
        {
            auto server = folder.server(kToday);
            const Json sent = ask(*server, kToday, "POST", c.path, {{c.field, c.text}, {"score", "5"}});
            EXPECT_GE(occurrences(sent, c.text), 1) << sent.dump();
            shown = occurrences(ask(*server, kToday, "GET", c.read), c.text);
            EXPECT_GE(shown, 1);
        }
        for (const double later : {kToday + 7 * kDay, kToday + 366 * kDay}) {
            auto server = folder.server(later);
            EXPECT_EQ(occurrences(ask(*server, later, "GET", c.read), c.text), shown) << later;
        }
    }
}

// ---- Passwords ---------------------------------------------------------------------

const std::vector<std::pair<std::string, std::string>> kMemberSignUp = {
    {"email", "sumin.park@example.org"}, {"username", "박수민"}, {"password", "sumin2027"}};

int logIn(FixtureState& server, const std::string& email, const std::string& password) {
    return askFixture(server, "POST", "/v2/users/session", {{"email", email}, {"password", password}}, "", kToday).status;
}

TEST(WorldCalendarTest, TheKeptWorldHoldsNoPasswordAsTypedAndEveryMemberStillSignsIn) {
    CalendarFolder folder;
    {
        auto server = folder.server(kToday);
        ask(*server, kToday, "POST", "/v2/users", kMemberSignUp, "");
        ask(*server, kToday, "PUT", "/v2/users", {{"password", "sumin2028"}}, "fixture-account-5002-token");
        // The catalogue's traveller changes its name: its account is kept too.
        ask(*server, kToday, "PUT", "/v2/users", {{"username", "여행자"}});
    }
    const std::string kept = folder.text();
    ASSERT_NE(kept.find("박수민"), std::string::npos) << "the member is kept";
    ASSERT_NE(kept.find("여행자"), std::string::npos) << "the traveller is kept";
    for (const char* typed : {"sumin2027", "sumin2028", "secret1"}) EXPECT_EQ(kept.find(typed), std::string::npos) << typed;
    EXPECT_NE(kept.find("pbkdf2-sha256$"), std::string::npos);

    auto next = folder.server(kToday);
    EXPECT_EQ(logIn(*next, "sumin.park@example.org", "sumin2028"), 200);
    EXPECT_NE(logIn(*next, "sumin.park@example.org", "sumin2027"), 200) << "the password changed";
    EXPECT_EQ(logIn(*next, "traveller@example.com", "secret1"), 200);
    EXPECT_NE(logIn(*next, "sumin.park@example.org", "secret1"), 200);
    EXPECT_NE(logIn(*next, "traveller@example.com", kept.substr(kept.find("pbkdf2-sha256$"), 40)), 200);
}

TEST(WorldCalendarTest, AWorldKeptWithPasswordsAsTypedSignsItsMemberInAndIsHashedAtItsNextWrite) {
    // An earlier version kept the password as typed; a file edited by hand
    // may hold it beside a hash of another password.
    for (const bool hashBeside : {false, true}) {
        SCOPED_TRACE(hashBeside ? "a hash beside it" : "no hash");
        CalendarFolder folder;
        {
            auto server = folder.server(kToday);
            ask(*server, kToday, "POST", "/v2/users", kMemberSignUp, "");
        }
        Json earlier = Json::parse(folder.text());
        for (auto& [id, account] : earlier["domains"]["accounts"].items())
            if (account.contains("password_hash")) {
                if (!hashBeside) account.erase("password_hash");
                account["password"] = id == "5001" ? "secret1" : "sumin2026";
            }
        std::ofstream(folder.file()) << earlier.dump();

        auto server = folder.server(kToday);
        EXPECT_EQ(logIn(*server, "sumin.park@example.org", "sumin2026"), 200);
        EXPECT_NE(logIn(*server, "sumin.park@example.org", "sumin2028"), 200);
        ask(*server, kToday, "POST", "/v2/wishlists", {{"offer_ids[]", "105"}});
        const std::string rewritten = folder.text();
        EXPECT_NE(rewritten.find("105"), std::string::npos) << "the next write was made";
        EXPECT_EQ(rewritten.find("sumin2026"), std::string::npos);
        EXPECT_EQ(rewritten.find("\"password\""), std::string::npos);
        auto next = folder.server(kToday);
        EXPECT_EQ(logIn(*next, "sumin.park@example.org", "sumin2026"), 200) << "the hash written is of the password kept";
    }
}

}  // namespace koz_world_calendar_tests
