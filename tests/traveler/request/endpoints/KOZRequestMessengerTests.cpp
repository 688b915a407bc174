/*
 * Calls the messenger room functions against a test API server and checks both directions of the
 * exchange. The wire table states what the server must receive for a call. The answer table states
 * which JSON the server gives back and what the resulting model must read as, condensed to one
 * string. A last suite crosses the calls that put a room id into their path with ids that would
 * bend that path, and expects the call itself to fail. Requests and prepared replies live in the
 * shared test server, so a reply has to be set before the call that needs it.
 */
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/EndpointTables.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZMessages.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_request_messenger_tests {

namespace {

using rooms = KOZRequest::messenger::rooms;

// ---- What the server receives -----------------------------------------------------

const WireCase kWireCases[] = {
    {"ListFirstPageHasNoQuery", [](Outcome& o) { rooms::list(std::nullopt, recordInto<KOZRoomsProtocol>(o)); }, "GET",
     "/v2/messenger/rooms", {}, {}},
    {"ListLaterPageSendsCursor", [](Outcome& o) { rooms::list(1700000000.5, recordInto<KOZRoomsProtocol>(o)); },
     "GET", "/v2/messenger/rooms", {{"current_chatted_at", "1700000000.5"}}, {}},
    {"OneRoom", [](Outcome& o) { rooms::ID("r1", recordInto<KOZRoomDetailProtocol>(o)); }, "GET",
     "/v2/messenger/rooms/r1", {}, {}},
    {"InspectGuide", [](Outcome& o) { rooms::inspect(7, recordInto<KOZRoomDetailProtocol>(o)); }, "GET",
     "/v2/messenger/rooms/inspect", {{"guide_id", "7"}}, {}},
    {"CheckPostsEmptyForm", [](Outcome& o) { rooms::check("r1", recordInto<KOZRoomDetailProtocol>(o)); }, "POST",
     "/v2/messenger/rooms/r1/check", {}, {}},
    {"CreateSendsGuideAndContent",
     [](Outcome& o) { rooms::create(7, "hi", recordInto<KOZRoomDetailProtocol>(o)); }, "POST", "/v2/messenger/rooms",
     {}, {{"content", "hi"}, {"guide_id", "7"}}},
    {"CreateNamedByTheDeviceCarriesItsId",
     [](Outcome& o) { rooms::create(7, "hi", "4B1F-0B", recordInto<KOZRoomDetailProtocol>(o)); }, "POST",
     "/v2/messenger/rooms", {}, {{"client_message_id", "4B1F-0B"}, {"content", "hi"}, {"guide_id", "7"}}},
    {"SendHasOnlyContent", [](Outcome& o) { rooms::send("안녕 & =?", "r1", recordInto<KOZMessageProtocol>(o)); },
     "POST", "/v2/messenger/rooms/r1/messages", {}, {{"content", "안녕 & =?"}}},
    {"SendNamedByTheDeviceCarriesItsId",
     [](Outcome& o) { rooms::send("안녕", "r1", "4B1F-0A", recordInto<KOZMessageProtocol>(o)); }, "POST",
     "/v2/messenger/rooms/r1/messages", {}, {{"client_message_id", "4B1F-0A"}, {"content", "안녕"}}},
    {"MessagesDefaults", [](Outcome& o) { rooms::getMessages("r1", recordInto<KOZMessagesProtocol>(o)); }, "GET",
     "/v2/messenger/rooms/r1/messages", {{"flag_time", "0"}, {"newer", "false"}}, {}},
    {"MessagesNewerAfterTime",
     [](Outcome& o) { rooms::getMessages("r1", 2.5, true, recordInto<KOZMessagesProtocol>(o)); }, "GET",
     "/v2/messenger/rooms/r1/messages", {{"flag_time", "2.5"}, {"newer", "true"}}, {}},
    {"MessagesOlderBeforeTime",
     [](Outcome& o) { rooms::getMessages("r1", 1700000000.125, false, recordInto<KOZMessagesProtocol>(o)); },
     "GET", "/v2/messenger/rooms/r1/messages", {{"flag_time", "1700000000.125"}, {"newer", "false"}}, {}},
    {"DeleteRoom", [](Outcome& o) { rooms::delete_("r1", recordInto<KOZRoomsProtocol>(o)); }, "DELETE",
     "/v2/messenger/rooms/r1", {}, {}},
    {"RoomsPostVerbOnMessages",
     [](Outcome& o) {
         // The path given here is appended to the rooms address: "/r1/messages" arrives as
         // "/v2/messenger/rooms/r1/messages". This is the same address that send uses, reached
         // through the plain post function with a parameter map built by the caller.
         rooms::messages::post("/r1/messages", KOZRequestParameters{{"content", "x"}}, std::nullopt,
                               recordInto<KOZMessagesProtocol>(o));
     },
     "POST", "/v2/messenger/rooms/r1/messages", {}, {{"content", "x"}}},
};

using MessengerWireTest = WireTest<>;
// A row reads: name, call, method, path, query, form. Empty braces in the last two places mean
// that no such parameters are expected, so a key sent by mistake belongs to the mismatch as much
// as a missing one.
CASE_TEST(MessengerWireTest, ServerSeesMethodPathAndParameters) { expectWire(GetParam()); }
INSTANTIATE_CASES(Endpoints, MessengerWireTest, kWireCases, CaseName());

// ---- What the caller receives ------------------------------------------------------

std::string roomIDs(const KOZRoomsProtocol& list) {
    // Brackets keep order and borders visible: rooms a and b give "[a][b]", which a single room
    // "ab" could not produce. An empty list gives an empty string.
    std::string out;
    for (const auto& room : list.rooms()) out += "[" + room->ID() + "]";
    return out;
}

// Condenses a detail to one comparable line, such as "r1 persisted messages 1 reservations 1". The
// room and the message list are pointers that may be null, so both are tested before use.
std::string detailSummary(const KOZRoomDetailProtocol& detail) {
    auto room = detail.room();
    // A room without an id contributes nothing before the blank, which is why the inspect row
    // expects a text that starts with " new".
    std::string out = room ? room->ID() + (room->persisted() ? " persisted" : " new") : "no room";
    // A missing message list and an empty one both count as 0, so this summary cannot tell them
    // apart.
    out += " messages " + std::to_string(detail.messages() ? detail.messages()->size() : 0);
    out += " reservations " + std::to_string(detail.reservations().size());
    return out;
}

// A row reads: name, method and path the reply is registered under, status, data JSON, call,
// expected summary. An empty object inside a list stands for an entry without its required keys.
// It is left out of the model without failing the rest: three entries with an empty one in the
// middle give "[a][b]".
const AnswerCase kAnswerCases[] = {
    {"ListReadsRooms", "GET /v2/messenger/rooms", 200, R"({"rooms":[{"id":"a"},{},{"id":"b"}]})",
     [](Outcome& o, std::string& s) {
         rooms::list(std::nullopt, summarizeInto<KOZRoomsProtocol>(o, s, roomIDs));
     },
     "[a][b]"},
    {"DeleteReadsRoomList", "DELETE /v2/messenger/rooms/r1", 200, R"({"rooms":[{"id":"left"}]})",
     [](Outcome& o, std::string& s) { rooms::delete_("r1", summarizeInto<KOZRoomsProtocol>(o, s, roomIDs)); },
     "[left]"},
    {"RoomReadsDetail", "GET /v2/messenger/rooms/r1", 200,
     R"({"room":{"id":"r1","persisted":true},"messages":[{"content":"a","room_id":"r1"}],"reservations":[{"id":3}]})",
     [](Outcome& o, std::string& s) { rooms::ID("r1", summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary)); },
     "r1 persisted messages 1 reservations 1"},
    {"InspectReadsUnpersistedRoom", "GET /v2/messenger/rooms/inspect", 200, R"({"room":{"persisted":false,"guide_id":7}})",
     [](Outcome& o, std::string& s) { rooms::inspect(7, summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary)); },
     " new messages 0 reservations 0"},
    {"CreateReadsDetail", "POST /v2/messenger/rooms", 200, R"({"room":{"id":"n1","persisted":true},"messages":[]})",
     [](Outcome& o, std::string& s) {
         // The form of create without a device-made id; the wire table covers the one that takes
         // it.
         rooms::create(7, "hi", summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary));
     },
     "n1 persisted messages 0 reservations 0"},
    {"SendReadsWrappedMessage", "POST /v2/messenger/rooms/r1/messages", 200,
     R"({"message":{"content":"hi","content_type":"talk","created_at":2.5,"member_id":"m1","room_id":"r1"}})",
     [](Outcome& o, std::string& s) {
         rooms::send("hi", "r1", summarizeInto<KOZMessageProtocol>(o, s, [](const KOZMessageProtocol& m) {
                         // An absent text would show as "-", which keeps it apart from a text that
                         // is present but empty.
                         return m.content().value_or("-") + "@" + m.roomID() + " by " + m.memberID().value_or("-");
                     }));
     },
     "hi@r1 by m1"},
    {"SendReadsBareMessage", "POST /v2/messenger/rooms/r1/messages", 200, R"({"content":"hi","room_id":"r1"})",
     [](Outcome& o, std::string& s) {
         rooms::send("hi", "r1", summarizeInto<KOZMessageProtocol>(o, s, [](const KOZMessageProtocol& m) {
                         // This answer holds the message's keys directly, with no "message" object
                         // around them, and must be read all the same. It has no member_id, yet
                         // the expected text ends in "by " and not in "by -": the member id is
                         // present and empty here.
                         return m.content().value_or("-") + "@" + m.roomID() + " by " + m.memberID().value_or("-");
                     }));
     },
     "hi@r1 by "},
    {"MessagesReadsPage", "GET /v2/messenger/rooms/r1/messages", 200,
     R"({"messages":[{"content":"1","room_id":"r1"},{},{"content":"2","room_id":"r1"}]})",
     [](Outcome& o, std::string& s) {
         // Only the count is compared. Of the three entries the empty one is dropped, which leaves
         // 2.
         rooms::getMessages("r1", summarizeInto<KOZMessagesProtocol>(o, s, [](const KOZMessagesProtocol& page) {
                                return std::to_string(page.messages() ? page.messages()->size() : 0);
                            }));
     },
     "2"},
    {"NoDataIsSuccessWithoutModel", "POST /v2/messenger/rooms/r1/check", 200, nullptr,
     [](Outcome& o, std::string& s) {
         // detailSummary cannot return "none", so that text stands for a success that brought no
         // model. A detail without a room would read "no room messages 0 reservations 0" instead.
         rooms::check("r1", summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary));
     },
     "none"},
};

