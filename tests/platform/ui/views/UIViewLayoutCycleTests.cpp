// The phone's layout cycle and autoresizing: what marks a view, when the
// marks are laid out (at the end of the main run loop's turn, top down, once),
// and how a mask keeps a view's margins and size as its superview resizes.
#include "platform/ui/views/UIView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/lists/ConstraintPins.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace layout_cycle_tests {

// Counts its layouts and writes its name to a shared log as it lays out.
struct LoggingView : UIView {
    LoggingView(std::string n, std::vector<std::string>* l, const CGRect& frame) : UIView(frame), name(std::move(n)), log(l) {}
    std::string name;
    std::vector<std::string>* log;
    CGSize intrinsic{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric};
    void layoutSubviews() override { log->push_back(name); }
    CGSize intrinsicContentSize() const override { return intrinsic; }
};

// A window holding `container` holding `child`, laid out and settled, so
// nothing is marked when a case begins.
class LayoutCycle : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::main().drain();
        window = std::make_shared<UIWindow>(CGRect{0, 0, 320, 480});
        window->setHidden(false);
        container = std::make_shared<LoggingView>("container", &log, CGRect{0, 0, 200, 100});
        child = std::make_shared<LoggingView>("child", &log, CGRect{0, 0, 50, 20});
        window->addSubview(container);
        container->addSubview(child);
        RunLoop::main().runOnce();
        log.clear();
    }
    void TearDown() override {
        container->removeFromSuperview();
        window->setHidden(true);
        RunLoop::main().drain();
    }

    std::vector<std::string> log;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<LoggingView> container;
    std::shared_ptr<LoggingView> child;
};

TEST_F(LayoutCycle, MarksAreLaidOutOnceAtTheEndOfTheTurnTopDown) {
    child->setNeedsLayout();
    container->setNeedsLayout();
    child->setNeedsLayout();
    EXPECT_TRUE(log.empty()) << "a mark waits for the turn's end";
    RunLoop::main().enqueue([] {});
    RunLoop::main().runOnce();
    EXPECT_EQ(log, (std::vector<std::string>{"container", "child"}));
    RunLoop::main().runOnce();
    EXPECT_EQ(log.size(), 2u) << "a view laid out stays so until marked again";
}

