#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/KOZMessage.h"
#include "traveler/models/KOZMessages.h"
#include "traveler/models/KOZRoom.h"
#include "traveler/models/KOZRoomDetail.h"
#include "traveler/models/KOZRooms.h"
#include "traveler/request/KOZRequestMessenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using rooms = KOZRequest::messenger::rooms;

// ---- What the server receives -----------------------------------------------------

struct WireCase {
    const char* name;
    std::function<void(Outcome&)> send;
    const char* method;
    const char* path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;
};
void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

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
     {}, {{"guide_id", "7"}, {"content", "hi"}}},
    {"SendHasOnlyContent", [](Outcome& o) { rooms::send("안녕 & =?", "r1", recordInto<KOZMessageProtocol>(o)); },
     "POST", "/v2/messenger/rooms/r1/messages", {}, {{"content", "안녕 & =?"}}},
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
         rooms::messages::post("/r1/messages", KOZRequestParameters{{"content", "x"}}, std::nullopt,
                               recordInto<KOZMessagesProtocol>(o));
     },
     "POST", "/v2/messenger/rooms/r1/messages", {}, {{"content", "x"}}},
};

class MessengerWireTest : public RequestTest, public ::testing::WithParamInterface<WireCase> {};

TEST_P(MessengerWireTest, ServerSeesMethodPathAndParameters) {
    const WireCase& c = GetParam();
    Outcome outcome;
    c.send(outcome);
    ASSERT_TRUE(waitFor(outcome));
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, c.method);
    EXPECT_EQ(requests[0].path, c.path);
    EXPECT_EQ(requests[0].query, c.query);
    EXPECT_EQ(requests[0].form, c.form);
}

INSTANTIATE_TEST_SUITE_P(Endpoints, MessengerWireTest, ::testing::ValuesIn(kWireCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What the caller receives ------------------------------------------------------

// A completion that records the outcome and a short summary of the model.
template <class P>
KOZRequestCompletion<P> summarizeInto(Outcome& outcome, std::string& summary,
                                      std::function<std::string(const P&)> summarize) {
    auto record = recordInto<P>(outcome);
    return [record, &summary, summarize](const KOZRequestResult<P>& result) {
        record(result);
        if (result && *result) summary = summarize(**result);
    };
}

std::string roomIDs(const KOZRoomsProtocol& list) {
    std::string out;
    for (const auto& room : list.rooms()) out += "[" + room->ID() + "]";
    return out;
}

std::string detailSummary(const KOZRoomDetailProtocol& detail) {
    auto room = detail.room();
    std::string out = room ? room->ID() + (room->persisted() ? " persisted" : " new") : "no room";
    out += " messages " + std::to_string(detail.messages() ? detail.messages()->size() : 0);
    out += " reservations " + std::to_string(detail.reservations().size());
    return out;
}

struct AnswerCase {
    const char* name;
    const char* route;
    const char* data;  // nullptr: an envelope without "data"
    std::function<void(Outcome&, std::string&)> send;
    bool hasModel;
    const char* summary;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

const AnswerCase kAnswerCases[] = {
    {"ListReadsRooms", "GET /v2/messenger/rooms", R"({"rooms":[{"id":"a"},{},{"id":"b"}]})",
     [](Outcome& o, std::string& s) {
         rooms::list(std::nullopt, summarizeInto<KOZRoomsProtocol>(o, s, roomIDs));
     },
     true, "[a][b]"},
    {"DeleteReadsRoomList", "DELETE /v2/messenger/rooms/r1", R"({"rooms":[{"id":"left"}]})",
     [](Outcome& o, std::string& s) { rooms::delete_("r1", summarizeInto<KOZRoomsProtocol>(o, s, roomIDs)); }, true,
     "[left]"},
    {"RoomReadsDetail", "GET /v2/messenger/rooms/r1",
     R"({"room":{"id":"r1","persisted":true},"messages":[{"content":"a","room_id":"r1"}],"reservations":[{"id":3}]})",
     [](Outcome& o, std::string& s) { rooms::ID("r1", summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary)); },
     true, "r1 persisted messages 1 reservations 1"},
    {"InspectReadsUnpersistedRoom", "GET /v2/messenger/rooms/inspect", R"({"room":{"persisted":false,"guide_id":7}})",
     [](Outcome& o, std::string& s) { rooms::inspect(7, summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary)); },
     true, " new messages 0 reservations 0"},
    {"CreateReadsDetail", "POST /v2/messenger/rooms", R"({"room":{"id":"n1","persisted":true},"messages":[]})",
     [](Outcome& o, std::string& s) {
         rooms::create(7, "hi", summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary));
     },
     true, "n1 persisted messages 0 reservations 0"},
    {"SendReadsWrappedMessage", "POST /v2/messenger/rooms/r1/messages",
     R"({"message":{"content":"hi","content_type":"talk","created_at":2.5,"member_id":"m1","room_id":"r1"}})",
     [](Outcome& o, std::string& s) {
         rooms::send("hi", "r1", summarizeInto<KOZMessageProtocol>(o, s, [](const KOZMessageProtocol& m) {
                         return m.content().value_or("-") + "@" + m.roomID() + " by " + m.memberID().value_or("-");
                     }));
     },
     true, "hi@r1 by m1"},
    {"SendReadsBareMessage", "POST /v2/messenger/rooms/r1/messages", R"({"content":"hi","room_id":"r1"})",
     [](Outcome& o, std::string& s) {
         rooms::send("hi", "r1", summarizeInto<KOZMessageProtocol>(o, s, [](const KOZMessageProtocol& m) {
                         return m.content().value_or("-") + "@" + m.roomID() + " by " + m.memberID().value_or("-");
                     }));
     },
     true, "hi@r1 by "},
    {"MessagesReadsPage", "GET /v2/messenger/rooms/r1/messages",
     R"({"messages":[{"content":"1","room_id":"r1"},{},{"content":"2","room_id":"r1"}]})",
     [](Outcome& o, std::string& s) {
         rooms::getMessages("r1", summarizeInto<KOZMessagesProtocol>(o, s, [](const KOZMessagesProtocol& page) {
                                return std::to_string(page.messages() ? page.messages()->size() : 0);
                            }));
     },
     true, "2"},
    {"NoDataIsSuccessWithoutModel", "POST /v2/messenger/rooms/r1/check", nullptr,
     [](Outcome& o, std::string& s) {
         rooms::check("r1", summarizeInto<KOZRoomDetailProtocol>(o, s, detailSummary));
     },
     false, ""},
};

