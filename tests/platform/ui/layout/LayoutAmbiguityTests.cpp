/*
 * Checks which parts of a view's place and size its constraints leave undetermined, from whole
 * view trees down to the linear solver that answers them. The table cases build a Tree through
 * pin, size and edges, lay it out, then compare the open parts found with those expected, by view
 * name. Two further tests put an overflowing row through the same check, with room to spare,
 * without it, and with the solver's work budget cut. The last test skips views: it solves random
 * systems and compares the solver's own account of its open unknowns with a slower search that
 * pulls each unknown both ways.
 */
#include "platform/ui/layout/LayoutAmbiguity.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include "tests/support/CaseTable.h"
#include "tests/support/OverflowingRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace layout_ambiguity_tests {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

// A small tree in a 300 x 200 container: its views by name.
struct Tree {
    // The size behind the worked numbers in the cases: leading and trailing pins at 0 span 300,
    // top and bottom pins span 200.
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect{0, 0, 300, 200});
    std::map<std::string, std::shared_ptr<UIView>> views;

    // A view under constraints, inside `box` (the container when none).
    template <class View = UIView>
    std::shared_ptr<View> add(const std::string& name, const std::shared_ptr<UIView>& box = nullptr) {
        auto view = std::make_shared<View>();
        // With the mask's translation turned off below, this frame does not count as a place or
        // size. A plain view pinned at a corner is still expected to have its width and height
        // open, even though it starts as 40 x 30.
        view->setFrame({5, 5, 40, 30});
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        (box ? box : container)->addSubview(view);
        // The test looks results up by this name, so names must be unique within a tree: a
        // repeated one would replace the earlier view here while leaving it in the container.
        views[name] = view;
        return view;
    }
    std::shared_ptr<UILabel> label(const std::string& name, const std::shared_ptr<UIView>& box = nullptr) {
        auto made = add<UILabel>(name, box);
        // The text gives the label a content size, so pinning one edge on an axis is enough to
        // settle that axis.
        made->setText("세 글자");
        return made;
    }
};

// Asks that first.a equal, or be bounded by, second.b + constant. The multiplier is fixed at 1, so
// a ratio has to be built by hand, as SizedByAnAspectRatio does.
void pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant = 0, R relation = R::equal,
         float priority = 1000) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, 1, constant);
    // Set before activation, so the constraint takes part at its final priority from the start.
    made->setPriority(UILayoutPriority(priority));
    NSLayoutConstraint::activate({made});
}
// With no second view the constant stands alone: size(view, A::height, 44) asks for height = 44.
void size(const AnyObject& view, A a, CGFloat constant) { pin(view, a, nullptr, A::notAnAttribute, constant); }
// Ties all four edges at no distance, which works in either direction: a view takes its place and
// size from a box already fixed, or a box takes its size from the content inside it.
void edges(const AnyObject& view, const AnyObject& box) {
    for (A a : {A::leading, A::trailing, A::top, A::bottom}) pin(view, a, box, a);
}

// Two views side by side across the container, 8 apart, each 44 high at
// its top: the row's width fixed, how it is shared not.
std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIView>> rowOfTwo(Tree& t) {
    // The chain set up here gives left.width + 8 + right.width = 300, so 292 is shared in any
    // proportion. The left view's x stays at 0, but the right one's is left.width + 8 and moves
    // with the split, which is why it is open in x as well as width.
    auto left = t.add("left"), right = t.add("right");
    for (const auto& view : {left, right}) {
        pin(view, A::top, t.container, A::top);
        size(view, A::height, 44);
    }
    pin(left, A::leading, t.container, A::leading);
    pin(right, A::leading, left, A::trailing, 8);
    pin(right, A::trailing, t.container, A::trailing);
    return {left, right};
}

