#include "platform/ui/layout/internal/LinearSolver.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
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

// A random system as a layout records one: rows of small integer
// coefficients at every strength, each optional row a little heavier than
// the next, and every unknown held near a value at the weakest level.
struct RandomSystem {
    int variables = 0;
    struct Recorded {
        std::vector<LinearSolver::Term> terms;
        double constant;
        R relation;
        int level;
        double weight;
    };
    std::vector<Recorded> rows;

    static RandomSystem make(std::mt19937& random) {
        RandomSystem system;
        std::uniform_int_distribution<int> variables(2, 6), count(3, 14), coefficient(-2, 2), constant(-40, 40),
            relation(0, 2), level(-1, 2);
        system.variables = variables(random);
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            Recorded row{{}, static_cast<double>(constant(random)), static_cast<R>(relation(random)), level(random),
                         1 + 1e-3 * (n - i) / (n + 1.0)};
            for (int v = 0; v < system.variables; ++v)
                if (const int k = coefficient(random); k != 0 && random() % 2) row.terms.push_back({v, double(k)});
            system.rows.push_back(row);
        }
        for (int v = 0; v < system.variables; ++v)
            system.rows.push_back({{{v, 1}}, -double(constant(random)), R::equal, 3, 1 + 1e-3 * (system.variables - v)});
        return system;
    }
    void record(LinearSolver& solver) const {
        solver.reset(variables, 4);
        for (const auto& row : rows)
            solver.add(row.terms.data(), row.terms.size(), row.constant, row.relation, row.level, row.weight);
    }
};

// A kept solver given the same system with other constants answers what a
// fresh one does: values and what holds, after one constant moved or
// several, whether it re-solved from its optimum or built afresh.
TEST(LinearSolverKept, ReSolvesChangedConstantsAsAFreshSolveDoes) {
    std::mt19937 random(124);
    int edited = 0, runs = 0;
    for (int system = 0; system < 400; ++system) {
        RandomSystem s = RandomSystem::make(random);
        LinearSolver kept;
        s.record(kept);
        kept.solve(false);
        for (int change = 0; change < 6; ++change, ++runs) {
            const int moves = 1 + static_cast<int>(random() % 3);
            for (int m = 0; m < moves; ++m)
                s.rows[random() % s.rows.size()].constant += static_cast<double>(static_cast<int>(random() % 41) - 20);
            s.record(kept);
            kept.solve(false);
            edited += kept.lastSolveEdited();
            LinearSolver fresh;
            s.record(fresh);
            fresh.solve(false);
            SCOPED_TRACE("system " + std::to_string(system) + ", change " + std::to_string(change));
            for (int v = 0; v < s.variables; ++v) ASSERT_NEAR(kept.value(v), fresh.value(v), 1e-6) << "unknown " << v;
            for (int i = 0; i < static_cast<int>(s.rows.size()); ++i) ASSERT_EQ(kept.held(i), fresh.held(i)) << "row " << i;
        }
    }
    EXPECT_GT(edited, runs / 2) << "most changes re-solve the kept tableau";
}

// A system its equalities determine, every constraint holding there, is
// solved by propagating them, and that is the simplex's solution; one they
// do not determine, or where a constraint would not hold, goes to the
// simplex. Over random systems, most of them held near values that are
// their solution already, as a layout's frames are.
TEST(LinearSolverPropagation, GivesTheSimplexsSolutionWhereItApplies) {
    std::mt19937 random(2024);
    int propagated = 0, runs = 0;
    for (int system = 0; system < 1500; ++system, ++runs) {
        RandomSystem s = RandomSystem::make(random);
        LinearSolver simplex;
        s.record(simplex);
        simplex.solve(false);
        if (system % 4 != 0) {
            // The weakest rows hold each unknown where the simplex puts it.
            for (int v = 0; v < s.variables; ++v)
                s.rows[s.rows.size() - static_cast<std::size_t>(s.variables - v)].constant = -simplex.value(v);
        }
        LinearSolver both;
        s.record(both);
        both.solve();
        propagated += both.lastSolvePropagated();
        SCOPED_TRACE("system " + std::to_string(system));
        for (int v = 0; v < s.variables; ++v) ASSERT_NEAR(both.value(v), simplex.value(v), 1e-6) << "unknown " << v;
        for (int i = 0; i < static_cast<int>(s.rows.size()); ++i) ASSERT_EQ(both.held(i), simplex.held(i)) << "row " << i;
    }
    EXPECT_GT(propagated, runs / 10) << "propagation takes part";
    EXPECT_LT(propagated, runs) << "and the simplex too";
}

// Anything but a constant (a term, a relation, a level, a row more) builds
// the tableau afresh, and so does an edit that breaks a required row.
TEST(LinearSolverKept, BuildsAfreshWhenMoreThanAConstantChanged) {
    const LinearSolver::Term x[] = {{0, 1}}, xy[] = {{0, 1}, {1, -1}};
    auto record = [&](LinearSolver& solver, double bound, R relation, int level, bool extra) {
        solver.reset(2, 2);
        solver.add(x, 1, -bound, relation, level);
        solver.add(xy, 2, -5, R::equal, kRequired);
        solver.add(x, 1, 0, R::equal, 1);
        if (extra) solver.add(x, 1, -100, R::atMost, kRequired);
    };
    LinearSolver solver;
    record(solver, 30, R::atLeast, kRequired, false);
    solver.solve(false);
    EXPECT_FALSE(solver.lastSolveEdited());
    record(solver, 40, R::atLeast, kRequired, false);
    solver.solve(false);
    EXPECT_TRUE(solver.lastSolveEdited());
    EXPECT_NEAR(solver.value(0), 40, 1e-9);
    EXPECT_NEAR(solver.value(1), 35, 1e-9);
    record(solver, 40, R::atMost, kRequired, false);
    solver.solve(false);
    EXPECT_FALSE(solver.lastSolveEdited()) << "a relation changed";
    EXPECT_NEAR(solver.value(0), 0, 1e-9);
    record(solver, 40, R::atMost, 0, false);
    solver.solve(false);
    EXPECT_FALSE(solver.lastSolveEdited()) << "a level changed";
    record(solver, 40, R::atMost, 0, true);
    solver.solve(false);
    EXPECT_FALSE(solver.lastSolveEdited()) << "a row more";
    record(solver, 200, R::atLeast, kRequired, true);
    solver.solve(false);
    record(solver, 300, R::atLeast, kRequired, true);
    solver.solve(false);
    EXPECT_FALSE(solver.held(3)) << "x <= 100 cannot hold with x >= 300, read before it";
    EXPECT_NEAR(solver.value(0), 300, 1e-9);
    EXPECT_FALSE(solver.lastSolveEdited());
}

// A system far past what a dense tableau could hold (a square of its
// 400,000 rows) is solved, and the memory it held is given back.
TEST(LinearSolverKept, SolvesAHugeSystemAndGivesItsMemoryBack) {
    constexpr int n = 200000;
    LinearSolver solver;
    solver.reset(n, 1);
    for (int i = 0; i < n; ++i) {
        const LinearSolver::Term own[] = {{i, 1}};
        solver.add(own, 1, -i, R::atLeast, kRequired);
        solver.add(own, 1, 0, R::equal, 0);
    }
    ASSERT_TRUE(solver.solve());
    EXPECT_NEAR(solver.value(n - 1), n - 1, 1e-6);
    EXPECT_LT(solver.bytesHeld(), std::size_t{256} << 20);
    solver.release();
    EXPECT_LT(solver.bytesHeld(), std::size_t{1} << 10);
}

}  // namespace koz_linear_solver_tests
