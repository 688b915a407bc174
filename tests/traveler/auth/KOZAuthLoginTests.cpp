#include "tests/traveler/auth/AuthTestSupport.h"

#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"
#include "traveler/features/trips/KOZTravelerReadyViewController.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/services/KOZStartupFeed.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_auth_login_tests {

using namespace auth_test;

namespace {

class LoginTest : public ScreensTest {};

TEST_F(LoginTest, EmailLoginSendsTheTwoKeysAndAnnouncesTheStoredLogin) {
    apiServer().setReply("POST /v2/users/session", reply(200, record("user-tk", 11)));
    KOZWishManager::wishedOfferIDs().set({1, 2});
    std::vector<std::string> order;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::successLogin, [&](const Notification&) {
        order.push_back(std::string("notified, logged in: ") + (isLogin() ? "yes" : "no") +
                        ", wishes: " + std::to_string(KOZWishManager::wishedOfferIDs().value().size()));
    });
    bool done = false;
    KOZAuthManager::login("a@b.c", "secret", true, true, [&](bool ok, const std::optional<KOZErrorData>&) {
        order.push_back(std::string("called back ") + (ok ? "true" : "false"));
        done = true;
    });
    ASSERT_TRUE(wait(done));
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(only("POST", "/v2/users/session").form,
              (std::map<std::string, std::string>{{"email", "a@b.c"}, {"password", "secret"}}));
    EXPECT_EQ(order, (std::vector<std::string>{"notified, logged in: yes, wishes: 0", "called back true"}));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{R"(SuccessLogin {"noVerifyPhoneNumber": true})"});
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::hasLoginRecord), std::optional<bool>(true));
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "success_login");
    EXPECT_EQ(Tallyra::userIdForTesting(), std::optional<std::string>("11"));
}

