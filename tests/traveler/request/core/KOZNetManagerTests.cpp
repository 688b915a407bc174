#include "KOZNetworkManager/KOZNetworkManager.h"

#include "tests/support/FeatureScreens.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/EndpointTables.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LogLineRows.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/catalogue/KOZPopulars.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZRequest.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string body(int status, std::optional<std::string> message, int code, const std::string& data = "{}") {
    std::string result = R"({"status":)" + std::to_string(status) + R"(,"code":)" + std::to_string(code);
    if (message) result += R"(,"message":")" + *message + "\"";
    return R"({"result":)" + result + R"(},"data":)" + data + "}";
}

// Screens to show alerts on, and a recorder in place of the process end.
class CommonFailureTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The login-ending buttons reach the account service through what
        // start-up installs.
        wireApplication();
        UIApplication::shared().resetForTesting();
        screen_ = std::make_shared<UIViewController>();
        window_.show(screen_);
        RunLoop::main().drain();
        KOZNetManager::setTerminator([this](int status) { endedWith_.push_back(status); });
    }
    void TearDown() override {
        resetFeatureScreensForTesting();
        setLoginUser(nullptr);
        UIApplication::shared().resetForTesting();
    }

    std::shared_ptr<UIAlertController> shownAlert() const {
        return std::dynamic_pointer_cast<UIAlertController>(screen_->presentedViewController());
    }
    void dismissAlert() {
        if (screen_->presentedViewController()) screen_->dismiss(false);
        RunLoop::main().drain();
    }
    // Answers GET /v2/cities/popular with `reply` and waits for the outcome.
    Outcome popularAnswered(ApiTestServer::Reply reply) {
        apiServer().setReply("GET /v2/cities/popular", std::move(reply));
        Outcome outcome;
        KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(outcome));
        EXPECT_TRUE(waitFor(outcome));
        return outcome;
    }
    void logIn() {
        KOZUserDefault::setValue(KOZKeys::token, std::string("client-token"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":7})")));
    }

    ScreenWindow window_;
    std::shared_ptr<UIViewController> screen_;
    std::vector<int> endedWith_;
};

// ---- The shared handling of failure statuses ----------------------------------

struct StatusCase {
    const char* name;
    enum Road { popular, invite, inviteLonger } road;
    int status;
    int code;
    std::optional<std::string> message;
    // The alert of the shared handling, when one is shown.
    bool alert;
    std::optional<std::string> alertTitle;
    std::optional<std::string> alertMessage;
    const char* button;
    UIAlertActionStyle buttonStyle;
    bool isCommon;
    // What the caller's own standard alert then does.
    bool callerAlert;
    const char* callerMessage;
};

const StatusCase kStatusCases[] = {
    {"ForcedLogoutShowsServerText", StatusCase::popular, 401, 3, "다시 로그인", true, std::nullopt, "다시 로그인",
     "확인", UIAlertActionStyle::cancel, true, false, ""},
    {"ForcedLogoutWithoutMessage", StatusCase::popular, 401, 3, std::nullopt, true, std::nullopt, std::nullopt,
     "확인", UIAlertActionStyle::cancel, true, false, ""},
    {"UnauthorisedWithCodeZeroIsOrdinary", StatusCase::popular, 401, 0, "권한 없음", false, {}, {}, "", {}, false,
     true, "권한 없음"},
    {"RefusedClientToken", StatusCase::popular, 406, 1, "x", true, std::nullopt,
     "현재 서비스가 원할하지 않습니다.\n잠시 후 다시 시도해 주세요.", "확인", UIAlertActionStyle::cancel, true, false,
     ""},
    {"ForcedUpdate", StatusCase::popular, 426, 1, "x", true, "안내", "새로운 업데이트 버전이 있습니다.\n앱스토어로 이동합니다.",
     "이동", UIAlertActionStyle::default_, true, false, ""},
    {"ServerErrorShowsItsMessage", StatusCase::popular, 503, 1, "정기 점검", true, std::nullopt, "정기 점검", "확인",
     UIAlertActionStyle::default_, true, false, ""},
    {"ServerErrorWithoutMessage", StatusCase::popular, 503, 1, std::nullopt, true, std::nullopt, "점검중입니다.", "확인",
     UIAlertActionStyle::default_, true, false, ""},
    // An empty or blank message is no message; any other stays as sent
    // (the texts go into the body as JSON, escapes and all).
    {"ServerErrorWithEmptyMessage", StatusCase::popular, 503, 1, "", true, std::nullopt, "점검중입니다.", "확인",
     UIAlertActionStyle::default_, true, false, ""},
    {"ServerErrorWithBlankMessage", StatusCase::popular, 503, 1, " \\n\\t\u3000", true, std::nullopt, "점검중입니다.",
     "확인", UIAlertActionStyle::default_, true, false, ""},
    {"ServerErrorKeepsSpacesAroundItsText", StatusCase::popular, 503, 1, " 정기 점검 ", true, std::nullopt,
     " 정기 점검 ", "확인", UIAlertActionStyle::default_, true, false, ""},
    {"OtherStatusWithEmptyMessage", StatusCase::popular, 404, 1, "", false, {}, {}, "", {}, false, true,
     "서버요청에 실패하였습니다."},
    {"OtherStatusWithBlankMessage", StatusCase::popular, 404, 1, "  \\r\\n ", false, {}, {}, "", {}, false, true,
     "서버요청에 실패하였습니다."},
    {"LastServerError", StatusCase::popular, 599, 1, "m", true, std::nullopt, "m", "확인",
     UIAlertActionStyle::default_, true, false, ""},
    {"SixHundredIsNotAServerError", StatusCase::popular, 600, 1, "육백", false, {}, {}, "", {}, false, true, "육백"},
    {"OtherStatusReachesTheCaller", StatusCase::popular, 404, 1, std::nullopt, false, {}, {}, "", {}, false, true,
     "서버요청에 실패하였습니다."},
    {"InvitationIsExemptFromLogout", StatusCase::invite, 401, 3, "no", false, {}, {}, "", {}, true, false, ""},
    {"InvitationIsExemptFromServerError", StatusCase::invite, 500, 1, "no", false, {}, {}, "", {}, true, false, ""},
    {"LongerInvitationPathIsNotExempt", StatusCase::inviteLonger, 401, 3, "out", true, std::nullopt, "out", "확인",
     UIAlertActionStyle::cancel, true, false, ""},
};

