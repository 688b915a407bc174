#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/views/UIView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace koz_solver_budget_tests {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

void activate(const AnyObject& first, A a, R relation, const AnyObject& second, A b, CGFloat constant,
              float priority = 1000) {
    auto made = std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, 1, constant);
    made->setPriority(UILayoutPriority(priority));
    made->setActive(true);
}

// A row of views that overflows its container: each past the one before by
// 4, at least 8 wide and 30 at a low priority, so no propagation solves it
// and the optional widths give way.
struct OverflowingRow {
    std::shared_ptr<UIView> container = std::make_shared<UIView>();
    std::vector<std::shared_ptr<UIView>> views;

    explicit OverflowingRow(int count) {
        container->setFrame({0, 0, 20.0 * count, 100});
        for (int i = 0; i < count; ++i) {
            auto view = std::make_shared<UIView>();
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->setFrame({static_cast<CGFloat>(i), 7, 5, 9});
            container->addSubview(view);
            const AnyObject before = i ? AnyObject(views.back()) : AnyObject(container);
            activate(view, A::leading, R::greaterThanOrEqual, before, i ? A::trailing : A::leading, 4);
            activate(view, A::width, R::greaterThanOrEqual, nullptr, A::notAnAttribute, 8);
            activate(view, A::width, R::equal, nullptr, A::notAnAttribute, 30, 250);
            activate(view, A::top, R::equal, container, A::top, 0);
            activate(view, A::height, R::equal, nullptr, A::notAnAttribute, 20);
            views.push_back(view);
        }
        activate(container, A::trailing, R::greaterThanOrEqual, views.back(), A::trailing, 0);
    }
};

// The budget a test sets, given back when it ends.
struct Budget {
    explicit Budget(std::size_t bytes) { LinearSolver::setMemoryBudget(bytes); }
    ~Budget() { LinearSolver::setMemoryBudget(LinearSolver::kDefaultMemoryBudget); }
};

std::size_t lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// A layout past the solver's budget places nothing: every view keeps its
// frame, one line names the container and why (however often it is laid
// out), and no constraint is told broken. Within the budget the same
// layout places every view.
TEST(SolverBudget, ALayoutPastItKeepsEveryFrameAndSaysSoOnce) {
    OverflowingRow row(120);
    std::vector<CGRect> before;
    for (const auto& view : row.views) before.push_back(view->frame());
    {
        const Budget small(64 << 10);
        ::testing::internal::CaptureStderr();
        layoutSubviewsFromConstraints(*row.container);
        layoutSubviewsFromConstraints(*row.container);
        const CGSize fitted = fittedSubviewSize(*row.container, std::nullopt);
        const std::string told = ::testing::internal::GetCapturedStderr();
        for (std::size_t i = 0; i < row.views.size(); ++i) EXPECT_EQ(row.views[i]->frame(), before[i]) << "view " << i;
        EXPECT_EQ(fitted, row.container->bounds().size) << "a fit past the budget is the size as it is";
        EXPECT_EQ(told, "Unable to lay out the constraints of UIView: their system needs more than the solver's 64 KB; "
                        "every view keeps its frame\n");
        EXPECT_EQ(lines(told), 1u);
        EXPECT_EQ(told.find("breaking"), std::string::npos);
    }
    ::testing::internal::CaptureStderr();
    layoutSubviewsFromConstraints(*row.container);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // 120 views of 8 and 4 between them fit the 2,400 points, not of 30.
    EXPECT_EQ(row.views[0]->frame().origin.x, 4);
    EXPECT_EQ(row.views.back()->frame().origin.y, 0);
    EXPECT_GE(row.views.back()->frame().size.width, 8);
    EXPECT_LE(row.views.back()->frame().origin.x + row.views.back()->frame().size.width, 20.0 * 120 + 1e-6);
}

}  // namespace koz_solver_budget_tests
