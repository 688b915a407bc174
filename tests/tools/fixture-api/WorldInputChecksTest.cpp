// The fixture API takes only what it keeps: a request or a guide's event it
// could not keep, or could not read back as it answered it, is refused with
// one line and leaves the kept world as it was, at once and at the next
// start on the folder; what it takes is what the next start reads back.
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/WorldInputChecks.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/FixtureAsk.h"
#include "tests/tools/fixture-api/KeptWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koz_world_input_checks_tests {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, std::string>>;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kNow = 1797483000.0;
constexpr const char* kTraveller = "fixture-traveller-token";

struct Ask {
    std::string method;
    std::string path;
    Fields fields = {};
};

// A guide's event on a room's channel, as the console's `realtime` hands it.
struct GuideEvent {
    std::string room;
    std::string event;
    std::string data;
};

// The answer with its one line for standard error (empty for none).
struct Answered {
    int status = 404;
    Json body;
    std::string line;
};

Answered ask(FixtureState& server, const Ask& asked, double now = kNow) {
    const auto answer = server.answer({asked.method, asked.path, asked.fields, kTraveller, "127.0.0.1:1"}, now);
    if (!answer) return {};
    return {answer->status, Json::parse(answer->body, nullptr, false), answer->fault};
}

const Ask kRoom{"GET", "/v2/messenger/rooms/701"};
const Ask kOsaka{"GET", "/v2/wishlists/cities/5"};
const Ask kCoupons{"GET", "/v2/traveler/coupons"};

// ---- Refused, and nothing of it kept ---------------------------------------------

struct RefusedCase {
    const char* name;
    // Taken first (each answered below 300).
    std::vector<Ask> before;
    // The request refused, with its status; or, for a row without one, the guide's event.
    std::optional<Ask> asked;
    int status;
    std::optional<GuideEvent> event;
    // The one line: the envelope's message and standard error's for a
    // request (standard error's none for the marketplace's own refusal, a
    // text for the user), the channel's answer for an event (main.cpp
    // answers it 400).
    std::string line;
    // What shows whether anything was kept.
    Ask read;
};

const std::string kMessageRefused = "the guide's message on room 701 is refused: ";
const std::string kNothingToShow = " holds nothing to show: a message is refused empty or blank";
const std::string kNoCouponCode = " is no coupon code (16 letters and digits)";
const std::string kDayRefused = " is no day of the calendar (yyyy-MM-dd, the years 1900 to 2299)";
// A message whose text alone fills the channel's limit.
const std::string kPastTheLimit =
    R"({"member_id":"7","created_at":1797483001,"content":")" + std::string(kWorldEventDataLimit, 'x') + "\"}";

Ask plan(const std::string& start, const std::string& end) {
    return {"PUT", "/v2/traveler/plans/5", {{"start_date", start}, {"end_date", end}}};
}

Ask sent(const std::string& client, const std::string& text) {
    return {"POST", "/v2/messenger/rooms/701/messages", {{"client_message_id", client}, {"content", text}}};
}

Ask roomMade(const std::string& client, const std::string& text) {
    return {"POST", "/v2/messenger/rooms", {{"guide_id", "7"}, {"client_message_id", client}, {"content", text}}};
}

