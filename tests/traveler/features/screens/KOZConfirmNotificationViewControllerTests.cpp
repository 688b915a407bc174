#include "traveler/features/screens/KOZConfirmNotificationViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/base/KOZViewController.h"

#include <gtest/gtest.h>

namespace {

// The dialog presented over a screen in a key window, as the consent
// screens present it; `closed` counts its completed handler.
class ConsentDialogTest : public ScreenTest {
protected:
    ConsentDialogTest() : ScreenTest(ManualTime{1766000000}) {}  // 2025-12-18 04:33 in Seoul
    void SetUp() override {
        ScreenTest::SetUp();
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        presenter = std::make_shared<KOZViewController>();
        window.show(presenter);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }
    void present(bool agreed, bool askedThisRun = true) {
        dialog = std::make_shared<KOZConfirmNotificationViewController>();
        dialog->agreed = agreed;
        dialog->isRegistRemoteNotification = askedThisRun;
        dialog->completedHandler = [this] { ++closed; };
        dialog->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
        presenter->present(dialog, false);
        RunLoop::main().drain();
    }
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(UIApplication::topMostViewController());
    }
    // Past the 0.35-second fade.
    void fadeOut() { RunLoop::main().advance(0.4); }

    std::shared_ptr<KOZViewController> presenter;
    std::shared_ptr<KOZConfirmNotificationViewController> dialog;
    int closed = 0;
};

struct SentenceCase {
    const char* name;
    bool agreed;
    const char* sentence;
};

class ConsentDialogSentenceTest : public ConsentDialogTest, public WithCase<SentenceCase> {};

CASE_TEST(ConsentDialogSentenceTest, StatesTodayAndTheChoiceMade) {
    present(GetParam().agreed);
    EXPECT_EQ(dialog->dateLabel()->text(), std::optional<std::string>("2025년 12월 18일"));
    EXPECT_EQ(dialog->messageLabel()->text(), std::optional<std::string>(GetParam().sentence));
}

INSTANTIATE_CASES(Cases, ConsentDialogSentenceTest,
                  {SentenceCase{"Agreed", true, "코주나 마케팅 정보 수신에 동의하였습니다."},
                   SentenceCase{"Refused", false, "코주나 마케팅 정보 수신에 거부하였습니다."}},
                  [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
    const char* name;
    bool agreed;
    std::optional<UIUserNotificationTypes> allowed;
    bool asks;
    bool askedThisRun = true;
};

class ConsentDialogButtonTest : public ConsentDialogTest, public WithCase<ButtonCase> {};

CASE_TEST(ConsentDialogButtonTest, AsksForNotificationsOnlyAfterAnAgreementTheDeviceDoesNotAllow) {
    UIApplication::shared().setCurrentUserNotificationTypes(GetParam().allowed);
    present(GetParam().agreed, GetParam().askedThisRun);
    dialog->closeButton()->simulateTap();
    if (!GetParam().asks) {
        EXPECT_FALSE(alert());
        fadeOut();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(dialog->view()->alpha(), 0);
        return;
    }
    auto asked = alert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->message(),
              std::optional<std::string>("혜택 알림을 받으시려면 기기의 설정에서 코주나의 알림 허용을 \"ON\"으로 바꿔주세요!"));
    EXPECT_EQ(closed, 0) << "the dialog waits for the answer";
}

INSTANTIATE_CASES(
    Cases, ConsentDialogButtonTest,
    {ButtonCase{"AgreedNothingAllowed", true, UIUserNotificationTypes{}, true},
     ButtonCase{"AgreedBadgesAllowed", true, UIUserNotificationTypes{true, false, false}, false},
     ButtonCase{"AgreedNeverAsked", true, std::nullopt, false},
     ButtonCase{"RefusedNothingAllowed", false, UIUserNotificationTypes{}, false},
     ButtonCase{"AgreedNothingAllowedNotAskedThisRun", true, UIUserNotificationTypes{}, false, false}},
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    const char* answer;
    std::vector<std::string> opened;
};

class ConsentDialogAnswerTest : public ConsentDialogTest, public WithCase<AnswerCase> {};

CASE_TEST(ConsentDialogAnswerTest, EitherAnswerClosesTheDialogOnce) {
    UIApplication::shared().setCurrentUserNotificationTypes(UIUserNotificationTypes{});
    present(true);
    dialog->closeButton()->simulateTap();
    ASSERT_TRUE(alert());
    ASSERT_TRUE(alert()->tapAction(GetParam().answer));
    RunLoop::main().drain();
    fadeOut();
    std::vector<std::string> opened;
    for (const auto& url : UIApplication::shared().openedURLs()) opened.push_back(url.absoluteString());
    EXPECT_EQ(opened, GetParam().opened);
    EXPECT_EQ(closed, 1);
    dialog->close();
    fadeOut();
    EXPECT_EQ(closed, 1) << "the handler runs once";
}

INSTANTIATE_CASES(Cases, ConsentDialogAnswerTest,
                  {AnswerCase{"Cancel", "취소", {}},
                   AnswerCase{"Confirm", "확인", {"app-settings:"}}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentDialogTest, ClosingFadesOverThreeHundredFiftyMillisecondsBeforeTheHandler) {
    present(false);
    dialog->close();
    RunLoop::main().advance(0.3);
    EXPECT_EQ(closed, 0);
    RunLoop::main().advance(0.1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
