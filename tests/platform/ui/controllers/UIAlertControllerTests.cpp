/*
 * Presents alerts and action sheets from a shown screen and drives them as a user would, by
 * tapping actions by index or title and typing into fields. A tap on an enabled action takes the
 * alert down first and then runs the handler, all before the tap call returns, so results are
 * checked straight after it. The fixture supplies the window and the screens, and an alert's
 * fields are found in that window only while it is presented.
 */
#include "platform/ui/controllers/UIAlertController.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using UIAlertControllerTest = ControllerTest;

TEST_F(UIAlertControllerTest, TappingAnActionDismissesThenRunsItsHandler) {
    auto a = screen("A");
    show(a);
    auto alert = std::make_shared<UIAlertController>(std::nullopt, "삭제할까요?", UIAlertControllerStyle::alert);
    std::string seen;
    alert->addAction(std::make_shared<UIAlertAction>("취소", UIAlertActionStyle::cancel));
    // The handler captures the test's locals by reference, and runs inside tapAction below while
    // they are still alive.
    alert->addAction(std::make_shared<UIAlertAction>("삭제", UIAlertActionStyle::destructive, [&](UIAlertAction& act) {
        seen = *act.title();
        // The presenter is free again: a handler may present the next screen.
        EXPECT_EQ(a->presentedViewController(), nullptr);
        a->present(screen("Next"), false);
    }));
    a->present(alert, true);
    EXPECT_EQ(UIApplication::topMostViewController(), alert);
    EXPECT_EQ(takeTrace(), "") << "the screen behind an alert gets no appearance calls";
    // Actions are indexed in the order they were added, so 1 is the destructive one and the cancel
    // action is 0.
    EXPECT_TRUE(alert->tapAction(1));
    EXPECT_EQ(seen, "삭제");
    EXPECT_EQ(alert->presentingViewController(), nullptr);
    // What is presented now is the handler's screen: the alert's dismissal must not take it down
    // too.
    EXPECT_NE(a->presentedViewController(), nullptr);
}

TEST_F(UIAlertControllerTest, DisabledActionsAndBadIndexesDoNothing) {
    auto a = screen("A");
    show(a);
    auto alert = std::make_shared<UIAlertController>("제목", std::nullopt, UIAlertControllerStyle::actionSheet);
    int runs = 0;
    auto action = std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_,
                                                  [&](UIAlertAction&) { ++runs; });
    action->isEnabled = false;
    alert->addAction(action);
    a->present(alert, false);
    // Three refusals: index 0 is disabled, 5 is past the single action, and no action has the
    // third title. Each returns false and leaves the sheet up.
    EXPECT_FALSE(alert->tapAction(0));
    EXPECT_FALSE(alert->tapAction(5));
    EXPECT_FALSE(alert->tapAction("없음"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(a->presentedViewController(), alert);
    // The flag is read at the tap, so enabling an action already on show is enough.
    action->isEnabled = true;
    EXPECT_TRUE(alert->tapAction("확인"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(alert->title(), "제목");
}

TEST_F(UIAlertControllerTest, TextFieldsAndPreferredAction) {
    auto alert = std::make_shared<UIAlertController>("t", "m", UIAlertControllerStyle::alert);
    alert->addTextField([](UITextField& field) { field.setPlaceholder("이메일"); });
    alert->addTextField();
    ASSERT_EQ(alert->textFields().size(), 2u);
    EXPECT_EQ(alert->textFields()[0]->placeholder(), "이메일");
    auto ok = std::make_shared<UIAlertAction>("OK", UIAlertActionStyle::default_);
    alert->setPreferredAction(ok);
    EXPECT_EQ(alert->preferredAction(), nullptr) << "only an added action can be preferred";
    alert->addAction(ok);
    alert->setPreferredAction(ok);
    EXPECT_EQ(alert->preferredAction(), ok);

    auto sheet = std::make_shared<UIAlertController>("t", "m", UIAlertControllerStyle::actionSheet);
    // A sheet ignores the request and stays without fields.
    sheet->addTextField();
    EXPECT_TRUE(sheet->textFields().empty());
}

TEST_F(UIAlertControllerTest, ItsTextFieldsStandInItsViewWhereAFingerReachesThemAndTakeTyping) {
    auto a = screen("A");
    show(a);
    auto alert = std::make_shared<UIAlertController>("이메일 공유", "이메일 주소를 입력해주세요.", UIAlertControllerStyle::alert);
    alert->addTextField();
    a->present(alert, false);
    // One added once it shows joins the others, under them.
    alert->addTextField();
    ASSERT_EQ(alert->textFields().size(), 2u);
    // Starting at -1 lets the first field stand at the very top; after that each must begin
    // strictly below the previous one's bottom edge.
    CGFloat above = -1;
    for (const auto& field : alert->textFields()) {
        ASSERT_EQ(field->window(), window) << "a field is not on screen";
        const CGRect frame = field->convert(field->bounds(), nullptr);
        EXPECT_FALSE(frame.isEmpty());
        EXPECT_GT(frame.minY(), above) << "a field is not under the one before it";
        above = frame.maxY();
        const CGPoint middle{frame.midX(), frame.midY()};
        EXPECT_EQ(UIWindow::hitTestScreen(middle), field) << "no finger reaches the field";
        EXPECT_TRUE(field->becomeFirstResponder());
        EXPECT_TRUE(field->simulateTyping("a@b.co"));
        EXPECT_EQ(field->text(), "a@b.co");
        (void)field->resignFirstResponder();
    }
    // The fields stand at the middle of the screen, as the phone's alert box does.
    const CGRect first = alert->textFields()[0]->convert(alert->textFields()[0]->bounds(), nullptr);
    EXPECT_NEAR(first.midX(), window->bounds().midX(), 0.5);
    alert->dismiss(false);
    // The alert still holds its fields once dismissed; they have only left the window.
    EXPECT_EQ(alert->textFields()[0]->window(), nullptr) << "a field stays on screen after the alert";
}

}  // namespace
