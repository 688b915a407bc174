/*
 * Follows plain toasts from show() to the end of the fade-out, then looks at the bubble view by
 * itself. A toast is an operation in the ToastCenter queue: it starts on a later run loop turn,
 * puts its view into the shared ToastWindow, counts as finished when the hold ends and leaves the
 * window half a second later. Time moves only when a test advances the run loop, so states can be
 * checked just before and exactly at a step. The view tests cover size, position, appearance and
 * touches.
 */
#include "tests/traveler/ui/kit/ToastTestSupport.h"

#include "platform/foundation/runtime/Operation.h"
#include "platform/text/NumberText.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// --- the life of one toast on the clock

struct TimingCase {
    const char* name;
    double delay;
    double duration;
    double finishesAt;  // seconds after show(): delay + 0.5 fade-in + duration
    double removedAt;   // plus the 0.5 fade-out
};

const TimingCase kTimingCases[] = {
    {"Defaults", 0, Delay::short_, 2.5, 3.0},
    {"OneSecondDelay", 1.0, Delay::short_, 3.5, 4.0},
    {"LongDuration", 0, Delay::long_, 4.0, 4.5},
};

class ToastTimingTest : public ToastFixture, public WithCase<TimingCase> {};

CASE_TEST(ToastTimingTest, ExecutesHoldsFinishesThenLeavesTheWindow) {
    const TimingCase& c = GetParam();
    auto toast = Toast::makeText("hello", c.delay, c.duration);
    toast->show();
    EXPECT_FALSE(toast->isExecuting()) << "the queue starts it on a later turn";
    // Runs what is due now without moving the clock, which is enough to start the operation.
    RunLoop::main().drain();

    EXPECT_TRUE(toast->isExecuting());
    EXPECT_TRUE(inToastWindow(toast)) << "the bubble joins the window at once, also during a delay";
    ASSERT_TRUE(UIView::lastAnimation());
    // The delay is handed to the fade-in animation and does not hold back the operation, which is
    // why the toast is executing already.
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->delay, c.delay);
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->duration, 0.5);
    EXPECT_EQ(ToastCenter::default_().currentToast(), toast);

    // Stops a hundredth of a second before the end of the hold; the next step lands exactly on it
    // and must flip both flags.
    RunLoop::main().advance(c.finishesAt - 0.01);
    EXPECT_TRUE(toast->isExecuting());
    EXPECT_FALSE(toast->isFinished());

    RunLoop::main().advance(0.01);
    EXPECT_FALSE(toast->isExecuting());
    EXPECT_TRUE(toast->isFinished());
    // The centre lets go of the toast when the hold ends, although its bubble stays in the window
    // for another 0.5 s.
    EXPECT_EQ(ToastCenter::default_().currentToast(), nullptr) << "a fading toast is not current";
    EXPECT_TRUE(inToastWindow(toast)) << "still fading out";

    RunLoop::main().advance(c.removedAt - c.finishesAt);
    EXPECT_FALSE(inToastWindow(toast));
}

INSTANTIATE_CASES(DelayAndDuration, ToastTimingTest, kTimingCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- one at a time

using ToastQueueTest = ToastFixture;

TEST_F(ToastQueueTest, SecondStartsWhenTheFirstHoldEndsNotAfterItsFadeOut) {
    const double start = now();
    std::vector<std::pair<std::string, double>> started;
    auto first = Toast::makeText("first");
    auto second = Toast::makeText("second");
    for (auto& [toast, name] : {std::pair{first, std::string("first")}, std::pair{second, std::string("second")}}) {
        // The name is copied into the observer because the pair it comes from is gone after the
        // loop, while the observer runs much later. Calls made before a change carry the prior
        // flag and are skipped, so a start is recorded once, after the value has become true.
        toast->addKeyObserver([&started, name, start](Operation& op, std::string_view key, bool prior) {
            if (!prior && key == Operation::isExecutingKey && op.isExecuting()) started.emplace_back(name, now() - start);
        });
    }
    first->show();
    second->show();
    RunLoop::main().advance(2.49);
    EXPECT_FALSE(inToastWindow(second));
    // At 2.5 s the first hold is over and the second toast starts, while the first bubble fades
    // until 3.0 s.
    RunLoop::main().advance(0.01);

    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, "first");
    EXPECT_NEAR(started[0].second, 0, 1e-9);
    EXPECT_EQ(started[1].first, "second");
    EXPECT_NEAR(started[1].second, 2.5, 1e-9);
    EXPECT_TRUE(inToastWindow(first)) << "both bubbles share the window during the fade-out";
    EXPECT_TRUE(inToastWindow(second));
}

TEST_F(ToastQueueTest, CancelWhileShownFinishesOnceAndRemovesTheBubbleAtOnce) {
    auto toast = Toast::makeText("bye");
    int finishedAnnouncements = 0;
    toast->addKeyObserver([&](Operation& op, std::string_view key, bool prior) {
        // Counts changes to finished rather than reading the flag at the end, since a second
        // announcement would leave the flag looking the same.
        if (!prior && key == Operation::isFinishedKey && op.isFinished()) ++finishedAnnouncements;
    });
    auto next = Toast::makeText("next");
    toast->show();
    next->show();
    RunLoop::main().advance(1.0);

    toast->cancel();
    EXPECT_TRUE(toast->isFinished());
    EXPECT_FALSE(inToastWindow(toast));
    // Moves the clock to 6 s, past the first toast's planned end at 2.5 s, so its leftover
    // animation steps would have run by then. The next toast starts at the cancel, 1.0 s, and is
    // finished at 3.5 s.
    RunLoop::main().advance(5);
    EXPECT_EQ(finishedAnnouncements, 1) << "the pending animation steps must not finish it again";
    EXPECT_FALSE(inToastWindow(toast)) << "nothing brings a cancelled bubble back";
    EXPECT_TRUE(next->isFinished()) << "the queue moved on";
}

