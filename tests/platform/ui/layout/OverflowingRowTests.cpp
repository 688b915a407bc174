#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/views/UIView.h"

#include "tests/support/CaseTable.h"
#include "tests/support/OverflowingRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace koz_overflowing_row_tests {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

using overflowing_row::OverflowingRow;

constexpr double kTolerance = 1e-6;

// What the row reads at `room` points: every required gap and width held,
// the last view inside the container; the widths 30 from the first (the
// earlier of equal priorities holds first) until the room left makes them
// give way, one between and the rest at their least, 8, the views packed
// from the leading edge.
void expectPlacedRight(const OverflowingRow& row, double room) {
    const auto n = static_cast<double>(row.views.size());
    const double widths = room - 4 * n;
    const double atThirty = std::floor((widths - 8 * n) / 22);
    double x = 4;
    int wrong = 0;
    for (std::size_t i = 0; i < row.views.size() && wrong < 5; ++i) {
        const CGRect f = row.views[i]->frame();
        const auto at = static_cast<double>(i);
        const double width = at < atThirty ? 30 : at == atThirty ? widths - 30 * atThirty - 8 * (n - atThirty - 1) : 8;
        if (i > 0) {
            const CGRect before = row.views[i - 1]->frame();
            EXPECT_GE(f.origin.x - (before.origin.x + before.size.width), 4 - kTolerance)
                << "the gap before view " << i;
        }
        EXPECT_GE(f.size.width, 8 - kTolerance) << "view " << i;
        const bool right = std::abs(f.size.width - width) <= kTolerance && std::abs(f.origin.x - x) <= kTolerance &&
                           f.origin.y == 0 && f.size.height == 20;
        if (!right) ++wrong;
        EXPECT_TRUE(right) << "view " << i << " of " << n << " at " << f.origin.x << ", " << f.size.width
                           << " wide; wanted " << x << ", " << width;
        x += width + 4;
    }
    const CGRect last = row.views.back()->frame();
    EXPECT_LE(last.origin.x + last.size.width, room + kTolerance);
}

struct RowSize {
    const char* name;
    int views;
};

class OverflowingRowLayout : public CaseTest<RowSize> {};

// The row is placed right at 100, 1,000 and 3,000 views, and again after
// its container grows by 7 points and shrinks back (the kept solve edited).
CASE_TEST(OverflowingRowLayout, HoldsEveryGapAndGivesWayFromThePriority) {
    const int n = GetParam().views;
    OverflowingRow row(n);
    ::testing::internal::CaptureStderr();
    layoutSubviewsFromConstraints(*row.container);
    expectPlacedRight(row, 20.0 * n);
    row.container->setFrame({0, 0, 20.0 * n + 7, 100});
    layoutSubviewsFromConstraints(*row.container);
    expectPlacedRight(row, 20.0 * n + 7);
    row.container->setFrame({0, 0, 20.0 * n, 100});
    layoutSubviewsFromConstraints(*row.container);
    expectPlacedRight(row, 20.0 * n);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing broken, nothing past the budget";
}

INSTANTIATE_CASES(Sizes, OverflowingRowLayout,
                  {RowSize{"views_100", 100}, RowSize{"views_1000", 1000}, RowSize{"views_3000", 3000}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_overflowing_row_tests
