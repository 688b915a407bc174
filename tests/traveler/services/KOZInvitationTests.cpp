#include "traveler/services/KOZInvitation.h"

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "tests/support/SignInFixture.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <map>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_invitation_tests {

namespace {

using namespace signin_fixture;

// ---- Friend-invitation reward -------------------------------------------------

struct InviteCase {
    const char* name;
    int status;
    const char* message;
    bool isPending;
    const char* toast;  // nullptr: none shown
    bool codeKept;
    bool refreshes;  // the coupon list told to reload, the stored account asked again
};

const InviteCase kInviteCases[] = {
    {"SuccessShowsServerWelcome", 200, "환영!", false, "환영!", false, true},
    {"SuccessWithoutMessageShowsBuiltInWelcome", 200, "", false,
     "환영해요, 나의 진짜 여행을 떠나봐요 쿠폰함에 선물도 잊지말고 확인하세요!", false, true},
    {"ServerRefusalShowsMessageAndKeepsCode", 500, "서버 오류", false, "서버 오류", true, false},
    {"PendingForcedLogoutIsSilentAndGivesUpCode", 401, "로그인", true, nullptr, false, false},
    {"ExpiredTokenGivesUpCode", 406, "x", false, "x", false, false},
    {"PendingRejectionIsSilentAndKeepsCode", 422, "used", true, nullptr, true, false},
};

class InviteTest : public GlobalsTest, public WithCase<InviteCase> {
protected:
    // The services' toasts are drawn by what start-up installs.
    void SetUp() override {
        GlobalsTest::SetUp();
        wireApplication();
    }
};

CASE_TEST(InviteTest, OutcomeDecidesCodeAndRefresh) {
    const InviteCase& c = GetParam();
    // A code is registered for the account that signed up with it.
    signIn();
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string("CODE1"));
    apiServer().setReply("POST /v2/invite_friends", ApiTestServer::envelope(c.status, c.message));
    std::vector<std::string> posts;
    auto& center = NotificationCenter::defaultCenter();
    NotificationToken coupon = center.addObserver(ext::NotificationName::profileUpdateCouponList,
                                                  [&](const Notification&) { posts.push_back("coupons"); });

    ToastCenter::default_().cancelAll();
    putInviteFriendInfo("CODE1", c.isPending);
    // Whether or not a profile was ever opened, the account is asked again.
    ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() == (c.refreshes ? 2U : 1U); }));
    settleRequestsForTesting();

    auto requests = apiServer().requests();
    EXPECT_EQ(requests[0].form, (std::map<std::string, std::string>{{"invite_friend_code", "CODE1"}}));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), c.codeKept ? "CODE1" : "");
    EXPECT_EQ(posts, c.refreshes ? std::vector<std::string>{"coupons"} : std::vector<std::string>{});
    if (c.refreshes) {
        EXPECT_EQ(requests[1].method + " " + requests[1].path, "GET /v2/auth");
    }
    if (c.refreshes) {
        EXPECT_EQ(KOZNetworkManager::shared()->inviteFriendSuccessMessage(), "");
    }
    auto toast = ToastCenter::default_().currentToast();
    if (c.toast) {
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text(), std::optional<std::string>(c.toast));
    } else {
        EXPECT_FALSE(toast);
    }
    ToastCenter::default_().cancelAll();
    center.removeObserver(coupon);
}

INSTANTIATE_CASES(Answers, InviteTest, kInviteCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A claim whose answers were all lost: "not known yet" is said and the code
// kept, never given up; once the network answers the claim is asked again
// under its key, the server answers what it did (one claim), and its
// welcome is the one toast after.
TEST_F(InviteTest, AClaimLostOnEveryTryIsAskedAgainWithItsKeyOnceTheNetworkAnswers) {
    signIn();
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string("CODE1"));
    const std::string claim = "POST /v2/invite_friends";
    ShortClientTimeout quick;
    LostAnswers network({{claim, ApiTestServer::envelope(200, "환영!")}});
    ToastCenter::default_().cancelAll();
    putInviteFriendInfo("CODE1", false);
    ASSERT_TRUE(runMainUntil([&] { return ToastCenter::default_().currentToast() != nullptr; }));
    EXPECT_EQ(ToastCenter::default_().currentToast()->text(), std::optional<std::string>(kUnconfirmedWriteMessage));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), "CODE1");
    EXPECT_EQ(network.tries(claim), 1 + kCallerRetries);
    ToastCenter::default_().cancelAll();

    network.answerAgain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return ToastCenter::default_().currentToast() != nullptr; }));
    settleRequestsForTesting();
    EXPECT_EQ(ToastCenter::default_().currentToast()->text(), std::optional<std::string>("환영!"));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), "");
    EXPECT_EQ(network.done(claim), 1) << "asked again under its key: claimed once";
    ToastCenter::default_().cancelAll();
}

}  // namespace

}  // namespace koz_invitation_tests
