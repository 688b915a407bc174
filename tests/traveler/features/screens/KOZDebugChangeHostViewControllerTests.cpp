#ifdef KOZ_DEVELOPER_MENU

#include "tests/support/ScreenTest.h"
#include "traveler/features/screens/KOZDebugChangeHostViewController.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The switcher presented over a screen, logged out, in a fresh data folder.
class HostSwitcherTest : public ScreenTest {
protected:
    HostSwitcherTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        window.show(presenter);
        presenter->present(switcher, false);
        switcher->loadViewIfNeeded();
    }
    std::string labels() const {
        return switcher->currentHostLabel()->text().value_or("") + " " +
               switcher->currentWebLabel()->text().value_or("");
    }
    std::string stored() const {
        return KOZUserDefault::string(KOZKeys::debugHost).value_or("-") + " " +
               KOZUserDefault::string(KOZKeys::debugWebHost).value_or("-");
    }
    std::string toast() const {
        auto shown = ToastCenter::default_().currentToast();
        return shown ? shown->text().value_or("") : std::string();
    }
    void type(const char* api, const char* web) {
        switcher->changeHostTextField()->setText(std::string(api));
        switcher->changeWebTextField()->setText(std::string(web));
    }
    void tap(const char* title) {
        for (const auto& view : switcher->view()->subviews()) {
            auto button = std::dynamic_pointer_cast<UIButton>(view);
            if (button && button->title(UIControlState::normal) == std::optional<std::string>(title)) {
                button->simulateTap();
                return;
            }
        }
        ADD_FAILURE() << "no button " << title;
    }

    std::shared_ptr<UIViewController> presenter = std::make_shared<UIViewController>();
    std::shared_ptr<KOZDebugChangeHostViewController> switcher = std::make_shared<KOZDebugChangeHostViewController>();
};

TEST_F(HostSwitcherTest, APresetFillsTheFieldsOnlyAndApplyingStoresThem) {
    EXPECT_EQ(labels(), "api.kozuna.com www.kozuna.com");
    tap("Staging");
    EXPECT_EQ(switcher->changeHostTextField()->text(), "staging-api.kozuna.com");
    EXPECT_EQ(labels(), "api.kozuna.com www.kozuna.com") << "nothing applied yet";
    EXPECT_EQ(stored(), "- -");

    tap("적용");
    EXPECT_EQ(stored(), "staging-api.kozuna.com staging.kozuna.com");
    EXPECT_EQ(labels(), "staging-api.kozuna.com staging.kozuna.com");
    EXPECT_EQ(toast(), "HOST URL이 변경되었습니다");
    EXPECT_EQ(presenter->presentedViewController(), switcher) << "stays open after applying";

    tap("Live");
    tap("적용");
    EXPECT_EQ(labels(), "api.kozuna.com www.kozuna.com");
}

TEST_F(HostSwitcherTest, EmptyFieldsRemoveTheOverrides) {
    type("10.0.0.2:8443", "[::1]:8080");
    tap("적용");
    EXPECT_EQ(labels(), "10.0.0.2:8443 [::1]:8080");
    type("", "");
    tap("적용");
    EXPECT_EQ(stored(), " ");
    EXPECT_EQ(labels(), "api.kozuna.com www.kozuna.com");
}

struct RefusedCase {
    const char* name;
    const char* api;
    const char* web;
};

class HostSwitcherRefusalTest : public HostSwitcherTest, public WithCase<RefusedCase> {};

CASE_TEST(HostSwitcherRefusalTest, StoresNothingButAHostAndPort) {
    type("staging-api.kozuna.com", "staging.kozuna.com");
    tap("적용");
    ToastCenter::default_().cancelAll();
    type(GetParam().api, GetParam().web);
    tap("적용");
    EXPECT_EQ(stored(), "staging-api.kozuna.com staging.kozuna.com");
    EXPECT_EQ(labels(), "staging-api.kozuna.com staging.kozuna.com");
    EXPECT_EQ(toast(), "호스트 이름과 포트만 입력할 수 있습니다");
}

INSTANTIATE_CASES(Cases, HostSwitcherRefusalTest,
                  {RefusedCase{"Scheme", "https://evil.example", "www.kozuna.com"},
                   RefusedCase{"Path", "api.kozuna.com/v9", ""},
                   RefusedCase{"UserInfo", "", "me@evil.example"},
                   RefusedCase{"Blank", "api .kozuna.com", ""},
                   RefusedCase{"BadPort", "api.kozuna.com:99999", ""}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostSwitcherTest, CloseDismissesTheSwitcher) {
    tap("닫기");
    RunLoop::main().advance(1);
    EXPECT_FALSE(presenter->presentedViewController());
}

}  // namespace

#endif