// Two labels side by side across the container, 8 apart, at its top: as
// wide as their texts only when the texts and the gap are the row's width.
std::pair<std::shared_ptr<UILabel>, std::shared_ptr<UILabel>> labelRow(Tree& t, const std::string& left,
                                                                       const std::string& right) {
    // The chain is rowOfTwo's, but labels also pull towards their text widths. Hugging decides who
    // stretches when the row is too wide, and compression resistance who shrinks when it is too
    // narrow; a case leaves these equal for a tie or changes one to break it.
    auto first = t.label("left"), second = t.label("right");
    first->setText(left);
    second->setText(right);
    for (const auto& label : {first, second}) pin(label, A::top, t.container, A::top);
    pin(first, A::leading, t.container, A::leading);
    pin(second, A::leading, first, A::trailing, 8);
    pin(second, A::trailing, t.container, A::trailing);
    return {first, second};
}
constexpr const char* kShort = "세 글자";
constexpr const char* kLong = "한 줄에 다 들어가지 않는 아주 긴 이름";

// A view 20 high at the container's top corner, two widths asked of it.
void twoWidths(Tree& t, float first, float second) {
    // At equal priorities every width from 100 to 200 is equally good, as the two misses always
    // add up to 100: at 150 each is missed by 50. At unequal ones the stronger wins outright, and
    // 750 against 751 gives 200.
    auto view = t.add("view");
    pin(view, A::leading, t.container, A::leading);
    pin(view, A::top, t.container, A::top);
    size(view, A::height, 20);
    pin(view, A::width, nullptr, A::notAnAttribute, 100, R::equal, first);
    pin(view, A::width, nullptr, A::notAnAttribute, 200, R::equal, second);
}

// A stack across the container's width at its top, of `views` its views.
std::shared_ptr<UIStackView> stackAcross(Tree& t, UIStackView::Distribution distribution,
                                         const std::vector<std::pair<std::string, std::shared_ptr<UIView>>>& views) {
    // The stack has no bottom pin, so its height has to come from its arranged views. These are
    // entered in the tree by name too, so the test checks them as well as the stack.
    auto stack = t.add<UIStackView>("stack");
    stack->setDistribution(distribution);
    for (const auto& [name, view] : views) {
        stack->addArrangedSubview(view);
        t.views[name] = view;
    }
    for (A a : {A::leading, A::trailing, A::top}) pin(stack, a, t.container, a);
    return stack;
}
std::shared_ptr<UILabel> shortLabel() {
    auto label = std::make_shared<UILabel>();
    label->setText(kShort);
    return label;
}

struct AmbiguityCase {
    // Becomes the test's name through the lambda that ends the table, so it must be unique and
    // hold only characters GoogleTest accepts in a parameter name.
    const char* name;
    // Runs on a fresh Tree, before the test lays it out; a case therefore only adds views and
    // constraints.
    std::function<void(Tree&)> build;
    // The open parts of each view that has any, as AmbiguousLayout::parts reads them.
    std::map<std::string, std::string> open;
};

class LayoutAmbiguity : public CaseTest<AmbiguityCase> {};

// Asks the question in two ways that must agree: the search through the whole container, and each
// view's own hasAmbiguousLayout(). A view missing from the case's map is expected to be fully
// settled, so an extra find fails as surely as a missed one.
CASE_TEST(LayoutAmbiguity, NamesEveryViewWhosePlaceOrSizeIsLeftOpen) {
    const auto& c = GetParam();
    Tree tree;
    c.build(tree);
    tree.container->layoutIfNeeded();
    std::map<std::string, std::string> found;
    // Results carry a weak reference, so they are matched to names by identity. An open view that
    // the tree does not name is passed over, so a case must name every view it means to check.
    for (const auto& open : ambiguousLayouts(*tree.container))
        for (const auto& [name, view] : tree.views)
            if (view == open.view.lock()) found[name] = open.parts();
    EXPECT_EQ(found, c.open) << ambiguousLayoutTrace(*tree.container);
    for (const auto& [name, view] : tree.views) EXPECT_EQ(view->hasAmbiguousLayout(), c.open.contains(name)) << name;
}