TEST_F(LoginTest, SocialLoginsSendTheirKeysAndAnnounceWithoutUserInfo) {
    struct Case {
        const char* name;
        SNSProvider provider;
        std::map<std::string, std::string> form;
    } cases[] = {
        {"Facebook", SNSProvider::facebook,
         {{"access_token", "tok"}, {"facebook_access_token", "tok"}, {"provider", "facebook"}}},
        {"Naver", SNSProvider::naver, {{"access_token", "tok"}, {"provider", "naver"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        notifications_.entries.clear();
        apiServer().setReply("POST /v2/users/session", reply(200, record("user-tk", 3)));
        Result done;
        KOZAuthManager::login(c.provider, "Kim", "k@m.co", "tok", done.completion());
        ASSERT_TRUE(wait(done.done));
        EXPECT_TRUE(done.success);
        EXPECT_EQ(only("POST", "/v2/users/session").form, c.form);
        EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessLogin"});
    }
}

TEST_F(LoginTest, ADormantAccountGoesToWakeUpWithoutTheLoginNotification) {
    apiServer().setReply("POST /v2/users/session", reply(200, record("user-tk", 3, true)));
    Result done;
    KOZAuthManager::login("a@b.c", "pw", false, true, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(opened_, std::vector<std::string>{"wakeup"});
    EXPECT_TRUE(notifications_.entries.empty());
    EXPECT_EQ(Tallyra::sentEvents().size(), 1u);
}

TEST_F(LoginTest, ASuccessWithoutRecordStoresNothingAndAnswersFalse) {
    apiServer().setReply("POST /v2/users/session", reply(200, "null"));
    Result done;
    KOZAuthManager::login("a@b.c", "pw", false, true, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_FALSE(done.success);
    EXPECT_FALSE(isLogin());
    EXPECT_TRUE(notifications_.entries.empty());
}

TEST_F(LoginTest, AFailureWithoutErrorProcessingIsOnlyHandedBack) {
    apiServer().setReply("POST /v2/users/session", reply(409, "{}", 4, "잠김"));
    Result done;
    KOZAuthManager::login("a@b.c", "pw", true, false, done.completion());
    ASSERT_TRUE(wait(done.done));
    settle();
    EXPECT_FALSE(done.success);
    ASSERT_TRUE(done.error);
    EXPECT_EQ(done.error->code, 4);
    EXPECT_TRUE(notifications_.entries.empty());
    EXPECT_FALSE(toastText());
    EXPECT_TRUE(Tallyra::sentEvents().empty());
}

// What a failed login leads to, by status, code and kind of account: the
// alert, toast or screen on top, and what "확인" of an alert opens.
struct LoginFailureCase {
    const char* name;
    int status;
    int code;
    std::optional<SNSProvider> provider;  // none: e-mail login
    const char* data;
    const char* shown;       // the top of the app after the answer (and 0.5 s)
    const char* toast;       // the toast, "" for none
    const char* confirmed;   // the top after "확인", "" when there is no alert
};

class LoginFailureTest : public LoginTest, public WithCase<LoginFailureCase> {};

CASE_TEST(LoginFailureTest, LeadsToItsAlertToastOrScreen) {
    const auto& c = GetParam();
    // Some alerts come half a second after the answer.
    ScopedManualClock clock;
    apiServer().setReply("POST /v2/users/session", reply(c.status, c.data, c.code, "서버 메시지"));
    Result done;
    if (c.provider) {
        KOZAuthManager::login(*c.provider, "Kim", "k@m.co", "tok", done.completion());
    } else {
        KOZAuthManager::login("a@b.c", "pw", false, true, done.completion());
    }
    ASSERT_TRUE(wait(done.done));
    settle();
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(done.success);
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"FailureLogin"});
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "fail_login");
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(toastText().value_or(""), c.toast);
    if (*c.confirmed) {
        ASSERT_TRUE(tap("확인"));
        EXPECT_EQ(shown(), c.confirmed);
    }
}

const LoginFailureCase kLoginFailures[] = {
    {"Unverified401Code0", 401, 0, std::nullopt, R"({"verification_user_id":9})", "verify a@b.c pw 9 email",
     "서버 메시지", ""},
    {"Unverified401WithoutUserId", 401, 0, SNSProvider::naver, "{}", "verify k@m.co - - naver", "서버 메시지", ""},
    {"EmailTaken409Code1", 409, 1, std::nullopt, "{}", "alert 서버 메시지", "", "loginEmail a@b.c"},
    {"Toast409Code4", 409, 4, std::nullopt, "{}", "root", "서버 메시지", ""},
    {"Toast409Code6", 409, 6, SNSProvider::naver, "{}", "root", "서버 메시지", ""},
    {"Toast403Code3", 403, 3, std::nullopt, "{}", "root", "서버 메시지", ""},
    {"NoMemberFacebookOffersSignUp", 404, 2, SNSProvider::facebook, "{}", "alert 서버 메시지", "",
     "signUp facebook Kim k@m.co tok"},
    {"NoMemberNaverOffersSignUp", 404, 2, SNSProvider::naver, "{}", "alert 서버 메시지", "",
     "signUp naver Kim k@m.co tok"},
    {"NoMemberEmailCannotBeHandled", 404, 2, std::nullopt, "{}", "alert 서버 메시지", "", "root"},
    {"OtherFacebookGetsTheStandardAlertLater", 409, 2, SNSProvider::facebook, "{}", "alert 서버 메시지", "", ""},
    {"OtherNaverGetsTheServersMessage", 409, 2, SNSProvider::naver, "{}", "root", "서버 메시지", ""},
    // The request layer's own alert for a 401 comes first; the toast follows.
    {"OtherEmailGetsTheServersMessage", 401, 1, std::nullopt, "{}", "alert 서버 메시지", "서버 메시지", ""},
};

INSTANTIATE_CASES(Answers, LoginFailureTest, kLoginFailures,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, NoMemberEmailConfirmationShowsItsOwnToast) {
    apiServer().setReply("POST /v2/users/session", reply(404, "{}", 2, "없음"));
    Result done;
    KOZAuthManager::login("a@b.c", "pw", false, true, done.completion());
    ASSERT_TRUE(wait(done.done));
    ToastCenter::default_().cancelAll();
    ASSERT_TRUE(tap("확인"));
    EXPECT_EQ(toastText(), std::optional<std::string>("처리될 수 없습니다."));
}

TEST_F(LoginTest, TheErrorCodePrefixShowsOnListedRowsOnly) {
    setShowErrorCode(true);
    apiServer().setReply("POST /v2/users/session", reply(409, "{}", 4, "잠김"));
    Result first;
    KOZAuthManager::login("a@b.c", "pw", false, true, first.completion());
    ASSERT_TRUE(wait(first.done));
    EXPECT_EQ(toastText(), std::optional<std::string>("[409 | 4] 잠김"));
    ToastCenter::default_().cancelAll();
    apiServer().setReply("POST /v2/users/session", reply(409, "{}", 2, "다른"));
    Result second;
    KOZAuthManager::login("a@b.c", "pw", false, true, second.completion());
    ASSERT_TRUE(wait(second.done));
    setShowErrorCode(false);
    EXPECT_EQ(toastText(), std::optional<std::string>("다른"));
}

// ---- Logout ------------------------------------------------------------------------

TEST_F(LoginTest, LogoutStoresTheAnonymousRecordAndResetsTheUsersSettings) {
    logIn(4);
    KOZWishManager::wishedOfferIDs().set({1});
    KOZUserDefault::setValue(KOZKeys::showedFirstVerifyPhoneNumber, Variant(true));
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant("INV"));
    apiServer().setReply("DELETE /v2/users/session", reply(200, record("anon")));
    Result done;
    KOZAuthManager::logout(done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_FALSE(isLogin());
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("anon"));
    EXPECT_TRUE(KOZWishManager::wishedOfferIDs().value().empty());
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedFirstVerifyPhoneNumber), std::optional<bool>(false));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), std::optional<std::string>(""));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessLogout"});
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "success_logout");
}