class StatusTest : public CommonFailureTest, public WithCase<StatusCase> {};

CASE_TEST(StatusTest, SharedHandlingThenCallerAlert) {
    const StatusCase& c = GetParam();
    ApiTestServer::Reply reply{200, body(c.status, c.message, c.code)};
    Outcome outcome;
    if (c.road == StatusCase::popular) {
        outcome = popularAnswered(reply);
    } else {
        apiServer().setReply(c.road == StatusCase::invite ? "POST /v2/invite_friends" : "POST /v2/invite_friends/x",
                             reply);
        KOZRequest::inviteFriend::post(c.road == StatusCase::invite ? std::nullopt : std::optional<std::string>("/x"),
                                       std::nullopt, std::nullopt, recordInto<KOZInviteEventProtocol>(outcome));
        ASSERT_TRUE(waitFor(outcome));
    }
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->statusCode, c.status);
    EXPECT_EQ(outcome.failure->code, c.code);
    EXPECT_EQ(outcome.failure->isCommon, c.isCommon);

    auto alert = shownAlert();
    ASSERT_EQ(alert != nullptr, c.alert);
    if (alert) {
        EXPECT_EQ(alert->title(), c.alertTitle);
        EXPECT_EQ(alert->message(), c.alertMessage);
        ASSERT_EQ(alert->actions().size(), 1u);
        EXPECT_EQ(alert->actions()[0]->title(), std::optional<std::string>(c.button));
        EXPECT_EQ(alert->actions()[0]->style(), c.buttonStyle);
        dismissAlert();
    }

    EXPECT_EQ(KOZNetManager::showErrorAlertIfNeeded(outcome.failure), c.callerAlert);
    auto callerAlert = shownAlert();
    ASSERT_EQ(callerAlert != nullptr, c.callerAlert);
    if (callerAlert) {
        EXPECT_EQ(callerAlert->message(), std::optional<std::string>(c.callerMessage));
        ASSERT_EQ(callerAlert->actions().size(), 1u);
        EXPECT_EQ(callerAlert->actions()[0]->title(), std::optional<std::string>("확인"));
    }
    EXPECT_TRUE(endedWith_.empty()) << "no button was pressed";
}