INSTANTIATE_CASES(
    Trees, LayoutAmbiguity,
    {
        AmbiguityCase{"PinnedOnOneSide",
                      [](Tree& t) { pin(t.add("view"), A::top, t.container, A::top, 20); },
                      {{"view", "x, width, height"}}},
        AmbiguityCase{"PinnedAtACorner",
                      [](Tree& t) {
                          auto view = t.add("view");
                          pin(view, A::leading, t.container, A::leading, 8);
                          pin(view, A::top, t.container, A::top, 8);
                      },
                      {{"view", "width, height"}}},
        AmbiguityCase{"PinnedWhole", [](Tree& t) { edges(t.add("view"), t.container); }, {}},
        AmbiguityCase{"SizedAndCentred",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::centerX, t.container, A::centerX);
                          pin(view, A::centerY, t.container, A::centerY);
                      },
                      {}},
        AmbiguityCase{"SizedByItsContent",
                      [](Tree& t) {
                          auto label = t.label("label");
                          // The right edge is at 300 - 16 = 284, and x follows as 284 less the
                          // text's width.
                          pin(label, A::trailing, t.container, A::trailing, -16);
                          pin(label, A::top, t.container, A::top, 8);
                      },
                      {}},
        AmbiguityCase{"ContentOnAnUnplacedAxis",
                      [](Tree& t) { pin(t.label("label"), A::leading, t.container, A::leading); },
                      {{"label", "y"}}},
        AmbiguityCase{"SizedByItsSubviews",
                      [](Tree& t) {
                          auto box = t.add("box");
                          pin(box, A::leading, t.container, A::leading);
                          pin(box, A::top, t.container, A::top);
                          // Here the edges run outwards: the label's content size fixes the box,
                          // whose own pins give only its corner.
                          edges(t.label("label", box), box);
                      },
                      {}},
        AmbiguityCase{"HoldingOnlyFramedViews",
                      [](Tree& t) {
                          // Its buttons placed by frames give it no size.
                          auto box = t.add("box");
                          pin(box, A::top, t.container, A::top, 20);
                          box->addSubview(std::make_shared<UIView>(CGRect{0, 0, 40, 40}));
                      },
                      {{"box", "x, width, height"}}},
        AmbiguityCase{"SizedByAStack",
                      [](Tree& t) {
                          // Only the corner is pinned. The height is the two labels' heights plus
                          // the spacing of 4, and the width also comes from the labels.
                          auto stack = t.add<UIStackView>("stack");
                          stack->setAxis(UILayoutConstraintAxis::vertical);
                          stack->setSpacing(4);
                          for (const char* name : {"first", "second"}) {
                              auto label = std::make_shared<UILabel>();
                              label->setText(name);
                              stack->addArrangedSubview(label);
                              t.views[name] = label;
                          }
                          pin(stack, A::leading, t.container, A::leading, 16);
                          pin(stack, A::top, t.container, A::top, 16);
                      },
                      {}},
        AmbiguityCase{"AStackSplittingItsLengthBetweenEmptyViews",
                      [](Tree& t) {
                          auto stack = t.add<UIStackView>("stack");
                          stack->setAxis(UILayoutConstraintAxis::vertical);
                          for (const char* name : {"top", "bottom"}) {
                              // The 10 x 10 frame gives the view no content size to share by. The
                              // two heights must fill the stack's 200, but 50 and 150 do as well
                              // as 100 and 100, and the bottom view's y moves with the split.
                              auto view = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
                              stack->addArrangedSubview(view);
                              t.views[name] = view;
                          }
                          edges(stack, t.container);
                      },
                      {{"top", "height"}, {"bottom", "y, height"}}},
        AmbiguityCase{"TwoViewsSharingARow", [](Tree& t) { rowOfTwo(t); },
                      {{"left", "width"}, {"right", "x, width"}}},
        AmbiguityCase{"TwoViewsSharingARowEqually",
                      [](Tree& t) {
                          const auto [left, right] = rowOfTwo(t);
                          // The one missing equation: 2 * width + 8 = 300 gives 146 for each, and
                          // puts the right view at x = 154.
                          pin(right, A::width, left, A::width);
                      },
                      {}},
        AmbiguityCase{"BoundedOnlyByAnInequality",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::top, t.container, A::top);
                          // A bound is not a place: 16, 50 and 200 all satisfy it, so x stays
                          // open.
                          pin(view, A::leading, t.container, A::leading, 16, R::greaterThanOrEqual);
                      },
                      {{"view", "x"}}},
        AmbiguityCase{"HeldByAnOptionalPin",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::top, t.container, A::top);
                          pin(view, A::leading, t.container, A::leading, 16, R::greaterThanOrEqual);
                          // The weaker pin picks one place among those the inequality allows, x =
                          // 16, which is enough to close it.
                          pin(view, A::leading, t.container, A::leading, 16, R::equal, 250);
                      },
                      {}},
        AmbiguityCase{"ALabelLeftOpenBesideAPinnedOne",
                      [](Tree& t) {
                          // A row whose text is held on its right side and
                          // a second view under it only by its top.
                          auto text = t.label("text");
                          pin(text, A::trailing, t.container, A::trailing, -16);
                          pin(text, A::top, t.container, A::top, 8);
                          auto mark = t.add("mark");
                          // Hangs the mark's y on the text's bottom edge. The dependence runs one
                          // way, so the mark's open parts must not make the text count as open.
                          pin(mark, A::top, text, A::bottom, 4);
                      },
                      {{"mark", "x, width, height"}}},
        // Ties the phone names: what equal priorities leave to the solver.
        AmbiguityCase{"TwoLabelsOfEqualHuggingInAWiderRow", [](Tree& t) { labelRow(t, kShort, kShort); },
                      {{"left", "width"}, {"right", "x, width"}}},
        AmbiguityCase{"TwoLabelsOfUnequalHuggingInAWiderRow",
                      [](Tree& t) {
                          const auto [left, right] = labelRow(t, kShort, kShort);
                          // With unequal hugging the right label keeps its text's width and the
                          // left takes the slack. If each text were 40 wide, the spare 300 - 8 -
                          // 80 = 212 would all go to the left.
                          right->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
                      },
                      {}},
        AmbiguityCase{"TwoLabelsOfEqualResistanceInANarrowerRow", [](Tree& t) { labelRow(t, kLong, kLong); },
                      {{"left", "width"}, {"right", "x, width"}}},
        AmbiguityCase{"TwoLabelsOfUnequalResistanceInANarrowerRow",
                      [](Tree& t) {
                          const auto [left, right] = labelRow(t, kLong, kLong);
                          // The left label now resists more strongly, so the shortage falls on the
                          // right one first and the split is no longer a tie.
                          left->setContentCompressionResistancePriority(UILayoutPriority(751),
                                                                        UILayoutConstraintAxis::horizontal);
                      },
                      {}},
        AmbiguityCase{"TwoSizesOfOnePriorityInConflict", [](Tree& t) { twoWidths(t, 750, 750); },
                      {{"view", "width"}}},
        AmbiguityCase{"TwoSizesOfUnequalPriorityInConflict", [](Tree& t) { twoWidths(t, 750, 751); }, {}},
        AmbiguityCase{"AFillingStackOfTwoLabelsOfEqualHugging",
                      [](Tree& t) {
                          // The same tie as in labelRow, made by the stack's own distribution. The
                          // labels' text settles the height, so only the split of the width is
                          // open.
                          stackAcross(t, UIStackView::Distribution::fill,
                                      {{"first", shortLabel()}, {"second", shortLabel()}});
                      },
                      {{"first", "width"}, {"second", "x, width"}}},
        AmbiguityCase{"AFillingStackOfTwoLabelsOfUnequalHugging",
                      [](Tree& t) {
                          auto second = shortLabel();
                          second->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
                          stackAcross(t, UIStackView::Distribution::fill, {{"first", shortLabel()}, {"second", second}});
                      },
                      {}},
        AmbiguityCase{"AFillEquallyStackOfViewsWithNoHeight",
                      [](Tree& t) {
                          // Equal shares settle the widths, but empty views give the stack no
                          // height. The open height is expected on the stack alone, not again on
                          // the views inside it.
                          stackAcross(t, UIStackView::Distribution::fillEqually,
                                      {{"first", std::make_shared<UIView>()}, {"second", std::make_shared<UIView>()}});
                      },
                      {{"stack", "height"}}},
        // No tie: what holds a part at a priority of its own.
        AmbiguityCase{"PinnedAtPriorityOne",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          size(view, A::height, 20);
                          pin(view, A::top, t.container, A::top);
                          // Even so weak a pull settles x when nothing opposes it; strength
                          // matters only between competing constraints.
                          pin(view, A::leading, t.container, A::leading, 16, R::equal, 1);
                      },
                      {}},
        AmbiguityCase{"SizedByAnAspectRatio",
                      [](Tree& t) {
                          auto view = t.add("view");
                          size(view, A::width, 100);
                          // Height = 0.5 * width + 0, so the width of 100 gives a height of 50
                          // with no height constraint of its own.
                          auto ratio = std::make_shared<NSLayoutConstraint>(view, A::height, R::equal, view, A::width,
                                                                            0.5, 0);
                          NSLayoutConstraint::activate({ratio});
                          pin(view, A::leading, t.container, A::leading);
                          pin(view, A::top, t.container, A::top);
                      },
                      {}},
        AmbiguityCase{"TranslatingItsMask",
                      [](Tree& t) {
                          auto framed = t.add("framed");
                          // Undoes what add() turned off, so the frame of (5, 5, 40 x 30) counts
                          // again and settles the axes the pin does not touch. The pin asks for a
                          // top of 0 where the frame has 5, and that disagreement must not be
                          // reported as an open part.
                          framed->setTranslatesAutoresizingMaskIntoConstraints(true);
                          pin(framed, A::top, t.container, A::top);
                      },
                      {}},
    },
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutAmbiguityTrace, NamesEachOpenViewWithItsPlaceAndParts) {
    auto container = std::make_shared<UIView>(CGRect{0, 0, 320, 100});
    // Already agrees with the pin of 20 below, so the trace can be expected to print this same
    // frame after the layout.
    auto sheet = std::make_shared<UIView>(CGRect{0, 20, 40, 0});
    sheet->setTranslatesAutoresizingMaskIntoConstraints(false);
    sheet->setAccessibilityIdentifier("share.buttons");
    container->addSubview(sheet);
    pin(sheet, A::top, container, A::top, 20);
    container->layoutIfNeeded();
    EXPECT_EQ(ambiguousLayoutTrace(*container), "UIView #share.buttons in UIView at (0, 20, 40x0): x, width, height\n");
    // The answer concerns the view itself and not what it holds: the container is settled while
    // its subview is open.
    EXPECT_FALSE(container->hasAmbiguousLayout());
    // With the top already at 20, these close the remaining parts: the sheet becomes 320 wide and
    // 80 high, and the trace has no line left to print.
    for (A a : {A::leading, A::trailing, A::bottom}) pin(sheet, a, container, a);
    container->layoutIfNeeded();
    EXPECT_EQ(ambiguousLayoutTrace(*container), "");
}

