#include "traveler/extensions/ui/KOZAlert.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/KOZPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class KOZAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        tabs = std::make_shared<UITabBarController>();
        list = std::make_shared<UIViewController>();
        detail = std::make_shared<UIViewController>();
        auto navigation = std::make_shared<UINavigationController>(list);
        tabs->setViewControllers({navigation, std::make_shared<UIViewController>()});
        window.show(tabs);
        navigation->pushViewController(detail, false);
        RunLoop::main().drain();
    }
    void TearDown() override { UIApplication::shared().resetForTesting(); }

    // A sheet over the detail that closes at once: fading out (its
    // dismissal in flight until the clock moves on), or gone already.
    std::shared_ptr<UIViewController> closeSheet(bool fading) {
        auto sheet = std::make_shared<UIViewController>();
        sheet->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
        sheet->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
        detail->present(sheet, false);
        sheet->dismiss(fading);
        return sheet;
    }

    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<UIViewController> list;
    std::shared_ptr<UIViewController> detail;
};

TEST_F(KOZAlertTest, PresentsOnTheTopMostScreenWithTheActionsInOrder) {
    std::string pressed;
    auto cancel = std::make_shared<UIAlertAction>("취소", UIAlertActionStyle::cancel,
                                                  [&](UIAlertAction&) { pressed += "cancel"; });
    auto ok = std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_,
                                              [&](UIAlertAction&) { pressed += "ok"; });
    showAlert(std::nullopt, std::nullopt, {cancel, ok});

    auto alert = std::dynamic_pointer_cast<UIAlertController>(detail->presentedViewController());
    ASSERT_TRUE(alert) << "shown over the selected tab's visible screen";
    EXPECT_EQ(alert->title(), std::nullopt);
    EXPECT_EQ(alert->message(), std::nullopt);
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyle::alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0], cancel);
    EXPECT_EQ(alert->actions()[1], ok);

    EXPECT_TRUE(alert->tapAction(1));
    EXPECT_EQ(pressed, "ok");
    RunLoop::main().advance(1);
    EXPECT_EQ(detail->presentedViewController(), nullptr);
}

// Several loads failing for one lost network (the tabs a launch offline
// makes) each say the same words: the user answers them once, and every
// caller's button runs. Other words, or other buttons, still stack. So it
// is for two raised while a sheet closes, both waiting for it to go.
struct RepeatedAlertCase {
    const char* name;
    const char* secondMessage;
    const char* secondButton;
    bool oneAlert;
    bool whileASheetCloses = false;
};

class RepeatedAlertTest : public KOZAlertTest, public WithCase<RepeatedAlertCase> {};

CASE_TEST(RepeatedAlertTest, TheSameWordsWithTheSameButtonAreOneAlertThatAnswersEveryCaller) {
    const RepeatedAlertCase& c = GetParam();
    std::vector<std::string> pressed;
    auto button = [&](const char* title, std::string who) {
        return std::make_shared<UIAlertAction>(title, UIAlertActionStyle::default_,
                                               [&pressed, who](UIAlertAction&) { pressed.push_back(who); });
    };
    if (c.whileASheetCloses) closeSheet(true);
    showAlertUnlessShown(std::nullopt, "네트워크가 원활하지 않습니다.", {button("확인", "first")});
    RunLoop::main().drain();
    showAlertUnlessShown(std::nullopt, c.secondMessage, {button(c.secondButton, "second")});
    RunLoop::main().drain();
    if (c.whileASheetCloses) RunLoop::main().advance(1);

    auto first = std::dynamic_pointer_cast<UIAlertController>(detail->presentedViewController());
    ASSERT_TRUE(first);
    auto over = std::dynamic_pointer_cast<UIAlertController>(first->presentedViewController());
    EXPECT_EQ(over == nullptr, c.oneAlert);
    EXPECT_TRUE(first->tapAction(0));
    RunLoop::main().advance(1);
    if (c.oneAlert) {
        EXPECT_EQ(pressed, (std::vector<std::string>{"first", "second"})) << "one answer runs both buttons, once each";
        EXPECT_EQ(detail->presentedViewController(), nullptr) << "nothing left to answer";
    } else {
        ASSERT_TRUE(over);
        EXPECT_TRUE(over->tapAction(0));
        RunLoop::main().advance(1);
        EXPECT_EQ(pressed.size(), 2u);
    }
}