INSTANTIATE_CASES(Statuses, StatusTest, kStatusCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- An answer belongs to the sign-in that asked --------------------------------

struct SignInChangeCase {
    const char* name;
    // The member signed in as the request goes out; none for signed out.
    std::optional<std::string> asking;
    // The members signed in, in turn, while the answer is on its way (none
    // signs out: the token removed); "=token" renews the token of the
    // member signed in, its sign-in going on.
    std::vector<std::optional<std::string>> meanwhile;
    ApiTestServer::Reply reply;
    // Whether the caller gets the answer, else the account-changed failure.
    bool delivered;
};

const ApiTestServer::Reply kCities{200, body(200, "", 0, R"({"cities": []})")};

// A session owns what it asked: once it has ended, its answers reach no one,
// whoever is signed in afterwards, nobody and the same member again included.
const SignInChangeCase kSignInChangeCases[] = {
    {"AnotherMemberSignsIn", "reviewer", {"traveller"}, kCities, false},
    {"AnotherMemberSignsInAfterASignOut", "reviewer", {std::nullopt, "traveller"}, kCities, false},
    // The session refused is the one that left: no alert offers whoever is
    // signed in now a log-out, and nothing ends it.
    {"ARefusalOfTheSessionThatLeft", "reviewer", {"traveller"}, {200, body(401, "세션 만료", 2)}, false},
    {"AServerErrorForTheAccountThatLeft", "reviewer", {"traveller"}, {200, body(503, "정기 점검", 1)}, false},
    // The late read after a log-out: nobody is signed in, and it is dropped.
    {"TheMemberSignsOut", "reviewer", {std::nullopt}, kCities, false},
    {"TheSameMemberSignsInAgain", "reviewer", {std::nullopt, "reviewer"}, kCities, false},
    // The sign-in goes on: the same member said again, or its token renewed
    // (a kept login's token at launch, then the record's).
    {"TheSameMemberSaidAgain", "reviewer", {"reviewer"}, kCities, true},
    {"TheMembersTokenRenewed", "reviewer", {"=token"}, kCities, true},
    // Asked signed out, it is the device's session's: a sign-in ends that
    // session, and its late answer reaches the member's no more than an
    // answer of another member's would; while nobody signs in, the device's
    // session goes on, its token renewed or not.
    {"ARequestSignedOutAnsweredAfterASignIn", std::nullopt, {"traveller"}, kCities, false},
    {"ARequestSignedOutAnsweredAfterASignInAndOut", std::nullopt, {"traveller", std::nullopt}, kCities, false},
    {"ARequestSignedOutAnsweredSignedOut", std::nullopt, {"=token"}, kCities, true},
};

class SignInChangeTest : public CommonFailureTest, public WithCase<SignInChangeCase> {
protected:
    void signIn(const std::optional<std::string>& member) {
        if (member == "=token") {
            netManager().set(std::string("renewed-token"));
            return;
        }
        if (!member) {
            netManager().set(std::nullopt);
            return;
        }
        netManager().set(*member + "-token");
        KOZSession::setMember(member);
    }
};

CASE_TEST(SignInChangeTest, AnAnswerAfterItsSignInEndedCompletesOnceAsTheAccountChanged) {
    const SignInChangeCase& c = GetParam();
    logIn();
    if (c.asking) signIn(c.asking);
    else netManager().set(std::string("device-token"));
    HeldWrite held("GET /v2/cities/popular", c.reply, 1);
    Outcome outcome;
    KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(outcome));
    ASSERT_TRUE(runMainUntil([&] { return held.keys().size() == 1; }));
    for (const auto& member : c.meanwhile) signIn(member);
    held.release();
    ASSERT_TRUE(waitFor(outcome));
    settle();

    EXPECT_EQ(outcome.success, c.delivered);
    if (!c.delivered) {
        ASSERT_TRUE(outcome.failure);
        EXPECT_TRUE(KOZSession::isAccountChanged(*outcome.failure));
        EXPECT_TRUE(outcome.failure->isCommon);
        EXPECT_FALSE(outcome.failure->message.has_value());
        EXPECT_FALSE(KOZNetManager::showErrorAlertIfNeeded(outcome.failure)) << "the caller says nothing of it";
    }
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_TRUE(KOZUserDefault::string(KOZKeys::token).has_value()) << "the login signed in now is kept";
    EXPECT_TRUE(endedWith_.empty());
    // The next request is the sign-in's of now, and answered.
    apiServer().reset();
    Outcome next;
    KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(next));
    ASSERT_TRUE(waitFor(next));
    EXPECT_TRUE(next.success);
    KOZSession::setMember(std::nullopt);
}

INSTANTIATE_CASES(SignInChanges, SignInChangeTest, kSignInChangeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A session the server ended (the launch's record holds no member where one
// was signed in): a refusal of that session's requests answered since is
// still the server's word on why the member is signed out, and is said; a
// data answer of it is dropped as any ended sign-in's.
TEST_F(SignInChangeTest, ARefusalOfASessionTheServerEndedIsStillSaid) {
    logIn();
    signIn(std::string("reviewer"));
    HeldWrite refused("GET /v2/cities/popular", {200, body(401, "로그인이 필요합니다.", 2)}, 1);
    Outcome outcome;
    KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(outcome));
    ASSERT_TRUE(runMainUntil([&] { return refused.keys().size() == 1; }));
    KOZSession::setMember(std::nullopt, KOZSession::Ending::byTheServer);
    refused.release();
    ASSERT_TRUE(waitFor(outcome));
    settle();
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->statusCode, 401);
    const auto alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), std::optional<std::string>("로그인이 필요합니다."));
}

TEST_F(CommonFailureTest, ForcedLogoutButtonDropsTheRecordAndEndsTheSession) {
    logIn();
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(std::string("stored")));
    popularAnswered({200, body(401, "세션 만료", 2)});
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(KOZUserDefault::hasKey(KOZKeys::authJSON)) << "nothing changes before the tap";

    bool announced = false;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successLogout, [&](const Notification&) { announced = true; });
    apiServer().setReply("DELETE /v2/users/session",
                         ApiTestServer::envelope(200, "", R"({"api_client":{"token":"anonymous-token"}})"));
    ASSERT_TRUE(alert->tapAction(0));
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::authJSON));
    ASSERT_TRUE(runMainUntil([&] { return announced; }));
    NotificationCenter::defaultCenter().removeObserver(token);

    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "DELETE");
    EXPECT_EQ(requests[1].path, "/v2/users/session");
    EXPECT_EQ(loginUser(), nullptr) << "the answer's record has no user";
    EXPECT_TRUE(endedWith_.empty());
}