TEST_F(LayoutCycle, LayoutIfNeededLaysOutAtOnceAndLeavesTheTurnNothing) {
    child->setNeedsLayout();
    container->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    RunLoop::main().runOnce();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(LayoutCycle, AViewOutsideAWindowWaitsForItsOwnCall) {
    auto loose = std::make_shared<LoggingView>("loose", &log, CGRect{0, 0, 10, 10});
    loose->layoutIfNeeded();
    log.clear();
    loose->setNeedsLayout();
    RunLoop::main().runOnce();
    EXPECT_TRUE(log.empty());
    container->addSubview(loose);
    RunLoop::main().runOnce();
    EXPECT_EQ(log, (std::vector<std::string>{"container", "loose"}));
}

// Something done to the child or to the pin of its left edge, and who lays
// out at the turn's end: a constraint's views and the superview that solves
// them, not a view it only moves.
struct MarkCase {
    const char* name;
    std::function<void(UIView& container, LoggingView& child)> change;
    std::vector<std::string> laidOut;
};

const MarkCase kMarkCases[] = {
    {"SizeChange", [](UIView&, LoggingView& child) { child.setFrame({0, 0, 60, 20}); }, {"child"}},
    {"MoveOnly", [](UIView&, LoggingView& child) { child.setCenter({40, 40}); }, {}},
    {"IntrinsicSizeInvalidated",
     [](UIView&, LoggingView& child) {
         child.intrinsic = {30, 10};
         child.invalidateIntrinsicContentSize();
     },
     {"container", "child"}},
    {"OwnConstraintAdded",
     [](UIView&, LoggingView& child) {
         table_constraint_pins::fixSize(child.sharedView(), NSLayoutAttribute::width, 40);
     },
     {"container", "child"}},
    {"ConstraintRemoved",
     [](UIView& container, LoggingView&) { container.removeConstraints(container.constraints()); },
     {"container"}},
    {"ConstantChanged",
     [](UIView& container, LoggingView&) { container.constraints().front()->setConstant(12); },
     {"container"}},
    {"ConstantSetToItsValue",
     [](UIView& container, LoggingView&) { container.constraints().front()->setConstant(4); },
     {}},
    {"PriorityChanged",
     [](UIView& container, LoggingView&) { container.constraints().front()->setPriority(750); },
     {"container"}},
    {"SubviewAdded",
     [](UIView&, LoggingView& child) { child.addSubview(std::make_shared<UIView>(CGRect{0, 0, 5, 5})); },
     {"child"}},
    {"RemovedFromItsSuperview", [](UIView&, LoggingView& child) { child.removeFromSuperview(); }, {"container"}},
};

class LayoutMarks : public LayoutCycle, public WithCase<MarkCase> {};

CASE_TEST(LayoutMarks, EachChangeMarksWhatItMovesAndNothingElse) {
    // A pin of the child inside the container, installed on the container.
    table_constraint_pins::pin(child, NSLayoutAttribute::left, container, NSLayoutAttribute::left, 4);
    RunLoop::main().runOnce();
    log.clear();
    GetParam().change(*container, *child);
    RunLoop::main().runOnce();
    EXPECT_EQ(log, GetParam().laidOut);
}

INSTANTIATE_CASES(Changes, LayoutMarks, kMarkCases, [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutCycle, AButtonTitledAfterItAppearedHasItsSizeAtTheNextReading) {
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 120, 44});
    container->addSubview(button);
    RunLoop::main().runOnce();
    button->setTitle("예약하기", UIControlState::normal);
    // A finger's hit test reads laid-out frames, within the turn too.
    EXPECT_EQ(window->hitTest({60, 22}), button);
    const auto title = button->titleLabel();
    EXPECT_GT(title->frame().width(), 0);
    EXPECT_EQ(title->frame().size, title->intrinsicContentSize());
    button->setTitle("구매하기 문의하기", UIControlState::normal);
    RunLoop::main().runOnce();
    EXPECT_EQ(title->frame().size, title->intrinsicContentSize());
}

// A stack of three rows of 80 with lines of 1 between them, the second line
// hidden after a first layout, as a card of offers shows two with a line
// under the first only: each row stands in its own place, and a finger at a
// row's centre reaches that row.
TEST_F(LayoutCycle, AStacksRowsStandApartAndAFingerReachesEach) {
    auto stack = std::make_shared<UIStackView>(CGRect{0, 0, 320, 241});
    stack->setAxis(UILayoutConstraintAxis::vertical);
    std::vector<std::shared_ptr<UIView>> rows, lines;
    for (int i = 0; i < 5; ++i) {
        auto slot = std::make_shared<UIView>();
        table_constraint_pins::fixSize(slot, NSLayoutAttribute::height, i % 2 ? 1 : 80);
        slot->addSubview(std::make_shared<UIView>(CGRect{0, 8, 64, 64}));
        stack->addArrangedSubview(slot);
        (i % 2 ? lines : rows).push_back(slot);
    }
    container->setFrame({0, 0, 320, 400});
    container->addSubview(stack);
    RunLoop::main().runOnce();
    lines[1]->setHidden(true);
    RunLoop::main().runOnce();
    const CGRect expected[3] = {{0, 0, 320, 80}, {0, 81, 320, 80}, {0, 161, 320, 80}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->frame(), expected[i]);
        // Beside the row's photo, so the row itself takes the touch.
        const CGPoint centre{expected[i].midX(), expected[i].midY()};
        EXPECT_EQ(window->hitTest(centre), rows[i]);
    }
}