TEST_F(LoginTest, AFailedLogoutKeepsTheUserLoggedIn) {
    logIn(4);
    apiServer().setReply("DELETE /v2/users/session", reply(409, "{}", 1, "no"));
    Result done;
    KOZAuthManager::logout(done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_FALSE(done.success);
    EXPECT_TRUE(done.error);
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"FailureLogout"});
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "fail_logout");
}

TEST_F(LoginTest, LogoutWhileLoggedOutSendsNothingButCallsBack) {
    Result done;
    KOZAuthManager::logout(done.completion());
    ASSERT_TRUE(done.done);
    EXPECT_FALSE(done.success);
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(LoginTest, LogoutProcessClearsAtOnceAndPostsNothing) {
    logIn(4);
    KOZAuthManager::logoutProcess();
    EXPECT_FALSE(isLogin());
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    EXPECT_TRUE(notifications_.entries.empty());
}

// A logout the server did whose answer was lost: the phone signs out as
// after an answered one, asking the server nothing; nobody signed in, it
// does nothing.
TEST_F(LoginTest, AnEndedSessionSignsThePhoneOutWithoutAskingTheServer) {
    logIn(4);
    KOZWishManager::wishedOfferIDs().set({1});
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant("INV"));
    KOZAuthManager::endEndedSession();
    EXPECT_FALSE(isLogin());
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    EXPECT_TRUE(KOZWishManager::wishedOfferIDs().value().empty());
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), std::optional<std::string>(""));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessLogout"});
    KOZAuthManager::endEndedSession();
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessLogout"}) << "once signed out, nothing more";
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
}

// ---- A sign-in owns what it asked --------------------------------------------------

// As the next run starts: nothing in memory, the kept record read again.
void relaunchFromTheDataFolder() {
    setLoginUser(nullptr);
    setApiClient(nullptr);
    netManager().setDeviceToken(std::nullopt);
    netManager().outbox().relaunchForTesting();
    KOZAuthManager::updateLocalAuth(KOZAuthManager::storedAuth());
}

