#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/views/UIView.h"

#include "tests/support/CaseTable.h"
#include "tests/support/OverflowingRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace koz_solver_budget_tests {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

using overflowing_row::activate;
using overflowing_row::OverflowingRow;

// The budget a test sets, given back when it ends.
struct Budget {
    explicit Budget(std::uint64_t units) { LinearSolver::setWorkBudget(units); }
    ~Budget() { LinearSolver::setWorkBudget(LinearSolver::kDefaultWorkBudget); }
};

std::size_t lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

std::vector<CGRect> framesOf(const OverflowingRow& row) {
    std::vector<CGRect> frames;
    for (const auto& view : row.views) frames.push_back(view->frame());
    return frames;
}

// 120 views of 8 and 4 between them fit the 2,400 points, not of 30.
void expectPlaced(const OverflowingRow& row) {
    const CGRect last = row.views.back()->frame();
    EXPECT_EQ(row.views[0]->frame().origin.x, 4);
    EXPECT_EQ(last.origin.y, 0);
    EXPECT_GE(last.size.width, 8 - 1e-6);
    EXPECT_LE(last.origin.x + last.size.width, row.container->bounds().size.width + 1e-6);
}

constexpr std::uint64_t kSmallBudget = 20000;
constexpr const char* kPastBudget =
    "Unable to lay out the constraints of UIView: their system needs more work than the solver's budget of 20,000 "
    "steps; every view keeps its frame\n";

// A layout past the solver's work budget places nothing: every view keeps
// its frame, one line names the container and why (however often it is
// laid out or fitted), and no constraint is told broken. The budget counts
// work, not time, so the same layout passes it on every machine.
TEST(SolverBudget, ALayoutPastItKeepsEveryFrameAndSaysSoOnce) {
    OverflowingRow row(120);
    const std::vector<CGRect> before = framesOf(row);
    const Budget small(kSmallBudget);
    ::testing::internal::CaptureStderr();
    layoutSubviewsFromConstraints(*row.container);
    layoutSubviewsFromConstraints(*row.container);
    const CGSize fitted = fittedSubviewSize(*row.container, std::nullopt);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(framesOf(row), before);
    EXPECT_EQ(fitted, row.container->bounds().size) << "a fit past the budget is the size as it is";
    EXPECT_EQ(told, kPastBudget);
    EXPECT_EQ(lines(told), 1u);
    EXPECT_EQ(told.find("breaking"), std::string::npos);
}

struct AfterPastCase {
    const char* name;
    // What changes after the layout past the budget; null: nothing.
    void (*change)(OverflowingRow&);
    bool solvedAgain;
};

class SolverBudgetAfter : public CaseTest<AfterPastCase> {};

// A container past the budget is not solved again, whatever the budget
// then, until its constraints or its size change: its next layout costs
// nothing and places nothing.
CASE_TEST(SolverBudgetAfter, IsSolvedAgainOnlyWhenItsConstraintsOrSizeChange) {
    const auto& c = GetParam();
    OverflowingRow row(120);
    const std::vector<CGRect> before = framesOf(row);
    ::testing::internal::CaptureStderr();
    {
        const Budget small(kSmallBudget);
        layoutSubviewsFromConstraints(*row.container);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), kPastBudget);
    if (c.change) c.change(row);
    ::testing::internal::CaptureStderr();
    layoutSubviewsFromConstraints(*row.container);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    if (c.solvedAgain) expectPlaced(row);
    else EXPECT_EQ(framesOf(row), before);
}

INSTANTIATE_CASES(
    Changes, SolverBudgetAfter,
    {
        AfterPastCase{"nothing", nullptr, false},
        AfterPastCase{"a_subview_s_frame_kept",
                      [](OverflowingRow& row) { row.views[3]->setFrame(row.views[3]->frame()); }, false},
        AfterPastCase{"its_width", [](OverflowingRow& row) { row.container->setFrame({0, 0, 2407, 100}); }, true},
        AfterPastCase{"a_constraint_s_constant",
                      [](OverflowingRow& row) {
                          activate(row.views[0], A::leading, R::greaterThanOrEqual, row.container, A::leading, 2);
                      },
                      true},
    },
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_solver_budget_tests
