#include "traveler/services/KOZDebugHost.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/UserDefaults.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unwritable.h"
#include "platform/security/Keychain.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/core/KOZResponse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// A signed-in device with a key window to show the alert on, on the
// injectable clock, with the process's end caught. The request fixture
// freezes the API bases on the test server before any host is switched.
class DebugHostTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        setDebugHostExitForTesting([this](int status) { exitStatus = status; });
        window.show(root);
        setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":5})")));
        KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("signed-in")));
    }
    void TearDown() override {
        // The delayed sign-out belongs to this test, not to the next one.
        RunLoop::main().advance(1);
        unsetenv("KOZ_STAGING_API_HOST");
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
    }

    ScopedManualClock clock;
    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    ScreenWindow window;
    std::optional<int> exitStatus;
};

TEST_F(DebugHostTest, TheSwitchStoresTheHostsThenSignsOutAndAsksForARestart) {
    setenv("KOZ_STAGING_API_HOST", "api.staging.test", 1);
    changeHostForDebug(true);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::debugHost), "api.staging.test");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::debugWebHost), "staging-www.kozuna.com");
    EXPECT_EQ(getAPIUrlHost(), "api.staging.test") << "in effect for what reads the host next";
    EXPECT_TRUE(loginUser()) << "nothing else happens at once";
    EXPECT_FALSE(root->presentedViewController());

    RunLoop::main().advance(0.1);
    EXPECT_FALSE(loginUser()) << "signed out locally";
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    auto alert = std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "알림");
    EXPECT_EQ(alert->message(), "HOST URL이 변경되었습니다. 앱을 종료 후 다시 시작해주세요.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_FALSE(exitStatus);
    EXPECT_TRUE(alert->tapAction("종료"));
    EXPECT_EQ(exitStatus, 0);
}

// The sign-out and the hosts the switch stores are changes the restart
// depends on: one the disk refused (a folder that cannot be written, a store
// that opened read-only) is said so, and the "종료" that ends the run tries
// it a last time, once the disk takes it.
struct RefusedSwitchCase {
    const char* name;
    const char* unwritable;  // in the data folder; "" for the folder itself
    friend void PrintTo(const RefusedSwitchCase& c, std::ostream* os) { *os << c.name; }
};

class DebugHostRefused : public DebugHostTest, public WithCase<RefusedSwitchCase> {};

CASE_TEST(DebugHostRefused, IsSaidNotKeptAndTriedAgainAsTheRunEnds) {
    const std::string path = home_.path() + (*GetParam().unwritable ? "/" : "") + GetParam().unwritable;
    ASSERT_TRUE(UserDefaults::standard().set("LaunchCount", 1));
    UserDefaults::reopenStandardForTesting();  // closed whole, as a run ends
    std::optional<ScopedUnwritable> unwritable;
    if (!unwritable.emplace(path).holds()) GTEST_SKIP() << "no way to make " << path << " unwritable here";
    testing::internal::CaptureStderr();
    (void)UserDefaults::standard();
    setenv("KOZ_STAGING_API_HOST", "api.staging.test", 1);
    changeHostForDebug(true);
    RunLoop::main().advance(0.1);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(KOZUserDefault::changesKept());
    auto alert = std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "변경 사항을 기기에 저장하지 못했습니다. 저장 공간을 확보한 후 다시 시도해주세요.");
    unwritable.reset();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(alert->tapAction("종료"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(KOZUserDefault::changesKept());
    EXPECT_EQ(Keychain(home_.path() + "/keychain.json").string(KOZKeys::token.stringValue()), std::nullopt)
        << "the next start is signed out";
    EXPECT_EQ(UserDefaults(home_.path() + "/UserDefaults.sqlite").string(KOZKeys::debugHost.stringValue()),
              "api.staging.test")
        << "the next start reads the new host";
}

const RefusedSwitchCase kRefusedSwitchCases[] = {{"AFolderThatCannotBeWritten", ""},
                                                 {"AStoreOpenedReadOnly", "UserDefaults.sqlite"}};

INSTANTIATE_CASES(Cases, DebugHostRefused, kRefusedSwitchCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugHostTest, BackToProductionStoresTheBuiltInHosts) {
    changeHostForDebug(false);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::debugHost), std::string(builtInAPIUrlHost()));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::debugWebHost), std::string(builtInWEBUrlHost()));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::debugFlightHost), std::string(builtInFlightUrlHost()));
}

}  // namespace