const RefusedCase kRefusedCases[] = {
    {"PlanInMonth13", {}, plan("2027-13-45", "2027-13-46"), 422, {},
     "refused a request: start_date 2027-13-45" + kDayRefused, kOsaka},
    {"PlanOnDayZero", {}, plan("0000-00-00", "0000-00-00"), 422, {},
     "refused a request: start_date 0000-00-00" + kDayRefused, kOsaka},
    {"PlanEndingOnTheThirtiethOfFebruary", {}, plan("2027-02-27", "2027-02-30"), 422, {},
     "refused a request: end_date 2027-02-30" + kDayRefused, kOsaka},
    {"PlanOnTheTwentyNinthOfFebruaryOfAPlainYear", {}, plan("2027-02-29", "2027-03-01"), 422, {},
     "refused a request: start_date 2027-02-29" + kDayRefused, kOsaka},
    {"PlanWithAFiveDigitYear", {}, plan("12027-01-20", "12027-01-21"), 422, {},
     "refused a request: start_date 12027-01-20" + kDayRefused, kOsaka},
    {"PlanWithATimeOfDay", {}, plan("2027-01-20T09:00", "2027-01-21"), 422, {},
     "refused a request: start_date 2027-01-20T09:00" + kDayRefused, kOsaka},
    {"PlanBeforeTheCalendar", {}, plan("1899-12-31", "1900-01-01"), 422, {},
     "refused a request: start_date 1899-12-31" + kDayRefused, kOsaka},
    {"PlanInLocalDigits", {}, plan("２０２７-01-20", "2027-01-21"), 422, {},
     "refused a request: start_date \"２０２７-01-20\"" + kDayRefused, kOsaka},
    {"WishListDatesInMonth13", {}, Ask{"PUT", "/v2/wished_travel_dates/5", {{"travel_begin_at", "2027-13-01"}, {"travel_end_at", "2027-13-02"}}},
     422, {}, "refused a request: travel_begin_at 2027-13-01" + kDayRefused, kOsaka},
    {"OfferListFromNoDay", {}, Ask{"GET", "/v2/offers", {{"city", "osaka"}, {"start_date", "2027-04-31"}}}, 422, {},
     "refused a request: start_date 2027-04-31" + kDayRefused, kOsaka},
    {"OccupiedDaysToNoDay", {}, Ask{"GET", "/v2/offers/101/occupied-dates", {{"start_date", "2027-01-01"}, {"end_date", "2027-1-31"}}},
     422, {}, "refused a request: end_date 2027-1-31" + kDayRefused, kOsaka},
    {"MessageIdSentAgainWithAnotherText", {sent("A-1", "내일 뵙겠습니다")}, sent("A-1", "모레 뵙겠습니다"), 409, {},
     "refused a request: client_message_id A-1 names message 91000 of room 701, sent with another text", kRoom},
    {"RoomsFirstMessageIdSentAgainWithAnotherText", {roomMade("B-1", "문의드려요")}, roomMade("B-1", "다른 문의"), 409, {},
     "refused a request: client_message_id B-1 names message 91000 of room 701, sent with another text", kRoom},
    // A traveller's message with an empty field names nothing: the message is one not typed, refused as the
    // marketplace refuses it (one of blanks is sent as typed and kept); a guide's message the chat would show as
    // an empty bubble is refused.
    {"MessageSentEmpty", {}, sent("C-1", ""), 422, {}, "메시지를 입력해주세요.", kRoom},
    {"RoomsFirstMessageEmpty", {}, roomMade("D-1", ""), 422, {}, "메시지를 입력해주세요.", {"GET", "/v2/messenger/rooms"}},
    {"GuideMessageEmpty", {}, {}, 0, GuideEvent{"701", "message", R"({"member_id":"7","created_at":1797483001,"content":""})"},
     kMessageRefused + "content \"\"" + kNothingToShow, kRoom},
    {"GuideMessageOfBlanksAlone", {}, {}, 0,
     GuideEvent{"701", "message", R"({"message":{"member_id":"7","created_at":1797483001,"content":"  \n "}})"},
     kMessageRefused + "message.content \"  \\n \"" + kNothingToShow, kRoom},
    // A coupon code is 16 ASCII letters and digits, as the phone sends it.
    {"CouponCodeOfBlanksAndLetters", {}, Ask{"POST", "/v2/traveler/coupons", {{"code", "ABCD    EFGH    "}}}, 422, {},
     "refused a request: code \"ABCD    EFGH    \"" + kNoCouponCode, kCoupons},
    {"CouponCodeWithItsHyphens", {}, Ask{"POST", "/v2/traveler/coupons", {{"code", "ABCD-1234-EFGH-5678"}}}, 422, {},
     "refused a request: code ABCD-1234-EFGH-5678" + kNoCouponCode, kCoupons},
    {"CouponCodeOfSixteenKoreanLetters", {},
     Ask{"POST", "/v2/traveler/coupons", {{"code", "가나다라마바사아자차카타파하가나"}}}, 422, {},
     "refused a request: code \"가나다라마바사아자차카타파하가나\"" + kNoCouponCode, kCoupons},
    {"CouponCodeOfFifteen", {}, Ask{"POST", "/v2/traveler/coupons", {{"code", "ABCD1234EFGH567"}}}, 422, {},
     "refused a request: code ABCD1234EFGH567" + kNoCouponCode, kCoupons},
    {"PhoneCodeOfNoCountry", {}, Ask{"POST", "/v2/verifications/send_code", {{"user[phone_icc]", "+82"}, {"user[phone_number]", "01012345678"}}},
     422, {}, "refused a request: user[phone_icc] +82 is no country calling code (1 to 3 digits)", {"GET", "/v2/auth"}},
    {"GuideMessageWithoutItsMoment", {}, {}, 0, GuideEvent{"701", "message", R"({"member_id":"7","content":"네"})"},
     kMessageRefused + "created_at is missing: the room keeps when it happened (seconds since 1970)", kRoom},
    {"GuideMessageDatedInText", {}, {}, 0,
     GuideEvent{"701", "message", R"({"member_id":"7","content":"네","created_at":"2026-12-17"})"},
     kMessageRefused + "created_at 2026-12-17 is no moment (seconds since 1970)", kRoom},
    {"MessageOfAnotherMember", {}, {}, 0,
     GuideEvent{"701", "message", R"({"content":"네","content_type":"talk","created_at":1700000000,"member_id":"2"})"},
     kMessageRefused + "member_id 2 is not the room's guide, member 7", kRoom},
    {"MessageOfTheTravellersMember", {}, {}, 0,
     GuideEvent{"701", "message", R"({"message":{"member_id":"5001","created_at":1797483001,"content":"네"}})"},
     kMessageRefused + "message.member_id 5001 is not the room's guide, member 7", kRoom},
    {"MessageOfNoMember", {}, {}, 0, GuideEvent{"701", "message", R"({"created_at":1797483001,"content":"네"})"},
     kMessageRefused + "member_id is missing: the event is the room's guide's, member 7", kRoom},
    {"MessageOfTheGuidesNumber", {}, {}, 0, GuideEvent{"701", "message", R"({"member_id":7,"created_at":1797483001,"content":"네"})"},
     kMessageRefused + "member_id 7 is no text naming a member", kRoom},
    {"MessageThatIsNoJSON", {}, {}, 0, GuideEvent{"701", "message", R"({"member_id":"7","created_at":1797483001,"content":"네")"},
     kMessageRefused + "its data is not JSON", kRoom},
    {"MessagePastTheChannelsLimit", {}, {}, 0,
     GuideEvent{"701", "message", kPastTheLimit},
     kMessageRefused + "its data holds " + std::to_string(kPastTheLimit.size()) + " bytes, past the channel's 10240",
     kRoom},
    {"MessageThatIsAList", {}, {}, 0, GuideEvent{"701", "message", "[1, 2]"}, kMessageRefused + "its data is a list, not an object",
     kRoom},
    {"MessageWithoutItsText", {}, {}, 0, GuideEvent{"701", "message", R"({"member_id":"7","created_at":1797483001,"content":5})"},
     kMessageRefused + "content 5 is no text", kRoom},
    {"MessageOfAnotherKind", {}, {}, 0,
     GuideEvent{"701", "message", R"({"member_id":"7","created_at":1797483001,"content":"a.png","content_type":"image"})"},
     kMessageRefused + "content_type image is not talk, the one kind the room keeps", kRoom},
    {"MessageNamingAnotherRoom", {}, {}, 0,
     GuideEvent{"701", "message", R"({"message":{"room_id":"702","member_id":"7","created_at":1797483001,"content":"네"}})"},
     kMessageRefused + "message.room_id 702 names another room than 701", kRoom},
    {"ReadMarkWithoutItsMoment", {}, {}, 0, GuideEvent{"701", "check", R"({"member_id":"7"})"},
     "the guide's check on room 701 is refused: checked_at is missing: the room keeps when it happened (seconds since 1970)",
     kRoom},
    {"ReadMarkOfAnotherMember", {}, {}, 0, GuideEvent{"701", "check", R"({"member_id":"2","checked_at":1797483001})"},
     "the guide's check on room 701 is refused: member_id 2 is not the room's guide, member 7", kRoom},
    {"EventTheRoomDoesNotKeep", {}, {}, 0, GuideEvent{"701", "typing", R"({"member_id":"7","created_at":1797483001})"},
     "the guide's typing on room 701 is refused: the world keeps the guide's message and check alone", kRoom},
    {"EventOfARoomTheWorldDoesNotHold", {}, {}, 0, GuideEvent{"799", "check", R"({"member_id":"7","checked_at":1797483001})"},
     "the guide's check on room 799 is refused: the world holds no room 799", {"GET", "/v2/messenger/rooms"}},
    {"EventNamedOnTwoLines", {}, {}, 0, GuideEvent{"701\n702", "check\nmessage", R"({"member_id":"7","checked_at":1797483001})"},
     "the guide's \"check\\nmessage\" on room \"701\\n702\" is refused: the world holds no room \"701\\n702\"", kRoom},
};