// An overflowing row (its widths of one priority give way together) is the
// programme's to solve, and its answer is read as the tableau's is: every
// width open, and every x but the first's, 4 past the container's edge; a
// row with room for every view at 30 leaves the widths fixed and the places
// open. Nothing is told on standard error: the check lays nothing out.
TEST(LayoutAmbiguityOfARow, NamesWhatTheProgrammeLeavesOpenAndTellsNothing) {
    // A hundred views at 30 need 3000 before any gap. A container of 2000 therefore overflows,
    // while one of 4000 holds them all with space left over.
    for (const CGFloat room : {20.0, 40.0}) {
        overflowing_row::OverflowingRow row(100);
        row.container->setFrame({0, 0, room * 100, 100});
        // Runs before the capture starts, so whatever the layout itself prints is not held against
        // the check.
        row.container->layoutIfNeeded();
        ::testing::internal::CaptureStderr();
        const auto open = ambiguousSubviewLayouts(*row.container);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        // Has to stop the test on failure, since the loop uses the same index in both lists.
        ASSERT_EQ(open.size(), row.views.size()) << room;
        for (std::size_t i = 0; i < open.size(); ++i) {
            EXPECT_EQ(open[i].view.lock(), row.views[i]);
            // Short of room, the widths trade against each other and carry along the x of every
            // view but the first. With room to spare each width sits at its wish and the views can
            // slide instead.
            EXPECT_EQ(open[i].parts(), room < 30 ? (i ? "x, width" : "width") : "x") << "view " << i << " at " << room;
        }
    }
}