// ---- A refused session ends on the phone ---------------------------------------

// How the server answers the session's end after a forced logout's alert.
struct SessionEndCase {
    const char* name;
    ApiTestServer::Reply reply;
};

const SessionEndCase kFailedSessionEndCases[] = {
    {"RefusedAgain", {200, body(401, "로그인이 필요합니다.", 1)}},
    {"ServerError", {200, body(503, "정기 점검", 1)}},
    {"NoEnvelope", {502, ""}},
};

class ForcedLogoutTest : public CommonFailureTest {
protected:
    void SetUp() override {
        CommonFailureTest::SetUp();
        logIn();
        KOZUserDefault::setValue(KOZKeys::authJSON, Variant(std::string("stored")));
        KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant(std::string("FRIEND")));
        KOZWishManager::wishedOfferIDs().set({101});
        announcement_ = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::successLogout, [this](const Notification&) { ++announced_; });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(announcement_);
        CommonFailureTest::TearDown();
    }
    // Every alert on screen, the first presented first.
    std::vector<std::shared_ptr<UIAlertController>> alerts() const {
        std::vector<std::shared_ptr<UIAlertController>> shown;
        for (auto at = screen_->presentedViewController(); at; at = at->presentedViewController())
            if (auto alert = std::dynamic_pointer_cast<UIAlertController>(at)) shown.push_back(alert);
        return shown;
    }
    std::vector<std::string> sessionEnds() const {
        std::vector<std::string> asked;
        for (const auto& request : apiServer().requests())
            if (request.path == "/v2/users/session") asked.push_back(request.method);
        return asked;
    }
    void expectSignedOut() {
        EXPECT_FALSE(isLogin());
        EXPECT_EQ(loginUser(), nullptr);
        EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token)) << "the refused token is gone";
        EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::authJSON));
        EXPECT_TRUE(KOZWishManager::wishedOfferIDs().value().empty());
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), std::optional<std::string>(""));
    }

    NotificationToken announcement_;
    int announced_ = 0;
};

class FailedSessionEndTest : public ForcedLogoutTest, public WithCase<SessionEndCase> {};

CASE_TEST(FailedSessionEndTest, TheAnsweredAlertSignsThePhoneOutAndAnnouncesIt) {
    apiServer().setReply("DELETE /v2/users/session", GetParam().reply);
    popularAnswered({200, body(401, "로그인이 필요합니다.", 1)});
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->tapAction(0));
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::authJSON)) << "the record goes before the server is asked";
    ASSERT_TRUE(runMainUntil([&] { return announced_ > 0; }));
    settle();
    EXPECT_EQ(sessionEnds(), std::vector<std::string>{"DELETE"});
    expectSignedOut();
    EXPECT_EQ(announced_, 1);
    EXPECT_TRUE(endedWith_.empty());
}

INSTANTIATE_CASES(SessionEnds, FailedSessionEndTest, kFailedSessionEndCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForcedLogoutTest, TwoRefusedRequestsEachShowTheirAlertAndEndTheSessionOnce) {
    apiServer().setReply("DELETE /v2/users/session", {200, body(401, "로그인이 필요합니다.", 1)});
    apiServer().setReply("GET /v2/cities/popular", {200, body(401, "로그인이 필요합니다.", 1)});
    Outcome first, second;
    KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(first));
    KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(second));
    ASSERT_TRUE(waitFor(first));
    ASSERT_TRUE(waitFor(second));
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[0]->tapAction(0));
    ASSERT_TRUE(shown[1]->tapAction(0));
    settle();
    EXPECT_EQ(sessionEnds(), std::vector<std::string>{"DELETE"});
    expectSignedOut();
    EXPECT_EQ(announced_, 1);

    // The session end refused shows its own alert too, and answering it ends nothing more.
    shown = alerts();
    ASSERT_FALSE(shown.empty());
    ASSERT_TRUE(shown.back()->tapAction(0));
    settle();
    EXPECT_EQ(sessionEnds(), std::vector<std::string>{"DELETE"});
    EXPECT_EQ(announced_, 1);
}

TEST_F(CommonFailureTest, RefusedClientButtonClearsTheLoginThenEndsTheProcess) {
    logIn();
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(std::string("stored")));
    popularAnswered({200, body(406, "x", 1)});
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->tapAction(0));
    EXPECT_EQ(endedWith_, std::vector<int>{0});
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    EXPECT_FALSE(KOZUserDefault::hasKey(KOZKeys::authJSON));
    EXPECT_EQ(loginUser(), nullptr);
    EXPECT_EQ(apiServer().requests().size(), 1u) << "no log-out request";
}

