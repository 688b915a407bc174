#include "platform/ui/layout/internal/LinearSolver.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace koz_linear_solver_history_tests {

using R = LinearSolver::Relation;
constexpr int kRequired = LinearSolver::kRequired;
constexpr int kLevels = 4;

// A system as a layout records it, with a hidden point that every required
// row holds at, so the system stays feasible however its constants move.
struct System {
    int variables = 0;
    struct Row {
        std::vector<LinearSolver::Term> terms;
        double constant;
        R relation;
        int level;
        double weight;
    };
    std::vector<Row> rows;

    void record(LinearSolver& solver) const {
        solver.reset(variables, kLevels);
        for (const auto& row : rows)
            solver.add(row.terms.data(), row.terms.size(), row.constant, row.relation, row.level, row.weight);
    }
    double residual(const Row& row, const LinearSolver& solver, double& scale) const {
        double v = row.constant;
        scale = std::abs(row.constant);
        for (const auto& t : row.terms) {
            v += t.coefficient * solver.value(t.variable);
            scale += std::abs(t.coefficient * solver.value(t.variable));
        }
        return v;
    }
    // How far the solution leaves the row: 0 when it holds.
    double error(const Row& row, const LinearSolver& solver) const {
        double scale = 0;
        const double v = residual(row, solver, scale);
        switch (row.relation) {
            case R::equal: return std::abs(v);
            case R::atMost: return std::max(0.0, v);
            case R::atLeast: return std::max(0.0, -v);
        }
        return 0;
    }
    // Each level's error, the strongest first, as the solver weighs it.
    // `slack`: per level, the round-off its rows may carry.
    std::vector<double> levelErrors(const LinearSolver& solver, std::vector<double>* slack = nullptr) const {
        std::vector<double> errors(kLevels, 0);
        if (slack) slack->assign(kLevels, 0);
        for (const auto& row : rows) {
            if (row.level == kRequired) continue;
            errors[static_cast<std::size_t>(row.level)] += row.weight * error(row, solver);
            double scale = 0;
            residual(row, solver, scale);
            if (slack) (*slack)[static_cast<std::size_t>(row.level)] += 1e-6 * (1 + scale);
        }
        return errors;
    }
};

// One shape of system and how a frame edits it.
struct Shape {
    const char* name;
    System (*make)(std::mt19937&);
    // Moves some constants, as a frame of a layout does (a text's size, the
    // container's width).
    void (*edit)(System&, std::mt19937&);
    // How many systems, each edited for 120 frames.
    int systems = 24;
};

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Every unknown held near a value at the weakest level, as a frame keeps it.
void keepNear(System& s, std::mt19937& random) {
    for (int v = 0; v < s.variables; ++v)
        s.rows.push_back({{{v, 1}}, -std::round(uniform(random, -50, 300)), R::equal, kLevels - 1,
                          1 + 1e-3 * (s.variables - v) / (s.variables + 1.0)});
}

// A row of n views (origin 2i, width 2i+1), each past the one before by 4,
// at least 8 wide and 30 at a weak level, in a container whose width the
// first row holds: when it is short of 34 a view the widths give way.
System chain(std::mt19937& random, int n, double width) {
    System s;
    s.variables = 2 * n;
    s.rows.push_back({{{2 * (n - 1), 1}, {2 * (n - 1) + 1, 1}}, -width, R::atMost, kRequired, 1});
    s.rows.push_back({{{0, 1}}, 0, R::atLeast, kRequired, 1});
    for (int i = 0; i < n; ++i) {
        if (i > 0) s.rows.push_back({{{2 * i, 1}, {2 * i - 2, -1}, {2 * i - 1, -1}}, -4, R::atLeast, kRequired, 1});
        s.rows.push_back({{{2 * i + 1, 1}}, -8, R::atLeast, kRequired, 1});
        s.rows.push_back({{{2 * i + 1, 1}}, -30, R::equal, 1, 1 + 1e-3 * (n - i) / (n + 1.0)});
    }
    keepNear(s, random);
    return s;
}

void editWidth(System& s, std::mt19937& random) {
    const int n = s.variables / 2;
    s.rows[0].constant = -std::round(uniform(random, 12.0 * n, 40.0 * n));
    if (random() % 3 == 0) {
        auto& keep = s.rows[s.rows.size() - 1 - random() % static_cast<std::size_t>(s.variables)];
        keep.constant = -std::round(uniform(random, -50, 40.0 * n));
    }
}