class MessengerAnswerTest : public RequestTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessengerAnswerTest, AnswerReadAsTheEndpointsModel) {
    const AnswerCase& c = GetParam();
    apiServer().setReply(c.route, c.data ? ApiTestServer::envelope(200, "", c.data)
                                         : ApiTestServer::Reply{200, R"({"result":{"status":200,"message":"","code":0}})"});
    Outcome outcome;
    std::string summary;
    c.send(outcome, summary);
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(outcome.hasModel, c.hasModel);
    EXPECT_EQ(summary, c.summary);
}

INSTANTIATE_TEST_SUITE_P(Answers, MessengerAnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestTest, MessengerFailureReachesTheCallerOnce) {
    apiServer().setReply("POST /v2/messenger/rooms/r1/messages", ApiTestServer::envelope(404, "없는 방입니다."));
    Outcome outcome;
    rooms::send("hi", "r1", recordInto<KOZMessageProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->statusCode, 404);
    EXPECT_EQ(outcome.failure->message, std::optional<std::string>("없는 방입니다."));
}

// ---- Room ids that would change the request -----------------------------------------

struct RefusingCall {
    const char* name;
    std::function<void(Outcome&, const std::string& roomID)> send;
};
void PrintTo(const RefusingCall& c, std::ostream* os) { *os << c.name; }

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

const UnsafeID kUnsafeIDs[] = {
    {"Empty", ""},         {"Dot", "."},           {"DotDot", ".."},         {"Slash", "r1/../../users"},
    {"Query", "r1?x=1"},   {"Fragment", "r1#top"}, {"LeadingSlash", "/r1"},
};

class RefusedRoomIDTest : public RequestTest,
                          public ::testing::WithParamInterface<std::tuple<RefusingCall, UnsafeID>> {};

TEST_P(RefusedRoomIDTest, FailsInsideTheCallAndSendsNothing) {
    const auto& [call, unsafe] = GetParam();
    Outcome refused;
    call.send(refused, unsafe.id);
    ASSERT_TRUE(refused.done) << "a refused id completes before the call returns";
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->statusCode, -1);
    EXPECT_EQ(refused.failure->message, std::optional<std::string>("요청이 잘못되었습니다."));

    // A request sent afterwards is the only one the server sees.
    Outcome later;
    rooms::list(std::nullopt, recordInto<KOZRoomsProtocol>(later));
    ASSERT_TRUE(waitFor(later));
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v2/messenger/rooms");
}

INSTANTIATE_TEST_SUITE_P(Ids, RefusedRoomIDTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusingCalls), ::testing::ValuesIn(kUnsafeIDs)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