TEST_F(CommonFailureTest, ForcedUpdateButtonOpensTheStorePageEachTime) {
    for (int round = 0; round < 2; ++round) {
        popularAnswered({200, body(426, "x", 1)});
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(alert->tapAction(0));
        dismissAlert();
    }
    const auto& opened = UIApplication::shared().openedURLs();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].absoluteString(), Constants::Url::appStoreUrl);
    EXPECT_TRUE(endedWith_.empty());
}

TEST_F(CommonFailureTest, CallerAlertStaysSilentForCancelledAndUnknownFailures) {
    struct Row {
        const char* name;
        std::optional<KOZErrorData> error;
        bool shown;
        const char* message;
    };
    const Row rows[] = {
        {"none", std::nullopt, false, ""},
        {"timedOut", KOZErrorData::from(KOZError::timedOut()), false, ""},
        {"cancelled", KOZErrorData::from(KOZError::cancelled()), false, ""},
        {"unknown", KOZErrorData::from(KOZError::unknown()), false, ""},
        {"notReachable", KOZErrorData::from(KOZError::notReachable()), true, "네트워크가 원활하지 않습니다."},
        {"noEnvelope", KOZErrorData::from(KOZError::resultIsNil(502)), true, "응답 오류입니다."},
        {"common", KOZErrorData(500, "m", 1, std::nullopt, std::nullopt, true), false, ""},
        {"unconfirmed", KOZErrorData::unconfirmed(), true, "요청 결과를 확인하고 있습니다."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(KOZNetManager::showErrorAlertIfNeeded(row.error), row.shown) << row.name;
        auto alert = shownAlert();
        ASSERT_EQ(alert != nullptr, row.shown) << row.name;
        if (alert) {
            EXPECT_EQ(alert->message(), std::optional<std::string>(row.message)) << row.name;
        }
        dismissAlert();
    }
}

// The loads a phone without a network fails all at once say it once: the
// second caller's alert is the first one, whose answer runs both buttons;
// the server's own words still stand for each request that met them.
TEST_F(CommonFailureTest, TheNetworksFailureSaidAgainWhileItShowsIsOneAlert) {
    int touched = 0;
    const auto offline = KOZErrorData::from(KOZError::notReachable());
    ASSERT_TRUE(KOZNetManager::showErrorAlertIfNeeded(offline, [&] { ++touched; }));
    ASSERT_TRUE(KOZNetManager::showErrorAlertIfNeeded(offline, [&] { ++touched; }));
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->presentedViewController()) << "no second alert over the first";
    ASSERT_TRUE(alert->tapAction(0));
    RunLoop::main().drain();
    EXPECT_EQ(touched, 2);
    EXPECT_FALSE(shownAlert());

    KOZErrorData refused(404, "없는 상품입니다.");
    ASSERT_TRUE(KOZNetManager::showErrorAlertIfNeeded(refused));
    ASSERT_TRUE(KOZNetManager::showErrorAlertIfNeeded(refused));
    alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->presentedViewController()) << "the server's words, for each request";
}

TEST_F(CommonFailureTest, CallerAlertButtonRunsTheHandler) {
    int touched = 0;
    KOZErrorData error(404, std::nullopt);
    ASSERT_TRUE(KOZNetManager::showErrorAlertIfNeeded(error, [&] { ++touched; }));
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("서버요청에 실패하였습니다."));
    ASSERT_TRUE(alert->tapAction(0));
    EXPECT_EQ(touched, 1);
}

// ---- Addresses, answers and the worked endpoints -----------------------------

const WireCase kCityWireCases[] = {
    {"PopularCities", [](Outcome& o) { KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(o)); }, "GET",
     "/v2/cities/popular", {}},
    {"CitiesWithoutSubPath",
     [](Outcome& o) { KOZRequest::cities::get(std::nullopt, std::nullopt, recordInto<KOZPopularsProtocol>(o)); },
     "GET", "/v2/cities", {}},
    {"SubPathWithoutSlashJoinsDirectly",
     [](Outcome& o) { KOZRequest::cities::get("popular", std::nullopt, recordInto<KOZPopularsProtocol>(o)); }, "GET",
     "/v2/citiespopular", {}},
    {"QuestionMarkStaysInThePath",
     [](Outcome& o) { KOZRequest::cities::get("/a?b=1", std::nullopt, recordInto<KOZPopularsProtocol>(o)); }, "GET",
     "/v2/cities/a?b=1", {}},
    {"SaveTravelPlan",
     [](Outcome& o) {
         KOZRequest::cities::travelDates::put("/12",
                                              KOZRequestParameters{{"start_date", "2026-12-24"},
                                                                   {"end_date", "2026-12-24"}},
                                              std::nullopt, recordInto<KOZWishlistTravelDateProtocol>(o));
     },
     "PUT", "/v2/traveler/plans/12", {}, {{"end_date", "2026-12-24"}, {"start_date", "2026-12-24"}}},
    {"ClearTravelPlan",
     [](Outcome& o) {
         KOZRequest::cities::travelDates::delete_("/12", std::nullopt, recordInto<KOZWishlistTravelDateProtocol>(o));
     },
     "DELETE", "/v2/traveler/plans/12", {}},
};