struct LateReadCase {
    const char* name;
    // Who signs in after the log-out, before the late answer lands.
    std::optional<int> next;
};

const LateReadCase kLateReadCases[] = {
    {"NobodySignedIn", std::nullopt},
    {"AnotherMemberSignedIn", 5},
    {"TheSameMemberSignedInAgain", 4},
};

class LateRead : public LoginTest, public WithCase<LateReadCase> {};

// The account read under a sign-in (내 포인트's GET /auth) answered late,
// after the log-out: the answer is dropped whoever is signed in then,
// nobody included. Nothing is stored, no one is signed in by it, nothing is
// posted; a relaunch starts as the log-out left the phone.
CASE_TEST(LateRead, AnAnswerAfterTheLogOutStoresNothingAndSignsNoOneIn) {
    const auto& row = GetParam();
    logIn(4);
    HeldWrite late("GET /v2/auth", reply(200, record("user-token", 4)), 1);
    Result read;
    KOZAuthManager::getAuth(true, read.completion());
    ASSERT_TRUE(runMainUntil([&] { return late.keys().size() == 1; }));
    apiServer().setReply("DELETE /v2/users/session", reply(200, record("anon")));
    Result out;
    KOZAuthManager::logout(out.completion());
    ASSERT_TRUE(wait(out.done));
    ASSERT_TRUE(out.success);
    if (row.next) KOZAuthManager::updateLocalAuth(makeRecord(record("next-token", *row.next)));
    notifications_.entries.clear();
    late.release();
    ASSERT_TRUE(wait(read.done));
    settle();
    EXPECT_FALSE(read.success);
    EXPECT_TRUE(notifications_.entries.empty()) << "nothing of the late answer is heard";
    const auto expectedToken = row.next ? "next-token" : "anon";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>(expectedToken));
    EXPECT_EQ(isLogin(), row.next.has_value());
    if (row.next) {
        EXPECT_EQ(loginUser()->ID(), *row.next);
    }

    relaunchFromTheDataFolder();
    EXPECT_EQ(isLogin(), row.next.has_value()) << "the next run starts as the log-out left it";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>(expectedToken));
}

INSTANTIATE_CASES(SignIns, LateRead, kLateReadCases, [](const auto& info) { return std::string(info.param.name); });

struct SettledLogoutCase {
    const char* name;
    // Settled at the next launch, else by the outbox while the run goes on.
    bool atTheNextLaunch;
};

const SettledLogoutCase kSettledLogoutCases[] = {
    {"ByTheOutbox", false},
    {"AtTheNextLaunch", true},
};

class SettledLogout : public LoginTest, public WithCase<SettledLogoutCase> {};

// A log-out whose answer was lost while the server ended the session:
// the phone stays signed in, not knowing yet; once the outbox learns it was
// done (the network answering, or the next launch sending it again under its
// key), the phone signs out, and stays so.
CASE_TEST(SettledLogout, ALogOutSettledDoneSignsThePhoneOut) {
    const auto& row = GetParam();
    logIn(4);
    LostAnswers lost({{"DELETE /v2/users/session", reply(200, record("anon"))}});
    Result out;
    {
        ShortClientTimeout quick;
        KOZAuthManager::logout(out.completion());
        ASSERT_TRUE(wait(out.done));
        settle();
    }
    ASSERT_TRUE(out.error && out.error->isUnconfirmed());
    EXPECT_TRUE(isLogin()) << "not known yet";
    lost.answerAgain();
    if (row.atTheNextLaunch) relaunchFromTheDataFolder();
    ASSERT_TRUE(isLogin());
    notifications_.entries.clear();
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([] { return !isLogin(); }));
    settle();
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessLogout"});
    EXPECT_EQ(lost.tries("DELETE /v2/users/session"), 2) << "its one try, then the outbox's";
    const auto keys = lost.keys("DELETE /v2/users/session");
    EXPECT_EQ(keys.back(), keys.front()) << "under its own key";
    EXPECT_EQ(lost.done("DELETE /v2/users/session"), 1);
    relaunchFromTheDataFolder();
    EXPECT_FALSE(isLogin());
}