// A row past the solver's budget: the check answers none open and tells
// nothing, and the layout after it still says it gave up, once.
TEST(LayoutAmbiguityOfARow, PastTheBudgetNamesNothingAndTellsNothing) {
    overflowing_row::OverflowingRow row(100);
    // The budget is static and so shared by every solver in the process. It is put back before the
    // expectations, so that later tests solve with the default.
    LinearSolver::setWorkBudget(1000);
    ::testing::internal::CaptureStderr();
    // Asked before any layout of this row, so the layout that follows shows that a silent check
    // does not use up the message.
    const auto open = ambiguousSubviewLayouts(*row.container);
    // GoogleTest allows one capture of standard error at a time, so this one must be collected
    // before the next begins.
    const std::string told = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    row.container->layoutIfNeeded();
    const std::string laidOut = ::testing::internal::GetCapturedStderr();
    LinearSolver::setWorkBudget(LinearSolver::kDefaultWorkBudget);
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(told, "");
    EXPECT_NE(laidOut.find("Unable to lay out"), std::string::npos) << laidOut;
}

// --- the solver's reading of its own answer

using Relation = LinearSolver::Relation;
// Reads as sum(coefficient * variable) + constant, compared with 0: a term {u, 1} with constant
// -30 and an equal relation asks for u = 30. Among the optional levels a lower number is stronger.
struct Constraint {
    std::vector<LinearSolver::Term> terms;
    double constant;
    Relation relation;
    int level;
};

