/*
 * Drives a modal controller through cancel and confirm, using a subclass that records each handler
 * call. The fixture presents it unanimated over a root and focuses a text field in it. Time stands
 * on a manual clock, so a test acts, checks what must hold at once, then advances the main run
 * loop by a second and checks what the dismissal left behind.
 */
#include "traveler/ui/base/KOZModalViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

namespace {

// Notes when the confirmation arrives and whether the screen was still shown.
class KOZPasswordSettingViewController : public KOZModalViewController {
public:
    std::vector<bool> handled;  // presented at the time of each call
    void confirmHandler() override { handled.push_back(presentingViewController() != nullptr); }
};

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        window.show(root);
        root->present(modal, false);
        field = std::make_shared<UITextField>(CGRect{0, 0, 100, 30});
        modal->view()->addSubview(field);
        field->becomeFirstResponder();
    }
    void TearDown() override {
        // Queued work runs while the fixture's controllers still exist; members are destroyed only
        // after TearDown.
        RunLoop::main().drain();
        UIApplication::shared().resetForTesting();
    }

    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<KOZViewController> root = std::make_shared<KOZViewController>();
    std::shared_ptr<KOZPasswordSettingViewController> modal = std::make_shared<KOZPasswordSettingViewController>();
    std::shared_ptr<UITextField> field;
};

TEST_F(ModalTest, CancelNeverConfirms) {
    modal->cancel();
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(modal->handled.empty());
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(ModalTest, ConfirmRunsTheHandlerOnceAfterTheScreenLeft) {
    modal->confirm();
    EXPECT_FALSE(field->isFirstResponder());
    // Focus is given up at once, but the handler must still wait for the dismissal.
    EXPECT_TRUE(modal->handled.empty());
    RunLoop::main().advance(1);
    // One element means one call, and false means nothing was presenting the screen by then.
    EXPECT_EQ(modal->handled, std::vector<bool>{false});
}

TEST_F(ModalTest, AScreenReleasedBeforeItLeftIsNotConfirmed) {
    ScopedKOZLogCapture log;
    // A weak pointer watches the screen without keeping it alive.
    std::weak_ptr<KOZPasswordSettingViewController> weak = modal;
    modal->confirm();
    modal.reset();
    RunLoop::main().advance(1);
    EXPECT_TRUE(weak.expired());
    int deinitLines = 0;
    for (const auto& line : log.lines()) {
        deinitLines += line == R"(["### KOZPasswordSettingViewController deinit called"])";
    }
    EXPECT_EQ(deinitLines, 2);
}

}  // namespace