INSTANTIATE_CASES(Settles, SettledLogout, kSettledLogoutCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A log-out whose answers were lost is its session's: the server refusing
// that session signs the phone out with a forced log-out, which is the same
// log-out under the same key, lost too; the member logs in again, and
// nothing of either goes out with the new token, in this run or the next.
TEST_F(LoginTest, AKeptLogOutThenAForcedOneThenALogInEndsNothingOfTheNewSignIn) {
    logIn(4);
    LostAnswers lost({{"DELETE /v2/users/session", reply(200, record("anon"))}});
    {
        ShortClientTimeout quick;
        Result out;
        KOZAuthManager::logout(out.completion());
        ASSERT_TRUE(wait(out.done));
        settle();
        ASSERT_TRUE(out.error && out.error->isUnconfirmed());
        KOZAuthManager::endRefusedSession();
        ASSERT_TRUE(runMainUntil([] { return !isLogin(); }));
        settle();
    }
    const auto keys = lost.keys("DELETE /v2/users/session");
    ASSERT_GT(keys.size(), 1u) << "the log-out's one try, then the forced log-out";
    for (const auto& key : keys) EXPECT_EQ(key, keys.front()) << "one log-out of one session";
    lost.answerAgain();
    KOZAuthManager::updateLocalAuth(makeRecord(record("next-token", 4)));
    const auto tries = lost.tries("DELETE /v2/users/session");
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_EQ(lost.tries("DELETE /v2/users/session"), tries) << "nothing of it goes with the new token";
    EXPECT_TRUE(isLogin());
    relaunchFromTheDataFolder();
    netManager().settleUnsettledWrites();
    settle();
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(lost.tries("DELETE /v2/users/session"), tries);
}

// A push setting changed while nobody is signed in, every answer lost: the
// device's write. A member signs in and the phone is launched again; once
// the network answers it goes once, with the device's own token (kept from
// the device's record, not the member's), under its key.
TEST_F(LoginTest, AWriteMadeSignedOutGoesWithTheDevicesTokenAfterALogInAndARelaunch) {
    KOZAuthManager::updateLocalAuth(makeRecord(record("anon")));
    LostAnswers lost({{"PUT /v2/auth", reply(200, record("anon"))}});
    {
        ShortClientTimeout quick;
        Result set;
        KOZAuthManager::setPushSettings(true, std::nullopt, std::nullopt, set.completion());
        ASSERT_TRUE(wait(set.done));
        settle();
        ASSERT_TRUE(set.error && set.error->isUnconfirmed());
        logIn(4);
        settle();
    }
    const auto key = lost.keys("PUT /v2/auth").front();
    relaunchFromTheDataFolder();
    ASSERT_TRUE(isLogin());
    const std::size_t before = apiServer().requests().size();
    lost.answerAgain();
    netManager().settleUnsettledWrites();
    settle();
    std::vector<std::string> tokens;
    const auto requests = apiServer().requests();
    for (auto sent = requests.begin() + static_cast<std::ptrdiff_t>(before); sent != requests.end(); ++sent)
        if (sent->method == "PUT" && sent->path == "/v2/auth") {
            EXPECT_EQ(sent->header("idempotency-key").value_or(""), key);
            tokens.push_back(sent->header("koz-api-auth-token").value_or(""));
        }
    EXPECT_EQ(tokens, std::vector<std::string>{"anon"});
    EXPECT_EQ(netManager().outbox().count(), 0u) << "settled";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("user-token"))
        << "the member stays signed in";
}

// Every way into a sign-in, from a signed-out phone; each answers the
// member 11's record.
struct DoorCase {
    const char* name;
    // What the server answers the door with ("" for none: the door asks nothing).
    const char* route;
    std::function<void(Result&)> enter;
};