// `system` recorded beside `padding` views of an overflowing row whose
// tie-breaks and weakest pulls fix every one of them (so the programme
// answers the whole, its rows filled past the tableau's share), the
// system's own unknowns after the row's.
void record(LinearSolver& solver, int unknowns, const std::vector<Constraint>& system, int padding,
            const Constraint* pull = nullptr) {
    // View i of the row has its x at unknown 2i and its width at 2i + 1, so the system's unknown u
    // sits at 2 * padding + u. Callers must add the same offset when they read an answer.
    const int first = 2 * padding;
    // The four levels are 0 and 1 for the system, 2 for a pull and 3 for the row's wish to sit at
    // 0. The row's widths share level 0 but no unknown with the system, so neither changes the
    // other's answer.
    solver.reset(first + unknowns, 4);
    for (int i = 0; i < padding; ++i) {
        // Falls from 1.001 for the first of 40 views to 1.000025 for the last, so no two
        // shortfalls cost the same. The row must give up 40 * 30 + 40 * 4 - 800 = 560, at most 22
        // a view: the last 25 drop to 8, the one before them to 20, and the others stay at 30.
        const double weight = 1 + 1e-3 * (padding - i) / padding;
        const LinearSolver::Term x{2 * i, 1}, w{2 * i + 1, 1};
        // For the first view the last two terms would name unknowns below 0. The count of 1 passed
        // below keeps them from being read, and leaves just x >= 4.
        const LinearSolver::Term gap[] = {x, {2 * i - 2, -1}, {2 * i - 1, -1}};
        solver.add(gap, i ? 3 : 1, -4, Relation::atLeast, LinearSolver::kRequired);
        solver.add(&w, 1, -8, Relation::atLeast, LinearSolver::kRequired);
        solver.add(&w, 1, -30, Relation::equal, 0, weight);
        solver.add(&x, 1, 0, Relation::equal, 3, weight);
    }
    if (padding > 0) {
        // The last view's x and width, negated: with 20 * padding added this keeps x + width
        // within the row's end, 800 for 40 views.
        const LinearSolver::Term end[] = {{first - 2, -1}, {first - 1, -1}};
        solver.add(end, 2, 20.0 * padding, Relation::atLeast, LinearSolver::kRequired);
    }
    auto add = [&](const Constraint& c) {
        std::vector<LinearSolver::Term> terms;
        for (const auto& t : c.terms) terms.push_back({first + t.variable, t.coefficient});
        solver.add(terms.data(), terms.size(), c.constant, c.relation, c.level);
    };
    for (const auto& c : system) add(c);
    if (pull) add(*pull);
}

