/*
 * Exercises a two-button prompt without showing it in a window: the fixture only loads the view,
 * and buttons are found by accessibility identifier. Answering and closing are separate paths: a
 * tap goes to `buttonActionHandler` and leaves the prompt up, while `close` fades the view and
 * calls `closeHandler` after the fade. The manual clock lets a test stop in the middle of that
 * fade.
 */
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/dialogs/KOZAlertViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The first button under `view` that answers to `identifier`.
std::shared_ptr<UIButton> findButton(const std::shared_ptr<UIView>& view, const std::string& identifier) {
    // The search goes depth first and tests the view itself before its children, so it can also
    // start at a button. `view` must not be null.
    if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->accessibilityIdentifier() == identifier)
        return button;
    for (const auto& child : view->subviews()) {
        if (auto found = findButton(child, identifier)) return found;
    }
    return nullptr;
}

class AlertDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        alert = std::make_shared<KOZAlertViewController>();
        alert->loadViewIfNeeded();
    }
    UIButton& button(const std::string& identifier) {
        auto found = findButton(alert->view(), identifier);
        EXPECT_TRUE(found) << identifier;
        return *found;
    }

    ScopedManualClock clock;
    std::shared_ptr<KOZAlertViewController> alert;
};

TEST_F(AlertDialogTest, EachButtonReportsItsAnswerOncePerTapAndStays) {
    std::vector<bool> answers;
    alert->buttonActionHandler = [&](bool agreed) { answers.push_back(agreed); };
    ASSERT_TRUE(button("alert.confirm").simulateTap());
    ASSERT_TRUE(button("alert.cancel").simulateTap());
    ASSERT_TRUE(button("alert.confirm").simulateTap());
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(alert->view()->alpha(), 1.0) << "a tap closed the prompt by itself";
}

TEST_F(AlertDialogTest, WithoutAHandlerTheButtonsDoNothing) {
    EXPECT_TRUE(button("alert.confirm").simulateTap());
    EXPECT_TRUE(button("alert.cancel").simulateTap());
    EXPECT_EQ(alert->view()->alpha(), 1.0);
}

TEST_F(AlertDialogTest, CloseFadesOutAndOnlyThenCallsTheCloseHandler) {
    int closed = 0;
    alert->closeHandler = [&] { ++closed; };
    alert->close();
    // Alpha takes its final value as soon as the fade starts, so 0 here does not mean the fade is
    // over.
    EXPECT_EQ(alert->view()->alpha(), 0.0);
    RunLoop::main().advance(0.3);
    EXPECT_EQ(closed, 0) << "called before the fade ended";
    // 0.3 + 0.1 brings the clock to 0.4, so the handler has to run after 0.3 and by 0.4.
    RunLoop::main().advance(0.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(AlertDialogTest, CloseWithoutHandlerOrPromptIsHarmless) {
    alert->close();
    RunLoop::main().advance(0.5);
    EXPECT_EQ(alert->view()->alpha(), 0.0);
    int closed = 0;
    auto released = std::make_shared<KOZAlertViewController>();
    released->closeHandler = [&] { ++closed; };
    released->close();
    // Drops the only reference this test holds while the fade is still pending; the close handler
    // must not run once the prompt is gone.
    released.reset();
    RunLoop::main().advance(0.5);
    EXPECT_EQ(closed, 0) << "a released prompt still called back";
}

TEST_F(AlertDialogTest, ThePanelIsARealPartOfTheView) {
    auto panel = alert->backView.lock();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->superview(), alert->view());
    // The search starts at the panel, so the confirm button has to sit inside it rather than
    // elsewhere in the view.
    ASSERT_TRUE(findButton(panel, "alert.confirm"));
}

}  // namespace
