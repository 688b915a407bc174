#include "platform/ui/layout/internal/LinearSolver.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace koz_linear_solver_tests {

using R = LinearSolver::Relation;
constexpr int kRequired = LinearSolver::kRequired;

// `a·x + b·y + constant (relation) 0` at a level (kRequired or 0, 1, 2).
struct Row {
    double x, y, constant;
    R relation;
    int level;
};

struct SolverCase {
    const char* name;
    std::vector<Row> rows;
    double x, y;
    // The rows left out as unable to hold.
    std::vector<int> broken;
};

class LinearSolverCases : public CaseTest<SolverCase> {};

CASE_TEST(LinearSolverCases, HoldsTheRequiredAndMeetsTheOptionalStrongestFirst) {
    const auto& c = GetParam();
    LinearSolver solver;
    solver.reset(2, 3);
    for (const Row& row : c.rows) {
        const LinearSolver::Term terms[] = {{0, row.x}, {1, row.y}};
        solver.add(terms, 2, row.constant, row.relation, row.level);
    }
    solver.solve();
    EXPECT_NEAR(solver.value(0), c.x, 1e-6);
    EXPECT_NEAR(solver.value(1), c.y, 1e-6);
    std::vector<int> broken;
    for (int i = 0; i < static_cast<int>(c.rows.size()); ++i)
        if (!solver.held(i)) broken.push_back(i);
    EXPECT_EQ(broken, c.broken);
}

INSTANTIATE_CASES(
    Systems, LinearSolverCases,
    {
        SolverCase{"an_upper_bound_over_an_optional_equality",
                   {{1, 0, -100, R::equal, 0}, {1, 0, -50, R::atMost, kRequired}, {0, 1, 0, R::equal, 2}},
                   50, 0, {}},
        SolverCase{"a_lower_bound_over_an_optional_equality",
                   {{1, 0, 0, R::equal, 0}, {1, 0, -20, R::atLeast, kRequired}, {0, 1, 0, R::equal, 2}},
                   20, 0, {}},
        // x + y == 100: y's 40 at the stronger level, x takes the rest
        // however far from its 80 that leaves it.
        SolverCase{"the_stronger_level_first",
                   {{1, 1, -100, R::equal, kRequired}, {1, 0, -80, R::equal, 1}, {0, 1, -40, R::equal, 0}},
                   60, 40, {}},
        // The errors of one level add up: two rows at 10 outweigh one at 0.
        SolverCase{"a_level_sums_its_errors",
                   {{1, 0, 0, R::equal, 0}, {1, 0, -10, R::equal, 0}, {1, 0, -10, R::equal, 0},
                    {0, 1, -1, R::equal, 2}},
                   10, 1, {}},
        // Two texts in 120 with a gap of 8: y starts 8 past x's end; x
        // resists at the stronger level, so y gives way.
        SolverCase{"inequalities_bound_the_one_solution",
                   {{-1, 1, -8, R::atLeast, kRequired}, {0, 1, -120, R::atMost, kRequired},
                    {1, 0, -170, R::atLeast, 0}, {0, -1, 120 - 68, R::atLeast, 1}},
                   112, 120, {}},
        SolverCase{"a_second_required_equality_that_disagrees_is_left_out",
                   {{1, 0, -10, R::equal, kRequired}, {1, 0, -20, R::equal, kRequired},
                    {1, -1, 0, R::equal, kRequired}},
                   10, 10, {1}},
        SolverCase{"required_bounds_that_cannot_meet_leave_the_later_out",
                   {{1, 0, -10, R::atLeast, kRequired}, {1, 0, -5, R::atMost, kRequired}, {1, 0, 0, R::equal, 0},
                    {0, 1, -3, R::equal, 0}},
                   10, 3, {1}},
        SolverCase{"a_cycle_that_cannot_hold",
                   {{1, -1, -20, R::equal, kRequired}, {-1, 1, -20, R::equal, kRequired}, {0, 1, 0, R::equal, 2}},
                   20, 0, {1}},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A value that an optional equality holds follows its target; one a
// stronger constraint holds does not.
TEST(LinearSolverTargets, FollowOnlyWhatHoldsThem) {
    LinearSolver solver;
    solver.reset(3, 2);
    const LinearSolver::Term h[] = {{0, 1}};
    const int fit = solver.add(h, 1, 0, LinearSolver::Relation::equal, 1);  // h as low as it goes
    const LinearSolver::Term centred[] = {{1, 2}, {0, -1}};                  // y == h / 2
    solver.add(centred, 2, 0, LinearSolver::Relation::equal, LinearSolver::kRequired);
    const LinearSolver::Term top[] = {{2, 1}};  // z == 10
    solver.add(top, 1, -10, LinearSolver::Relation::equal, LinearSolver::kRequired);
    const LinearSolver::Term floor[] = {{0, 1}};  // h >= 30
    solver.add(floor, 1, -30, LinearSolver::Relation::atLeast, 0);
    solver.solve();
    EXPECT_NEAR(solver.value(0), 30, 1e-6);
    EXPECT_NEAR(solver.value(1), 15, 1e-6);
    EXPECT_FALSE(solver.followsTarget(2, fit));
    EXPECT_FALSE(solver.followsTarget(1, fit)) << "the floor holds h, not the fit";

    solver.reset(3, 2);
    solver.add(h, 1, 0, LinearSolver::Relation::equal, 1);
    solver.add(centred, 2, 0, LinearSolver::Relation::equal, LinearSolver::kRequired);
    solver.add(top, 1, -10, LinearSolver::Relation::equal, LinearSolver::kRequired);
    solver.solve();
    EXPECT_TRUE(solver.followsTarget(1, 0));
    EXPECT_FALSE(solver.followsTarget(2, 0));
}

}  // namespace koz_linear_solver_tests