// Whether each unknown of `system` moves between a pull far down and one far
// up, each a fresh solve, weaker than everything it holds.
std::vector<char> openByPulls(int unknowns, const std::vector<Constraint>& system) {
    std::vector<char> open(static_cast<std::size_t>(unknowns), 0);
    for (int u = 0; u < unknowns; ++u) {
        double low = 0;
        for (const double side : {-1.0, 1.0}) {
            LinearSolver solver;
            // The sign turns side into a target: -1 gives u + 10000 = 0, a pull to -10000. The
            // target is finite so that an unbounded unknown still has an answer, and level 2 ranks
            // below all that the system asks.
            const Constraint pull{{{u, 1}}, -side * 1e4, Relation::equal, 2};
            record(solver, unknowns, system, 0, &pull);
            EXPECT_TRUE(solver.solve());
            // The low side runs first, so its value is ready when the high side is compared with
            // it. The tolerance absorbs rounding between two separate solves.
            if (side < 0) low = solver.value(u);
            else open[static_cast<std::size_t>(u)] = std::abs(solver.value(u) - low) > 1e-6;
        }
    }
    return open;
}

// Small systems drawn at random (a few unknowns; sums of one to three of
// them against whole constants, of every relation, required or at one of
// two levels, each weighing one, so ties abound and so do rows at 0 where
// moves stop): what the answer leaves open, read from it, is what pulling
// each unknown each way finds, whichever method answered it.
TEST(LinearSolverOpenUnknowns, AreWhatPullingEachUnknownFinds) {
    // A fixed seed repeats the same systems from run to run. The mapping from generator to range
    // is left to the standard library, so another library may draw different ones; the test
    // therefore relies on no particular system.
    std::mt19937 random(144);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    constexpr double kCoefficients[] = {1, -1, 2, 0.5};
    int found = 0, tableau = 0, programme = 0;
    for (int round = 0; round < 300; ++round) {
        const int unknowns = uniform(2, 5);
        std::vector<Constraint> system;
        for (int k = uniform(3, 9); k > 0; --k) {
            // Relies on the relations being numbered 0 to 2 and on -1 meaning required. Nothing
            // keeps required constraints from contradicting each other, and solve() is expected to
            // succeed on such systems too.
            Constraint c{{}, static_cast<double>(uniform(-2, 2)), static_cast<Relation>(uniform(0, 2)),
                         uniform(-1, 1)};
            // The same unknown can be drawn twice in one sum. With coefficients 1 and -1 it
            // cancels out, leaving a constraint that holds or fails whatever its value.
            for (int t = uniform(1, 3); t > 0; --t)
                c.terms.push_back({uniform(0, unknowns - 1), kCoefficients[uniform(0, 3)]});
            system.push_back(c);
        }
        // Found once, without the row, and used for both paddings, because the row beside the
        // system must not change what is open in it.
        const auto expected = openByPulls(unknowns, system);
        for (const int padding : {0, 40}) {
            LinearSolver solver;
            record(solver, unknowns, system, padding);
            ASSERT_TRUE(solver.solve());
            (solver.lastSolveProgrammed() ? programme : tableau) += 1;
            const auto open = solver.unknownsLeftOpen(UINT64_MAX);
            // The weights are meant to fix the whole row. An open unknown here would mean the
            // padding is not the settled neighbour that the comparison needs.
            for (int u = 0; u < 2 * padding; ++u) ASSERT_FALSE(open[static_cast<std::size_t>(u)]) << "row unknown " << u;
            for (int u = 0; u < unknowns; ++u) {
                found += open[static_cast<std::size_t>(2 * padding + u)];
                EXPECT_EQ(open[static_cast<std::size_t>(2 * padding + u)], expected[static_cast<std::size_t>(u)])
                    << "round " << round << ", unknown " << u << (padding ? " (the programme's)" : "");
            }
        }
    }
    // Guards against agreement that proves nothing: with no open unknown at all, an answer of
    // "none" would pass every round. The two counts below do the same for the methods, each of
    // which must answer more than 100 of the 600 solves.
    EXPECT_GT(found, 0);
    EXPECT_GT(programme, 100) << "the programme answered few";
    EXPECT_GT(tableau, 100) << "the tableau answered few";
}

}  // namespace layout_ambiguity_tests