// Nested stacks: each box's length is its two children's and a gap of 2,
// the leaves' lengths pulled to a text's size; the outer one given.
System stacks(std::mt19937& random) {
    System s;
    const int leaves = 8, boxes = 2 * leaves - 1;  // a full binary tree, the root 0
    s.variables = boxes;
    s.rows.push_back({{{0, 1}}, -300, R::equal, kRequired, 1});
    for (int b = 0; b < leaves - 1; ++b)
        s.rows.push_back({{{b, 1}, {2 * b + 1, -1}, {2 * b + 2, -1}}, -2, R::equal, kRequired, 1});
    for (int b = leaves - 1; b < boxes; ++b) {
        const double text = std::round(uniform(random, 10, 60));
        s.rows.push_back({{{b, 1}}, -text, R::atMost, 0, 1 + 1e-3 * b});
        s.rows.push_back({{{b, 1}}, -text, R::atLeast, 1, 1 + 1e-3 * b});
        s.rows.push_back({{{b, 1}}, 0, R::atLeast, kRequired, 1});
    }
    keepNear(s, random);
    return s;
}

void editStacks(System& s, std::mt19937& random) {
    if (random() % 4 == 0) s.rows[0].constant = -std::round(uniform(random, 50, 600));
    // A leaf's text: its hugging and its resistance move together.
    const std::size_t leaf = random() % 8;
    const double text = std::round(uniform(random, 0, 90));
    auto* first = &s.rows[8 + 3 * leaf];
    first[0].constant = first[1].constant = -text;
}

// Random rows about a hidden point, with coefficients from `coefficient`:
// required equalities and inequalities hold there, optional rows pull
// anywhere.
// `keep`: every unknown held near a value too, as a layout's are.
System around(std::mt19937& random, double (*coefficient)(std::mt19937&), bool pulls, bool keep = true) {
    System s;
    s.variables = 10 + static_cast<int>(random() % 31);
    std::vector<double> point(static_cast<std::size_t>(s.variables));
    for (double& p : point) p = std::round(uniform(random, 0, 200));
    const int count = s.variables + static_cast<int>(random() % static_cast<unsigned>(s.variables));
    for (int i = 0; i < count; ++i) {
        System::Row row{{}, 0, static_cast<R>(random() % 3), random() % 2 ? kRequired : static_cast<int>(random() % 3),
                        1 + 1e-3 * (count - i) / (count + 1.0)};
        if (!pulls && row.level != kRequired) row.relation = R::equal;
        const int terms = 1 + static_cast<int>(random() % 4);
        for (int t = 0; t < terms; ++t) {
            const int v = static_cast<int>(random() % static_cast<unsigned>(s.variables));
            if (std::any_of(row.terms.begin(), row.terms.end(), [&](const auto& x) { return x.variable == v; })) continue;
            row.terms.push_back({v, coefficient(random)});
        }
        double at = 0;
        for (const auto& t : row.terms) at += t.coefficient * point[static_cast<std::size_t>(t.variable)];
        const double slack = row.relation == R::equal ? 0 : std::round(uniform(random, 0, 30));
        row.constant = -at + (row.relation == R::atMost ? -slack : slack);
        if (row.level != kRequired) row.constant += std::round(uniform(random, -40, 40));
        s.rows.push_back(row);
    }
    if (keep) keepNear(s, random);
    return s;
}

double unit(std::mt19937& random) { return random() % 2 ? 1 : -1; }
// As a layout's multipliers are: a centre's half, an aspect ratio, a share.
double real(std::mt19937& random) {
    static constexpr double kMultipliers[] = {0.5, 0.75, 1.25, 1.5, 2, 1.0 / 3, 0.6, 1.6};
    return unit(random) * kMultipliers[random() % std::size(kMultipliers)];
}