// A screen's own view, no cell, lays out what its constraints pin, as the
// phone's engine does for every view: a badge pinned beside a photo its
// mask places and to the container's trailing edge, its width changed
// after the screen appeared and the container narrowed later, each taken
// at the end of the turn; a finger at the badge's centre reaches it.
TEST_F(LayoutCycle, AScreensOwnViewPlacesWhatItsConstraintsPinBesideWhatItsMaskPlaces) {
    namespace P = table_constraint_pins;
    using A = NSLayoutAttribute;
    auto photo = std::make_shared<UIView>(CGRect{10, 10, 40, 40});
    auto badge = std::make_shared<UIButton>(CGRect{});
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(photo);
    container->addSubview(badge);
    P::pin(badge, A::leading, photo, A::trailing, 8);
    P::pin(badge, A::top, photo, A::top);
    P::pin(badge, A::bottom, photo, A::bottom);
    auto trailing = std::make_shared<NSLayoutConstraint>(badge, A::trailing, NSLayoutRelation::lessThanOrEqual,
                                                         container, A::trailing, 1, -10);
    NSLayoutConstraint::activate({trailing});
    auto width = P::fixSize(badge, A::width, 60);
    width->setPriority(UILayoutPriority(750));
    struct Step { const char* name; std::function<void()> change; CGRect badge; };
    const Step steps[] = {
        {"appeared", [] {}, {58, 10, 60, 40}},
        {"wider", [&] { width->setConstant(100); }, {58, 10, 100, 40}},
        {"narrowed to the trailing edge", [&] { container->setFrame({0, 0, 150, 100}); }, {58, 10, 82, 40}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        RunLoop::main().runOnce();
        EXPECT_EQ(photo->frame(), (CGRect{10, 10, 40, 40}));
        EXPECT_EQ(badge->frame(), step.badge);
        EXPECT_EQ(window->hitTest({step.badge.midX(), step.badge.midY()}), badge);
    }
}

// An area its constraints place on the container's bottom edge, as tall as
// the field inside it and the field's margins, as a composer stands on the
// screen's bottom: a change inside the area (the field's height constraint,
// then its content) lays out the container too, which sizes the area anew
// by what it fits, as the phone's one engine solves the whole window.
TEST_F(LayoutCycle, AChangeInsideAViewPlacedByConstraintsResizesItInItsContainer) {
    namespace P = table_constraint_pins;
    using A = NSLayoutAttribute;
    auto area = std::make_shared<UIView>();
    auto field = std::make_shared<LoggingView>("field", &log, CGRect{});
    for (const auto& placed : {area, std::static_pointer_cast<UIView>(field)})
        placed->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(area);
    area->addSubview(field);
    P::pin(area, A::left, container, A::left);
    P::pin(area, A::right, container, A::right);
    P::pin(area, A::bottom, container, A::bottom);
    P::pin(field, A::left, area, A::left, 12);
    P::pin(field, A::right, area, A::right, -12);
    P::pin(field, A::top, area, A::top, 8);
    P::pin(area, A::bottom, field, A::bottom, 8);
    auto height = P::fixSize(field, A::height, 33);
    struct Step { const char* name; std::function<void()> change; CGFloat fieldHeight; };
    const Step steps[] = {
        {"appeared", [] {}, 33},
        {"a taller field", [&] { height->setConstant(60); }, 60},
        {"the field's own content",
         [&] {
             field->removeConstraint(height);
             field->intrinsic = {UIView::noIntrinsicMetric, 20};
             field->invalidateIntrinsicContentSize();
         },
         20},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        RunLoop::main().runOnce();
        const CGFloat areaHeight = step.fieldHeight + 16;
        EXPECT_EQ(area->frame(), (CGRect{0, 100 - areaHeight, 200, areaHeight}));
        EXPECT_EQ(field->frame(), (CGRect{12, 8, 176, step.fieldHeight}));
    }
}

// --- autoresizing

namespace M = UIViewAutoresizingMask;

struct MaskCase {
    const char* name;
    UIViewAutoresizing mask;
    // The superview goes from 200 × 100 to this size; the subview starts at
    // (20, 10, 100, 40): margins 20 + 80 across, 10 + 50 down.
    CGSize resized;
    CGRect expected;
};

const MaskCase kMaskCases[] = {
    {"NoneKeepsTheTopLeftMargins", M::none, {300, 160}, {20, 10, 100, 40}},
    {"FlexibleLeftMargin", M::flexibleLeftMargin, {300, 100}, {120, 10, 100, 40}},
    {"FlexibleWidth", M::flexibleWidth, {300, 100}, {20, 10, 200, 40}},
    {"FlexibleRightMarginKeepsTheLeft", M::flexibleRightMargin, {300, 100}, {20, 10, 100, 40}},
    {"FlexibleTopMargin", M::flexibleTopMargin, {200, 160}, {20, 70, 100, 40}},
    {"FlexibleHeight", M::flexibleHeight, {200, 160}, {20, 10, 100, 100}},
    {"FlexibleBottomMarginKeepsTheTop", M::flexibleBottomMargin, {200, 160}, {20, 10, 100, 40}},
    // Shared in proportion to the parts' sizes: 20 and 80 of 100 for +100.
    {"BothMarginsKeepTheProportion", M::flexibleLeftMargin | M::flexibleRightMargin, {300, 100},
     {40, 10, 100, 40}},
    // 20 : 100 of 120 for +120.
    {"LeftMarginAndWidth", M::flexibleLeftMargin | M::flexibleWidth, {320, 100}, {40, 10, 200, 40}},
    // 40 : 50 of 90 for +90 down.
    {"HeightAndBottomMargin", M::flexibleHeight | M::flexibleBottomMargin, {200, 190}, {20, 10, 100, 80}},
    // 20 : 100 : 80 of 200 for -100.
    {"AllThreeShrunk", M::flexibleLeftMargin | M::flexibleWidth | M::flexibleRightMargin, {100, 100},
     {10, 10, 50, 40}},
    {"WidthShrunk", M::flexibleWidth, {150, 100}, {20, 10, 50, 40}},
    {"WidthAndHeightBothAxes", M::flexibleWidth | M::flexibleHeight, {250, 50}, {20, 10, 150, 0}},
};

class AutoresizingMasks : public CaseTest<MaskCase> {};

CASE_TEST(AutoresizingMasks, KeepTheMarginsAndSizeTheMaskSays) {
    const auto& c = GetParam();
    auto superview = std::make_shared<UIView>(CGRect{0, 0, 200, 100});
    auto view = std::make_shared<UIView>(CGRect{20, 10, 100, 40});
    view->setAutoresizingMask(c.mask);
    superview->addSubview(view);
    superview->setFrame({0, 0, c.resized.width, c.resized.height});
    EXPECT_EQ(view->frame(), c.expected);
    // Back to the first size, back to the first frame (where nothing went below 0).
    superview->setFrame({0, 0, 200, 100});
    if (c.expected.height() > 0) {
        EXPECT_EQ(view->frame(), (CGRect{20, 10, 100, 40}));
    }
}

INSTANTIATE_CASES(Masks, AutoresizingMasks, kMaskCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(Autoresizing, AZeroFrameFillsItsSuperviewAsItGrowsAndAConstrainedViewIsLeftToItsConstraints) {
    auto cell = std::make_shared<UIView>();
    auto label = std::make_shared<UIView>();
    label->setAutoresizingMask(M::flexibleWidth | M::flexibleHeight);
    auto pinned = std::make_shared<UIView>(CGRect{5, 5, 10, 10});
    pinned->setAutoresizingMask(M::flexibleWidth);
    pinned->setTranslatesAutoresizingMaskIntoConstraints(false);
    cell->addSubview(label);
    cell->addSubview(pinned);
    cell->setFrame({0, 0, 44, 40});
    EXPECT_EQ(label->frame(), (CGRect{0, 0, 44, 40}));
    EXPECT_EQ(pinned->frame(), (CGRect{5, 5, 10, 10}));
}

}  // namespace layout_cycle_tests