void settledSignUp(Result& entered) {
    // The sign-up asked in an earlier try, its answer lost, settled done by
    // the outbox: the start's store of settled account changes signs it in.
    const auto stored = KOZAuthManager::storeSettledAccountChanges();
    NotificationCenter::defaultCenter().post(
        ext::NotificationName::writeSettled, nullptr,
        {{"key", Variant("sign-up-key")}, {"method", Variant("POST")}, {"path", Variant("/users")},
         {"subject", Variant("account")}, {"outcome", Variant("done")},
         {"data", JSON::parse(record("member-token", 11))->toVariant()}});
    NotificationCenter::defaultCenter().removeObserver(stored);
    entered.completion()(isLogin(), std::nullopt);
}

void keptLogInAtLaunch(Result& entered) {
    // The record the last run kept, read again as the next run starts.
    KOZAuthManager::getAuth(false, entered.completion());
}

const DoorCase kDoorCases[] = {
    {"TheEmailLogIn", "POST /v2/users/session",
     [](Result& entered) { KOZAuthManager::login("a@b.c", "secret", true, true, entered.completion()); }},
    {"TheFacebookLogIn", "POST /v2/users/session",
     [](Result& entered) { KOZAuthManager::login(SNSProvider::facebook, "Kim", "k@m.co", "tok", entered.completion()); }},
    {"TheNaverLogIn", "POST /v2/users/session",
     [](Result& entered) { KOZAuthManager::login(SNSProvider::naver, "Kim", "k@m.co", "tok", entered.completion()); }},
    {"AnEmailSignUp", "POST /v2/users",
     [](Result& entered) {
         KOZAuthManager::signUp({{"username", Variant("Kim")}, {"email", Variant("k@m.co")}}, entered.completion());
     }},
    {"ASettledSignUp", "", settledSignUp},
    {"AKeptLogInAtLaunch", "", keptLogInAtLaunch},
};

class Door : public LoginTest, public WithCase<DoorCase> {};

// Whatever the door, it starts the member's session the same way: the
// outbox, the waits and the chat name the member, a read asked signed out
// and answered after the door reaches nothing, and what is asked next goes
// with the member's token.
CASE_TEST(Door, StartsTheMembersSessionAndNothingAskedBeforeReachesIt) {
    const auto& row = GetParam();
    KOZAuthManager::updateLocalAuth(makeRecord(record("anon")));
    if (std::string_view(row.name) == "AKeptLogInAtLaunch") {
        // The last run's sign-in kept; this one starts with nothing in memory
        // but the kept token in the headers.
        KOZAuthManager::updateLocalAuth(makeRecord(record("member-token", 11)));
        setLoginUser(nullptr);
        setApiClient(nullptr);
        KOZSession::setMember(std::nullopt);
        netManager().set(std::string("member-token"));
    }
    if (*row.route) apiServer().setReply(row.route, reply(200, record("member-token", 11)));
    ASSERT_EQ(KOZSession::owner(), KOZSession::deviceOwner());
    HeldWrite late("GET /v2/notifications/new_exists", reply(200, R"({"new_exists": false})"), 1);
    bool answered = false;
    std::optional<bool> delivered;
    KOZRequest::newExistsNotification::get(
        [&](const KOZRequestResult<KOZNewExistsServerNotificationsProtocol>& result) {
            answered = true;
            delivered = result.has_value();
            if (!result) {
                EXPECT_TRUE(KOZSession::isAccountChanged(result.error())) << "no failure of the member's";
            }
        });
    ASSERT_TRUE(runMainUntil([&] { return late.keys().size() == 1; }));

    Result entered;
    row.enter(entered);
    ASSERT_TRUE(wait(entered.done));
    // The door has answered, its session started: only now the late answer.
    late.release();
    settle();
    EXPECT_TRUE(entered.success);
    ASSERT_TRUE(isLogin());
    EXPECT_EQ(KOZSession::owner(), "member:11");
    ASSERT_TRUE(runMainUntil([&] { return answered; }));
    EXPECT_EQ(delivered, std::optional<bool>(false)) << "the answer asked signed out reaches no one";

    apiServer().setReply("GET /v2/auth", reply(200, record("member-token", 11)));
    const std::size_t before = apiServer().requests().size();
    Result read;
    KOZAuthManager::getAuth(true, read.completion());
    ASSERT_TRUE(wait(read.done));
    const auto requests = apiServer().requests();
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests.back().header("koz-api-auth-token").value_or(""), "member-token");
}

