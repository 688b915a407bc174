/*
 * Puts one popover-styled screen through its whole course: its settings, the style it adapts to
 * with and without a delegate, its present and its dismissal. The anchor is set before the present
 * and read back after it, so the same values have to survive the move. The trace shows which
 * screens heard appearance calls meanwhile.
 */
#include "platform/ui/controllers/UIPopoverPresentationController.h"

#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include "platform/ui/views/UIView.h"

namespace {

class PopoverTest : public ControllerTest {};

class KeepPopover : public UIPopoverPresentationControllerDelegate {
public:
    // Answering none refuses the adaptation, so the popover stays a popover. The controller passed
    // in tells which screen the question was about.
    UIModalPresentationStyle adaptivePresentationStyle(UIPresentationController& controller) override {
        asked = controller.presentedViewController();
        return UIModalPresentationStyle::none;
    }
    std::shared_ptr<UIViewController> asked;
};

TEST_F(PopoverTest, RecordsItsSetUpAndLeavesTheScreenBehindInPlace) {
    auto a = screen("A");
    show(a);
    auto b = screen("B");
    EXPECT_EQ(b->popoverPresentationController(), nullptr) << "only a popover-styled screen has one";
    b->modalPresentationStyle = UIModalPresentationStyle::popover;
    auto popover = b->popoverPresentationController();
    ASSERT_TRUE(popover);
    EXPECT_EQ(b->popoverPresentationController(), popover) << "one per screen";
    EXPECT_EQ(popover->presentedViewController(), b);

    auto anchor = std::make_shared<UIView>(CGRect{10, 20, 30, 40});
    popover->sourceView = anchor;
    // Bounds, not frame: the anchor sits at {10, 20}, yet the rectangle read back after the
    // present is {0, 0, 30, 40}.
    popover->sourceRect = anchor->bounds();
    popover->permittedArrowDirections = static_cast<std::uint8_t>(UIPopoverArrowDirection::up);
    EXPECT_EQ(popover->adaptedPresentationStyle(), UIModalPresentationStyle::fullScreen)
        << "without a delegate a phone shows a popover full screen";
    auto keep = std::make_shared<KeepPopover>();
    popover->delegate = keep;
    EXPECT_EQ(popover->adaptedPresentationStyle(), UIModalPresentationStyle::popover);
    EXPECT_EQ(keep->asked, b);

    a->present(b, false);
    // A has no entry here, since a popover leaves it appeared.
    EXPECT_EQ(takeTrace(), "B.load B.willAppear B.didAppear");
    EXPECT_EQ(a->appearance(), UIViewControllerAppearance::appeared);
    EXPECT_EQ(b->popoverPresentationController()->sourceView.lock(), anchor);
    EXPECT_EQ(b->popoverPresentationController()->sourceRect, (CGRect{0, 0, 30, 40}));
    b->dismiss(false);
    EXPECT_EQ(takeTrace(), "B.willDisappear B.didDisappear");
}

}  // namespace