using CityWireTest = WireTest<>;
CASE_TEST(CityWireTest, ServerSeesMethodPathAndForm) { expectWire(GetParam()); }
INSTANTIATE_CASES(Cities, CityWireTest, kCityWireCases, CaseName());

TEST_F(RequestTest, PopularCitiesArriveThroughTheirProtocol) {
    apiServer().setReply("GET /v2/cities/popular",
                         ApiTestServer::envelope(200, "", R"({"city_infos":[{"key_name":"seoul"},{},{"key_name":"busan"}]})"));
    Outcome outcome;
    std::shared_ptr<KOZPopularsProtocol> populars;
    KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(outcome, &populars));
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_TRUE(populars);
    EXPECT_FALSE(populars->json()["city_infos"].isNull());
}

// The framework folds the envelope's "result" into an object "data", so an
// empty object still builds a model (with nothing in it); only an answer
// without data, or with null data, builds none.
TEST_F(RequestTest, EmptyDataStillBuildsAModelButMissingDataDoesNot) {
    struct Row {
        const char* name;
        std::string reply;
        bool model;
    };
    const Row rows[] = {
        {"emptyObject", body(200, "", 0, "{}"), true},
        {"null", body(200, "", 0, "null"), false},
        {"missing", R"({"result":{"status":200,"code":0}})", false},
    };
    for (const Row& row : rows) {
        apiServer().setReply("GET /v2/cities/popular", {200, row.reply});
        Outcome outcome;
        std::shared_ptr<KOZPopularsProtocol> populars;
        KOZRequest::cities::popular(recordInto<KOZPopularsProtocol>(outcome, &populars));
        ASSERT_TRUE(waitFor(outcome)) << row.name;
        EXPECT_TRUE(outcome.success) << row.name;
        EXPECT_EQ(populars != nullptr, row.model) << row.name;
    }
}

TEST_F(RequestTest, PathThatCannotBeEncodedFailsInsideTheCall) {
    ScopedKOZLogCapture log;
    Outcome outcome;
    KOZRequest::cities::get(std::string("/\xff"), std::nullopt, recordInto<KOZPopularsProtocol>(outcome));
    expectRefusedInsideTheCall(outcome);
    EXPECT_TRUE(log.lines().empty());
    RunLoop::main().drain();
    EXPECT_TRUE(apiServer().requests().empty());
}

// ---- The request log -----------------------------------------------------------

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Parameters and answers are outside data: only values of harmless keys and
// flags reach the log, every other value shows its length.
TEST_F(RequestTest, LogShowsOnlyHarmlessValuesOfParametersAndAnswers) {
    netManager().set("tok-SECRET-1");
    apiServer().setReply("POST /v2/users",
                         ApiTestServer::envelope(200, "",
                                                 R"({"api_client":{"token":"SECRET-answer-token"},)"
                                                 R"("coupon_code":"SECRET-coupon","invite_code":"SECRET-invite",)"
                                                 R"("card_number":"SECRET-card","mail":"SECRET@mail.example",)"
                                                 R"("mobile":"SECRET-010","tel":"SECRET-02","id":42,"status":"joined"})"));
    ScopedKOZLogCapture log;
    Outcome outcome;
    netManager().post<KOZUser>("/users",
                               Variant::Map{{"password", "SECRET-pw"},
                                            {"email", "SECRET@mail.example"},
                                            {"device_key", "SECRET-device"},
                                            {"push_token", "SECRET-push"},
                                            {"user[verify_code]", "SECRET-code"},
                                            {"bank_code", "SECRET-bank"},
                                            {"account_number", "SECRET-acct"},
                                            {"receiver_name", "SECRET-name"},
                                            {"code", "SECRET-coupon"},
                                            {"invite_friend_code", "SECRET-invite"},
                                            {"email_subscription", "true"},
                                            {"username", "홍길동"},
                                            {"page", 2},
                                            {"order", "popular"}},
                               std::nullopt, [&](const KOZNetManager::Result<KOZUser>&) { outcome.done = true; });
    ASSERT_TRUE(waitFor(outcome));
    const std::string all = joined(log.lines());
    EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
    for (const char* shown : {"email_subscription=true", "username=****(9)", "code=****&", "page=2&",
                              "order=popular", "KOZ-API-Auth-Token=****", "api_client: {1 keys}",
                              "coupon_code: ****,", "id: 42", "status: joined", "tel: ****}"}) {
        EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
    }
    EXPECT_NE(all.find("[POST] " + firstReadBases().mainDomain + "/users"), std::string::npos) << all;
}