using MessengerAnswerTest = AnswerTest<>;
CASE_TEST(MessengerAnswerTest, AnswerReadAsTheEndpointsModel) { expectAnswer(GetParam()); }
INSTANTIATE_CASES(Answers, MessengerAnswerTest, kAnswerCases, CaseName());

TEST_F(RequestTest, MessengerFailureReachesTheCallerOnce) {
    // Replies are looked up by method and path, so this key must match what send produces for room
    // r1.
    apiServer().setReply("POST /v2/messenger/rooms/r1/messages", ApiTestServer::envelope(404, "없는 방입니다."));
    Outcome outcome;
    rooms::send("hi", "r1", recordInto<KOZMessageProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    expectFailure(outcome, 404, "없는 방입니다.");
}

// ---- Room ids that would change the request -----------------------------------------

struct RefusingCall {
    // First half of the test name; the name of the id is the second.
    const char* name;
    // Takes the room id as an argument, so that one call can be run with each bad id in turn.
    std::function<void(Outcome&, const std::string& roomID)> send;
};

// The calls that place a room id in their path. Listing, inspecting and creating take no room id
// and so have no row.
const RefusingCall kRefusingCalls[] = {
    {"ID", [](Outcome& o, const std::string& id) { rooms::ID(id, recordInto<KOZRoomDetailProtocol>(o)); }},
    {"Check", [](Outcome& o, const std::string& id) { rooms::check(id, recordInto<KOZRoomDetailProtocol>(o)); }},
    {"Send", [](Outcome& o, const std::string& id) { rooms::send("hi", id, recordInto<KOZMessageProtocol>(o)); }},
    {"GetMessages",
     [](Outcome& o, const std::string& id) { rooms::getMessages(id, 1.0, true, recordInto<KOZMessagesProtocol>(o)); }},
    {"Delete", [](Outcome& o, const std::string& id) { rooms::delete_(id, recordInto<KOZRoomsProtocol>(o)); }},
};

struct UnsafeID {
    const char* name;
    const char* id;
};

// Put into "/v2/messenger/rooms/<id>", each of these would address something else. ".." is
// resolved away and leads to the parent, "?" starts a query, "#" cuts off the rest, a slash adds
// segments, and an empty id leaves the address of the list.
const UnsafeID kUnsafeIDs[] = {
    {"Empty", ""},         {"Dot", "."},           {"DotDot", ".."},         {"Slash", "r1/../../users"},
    {"Query", "r1?x=1"},   {"Fragment", "r1#top"}, {"LeadingSlash", "/r1"},
};

class RefusedRoomIDTest : public RequestTest,
                          public WithCase<std::tuple<RefusingCall, UnsafeID>> {};

CASE_TEST(RefusedRoomIDTest, FailsInsideTheCallAndSendsNothing) {
    const auto& [call, unsafe] = GetParam();
    Outcome refused;
    // There is no wait between this call and the check below: the completion must have run by the
    // time the call returns.
    call.send(refused, unsafe.id);
    expectRefusedInsideTheCall(refused);

    // A request sent afterwards is the only one the server sees.
    Outcome later;
    rooms::list(std::nullopt, recordInto<KOZRoomsProtocol>(later));
    ASSERT_TRUE(waitFor(later));
    auto requests = apiServer().requests();
    // Stops the test on a wrong count, because the next line indexes the first request. The path
    // then tells the list request from a refused one that got out.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v2/messenger/rooms");
}

// Every refusing call with every unsafe id.
std::vector<std::tuple<RefusingCall, UnsafeID>> everyRefusedCall() {
    // Five calls times seven ids give 35 rows. Each row holds its own copies of the call and the
    // id.
    std::vector<std::tuple<RefusingCall, UnsafeID>> rows;
    for (const RefusingCall& call : kRefusingCalls)
        for (const UnsafeID& unsafe : kUnsafeIDs) rows.emplace_back(call, unsafe);
    return rows;
}

INSTANTIATE_CASES(Ids, RefusedRoomIDTest, everyRefusedCall(), [](const auto& info) {
    // Gives names such as "Send_DotDot". GoogleTest needs them unique within the suite, so no two
    // calls and no two ids may share a name.
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
});

}  // namespace

}  // namespace koz_request_messenger_tests