INSTANTIATE_CASES(Doors, Door, kDoorCases, [](const auto& info) { return std::string(info.param.name); });

// What a member's account shows, asked under that member's session and
// answered once the session has ended: by a log-out and another member's
// e-mail log-in, or by a switch to another member's record.
struct LateAccountReadCase {
    const char* name;
    const char* route;
    const char* lateData;
    std::function<void()> ask;
    // What the next member's own answers set, and whether it still holds.
    std::function<void()> setNow;
    std::function<bool()> holdsNow;
    bool byALogOut;
    // What the server answers the next member's own asks of the same read
    // with, when setNow waits for them; none: the late answer's text.
    const char* nowData = nullptr;
};

void askTheBell() { updateTabBarIconForNotification(TabBarMenu::profile); }
void askTheRooms() { updateTabBarIconForNotification(TabBarMenu::ask); }
void askTheWishedSet() {
    // A wish change settled: the wished offers are read back.
    KOZWishManager::followSettledWishes();
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr,
                                             {{"key", Variant("wish-key")}, {"subject", Variant("wishes")},
                                              {"outcome", Variant("done")}});
}
void bellOn() { setNewNotification(true); }
void roomsUnread() { setNewMessage(true); }
void wishedSeven() { KOZWishManager::wishedOfferIDs().set({7}); }
bool wishedSetIsSeven() { return KOZWishManager::wishedOfferIDs().value() == std::vector<std::int64_t>{7}; }
// The home feed carries the wished set behind the home's hearts.
void askTheHomeFeed() { askHomeFeed(std::nullopt, std::nullopt, false, nullptr); }

// The reservations tab, loaded by the member before the session ends: the
// next member's sign-in reads its own trips into it.
std::shared_ptr<KOZTravelerReadyViewController>& tripsTab() {
    static std::shared_ptr<KOZTravelerReadyViewController> tab;
    return tab;
}
void askTheTrips() {
    tripsTab() = std::make_shared<KOZTravelerReadyViewController>();
    (void)tripsTab()->view();
}
void tripsReadAgain() {
    // A log-in asks them itself; a switch at the account's next read.
    NotificationCenter::defaultCenter().post(ext::NotificationName::successGetAuth);
    ASSERT_TRUE(runMainUntil([] { return tripsTab()->isLoaded; }));
}
bool tripsAreTheNextMembers() {
    const auto& tab = *tripsTab();
    return tab.ongoingReservations.empty() && tab.upcommingTravels.size() == 1 && !tab.isShowingFailure();
}
const char* const kMembersTrips =
    R"({"ongoing_reservations": [{"id": 1, "type": "tour", "status": "wait_confirm"}], "upcoming_travels": []})";
const char* const kNextMembersTrips =
    R"({"ongoing_reservations": [], "upcoming_travels": [{"country_info": {"key_name": "jp", "name": "일본"},)"
    R"( "reservations": [{"id": 2, "type": "tour", "status": "confirm"}]}]})";