INSTANTIATE_CASES(
    Cases, RepeatedAlertTest,
    {
        RepeatedAlertCase{"SameWordsSameButton", "네트워크가 원활하지 않습니다.", "확인", true},
        RepeatedAlertCase{"OtherWords", "서버요청에 실패하였습니다.", "확인", false},
        RepeatedAlertCase{"OtherButton", "네트워크가 원활하지 않습니다.", "이동", false},
        RepeatedAlertCase{"SameWordsWhileASheetCloses", "네트워크가 원활하지 않습니다.", "확인", true, true},
        RepeatedAlertCase{"OtherWordsWhileASheetCloses", "서버요청에 실패하였습니다.", "확인", false, true},
    },
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KOZAlertTest, GivenScreenAndSheetStyleAreUsed) {
    showAlert(list, "제목", "내용", UIAlertControllerStyle::actionSheet,
              {std::make_shared<UIAlertAction>("닫기", UIAlertActionStyle::cancel)});
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(list->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "제목");
    EXPECT_EQ(sheet->message(), "내용");
    EXPECT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
}

// How the alert over a screen is answered, and when what waits for it runs.
struct AnsweredCase {
    const char* name;
    enum Way { buttonTapped, dismissedByAnother } way;
};

class AfterAlertAnsweredTest : public KOZAlertTest, public WithCase<AnsweredCase> {};

CASE_TEST(AfterAlertAnsweredTest, WaitsForTheAlertOverTheScreenThenRunsAfterItsButton) {
    std::vector<std::string> steps;
    showAlert(std::nullopt, "점검중입니다.",
              {std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_,
                                               [&](UIAlertAction&) { steps.push_back("button"); })});
    afterAlertAnswered(*detail, [&] { steps.push_back("after"); });
    RunLoop::main().advance(5);
    auto alert = std::dynamic_pointer_cast<UIAlertController>(detail->presentedViewController());
    ASSERT_TRUE(alert) << "still up: nothing answered it";
    EXPECT_TRUE(steps.empty());

    if (GetParam().way == AnsweredCase::buttonTapped) {
        ASSERT_TRUE(alert->tapAction(0));
        EXPECT_EQ(steps, std::vector<std::string>{"button"}) << "what waits runs on a later turn";
    } else {
        tabs->dismiss(false);
    }
    alert.reset();
    RunLoop::main().drain();
    EXPECT_FALSE(detail->presentedViewController());
    EXPECT_EQ(steps.back(), "after");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "after"), 1);
    RunLoop::main().advance(5);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "after"), 1) << "once";
}

INSTANTIATE_CASES(Ways, AfterAlertAnsweredTest,
                  {AnsweredCase{"ButtonTapped", AnsweredCase::buttonTapped},
                   AnsweredCase{"DismissedByAnother", AnsweredCase::dismissedByAnother}},
                  [](const auto& info) { return std::string(info.param.name); });

// A link opened while the alert shows presents its screen over the alert:
// that covers it, and the screen waiting for the alert stays until it has
// been dismissed for good, with the screen over it.
TEST_F(KOZAlertTest, AScreenPresentedOverTheAlertOnlyCoversIt) {
    int ran = 0;
    showAlert(std::nullopt, "요청하신 정보를 찾을 수 없습니다.",
              {std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_)});
    RunLoop::main().drain();
    auto alert = std::dynamic_pointer_cast<KOZAlertController>(detail->presentedViewController());
    ASSERT_TRUE(alert);
    afterAlertAnswered(*detail, [&] { ++ran; });

    auto over = std::make_shared<UIViewController>();
    alert->present(over, false);
    RunLoop::main().drain();
    ASSERT_FALSE(alert->isOnScreen()) << "the screen over it covers it";
    EXPECT_EQ(ran, 0) << "covered is not answered";
    EXPECT_EQ(detail->presentedViewController(), alert);

    // The screen over it has a failure of its own to tell: shown over it.
    showAlert(std::nullopt, "요청하신 정보를 찾을 수 없습니다.",
              {std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_)});
    RunLoop::main().drain();
    auto second = std::dynamic_pointer_cast<UIAlertController>(over->presentedViewController());
    ASSERT_TRUE(second) << "the second failure shows";
    EXPECT_EQ(ran, 0);

    tabs->dismiss(false);
    RunLoop::main().drain();
    EXPECT_EQ(ran, 1) << "dismissed with what covered it";
}

TEST_F(KOZAlertTest, AfterAlertAnsweredRunsAtOnceWithoutAnAlertOverTheScreen) {
    int ran = 0;
    afterAlertAnswered(*detail, [&] { ++ran; });
    EXPECT_EQ(ran, 1) << "nothing is up";

    // A screen that is not an alert is not waited for.
    detail->present(std::make_shared<UIViewController>(), false);
    afterAlertAnswered(*detail, [&] { ++ran; });
    EXPECT_EQ(ran, 2);
}