TEST_F(RequestTest, TokenLineSaysNullWithoutATokenAndMasksOneWithoutItsLength) {
    ScopedKOZLogCapture log;
    netManager().set(std::nullopt);
    netManager().set("abcdefghijkl");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(["api-token : null"])", R"x(["api-token : ****"])x"}));
}

// A failure's reason is the server's or the transport's own text: the
// request log writes it masked as every line is, the log's line table row
// by row.
class RequestLogLineTest : public CaseTest<log_line_rows::LogLineRow> {};

CASE_TEST(RequestLogLineTest, WritesAFailuresReasonAsTheLogMasksIt) {
    ScopedKOZLogCapture log;
    netManager().printError(KOZError::httpError(500, GetParam().input, std::nullopt), std::nullopt);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(), "[" + koz_log::quotedText("kozError.reason : " + GetParam().logged) + "]");
}

INSTANTIATE_CASES(LogLines, RequestLogLineTest, log_line_rows::logLineRows(), CaseName());

TEST_F(RequestTest, PathKeepsItsSubDelimitersAndEncodesTheRest) {
    Outcome outcome;
    KOZRequest::cities::get("/a;b,c=d:e@f!$&'()*+ g%", std::nullopt, recordInto<KOZPopularsProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/v2/cities/a;b,c=d:e@f!$&'()*+%20g%25");
}

TEST_F(RequestTest, AnswerIsLoggedBeforeTheModelForGetAndAfterTheCallerOtherwise) {
    struct Row {
        const char* method;
        bool answerFirst;
    };
    for (const Row& row : {Row{"GET", true}, Row{"PUT", false}, Row{"DELETE", false}}) {
        apiServer().setReply(std::string(row.method) + " /v2/cities/order", ApiTestServer::envelope(200, "", R"({"type":"ANSWER"})"));
        ScopedKOZLogCapture log;
        Outcome outcome;
        auto completion = [&](const KOZRequestResult<KOZPopularsProtocol>& result) {
            KOZLog("CALLER");
            recordInto<KOZPopularsProtocol>(outcome)(result);
        };
        if (row.method == std::string("GET")) KOZRequest::cities::get("/order", std::nullopt, completion);
        else if (row.method == std::string("PUT")) netManager().put<KOZPopulars>("/cities/order", std::nullopt, std::nullopt, [&](const auto& r) { KOZLog("CALLER"); outcome.done = r.has_value(); });
        else netManager().delete_<KOZPopulars>("/cities/order", std::nullopt, [&](const auto& r) { KOZLog("CALLER"); outcome.done = r.has_value(); });
        ASSERT_TRUE(waitFor(outcome)) << row.method;
        const std::string all = joined(log.lines());
        const auto answer = all.find("ANSWER");
        const auto caller = all.find("CALLER");
        ASSERT_NE(answer, std::string::npos) << row.method;
        ASSERT_NE(caller, std::string::npos) << row.method;
        EXPECT_EQ(answer < caller, row.answerFirst) << row.method << "\n" << all;
        EXPECT_NE(all.rfind("**************************************\"]"), std::string::npos);
    }
}

// ---- Answers from bundled fixtures ----------------------------------------------

class FixtureTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("koz-fixtures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const char* previous = std::getenv("KOZ_RESOURCES");
        previous_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("KOZ_RESOURCES", folder_.c_str(), 1);
    }
    void TearDown() override {
        if (previous_) setenv("KOZ_RESOURCES", previous_->c_str(), 1);
        else unsetenv("KOZ_RESOURCES");
        std::filesystem::remove_all(folder_);
    }
    void write(const std::string& name, const std::string& content) {
        std::ofstream(folder_ / (name + ".json")) << content;
    }

    ScopedManualClock clock_;
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};

TEST_F(FixtureTest, AnswersFromTheFileAfterItsLatency) {
    write("popular", R"({"data":{"city_infos":[{"key_name":"jeju"}]}})");
    Outcome outcome;
    std::shared_ptr<KOZPopulars> model;
    netManager().getFixtureForTesting<KOZPopulars>("popular", 1.5, [&](const KOZNetManager::Result<KOZPopulars>& result) {
        outcome.done = true;
        if (result) model = *result;
    });
    RunLoop::main().advance(1.4);
    EXPECT_FALSE(outcome.done);
    RunLoop::main().advance(0.2);
    ASSERT_TRUE(outcome.done);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->json()["city_infos"][0]["key_name"].stringValue(), "jeju");
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(FixtureTest, FileCasesThatAnswerNothingOrNoModel) {
    struct Row {
        const char* name;
        std::optional<std::string> content;  // none: no file
        bool answers;
        bool model;
    };
    const Row rows[] = {
        {"missing", std::nullopt, false, false},
        {"broken", "{not json", false, false},
        {"array", "[1,2]", false, false},
        {"noData", R"({"other":1})", true, false},
        {"emptyData", R"({"data":{}})", true, false},
    };
    for (const Row& row : rows) {
        if (row.content) write(row.name, *row.content);
        bool answered = false;
        bool model = false;
        netManager().getFixtureForTesting<KOZPopulars>(row.name, 0.0, [&](const KOZNetManager::Result<KOZPopulars>& result) {
            answered = true;
            model = result && *result;
        });
        EXPECT_FALSE(answered) << row.name << ": never inside the call";
        RunLoop::main().advance(0.01);
        EXPECT_EQ(answered, row.answers) << row.name;
        EXPECT_EQ(model, row.model) << row.name;
    }
}