class RefusedInputTest : public CaseTest<RefusedCase> {};

CASE_TEST(RefusedInputTest, IsRefusedWithOneLineAndLeavesTheKeptWorldAsItWas) {
    const RefusedCase& c = GetParam();
    KeptWorld folder;
    Json shown;
    std::string kept;
    {
        auto server = folder.server(kNow);
        for (const Ask& change : c.before) {
            const Answered reply = ask(*server, change);
            ASSERT_LT(reply.status, 300) << change.method << " " << change.path << ": " << reply.body.dump();
        }
        shown = ask(*server, c.read).body;
        kept = folder.text();
        if (c.asked) {
            const Answered reply = ask(*server, *c.asked);
            EXPECT_EQ(reply.status, c.status);
            // Standard error says a request's fault alone, not the marketplace's own refusals.
            EXPECT_EQ(reply.line, c.line.starts_with("refused a request: ") ? c.line : "");
            ASSERT_TRUE(reply.body.is_object()) << "the API's envelope";
            EXPECT_EQ(reply.body["result"]["status"], c.status);
            EXPECT_EQ(reply.body["result"]["message"], c.line);
            EXPECT_EQ(reply.body["data"], nullptr);
        } else {
            std::string refusal;
            EXPECT_FALSE(server->guideEvent(c.event->room, c.event->event, c.event->data, &refusal));
            EXPECT_EQ(refusal, c.line);
        }
        EXPECT_EQ(ask(*server, c.read).body, shown) << "nothing refused is shown";
        EXPECT_EQ(folder.text(), kept) << "nothing refused is kept";
    }
    std::string notice;
    auto next = folder.server(kNow, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(ask(*next, c.read).body, shown) << "the next start reads the world as it was";
}

INSTANTIATE_CASES(Input, RefusedInputTest, kRefusedCases, [](const auto& info) { return std::string(info.param.name); });

// ---- Taken, and read back as it was answered ----------------------------------------

// What the checks take at their edges is kept whole: a plan on a leap day
// and on the calendar's last day, a guide's message whose data fills the
// channel's limit to its last byte and names its own room and kind, a read
// mark, and a send tried again with its id and its own text (answered with
// the stored copy). The run answers them 200 and the next start on the
// folder reads each back as the run showed it.
TEST(WorldInputChecksTest, WhatItTakesAtTheEdgesTheNextStartReadsBackAsAnswered) {
    const std::string head = R"({"message":{"id":"90010","room_id":"701","member_id":"7","content_type":"talk","created_at":1797483001,"content":")";
    const std::string full = head + std::string(kWorldEventDataLimit - head.size() - 3, 'x') + "\"}}";
    ASSERT_EQ(full.size(), kWorldEventDataLimit);
    const Ask kyoto{"GET", "/v2/cities", {{"key_name", "kyoto"}}};
    KeptWorld folder;
    Json room, osaka, kyotoPage;
    {
        auto server = folder.server(kNow);
        for (const Ask& change : {plan("2028-02-29", "2028-03-01"), Ask{"PUT", "/v2/traveler/plans/7", {{"start_date", "2299-12-30"}, {"end_date", "2299-12-31"}}},
                                  sent("A-1", "내일 뵙겠습니다")}) {
            const Answered reply = ask(*server, change);
            EXPECT_EQ(reply.status, 200) << change.path << ": " << reply.body.dump();
            EXPECT_EQ(reply.line, "");
        }
        const Answered first = ask(*server, sent("A-1", "내일 뵙겠습니다"));
        const Answered again = ask(*server, sent("A-1", "내일 뵙겠습니다"), kNow + 30);
        EXPECT_EQ(again.status, 200);
        EXPECT_EQ(again.body["data"]["message"], first.body["data"]["message"]) << "the retry is answered with the stored copy";
        std::string refusal;
        EXPECT_TRUE(server->guideEvent("701", "message", full, &refusal));
        EXPECT_EQ(refusal, "");
        EXPECT_TRUE(server->guideEvent("701", "check", R"({"member_id":"7","checked_at":1797483002})", &refusal));
        EXPECT_EQ(refusal, "");
        room = ask(*server, kRoom).body;
        osaka = ask(*server, kOsaka).body;
        kyotoPage = ask(*server, kyoto).body;
        ASSERT_TRUE(kyotoPage.is_object());
    }
    const Json messages = room["data"]["messages"];
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0]["content"], std::string(kWorldEventDataLimit - head.size() - 3, 'x'));
    EXPECT_EQ(messages[0]["created_at"], 1797483001);
    int sentOnce = 0;
    for (const auto& message : messages) sentOnce += message["content"] == "내일 뵙겠습니다";
    EXPECT_EQ(sentOnce, 1) << "the send tried again is stored once";
    EXPECT_EQ(osaka["data"]["wished_travel_date"],
              (Json{{"travel_begin_at", "2028-02-29"}, {"travel_end_at", "2028-03-01"}}));
    EXPECT_EQ(kyotoPage["data"]["traveler_plan"], (Json{{"start_date", "2299-12-30"}, {"end_date", "2299-12-31"}}));
    std::string notice;
    auto next = folder.server(kNow, &notice);
    EXPECT_EQ(notice, "") << "the kept world is read back whole";
    EXPECT_EQ(ask(*next, kRoom).body, room);
    EXPECT_EQ(ask(*next, kOsaka).body, osaka);
    EXPECT_TRUE(ask(*next, kyoto).body == kyotoPage) << "the city's page reads the plan back";
}

