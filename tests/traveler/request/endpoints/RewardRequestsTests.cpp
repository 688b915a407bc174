// The reward, notification and invitation endpoints as the server sees them,
// their answers read through the models, the refused notification ids and
// the coupon-list filter.
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/EndpointTables.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/rewards/KOZCouponCodes.h"
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"
#include "traveler/models/rewards/KOZPoint.h"
#include "traveler/models/rewards/KOZPoints.h"
#include "traveler/models/notifications/KOZServerNotification.h"
#include "traveler/models/notifications/KOZServerNotifications.h"
#include "traveler/models/account/KOZSubscriptionSettings.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <unordered_set>

// A namespace of its own: the program compiles its sources in unity batches.
namespace reward_requests_tests {

namespace {

namespace traveler = KOZRequest::traveler;
using Status = KOZRequest::traveler::coupon::Status;

// ---- What the server receives -------------------------------------------------

const WireCase kWireCases[] = {
    {"CouponsWithoutPageAskPageOne",
     [](Outcome& o) { traveler::coupons(Status::disable, recordInto<KOZCouponCodesProtocol>(o)); }, "GET",
     "/v2/traveler/coupons", {{"page", "1"}, {"status", "disable"}}, {}},
    {"CouponsOfAGivenPage",
     [](Outcome& o) { traveler::coupons(Status::enable, 3, recordInto<KOZCouponCodesProtocol>(o)); }, "GET",
     "/v2/traveler/coupons", {{"page", "3"}, {"status", "enable"}}, {}},
    {"RegisterSendsTheCodeAlone",
     [](Outcome& o) { traveler::coupon::register_("ABCD1234", recordInto<KOZCouponCodesProtocol>(o)); }, "POST",
     "/v2/traveler/coupons", {}, {{"code", "ABCD1234"}}},
    {"RegisterSendsTheCodeUnchanged",
     [](Outcome& o) { traveler::coupon::register_("ab-12 &=", recordInto<KOZCouponCodesProtocol>(o)); }, "POST",
     "/v2/traveler/coupons", {}, {{"code", "ab-12 &="}}},
    {"PointsWithoutPageAskPageOne", [](Outcome& o) { traveler::points(recordInto<KOZPointsProtocol>(o)); }, "GET",
     "/v2/traveler/points", {{"page", "1"}}, {}},
    {"PointsOfAGivenPage", [](Outcome& o) { traveler::points(2, recordInto<KOZPointsProtocol>(o)); }, "GET",
     "/v2/traveler/points", {{"page", "2"}}, {}},
    {"NotificationsFirstPageHasNoQuery",
     [](Outcome& o) { KOZRequest::notifications::list(std::nullopt, recordInto<KOZServerNotificationsProtocol>(o)); },
     "GET", "/v2/notifications", {}, {}},
    {"NotificationsLaterPageAfterTheLastID",
     [](Outcome& o) { KOZRequest::notifications::list("n-77", recordInto<KOZServerNotificationsProtocol>(o)); },
     "GET", "/v2/notifications", {{"flag_id", "n-77"}, {"which", "before"}}, {}},
    {"ReadMarkGoesBelowTheID",
     [](Outcome& o) { KOZRequest::readNotification::read("77", recordInto<KOZServerNotificationProtocol>(o)); },
     "PUT", "/v2/notifications/77/read", {}, {}},
    {"NewExistsWithoutParameters",
     [](Outcome& o) {
         // The answer type differs from that of the read mark: this endpoint fills the new-exists
         // model, while reading one notification answers with that notification.
         KOZRequest::newExistsNotification::get(recordInto<KOZNewExistsServerNotificationsProtocol>(o));
     },
     "GET", "/v2/notifications/new_exists", {}, {}},
    {"PushConsentOn",
     [](Outcome& o) { KOZRequest::subscription::setPush(true, recordInto<KOZSubscriptionSettingsProtocol>(o)); },
     "PUT", "/v2/users/subscription", {}, {{"push", "true"}}},
    {"PushConsentOffIsSentNotLeftOut",
     [](Outcome& o) { KOZRequest::subscription::setPush(false, recordInto<KOZSubscriptionSettingsProtocol>(o)); },
     "PUT", "/v2/users/subscription", {}, {{"push", "false"}}},
    {"InviteEventWithoutParameters",
     [](Outcome& o) { KOZRequest::inviteFriend::get(recordInto<KOZInviteEventProtocol>(o)); }, "GET",
     "/v2/invite_friends", {}, {}},
    {"InviteReportPostsTheCode",
     [](Outcome& o) {
         // The code travels in a parameter map built by the caller, not as an argument of its own
         // as in the coupon registration. The row expects the two nullopt arguments to add
         // nothing: the query stays empty and the form holds the one pair given here.
         KOZRequest::inviteFriend::post(std::nullopt, KOZRequestParameters{{"invite_friend_code", "K-1"}},
                                        std::nullopt, recordInto<KOZInviteEventProtocol>(o));
     },
     "POST", "/v2/invite_friends", {}, {{"invite_friend_code", "K-1"}}},
};

// No endpoint here sends images: every row expects a plain form, never a
// multipart body.
using RewardWireTest = WireTest<>;
// A row reads: name, call, method, path, query parameters, form parameters. The GET rows put their
// values in the query, the POST and PUT rows in the form or in the path. Values are compared as
// text, so page 3 is "3" and a push consent of false is "false".
CASE_TEST(RewardWireTest, ServerSeesMethodPathAndParameters) { expectWire(GetParam()); }
INSTANTIATE_CASES(Endpoints, RewardWireTest, kWireCases, CaseName());

// ---- Refused notification ids ---------------------------------------------------

struct RefusedCase {
    const char* name;
    // Handed to read() as it stands, which would otherwise place it between "/v2/notifications/"
    // and "/read".
    const char* id;
};

// Each id would change the path if it were put in as it is. "7/../../users/subscription" would
// climb to "/v2/users/subscription/read", ".." to "/v2/read", and an empty id would leave
// "//read". With "7?which=before" the path would end at the 7 and "/read" would become part of the
// query; with "7#x" the rest would be a fragment, which HTTP does not send.
const RefusedCase kRefusedCases[] = {
    {"Empty", ""},
    {"Dot", "."},
    {"DotDot", ".."},
    {"ClimbsOut", "7/../../users/subscription"},
    {"CarriesAQuery", "7?which=before"},
    {"CarriesAFragment", "7#x"},
};

// Joins the fixture of the server tests with a table row, because a refusal has to be checked
// against the request log as well as against the outcome.
class RefusedNotificationID : public RequestTest, public WithCase<RefusedCase> {};

CASE_TEST(RefusedNotificationID, FailsAtOnceAndSendsNothing) {
    Outcome outcome;
    KOZRequest::readNotification::read(GetParam().id, recordInto<KOZServerNotificationProtocol>(outcome));
    // There is no waitFor before this check: the failure has to be in the outcome by the time
    // read() returns, not delivered by a later callback.
    expectRefusedInsideTheCall(outcome);
    // Nothing reaches the server, not even later.
    Outcome marker;
    // An empty log straight after the refusal would prove little, since a request might still be
    // on its way. This second, valid call gives the test something to wait for: once it is
    // answered, the log is read and must hold this request and no other.
    KOZRequest::newExistsNotification::get(recordInto<KOZNewExistsServerNotificationsProtocol>(marker));
    ASSERT_TRUE(waitFor(marker));
    auto requests = apiServer().requests();
    // Fatal on purpose, because the next line indexes the first entry and must not run on an empty
    // log.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/v2/notifications/new_exists");
}

INSTANTIATE_CASES(IDs, RefusedNotificationID, kRefusedCases,
                  CaseName());

// ---- Answers read through the models ------------------------------------------

const AnswerCase kAnswerCases[] = {
    {"CouponPage", "GET /v2/traveler/coupons", 200,
     R"({"coupon_codes": [{"id": 1, "code": "A"}, {}, {"id": 2}], "pagination": {"current_page": 1, "total_pages": 2}})",
     [](Outcome& o, std::string& s) {
         // Three entries come in and two codes are expected: the bare {} is dropped, while {"id":
         // 2} stays although it has no code. Page 1 of 2 makes hasMore() true, hence "more".
         traveler::coupons(Status::enable, summarizeInto<KOZCouponCodesProtocol>(o, s, [](const auto& m) {
                               return std::to_string(m.couponCodes().size()) + " codes, first " +
                                      m.couponCodes()[0]->code().value_or("none") +
                                      (m.pagination()->hasMore() ? ", more" : ", last");
                           }));
     },
     "2 codes, first A, more"},
    {"RegisteredCodeAnswersWithTheList", "POST /v2/traveler/coupons", 200, R"({"coupon_codes": [{"id": 9}]})",
     [](Outcome& o, std::string& s) {
         traveler::coupon::register_("X", summarizeInto<KOZCouponCodesProtocol>(o, s, [](const auto& m) {
                                         // The reply carries no pagination, yet the summary
                                         // dereferences it and expects page 1, so the model has to
                                         // supply a first page by default. The coupon id is a
                                         // number here and needs to_string, unlike the
                                         // notification ids below.
                                         return std::to_string(m.couponCodes()[0]->ID()) + " on page " +
                                                std::to_string(m.pagination()->currentPage());
                                     }));
     },
     "9 on page 1"},
    {"PointPage", "GET /v2/traveler/points", 200,
     R"({"points": [{"point": 500, "created_at": 1546300800}], "expirable_point": 3000, "expiry_in_days": 30})",
     [](Outcome& o, std::string& s) {
         traveler::points(summarizeInto<KOZPointsProtocol>(o, s, [](const auto& m) {
             // The creation time is optional, and -1 would show up in the text if it were not
             // read. The cast to a whole number keeps the text to plain digits, so 1546300800 in
             // the JSON must come out as the same number, with no change of unit.
             return std::to_string(m.points()[0]->point()) + " at " +
                    std::to_string(static_cast<std::int64_t>(m.points()[0]->createdAt().value_or(-1))) + ", " +
                    std::to_string(m.expirablePoint()) + " in " + std::to_string(m.expiryInDays());
         }));
     },
     "500 at 1546300800, 3000 in 30"},
    {"NotificationPage", "GET /v2/notifications", 200, R"({"notifications": [{"id": 77, "unread": true}], "last_page": true})",
     [](Outcome& o, std::string& s) {
         KOZRequest::notifications::list(std::nullopt, summarizeInto<KOZServerNotificationsProtocol>(o, s, [](const auto& m) {
                                             // The JSON id is the number 77, but ID() is joined to
                                             // the text directly: the model turns it into a
                                             // string, the form in which read() and list() take an
                                             // id.
                                             return m.notifications()[0]->ID() + (m.lastPage() ? " last" : " more");
                                         }));
     },
     "77 last"},
    {"ReadMarkAnswersTheNotification", "PUT /v2/notifications/77/read", 200, R"({"id": 77, "unread": false})",
     [](Outcome& o, std::string& s) {
         KOZRequest::readNotification::read("77", summarizeInto<KOZServerNotificationProtocol>(o, s, [](const auto& m) {
                                                // The summary reads the answer's own "unread" value,
                                                // so "read" here comes from the false in the JSON
                                                // and not from the call having succeeded.
                                                return m.ID() + (m.unread() ? " unread" : " read");
                                            }));
     },
     "77 read"},
    {"NewExists", "GET /v2/notifications/new_exists", 200, R"({"new_exists": true})",
     [](Outcome& o, std::string& s) {
         // Both branches are string literals, so the std::string around them makes the lambda
         // return a string and not a pointer.
         KOZRequest::newExistsNotification::get(summarizeInto<KOZNewExistsServerNotificationsProtocol>(
             o, s, [](const auto& m) { return std::string(m.newExists() ? "new" : "none"); }));
     },
     "new"},
    {"ConsentAnswer", "PUT /v2/users/subscription", 200, R"({"push": false, "sms": true})",
     [](Outcome& o, std::string& s) {
         KOZRequest::subscription::setPush(false, summarizeInto<KOZSubscriptionSettingsProtocol>(o, s, [](const auto& m) {
                                               // The call sends the push value alone, but the
                                               // answer describes both consents. Push false and sms
                                               // true give "no push, sms", which also shows that
                                               // the two fields are not mixed up.
                                               return std::string(m.push() ? "push" : "no push") +
                                                      (m.sms() ? ", sms" : ", no sms");
                                           }));
     },
     "no push, sms"},
    {"InviteEvent", "GET /v2/invite_friends", 200, R"({"event_url": "https://kozuna.test/invite"})",
     [](Outcome& o, std::string& s) {
         // The address is optional in the model; "none" would appear in the summary if the key
         // were not read.
         KOZRequest::inviteFriend::get(summarizeInto<KOZInviteEventProtocol>(
             o, s, [](const auto& m) { return m.eventUrl().value_or("none"); }));
     },
     "https://kozuna.test/invite"},
};

using RewardAnswerTest = AnswerTest<>;
// The last text of a row is the summary its lambda builds from the model, so a field that is read
// wrongly shows up as a difference in that text.
CASE_TEST(RewardAnswerTest, DataReachesTheCallerAsTheModel) { expectAnswer(GetParam()); }
INSTANTIATE_CASES(Answers, RewardAnswerTest, kAnswerCases, CaseName());

// A data part of null is not an error: the call succeeds, but the caller gets no model. Code that
// handles a success must therefore not count on having one.
TEST_F(RequestTest, NullCouponPageIsASuccessWithoutModel) {
    // The reply is set before the call, so that it is in place whenever the request reaches the
    // server.
    apiServer().setReply("GET /v2/traveler/coupons", ApiTestServer::envelope(200, "", "null"));
    Outcome outcome;
    traveler::coupons(Status::enable, recordInto<KOZCouponCodesProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.success);
    EXPECT_FALSE(outcome.hasModel);
}

TEST_F(RequestTest, RefusedCodeArrivesAsFailureWithTheServerMessage) {
    apiServer().setReply("POST /v2/traveler/coupons", ApiTestServer::envelope(422, "이미 등록된 쿠폰입니다."));
    Outcome outcome;
    traveler::coupon::register_("USED1", recordInto<KOZCouponCodesProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    // A fatal failure inside a helper ends only the helper. The wrapper ends this test too, so the
    // next line does not dereference a failure that may be missing.
    ASSERT_NO_FATAL_FAILURE(expectFailure(outcome, 422, "이미 등록된 쿠폰입니다."));
    // The 422 with its own message has to stay a failure of this endpoint and must not be marked
    // as a common one.
    EXPECT_FALSE(outcome.failure->isCommon);
}

// ---- The coupon-list filter -------------------------------------------------------

struct StatusTextCase {
    const char* name;
    const char* text;
    // Empty means that the text must be refused.
    std::optional<Status> status;
};

// Besides the two exact texts, the rows hold near misses: another case, a trailing space, an empty
// text. The match must neither fold case nor trim.
const StatusTextCase kStatusTextCases[] = {
    {"Enable", "enable", Status::enable},
    {"Disable", "disable", Status::disable},
    {"CapitalFirstLetter", "Enable", std::nullopt},
    {"AllCapitals", "DISABLE", std::nullopt},
    {"ThirdText", "expired", std::nullopt},
    {"Empty", "", std::nullopt},
    {"TrailingSpace", "enable ", std::nullopt},
};

class CouponStatusText : public CaseTest<StatusTextCase> {};

CASE_TEST(CouponStatusText, FromRawValueTakesExactlyTheTwoTexts) {
    const StatusTextCase& c = GetParam();
    auto status = Status::fromRawValue(c.text);
    // Both sides are optionals: they are equal when both are empty or when both hold the same
    // status, so one check covers accepted and refused texts.
    EXPECT_EQ(status, c.status);
    // Every accepted text is the raw text it came from.
    if (status) {
        EXPECT_EQ(status->rawValue(), c.text);
        EXPECT_EQ(status->description(), c.text);
    }
}

INSTANTIATE_CASES(Texts, CouponStatusText, kStatusTextCases,
                  CaseName());

TEST(CouponStatus, ComparesAndHashesByCase) {
    EXPECT_NE(Status::enable, Status::disable);
    // Enable goes in twice and must count once, which takes a hash and an equality that agree:
    // three values in, two kept.
    std::unordered_set<Status> statuses{Status::enable, Status::disable, Status::enable};
    EXPECT_EQ(statuses.size(), 2u);
    EXPECT_TRUE(statuses.contains(Status::disable));
}

}  // namespace

}  // namespace reward_requests_tests