// ---- The heal ---------------------------------------------------------------------------

// How the first request fails: answered too late for its time-out, sent to
// a host that takes no connection, answered unreadable (a gateway's 502
// without a body), or refused in the server's words. Only a loss of the
// network has the next answer post the heal, and only once however many
// answers follow.
enum class Loss { timedOut, hostNotReached, answered };

struct LossCase {
    const char* name;
    Loss loss;
    std::optional<ApiTestServer::Reply> reply;  // what the stand-in answers, for `answered`
    bool heals;
};

const LossCase kLossCases[] = {
    {"TimedOut", Loss::timedOut, std::nullopt, true},
    {"HostNotReached", Loss::hostNotReached, std::nullopt, true},
    {"UnreadableGatewayAnswer", Loss::answered, ApiTestServer::Reply{502, ""}, false},
    {"Refused", Loss::answered, ApiTestServer::envelope(400, "잠시 후 다시 시도해 주세요."), false},
};

// A loopback port that no one listens on: bound, then let go.
int closedLoopbackPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

class HealPostingTest : public RequestTest, public WithCase<LossCase> {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        KOZNetManager::forgetLostAnswerForTesting();
        auto manager = netManager().netManager();
        session_ = manager->networkManager();
        HTTPSessionConfiguration quick = session_->configuration();
        quick.timeoutIntervalForRequest = 0.4;
        quick.timeoutIntervalForResource = 0.4;
        manager->setNetworkManager(HTTPSession::make(quick));
        heard_ = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::networkAnswersAgain,
                                                                 [this](const Notification&) { ++heals; });
    }
    void TearDown() override {
        release();
        settle();
        NotificationCenter::defaultCenter().removeObserver(heard_);
        netManager().netManager()->setNetworkManager(session_);
        KOZNetManager::forgetLostAnswerForTesting();
        apiServer().reset();
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // The stand-in stalls "/v2/lost" until released, or answers `reply`.
    void install(std::optional<ApiTestServer::Reply> reply) {
        apiServer().setResponder([this, reply](const ApiTestServer::Request& request)
                                     -> std::optional<ApiTestServer::Reply> {
            if (request.path != "/v2/lost") return std::nullopt;
            if (reply) return reply;
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            return std::nullopt;
        });
    }
    bool ask(const std::string& path) {
        Outcome outcome;
        bool answered = false;
        const auto heard = [&](const KOZNetManager::JSONResult& result) {
            answered = result.has_value();
            outcome.done = true;
        };
        if (path.starts_with("https://")) netManager().sendWithDomain(path, std::nullopt, heard);
        else netManager().send(HTTPMethod::GET, path, std::nullopt, std::nullopt, heard);
        EXPECT_TRUE(waitFor(outcome)) << path;
        return answered;
    }

    int heals = 0;

private:
    std::shared_ptr<HTTPSession> session_;
    NotificationToken heard_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
};

CASE_TEST(HealPostingTest, OnlyTheFirstAnswerAfterALossOfTheNetworkPostsTheHeal) {
    const auto& row = GetParam();
    install(row.reply);
    if (row.loss == Loss::hostNotReached) {
        const int port = closedLoopbackPort();
        ASSERT_NE(port, 0);
        EXPECT_FALSE(ask("https://127.0.0.1:" + std::to_string(port) + "/lost"));
    } else {
        EXPECT_FALSE(ask("/lost"));
    }
    release();
    settle();
    EXPECT_EQ(heals, 0) << "nothing is posted before an answer";
    EXPECT_TRUE(ask("/answered"));
    EXPECT_TRUE(ask("/answered"));
    settle();
    EXPECT_EQ(heals, row.heals ? 1 : 0);
}

INSTANTIATE_CASES(Losses, HealPostingTest, kLossCases, [](const auto& info) { return std::string(info.param.name); });

// ---- Development token --------------------------------------------------------------

TEST_F(RequestTest, DummyTokenSwitchesBetweenSettingAndStoredToken) {
    KOZUserDefault::setValue(KOZKeys::token, std::string("stored-token"));
    setenv("KOZ_DUMMY_API_TOKEN", "0f8fad5b-d9cb-469f-a165-70867728950e", 1);
    KOZRequest::setDummyToken(true);
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    KOZRequest::setDummyToken(false);
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "stored-token");

    unsetenv("KOZ_DUMMY_API_TOKEN");
    KOZRequest::setDummyToken(true);
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "stored-token")
        << "nothing configured: the header stays";
}

}  // namespace
