/*
 * Drives KOZToast on a manual clock and checks three things: the bottom offset it picks, its debug
 * marker and its completion handler. Building a KOZToast already writes the offset into the shared
 * ToastView appearance, and the bubble takes it over from there when shown, so the order of
 * construction matters as much as the order of show(). The offset comes from the explicit argument
 * or, failing that, from the application delegate and its keyboard height. ToastFixture resets the
 * shared appearance, queue and application around each test.
 */
#include "traveler/ui/kit/KOZToast.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/kit/ToastTestSupport.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/KOZAppWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Some other object as the application's delegate.
class ForeignDelegate : public Object {};

struct OffsetCase {
    const char* name;
    enum class Delegate { none, foreign, app } delegate;
    CGFloat keyboardHeight;
    CGFloat requested;
    CGFloat expected;
};

// A requested offset of -1 means "work it out": with the app delegate it is 30 plus the keyboard
// height, so 260 gives 290, and with a foreign or absent delegate it is a flat 33. Zero is a real
// request, not a missing one, and must stay 0.
const OffsetCase kOffsetCases[] = {
    {"NoKeyboard", OffsetCase::Delegate::app, 0, -1, 30},
    {"KeyboardUp", OffsetCase::Delegate::app, 260, -1, 290},
    {"ForeignDelegate", OffsetCase::Delegate::foreign, 260, -1, 33},
    {"NoDelegate", OffsetCase::Delegate::none, 0, -1, 33},
    {"ExplicitOffsetWinsOverKeyboard", OffsetCase::Delegate::app, 260, 80, 80},
    {"ExplicitZero", OffsetCase::Delegate::app, 0, 0, 0},
};

class KOZToastOffsetTest : public ToastFixture, public WithCase<OffsetCase> {};

CASE_TEST(KOZToastOffsetTest, SetsTheBottomOffsetForToastsShownAfterIt) {
    const OffsetCase& c = GetParam();
    auto app = std::make_shared<AppDelegate>();
    app->keyboardFrameHeight = c.keyboardHeight;
    auto foreign = std::make_shared<ForeignDelegate>();
    if (c.delegate == OffsetCase::Delegate::app) UIApplication::shared().setDelegate(app);
    if (c.delegate == OffsetCase::Delegate::foreign) UIApplication::shared().setDelegate(foreign);
    wireApplication();

    // The appearance is checked before show() because the constructor alone has to set it.
    auto toast = std::make_shared<KOZToast>("saved", 0, c.requested);
    EXPECT_EQ(ToastView::appearance().bottomOffsetPortrait, c.expected);
    toast->show();
    RunLoop::main().drain();
    EXPECT_EQ(toast->view()->bottomOffsetPortrait, c.expected);
    EXPECT_DOUBLE_EQ(toast->view()->frame().maxY(), ToastWindow::shared()->frame().size.height - c.expected);
}

INSTANTIATE_CASES(Offsets, KOZToastOffsetTest, kOffsetCases,
                  [](const auto& info) { return std::string(info.param.name); });

using KOZToastTest = ToastFixture;

TEST_F(KOZToastTest, ExplicitOffsetAlsoHoldsForAPlainToastMadeAfterIt) {
    UIApplication::shared().setDelegate(std::make_shared<AppDelegate>());
    std::make_shared<KOZToast>("first", 0, 80)->show();
    auto plain = Toast::makeText("plain");
    plain->show();
    // The first toast fades in for 0.5 s and holds for 2, so the plain one enters the window at
    // 2.5 s and picks up the 80 left in the appearance.
    RunLoop::main().advance(2.5);
    EXPECT_EQ(plain->view()->bottomOffsetPortrait, 80);
}

TEST_F(KOZToastTest, DebugToastCarriesTheMarker) {
    EXPECT_EQ(KOZToast("hello", 0, -1, Delay::short_, true).text(), "[DEBUG MESSAGE] hello");
    EXPECT_TRUE(KOZToast("hello", 0, -1, Delay::short_, true).isDebug());
    EXPECT_EQ(KOZToast("hello").text(), "hello");
    // A missing text stays missing; the marker is not put in front of nothing.
    EXPECT_EQ(KOZToast(std::nullopt, 0, -1, Delay::short_, true).text(), std::nullopt);
}

struct CompletionCase {
    const char* name;
    double cancelAfter;  // seconds after show(); < 0: never cancelled
    double firesAt;      // seconds after show() when the handler has run
};

// A cancel at 1.0 s fires the handler there and then. At 2.7 s the hold has ended and the handler
// already ran at 2.5, so the cancel must not run it again.
const CompletionCase kCompletionCases[] = {
    {"AtTheEndOfTheHold", -1, 2.5},
    {"CancelledWhileShown", 1.0, 1.0},
    {"CancelledDuringFadeOut", 2.7, 2.5},
    {"CancelledWhileQueued", 0, 0},
};

class KOZToastCompletionTest : public ToastFixture, public WithCase<CompletionCase> {};

CASE_TEST(KOZToastCompletionTest, RunsExactlyOnce) {
    const CompletionCase& c = GetParam();
    const double start = now();
    int calls = 0;
    // No case expects -1, so a handler that never ran also fails the time check.
    double calledAt = -1;
    // A toast ahead keeps the tested one queued for the "while queued" case.
    auto ahead = std::make_shared<KOZToast>("ahead", 0, -1, c.cancelAfter == 0 ? 10.0 : 0.0);
    auto toast = std::make_shared<KOZToast>("done", 0, -1, Delay::short_, false, [&] {
        ++calls;
        calledAt = now() - start;
    });
    if (c.cancelAfter == 0) ahead->show();
    toast->show();
    std::weak_ptr<KOZToast> weak = toast;
    toast.reset();  // the queue holds it

    if (c.cancelAfter >= 0) {
        RunLoop::main().advance(c.cancelAfter);
        // Even at 2.7 s the toast must still be alive, since its fade-out lasts until 3.0.
        ASSERT_FALSE(weak.expired());
        weak.lock()->cancel();
    }
    RunLoop::main().advance(10);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, c.firesAt, 1e-9);
    EXPECT_TRUE(weak.expired()) << "released once done";
}

INSTANTIATE_CASES(Completion, KOZToastCompletionTest, kCompletionCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