const LateAccountReadCase kLateAccountReadCases[] = {
    {"TheBellAcrossALogOutAndALogIn", "GET /v2/notifications/new_exists", R"({"new_exists": false})", askTheBell,
     bellOn, newNotification, true},
    {"TheBellAcrossASwitch", "GET /v2/notifications/new_exists", R"({"new_exists": false})", askTheBell, bellOn,
     newNotification, false},
    {"TheRoomsAcrossALogOutAndALogIn", "GET /v2/messenger/rooms", R"({"rooms": []})", askTheRooms, roomsUnread,
     newMessage, true},
    {"TheRoomsAcrossASwitch", "GET /v2/messenger/rooms", R"({"rooms": []})", askTheRooms, roomsUnread, newMessage,
     false},
    {"TheWishedSetAcrossALogOutAndALogIn", "GET /v2/wishlists", R"({"wished_offer_ids": [105]})", askTheWishedSet,
     wishedSeven, wishedSetIsSeven, true},
    {"TheWishedSetAcrossASwitch", "GET /v2/wishlists", R"({"wished_offer_ids": [105]})", askTheWishedSet,
     wishedSeven, wishedSetIsSeven, false},
    {"TheHomeFeedAcrossALogOutAndALogIn", "GET /v2/main/content", R"({"wishlists": [105]})", askTheHomeFeed,
     wishedSeven, wishedSetIsSeven, true},
    {"TheHomeFeedAcrossASwitch", "GET /v2/main/content", R"({"wishlists": [105]})", askTheHomeFeed, wishedSeven,
     wishedSetIsSeven, false},
    {"TheTripsAcrossALogOutAndALogIn", "GET /v2/traveler/reservations/ongoing", kMembersTrips, askTheTrips,
     tripsReadAgain, tripsAreTheNextMembers, true, kNextMembersTrips},
    {"TheTripsAcrossASwitch", "GET /v2/traveler/reservations/ongoing", kMembersTrips, askTheTrips, tripsReadAgain,
     tripsAreTheNextMembers, false, kNextMembersTrips},
};

class LateAccountRead : public LoginTest, public WithCase<LateAccountReadCase> {
protected:
    void TearDown() override {
        tripsTab().reset();
        LoginTest::TearDown();
    }
};

CASE_TEST(LateAccountRead, ReachesNothingOfTheNextMembersAccount) {
    const auto& row = GetParam();
    logIn(4);
    HeldWrite late(row.route, reply(200, row.lateData), 1,
                   row.nowData ? std::optional(reply(200, row.nowData)) : std::nullopt);
    row.ask();
    ASSERT_TRUE(runMainUntil([&] { return late.keys().size() == 1; }));
    if (row.byALogOut) {
        apiServer().setReply("DELETE /v2/users/session", reply(200, record("anon")));
        Result out;
        KOZAuthManager::logout(out.completion());
        ASSERT_TRUE(wait(out.done));
        apiServer().setReply("POST /v2/users/session", reply(200, record("next-token", 5)));
        Result in;
        KOZAuthManager::login("b@c.d", "secret", true, true, in.completion());
        ASSERT_TRUE(wait(in.done));
        ASSERT_TRUE(in.success);
    } else {
        KOZAuthManager::updateLocalAuth(makeRecord(record("next-token", 5)));
    }
    ASSERT_EQ(KOZSession::owner(), "member:5");
    row.setNow();
    late.release();
    settle();
    EXPECT_TRUE(row.holdsNow()) << "the late answer changed what the next member's account shows";
}

INSTANTIATE_CASES(Reads, LateAccountRead, kLateAccountReadCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Social sign-up start ------------------------------------------------------------

TEST_F(LoginTest, SocialSignUpStartPushesThePrefilledScreen) {
    KOZAuthManager::startFacebookSignup(std::nullopt, std::nullopt, "tk");
    EXPECT_EQ(shown(), "signUp facebook - - tk");
    KOZAuthManager::startNaverSignup("Lee", "l@e.e", "tk2");
    EXPECT_EQ(shown(), "signUp naver Lee l@e.e tk2");
}

TEST_F(LoginTest, SocialSignUpStartWithoutNavigationShowsNothing) {
    KOZAuthScreens::shared().topViewControllerB = [] { return std::make_shared<NamedScreen>("loose"); };
    KOZAuthManager::startNaverSignup("Lee", "l@e.e", "tk2");
    EXPECT_EQ(shown(), "root");
}

}  // namespace

}  // namespace koz_auth_login_tests