TEST_F(ToastQueueTest, CancelAllDropsWaitingToastsWithoutShowingThem) {
    auto shown = Toast::makeText("a");
    auto waiting = Toast::makeText("b");
    shown->show();
    waiting->show();
    RunLoop::main().drain();
    ToastCenter::default_().cancelAll();
    // Ten seconds would be enough for the waiting toast to start and be shown, had it stayed in
    // the queue.
    RunLoop::main().advance(10);
    EXPECT_TRUE(waiting->isFinished());
    EXPECT_FALSE(inToastWindow(waiting));
    EXPECT_EQ(ToastCenter::default_().queue().operationCount(), 0u);
    EXPECT_EQ(ToastCenter::default_().currentToast(), nullptr);
}

TEST_F(ToastQueueTest, MakersFillTextDelayAndDuration) {
    auto plain = Toast::makeText("t");
    // With two arguments the number is the duration, not the delay; the delay comes in only with
    // the three-argument form, where it stands before the duration.
    auto timed = Toast::makeText("t", 3.5);
    auto full = Toast::makeText(std::nullopt, 1, 2);
    EXPECT_EQ(plain->text(), "t");
    EXPECT_EQ(plain->delay(), 0);
    EXPECT_EQ(plain->duration(), Delay::short_);
    EXPECT_EQ(timed->duration(), 3.5);
    EXPECT_EQ(full->text(), std::nullopt);
    EXPECT_EQ(full->view()->text(), std::nullopt);
    EXPECT_EQ(full->delay(), 1);
}

// --- the bubble

using ToastViewTest = ToastFixture;

TEST_F(ToastViewTest, EmptyBubbleIsOnlyTheInsetsCentredThirtyAboveTheBottom) {
    auto view = std::make_shared<ToastView>();
    view->layoutIfNeeded();
    const CGRect window = ToastWindow::shared()->frame();
    // Without text only the insets are left, 20 wide and 12 high. The top edge is the window
    // height less 12 for the bubble and 30 for the default offset, hence the height - 42 in the
    // second log line.
    EXPECT_EQ(view->frame(), (CGRect{(window.size.width - 20) / 2, window.size.height - 12 - 30, 20, 12}));
    EXPECT_EQ(view->backgroundView()->frame(), (CGRect{0, 0, 20, 12}));
    ASSERT_GE(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], R"(["***&&& ToastView(layoutSubviews) : 30.0"])");
    EXPECT_EQ(log.lines()[1], "[\"***&&& ToastView(layoutSubviews: y) : " +
                                  text::doubleDescription(window.size.height - 42) + "\"]");
}

TEST_F(ToastViewTest, LongTextWrapsWithinSevenEighthsOfTheWindow) {
    auto view = std::make_shared<ToastView>();
    view->setText(std::string(400, 'w'));
    view->layoutIfNeeded();
    const CGFloat limit = ToastWindow::shared()->frame().size.width * 0.875;
    EXPECT_LE(view->textLabel()->frame().size.width, limit);
    EXPECT_GT(view->textLabel()->frame().size.height, view->textLabel()->font().lineHeight() * 1.5)
        << "the text wraps instead of running wide";
    // The limit applies to the label; the bubble may be wider by the 20 points of its side insets.
    EXPECT_LE(view->frame().size.width, limit + 20);
}

TEST_F(ToastViewTest, AppearanceReachesViewsWhenTheyEnterTheWindowOnly) {
    auto onScreen = Toast::makeText("one");
    onScreen->show();
    RunLoop::main().drain();
    EXPECT_EQ(onScreen->view()->bottomOffsetPortrait, 30);

    // Changed while the first bubble is on screen and before the second enters, so the two views
    // show which moment counts.
    ToastView::appearance().bottomOffsetPortrait = 80;
    ToastView::appearance().cornerRadius = 9;
    EXPECT_EQ(onScreen->view()->bottomOffsetPortrait, 30) << "a view on screen keeps what it got";

    auto later = Toast::makeText("two");
    later->show();
    // The second toast enters at 2.5 s, when the first hold ends, and reads the appearance then.
    RunLoop::main().advance(2.5);
    EXPECT_EQ(later->view()->bottomOffsetPortrait, 80);
    EXPECT_EQ(later->view()->cornerRadius(), 9);
    const CGRect window = ToastWindow::shared()->frame();
    EXPECT_DOUBLE_EQ(later->view()->frame().maxY(), window.size.height - 80);
}

TEST_F(ToastViewTest, StyleLivesOnTheBubbleAndTouchesPassThrough) {
    auto view = std::make_shared<ToastView>();
    view->setBackgroundColor(UIColor::red());
    EXPECT_EQ(view->backgroundColor(), UIColor::red());
    // The qualified call goes past ToastView's own getter, which answers for the inner background
    // view, and reads the colour of the outer view.
    EXPECT_EQ(view->UIView::backgroundColor(), std::nullopt) << "the view itself stays clear";
    EXPECT_EQ(view->backgroundView()->layer().cornerRadius, 5);

    auto host = std::make_shared<UIView>(CGRect{0, 0, 375, 812});
    host->addSubview(view);
    view->layoutIfNeeded();
    const CGPoint inside{view->bounds().midX(), view->bounds().midY()};
    // Touches are off by default, so a point inside the bubble hits nothing and falls through to
    // what lies below.
    EXPECT_EQ(view->hitTest(inside), nullptr);
    view->setUserInteractionEnabled(true);
    EXPECT_EQ(view->hitTest(inside), view) << "never a subview, even the label under the point";
    EXPECT_EQ(view->hitTest({-5, -5}), nullptr);
}

}  // namespace