// ---- A calendar day ---------------------------------------------------------------

struct CalendarDayCase {
    const char* name;
    const char* text;
    bool day;
};

const CalendarDayCase kCalendarDayCases[] = {
    {"AnOrdinaryDay", "2027-01-20", true},
    {"ALeapDay", "2028-02-29", true},
    {"ALeapDayOfACentury", "2000-02-29", true},
    {"TheCalendarsFirstDay", "1900-01-01", true},
    {"TheCalendarsLastDay", "2299-12-31", true},
    {"NoLeapDayIn2027", "2027-02-29", false},
    {"NoLeapDayIn2100", "2100-02-29", false},
    {"TheThirtyFirstOfApril", "2027-04-31", false},
    {"MonthThirteen", "2027-13-45", false},
    {"MonthZero", "2027-00-10", false},
    {"DayZero", "2027-01-00", false},
    {"AllZeros", "0000-00-00", false},
    {"BeforeTheCalendar", "1899-12-31", false},
    {"AfterTheCalendar", "2300-01-01", false},
    {"Unpadded", "2027-1-20", false},
    {"Slashes", "2027/01/20", false},
    {"Signed", "+027-01-20", false},
    {"TrailingSpace", "2027-01-20 ", false},
    {"Words", "next week", false},
    {"Empty", "", false},
};

class CalendarDayTest : public CaseTest<CalendarDayCase> {};

CASE_TEST(CalendarDayTest, IsADayOfTheWorldsCalendarAsTheCalendarsSendIt) {
    EXPECT_EQ(worldCalendarDay(GetParam().text), GetParam().day) << GetParam().text;
}

INSTANTIATE_CASES(Days, CalendarDayTest, kCalendarDayCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_world_input_checks_tests
