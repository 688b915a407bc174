/*
 * Drives the request endpoints against the test API server and checks both directions. A table of
 * wire cases states the method, path, query and form the server must see, while later tests set a
 * reply first, send a request and check the model or error data that comes back. Each answer
 * arrives through the callback built by recordInto, which fills an Outcome, so a test must pass
 * waitFor before it reads one. The mapping from KOZError to KOZErrorData is tested without the
 * server, and the last tests follow the token from the manager into headers, request and log.
 */
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/EndpointTables.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRooms.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestMessenger.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <optional>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_request_tests {

namespace {

// ---- What the server receives -------------------------------------------------

const WireCase kWireCases[] = {
    {"RoomsFirstPageHasNoCursor",
     [](Outcome& o) { KOZRequest::messenger::rooms::list(std::nullopt, recordInto<KOZRoomsProtocol>(o)); }, "GET",
     "/v2/messenger/rooms", {}, {}},
    {"RoomsLaterPageSendsCursor",
     [](Outcome& o) { KOZRequest::messenger::rooms::list(2.5, recordInto<KOZRoomsProtocol>(o)); }, "GET",
     "/v2/messenger/rooms", {{"current_chatted_at", "2.5"}}, {}},
    {"NewExistsWithoutParameters",
     [](Outcome& o) {
         KOZRequest::newExistsNotification::get(recordInto<KOZNewExistsServerNotificationsProtocol>(o));
     },
     "GET", "/v2/notifications/new_exists", {}, {}},
    {"NewExistsSubPathJoinsDirectly",
     [](Outcome& o) {
         // The sub-path is appended as it stands, so it must bring its own slash: "/new_exists"
         // and "/x" give "/new_exists/x".
         KOZRequest::newExistsNotification::get("/x", std::nullopt,
                                                recordInto<KOZNewExistsServerNotificationsProtocol>(o));
     },
     "GET", "/v2/notifications/new_exists/x", {}, {}},
    {"InviteFriendPostsTheCodeAsForm",
     [](Outcome& o) {
         // The space in the code must reach the server intact. The pair is expected in the last
         // field, the form, and the query before it stays empty.
         KOZRequest::inviteFriend::post(std::nullopt, KOZRequestParameters{{"invite_friend_code", "AB 12"}},
                                        std::nullopt, recordInto<KOZInviteEventProtocol>(o));
     },
     "POST", "/v2/invite_friends", {}, {{"invite_friend_code", "AB 12"}}},
};

using EndpointWireTest = WireTest<>;
CASE_TEST(EndpointWireTest, ServerSeesMethodPathAndParameters) { expectWire(GetParam()); }
INSTANTIATE_CASES(Endpoints, EndpointWireTest, kWireCases, CaseName());

// ---- Answers and failures -----------------------------------------------------

TEST_F(RequestTest, RoomsAnswerBuildsTheModel) {
    // Replies are keyed by method and full path, including the "/v2" prefix. The three rooms are
    // one with no members, an empty object and one with a single member.
    apiServer().setReply("GET /v2/messenger/rooms",
                         ApiTestServer::envelope(200, "", R"({"rooms":[{"members":[]},{},{"members":[{"id":"m"}]}]})"));
    Outcome outcome;
    std::shared_ptr<KOZRoomsProtocol> rooms;
    KOZRequest::messenger::rooms::list(std::nullopt, recordInto<KOZRoomsProtocol>(outcome, &rooms));
    ASSERT_TRUE(waitFor(outcome));
    // Fatal on purpose, since the lines below dereference the model.
    ASSERT_TRUE(rooms);
    // The empty room object builds no model and is left out.
    ASSERT_EQ(rooms->rooms().size(), 2u);
    // Index 1 is the third object of the reply, because the empty one before it was dropped.
    EXPECT_EQ(rooms->rooms()[1]->members()->size(), 1u);
}

// The body holds a result but no data. Success and the presence of a model are separate facts, so
// a caller can't infer one from the other.
TEST_F(RequestTest, AnswerWithoutDataIsASuccessWithoutModel) {
    apiServer().setReply("GET /v2/notifications/new_exists",
                         ApiTestServer::Reply{200, R"({"result":{"status":200,"message":"","code":0}})"});
    Outcome outcome;
    KOZRequest::newExistsNotification::get(recordInto<KOZNewExistsServerNotificationsProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.success);
    EXPECT_FALSE(outcome.hasModel);
}

struct FailureCase {
    const char* name;
    bool invite;  // POST /invite_friends, else GET /notifications/new_exists
    // The status put into the reply; statusCode is the one the error must report, the same number
    // in these rows.
    int status;
    // Sent in the reply and expected back unchanged, including the Korean text of the first row.
    const char* message;
    std::int64_t statusCode;
    bool isCommon;
};

const FailureCase kFailureCases[] = {
    {"ServerErrorKeepsStatusAndMessage", false, 500, "점검", 500, true},
    {"InviteFailureIsMarkedCommon", true, 401, "no", 401, true},
    {"InviteServerRefusalIsMarkedCommon", true, 422, "used", 422, true},
};

class FailureTest : public RequestTest, public WithCase<FailureCase> {};

CASE_TEST(FailureTest, FailureArrivesAsErrorData) {
    const FailureCase& c = GetParam();
    Outcome outcome;
    if (c.invite) {
        apiServer().setReply("POST /v2/invite_friends", ApiTestServer::envelope(c.status, c.message));
        KOZRequest::inviteFriend::post(std::nullopt, std::nullopt, std::nullopt, recordInto<KOZInviteEventProtocol>(outcome));
    } else {
        apiServer().setReply("GET /v2/notifications/new_exists", ApiTestServer::envelope(c.status, c.message));
        KOZRequest::newExistsNotification::get(recordInto<KOZNewExistsServerNotificationsProtocol>(outcome));
    }
    ASSERT_TRUE(waitFor(outcome));
    // A fatal assertion inside a helper only leaves the helper. This wrapper ends the test as
    // well, before outcome.failure is dereferenced below.
    ASSERT_NO_FATAL_FAILURE(expectFailure(outcome, c.statusCode, c.message));
    // The code is 1 whatever the status: a 422 reply gives statusCode 422 and code 1.
    EXPECT_EQ(outcome.failure->code, 1);
    EXPECT_EQ(outcome.failure->isCommon, c.isCommon);
}

INSTANTIATE_CASES(Statuses, FailureTest, kFailureCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZErrorDataTest, FrameworkFailuresMapToCodesAndTexts) {
    struct Row {
        KOZError error;
        std::int64_t statusCode;
        const char* message;
    };
    // resultIsNil(502) must report the resultNil constant, whereas httpError keeps its own 404 and
    // text. Cancelled and timedOut share -997, so only the message tells them apart.
    const Row rows[] = {
        {KOZError::resultIsNil(502), KOZNetworkError::Internal::resultNil, "응답 오류입니다."},
        {KOZError::notReachable(), KOZNetworkError::Internal::notReachable, "네트워크가 원활하지 않습니다."},
        {KOZError::urlIsNil(), KOZNetworkError::Internal::urlNil, "요청이 잘못되었습니다."},
        {KOZError::cancelled(), -997, "요청이 취소되었습니다."},
        {KOZError::timedOut(), -997, "요청시간이 오래되어 실패하였습니다."},
        {KOZError::unknown(), KOZNetworkError::Internal::unknown, "알 수 없는 오류입니다."},
        {KOZError::httpError(404, "not found", "https://h/x"), 404, "not found"},
    };
    for (const Row& row : rows) {
        KOZErrorData data = KOZErrorData::from(row.error);
        EXPECT_EQ(data.statusCode, row.statusCode) << row.error.kindName();
        EXPECT_EQ(data.message, std::optional<std::string>(row.message)) << row.error.kindName();
        // Converted directly, these errors are not marked common, unlike the failures that arrive
        // through a request in FailureTest.
        EXPECT_FALSE(data.isCommon);
    }
}

// ---- Token hand-over and logs ---------------------------------------------------

TEST_F(RequestTest, TokenReachesHeadersAndServerButNoLogLine) {
    // Capture starts before the token is set, so that anything logged while setting it is searched
    // too.
    ScopedKOZLogCapture log;
    netManager().set("tok-SECRET-1234");
    const auto& headers = KOZNetworkManager::shared()->header();
    ASSERT_TRUE(headers.contains("KOZ-API-Auth-Token"));
    EXPECT_EQ(headers.at("KOZ-API-Auth-Token"), "tok-SECRET-1234");
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the value starts with this prefix.
    EXPECT_EQ(headers.at("KOZ-App-Version").rfind("ios/traveler;", 0), 0u);

    Outcome outcome;
    // The password and the token both contain "SECRET", so the single search below covers both.
    KOZRequest::inviteFriend::post(std::nullopt,
                                   KOZRequestParameters{{"password", "pw-SECRET"}, {"invite_friend_code", "C1"}},
                                   std::nullopt, recordInto<KOZInviteEventProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers["koz-api-auth-token"], "tok-SECRET-1234");

    // With no captured lines the loop would pass without checking anything.
    ASSERT_FALSE(log.lines().empty());
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

TEST_F(RequestTest, AbsentTokenRemovesTheHeader) {
    // A token has to be present first, or the test would pass even if setting nullopt removed
    // nothing.
    netManager().set("t");
    netManager().set(std::nullopt);
    EXPECT_FALSE(KOZNetworkManager::shared()->header().contains("KOZ-API-Auth-Token"));
}

}  // namespace

}  // namespace koz_request_tests