// A constant of an inequality moves away from what the point needs, or an
// optional row's anywhere: the system stays feasible.
void editAround(System& s, std::mt19937& random) {
    if (random() % 3 == 0) {
        // The point moves along one unknown: every required row naming it
        // follows, its equalities included.
        const int v = static_cast<int>(random() % static_cast<unsigned>(s.variables));
        const double by = std::round(uniform(random, -15, 15));
        for (auto& row : s.rows)
            for (const auto& t : row.terms)
                if (t.variable == v && row.level == kRequired) row.constant -= t.coefficient * by;
        return;
    }
    const int moves = 1 + static_cast<int>(random() % 2);
    for (int m = 0; m < moves; ++m) {
        auto& row = s.rows[random() % s.rows.size()];
        const double by = std::round(uniform(random, -20, 20));
        if (row.level != kRequired) row.constant += by;
        else if (row.relation == R::atLeast) row.constant += std::abs(by) * (random() % 4 ? 1 : -0.25);
        else if (row.relation == R::atMost) row.constant -= std::abs(by) * (random() % 4 ? 1 : -0.25);
    }
}

class SolverHistory : public CaseTest<Shape> {};

// A solver kept across hundreds of frames, each editing a few constants,
// answers each frame as a fresh solver of the same system does: the same
// rows held, every required row it holds true at its values, and each
// level's error the fresh one's, the strongest first. Its tableau shows
// what it solved after every solve.
CASE_TEST(SolverHistory, AnswersEveryFrameAsAFreshSolve) {
    const Shape& shape = GetParam();
    std::mt19937 random(132);
    int solves = 0, edited = 0;
    for (int system = 0; system < shape.systems; ++system) {
        System s = shape.make(random);
        LinearSolver kept;
        for (int frame = 0; frame < 120; ++frame, ++solves) {
            if (frame > 0) shape.edit(s, random);
            s.record(kept);
            ASSERT_TRUE(kept.solve(false));
            edited += kept.lastSolveEdited();
            LinearSolver fresh;
            s.record(fresh);
            ASSERT_TRUE(fresh.solve(false));
            SCOPED_TRACE("system " + std::to_string(system) + ", frame " + std::to_string(frame));
            ASSERT_TRUE(kept.tableauHolds());
            ASSERT_TRUE(fresh.tableauHolds());
            for (std::size_t i = 0; i < s.rows.size(); ++i) {
                const int k = static_cast<int>(i);
                ASSERT_EQ(kept.held(k), fresh.held(k)) << "row " << i;
                if (s.rows[i].level != kRequired || !kept.held(k)) continue;
                double scale = 0;
                s.residual(s.rows[i], kept, scale);
                ASSERT_LE(s.error(s.rows[i], kept), 1e-6 * (1 + scale)) << "required row " << i;
            }
            std::vector<double> slack;
            const auto keptErrors = s.levelErrors(kept), freshErrors = s.levelErrors(fresh, &slack);
            for (std::size_t l = 0; l < kLevels; ++l) ASSERT_NEAR(keptErrors[l], freshErrors[l], slack[l]) << "level " << l;
        }
    }
    EXPECT_GT(edited, solves / 2) << "most frames re-solve the kept tableau";
}

INSTANTIATE_CASES(Shapes, SolverHistory,
                  {
                      Shape{"a_chain_that_fits_or_overflows",
                            [](std::mt19937& r) { return chain(r, 12 + static_cast<int>(r() % 20), 600); }, editWidth,
                            8},
                      Shape{"an_overflowing_row",
                            [](std::mt19937& r) { return chain(r, 30, 500); },
                            [](System& s, std::mt19937& r) {
                                editWidth(s, r);
                                s.rows[0].constant = std::max(s.rows[0].constant, -25.0 * 30);
                            },
                            6},
                      Shape{"nested_stacks", stacks, editStacks},
                      Shape{"unit_coefficients",
                            [](std::mt19937& r) { return around(r, unit, false); }, editAround},
                      Shape{"real_coefficients",
                            [](std::mt19937& r) { return around(r, real, false); }, editAround},
                      Shape{"inequalities_and_optional_pulls",
                            [](std::mt19937& r) { return around(r, unit, true); }, editAround},
                      Shape{"unknowns_nothing_holds_near",
                            [](std::mt19937& r) { return around(r, unit, true, false); }, editAround},
                      Shape{"real_inequalities_and_optional_pulls",
                            [](std::mt19937& r) { return around(r, real, true); }, editAround},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_linear_solver_history_tests