TEST_F(KOZAlertTest, WaitingOnAnAlertAlreadyGoneRunsOnTheNextTurn) {
    auto alert = std::make_shared<KOZAlertController>(std::nullopt, "m", UIAlertControllerStyle::alert);
    int ran = 0;
    alert->whenGone([&] { ++ran; });
    EXPECT_EQ(ran, 0) << "never inside the call";
    RunLoop::main().drain();
    EXPECT_EQ(ran, 1);
}

// An alert raised on a sheet that closes (fading out, or gone already) is
// shown on the screen that stays, once the sheet has gone: it is on screen,
// its button answers, and nothing of it or the sheet stays in the window.
struct LeavingSheetCase {
    const char* name;
    bool fading;
    // The alert named the sheet as its screen, else the top-most one.
    bool onTheSheet;
};

class LeavingSheetTest : public KOZAlertTest, public WithCase<LeavingSheetCase> {};

const std::vector<LeavingSheetCase> kLeavingSheetCases = {
    {"FadingTopMost", true, false},
    {"FadingNamed", true, true},
    {"GoneNamed", false, true},
};

CASE_TEST(LeavingSheetTest, TheAlertShowsOnTheScreenThatStays) {
    const auto& c = GetParam();
    auto sheet = closeSheet(c.fading);
    std::string pressed;
    auto ok = std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_,
                                              [&](UIAlertAction&) { pressed += "ok"; });
    testing::internal::CaptureStderr();
    if (c.onTheSheet)
        showAlert(sheet, std::nullopt, "일시적인 오류입니다.", UIAlertControllerStyle::alert, {ok});
    else
        showAlert(std::nullopt, "일시적인 오류입니다.", {ok});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "never asked of the sheet";
    EXPECT_EQ(sheet->presentedViewController(), nullptr);
    RunLoop::main().advance(1);

    auto alert = std::dynamic_pointer_cast<UIAlertController>(detail->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "일시적인 오류입니다.");
    EXPECT_TRUE(alert->isOnScreen());
    EXPECT_NE(alert->view()->window(), nullptr);
    EXPECT_EQ(sheet->view()->window(), nullptr);
    EXPECT_TRUE(alert->tapAction("확인"));
    EXPECT_EQ(pressed, "ok");
    RunLoop::main().advance(1);
    EXPECT_EQ(detail->presentedViewController(), nullptr);
    EXPECT_EQ(alert->view()->window(), nullptr);
}

INSTANTIATE_CASES(Cases, LeavingSheetTest, kLeavingSheetCases, [](const auto& info) { return std::string(info.param.name); });

// A sheet asked while a sheet is still closing shows once that one has
// gone: on the screen that asked, or, asked of the closing sheet itself (a
// link opened from it), on what remains.
struct ScreenSheetCase {
    const char* name;
    // The screen asking is the one that closes, else the one under it.
    bool askerCloses;
    bool shown;
};

class ScreenSheetTest : public KOZAlertTest, public WithCase<ScreenSheetCase> {};

CASE_TEST(ScreenSheetTest, ASheetWaitsForItsScreenOrGoesWithIt) {
    const auto& c = GetParam();
    auto closing = closeSheet(true);
    auto sheet = std::make_shared<UIViewController>();
    bool presented = false;
    testing::internal::CaptureStderr();
    KOZPresenter::present(sheet, c.askerCloses ? closing : detail, true, [&presented] { presented = true; });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is asked of a screen that cannot present";
    RunLoop::main().advance(1);

    EXPECT_EQ(closing->view()->window(), nullptr);
    EXPECT_EQ(detail->presentedViewController() == sheet, c.shown);
    EXPECT_EQ(presented, c.shown);
    EXPECT_EQ(sheet->viewIfLoaded() && sheet->viewIfLoaded()->window(), c.shown);
}

INSTANTIATE_CASES(Cases, ScreenSheetTest,
                  {
                      ScreenSheetCase{"AskedUnderTheClosingSheet", false, true},
                      ScreenSheetCase{"AskedOfTheClosingSheet", true, true},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZAlertWithoutWindowTest, NoScreenShowsNothing) {
    UIApplication::shared().resetForTesting();
    showAlert("t", "m", {std::make_shared<UIAlertAction>("ok", UIAlertActionStyle::default_)});
    SUCCEED() << "nothing to present on, and no crash";
}

}  // namespace
