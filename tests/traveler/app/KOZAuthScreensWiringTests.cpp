#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/security/Keychain.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unwritable.h"
#include "traveler/app/KOZAuthScreensWiring.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/KOZLoginEmailViewController.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyMultiViewController.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class AccountScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        wireAuthScreens();
    }
    // A logout posted here shows the wiring's toast, which stays queued in
    // the process-wide toast center until its time runs out: cancelled, so the
    // next test's toast is the one it reads.
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        resetApplicationStateForTesting();
    }

    // Signed in with Naver, the Facebook stand-ins empty: what a logout
    // would end. Null when the platform has no Naver connection.
    static auto signedInSocially() {
        FBSDKGraphRequest::resetForTesting();
        FBSDKLoginManager::resetForTesting();
        auto naver = NaverThirdPartyLoginConnection::getSharedInstance();
        if (naver) {
            naver->resetForTesting();
            naver->finishLoginForTesting("bearer", "nv-tk");
        }
        return naver;
    }
    ScopedTempHome home_;
};

TEST_F(AccountScreensTest, TheScreensAreMadeWithWhatTheServiceGives) {
    auto signUp = std::dynamic_pointer_cast<KOZSignUpViewController>(
        KOZAuthScreens::shared().makeSignUp(SignUpType::naver, "Lee", std::nullopt, "tk"));
    ASSERT_TRUE(signUp);
    EXPECT_EQ(signUp->viewModel->type, SignUpType::naver);
    EXPECT_EQ(signUp->viewModel->name, "Lee");
    EXPECT_EQ(signUp->viewModel->email, "");
    EXPECT_EQ(signUp->viewModel->token, "tk");
    EXPECT_TRUE(KOZAuthScreens::shared().isSignUpScreen(*signUp));

    auto email = std::dynamic_pointer_cast<KOZLoginEmailViewController>(KOZAuthScreens::shared().makeLoginEmail("a@b.c"));
    ASSERT_TRUE(email);
    EXPECT_EQ(email->emailString, std::optional<std::string>("a@b.c"));
    EXPECT_FALSE(KOZAuthScreens::shared().isSignUpScreen(*email));

    auto verify = std::dynamic_pointer_cast<KOZVerifyMultiViewController>(
        KOZAuthScreens::shared().makeVerifyMulti(KOZVerificationInput{"a@b.c", std::nullopt, 9, SignUpType::facebook, {}}));
    ASSERT_TRUE(verify && verify->viewParam);
    EXPECT_EQ(verify->viewParam->mode, KOZVerifyMultiViewModel::Mode::phoneNumberMulti);
    EXPECT_EQ(verify->viewParam->userId, std::optional<std::int64_t>(9));
    EXPECT_EQ(verify->viewParam->signUpType, SignUpType::facebook);
}

TEST_F(AccountScreensTest, ALogoutEndsTheFacebookLoginOnceAndTheNaverLogin) {
    wireAuthScreens();  // a second install replaces, never doubles
    auto naver = signedInSocially();
    ASSERT_TRUE(naver);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    EXPECT_FALSE(naver->accessToken()) << "the next person starts without the Naver token";
    ASSERT_TRUE(runMainUntil([] { return FBSDKLoginManager::logOutsForTesting() > 0; }));
    EXPECT_EQ(FBSDKGraphRequest::startedForTesting().size(), 1u);
    EXPECT_EQ(FBSDKGraphRequest::startedForTesting()[0].graphPath(), "/me/permissions");
    FBSDKGraphRequest::resetForTesting();
    FBSDKLoginManager::resetForTesting();
}

// The reset ends the observation: a logout after it leaves the social
// logins as they are, so no test's wiring acts in the next one.
TEST_F(AccountScreensTest, AfterTheResetALogoutLeavesTheSocialLoginsAlone) {
    resetApplicationStateForTesting();
    auto naver = signedInSocially();
    ASSERT_TRUE(naver);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    RunLoop::main().drain();
    EXPECT_TRUE(naver->accessToken());
    EXPECT_TRUE(FBSDKGraphRequest::startedForTesting().empty());
    naver->resetForTesting();
}

// A sign-out is said done only once the token is gone from the keychain's
// file; one the disk refused says what the next run would find, and is done
// once the background finds the disk writable again.
struct SignOutToastCase {
    const char* name;
    bool folderWritable;
    const char* toast;
};

class SignOutToast : public AccountScreensTest, public WithCase<SignOutToastCase> {
protected:
    static std::string shownToast() {
        auto shown = ToastCenter::default_().currentToast();
        return shown ? shown->text().value_or("") : std::string();
    }
};

CASE_TEST(SignOutToast, SaysDoneOnlyOnceTheTokenIsGoneFromTheDisk) {
    const auto& c = GetParam();
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("signed-in")));
    {
        std::optional<ScopedUnwritable> unwritable;
        if (!c.folderWritable && !unwritable.emplace(home_.path()).holds())
            GTEST_SKIP() << "no way to make a folder unwritable here";
        testing::internal::CaptureStderr();
        KOZUserDefault::removeValue(KOZKeys::token);
        NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(shownToast(), c.toast);
        EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token)) << "signed out for the run either way";
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(KOZUserDefault::keepHeldChanges());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(KOZUserDefault::changesKept());
    EXPECT_EQ(Keychain(home_.path() + "/keychain.json").string(KOZKeys::token.stringValue()), std::nullopt)
        << "the next run starts signed out";
    ToastCenter::default_().cancelAll();
}

const SignOutToastCase kSignOutToastCases[] = {
    {"Kept", true, "로그아웃 되었습니다."},
    {"RefusedByTheDisk", false,
     "로그아웃을 기기에 저장하지 못했습니다.\n저장 공간을 확보하지 않으면 다음 실행 때 로그인된 상태로 시작됩니다."},
};

INSTANTIATE_CASES(Cases, SignOutToast, kSignOutToastCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace
