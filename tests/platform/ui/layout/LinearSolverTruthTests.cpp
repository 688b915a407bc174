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

namespace koz_linear_solver_truth_tests {

using R = LinearSolver::Relation;
constexpr int kRequired = LinearSolver::kRequired;

struct System {
    int variables = 0, levels = 1;
    struct Row {
        std::vector<LinearSolver::Term> terms;
        double constant;
        R relation;
        int level;
    };
    std::vector<Row> rows;

    void record(LinearSolver& solver) const {
        solver.reset(variables, levels);
        for (const auto& row : rows) solver.add(row.terms.data(), row.terms.size(), row.constant, row.relation, row.level);
    }
};

// The row read at the answer in a wider type than the solver's: whether it
// is true within 1e-7 of the size of its terms (|constant| + the sum of
// |coefficient × value|), the solver's own tolerance written out.
bool readsTrue(const System::Row& row, const LinearSolver& solver) {
    long double v = row.constant, size = std::abs(row.constant);
    for (const auto& t : row.terms) {
        const long double term = static_cast<long double>(t.coefficient) * solver.value(t.variable);
        v += term;
        size += std::abs(term);
    }
    const long double tolerance = 1e-7L * (1 + size);
    switch (row.relation) {
        case R::equal: return std::abs(v) <= tolerance;
        case R::atMost: return v <= tolerance;
        case R::atLeast: return v >= -tolerance;
    }
    return false;
}

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}
double sign(std::mt19937& random) { return random() % 2 ? 1 : -1; }
// As a layout's multipliers are: 1 mostly, a centre's half, an aspect ratio.
double layoutCoefficient(std::mt19937& random) {
    static constexpr double kMultipliers[] = {1, 1, 1, 0.5, 2, 0.75, 1.5};
    return sign(random) * kMultipliers[random() % std::size(kMultipliers)];
}
// From 0.01 to 100, evenly in magnitude, to four places.
double wideCoefficient(std::mt19937& random) {
    return sign(random) * std::round(std::pow(10.0, uniform(random, -2, 2)) * 1e4) / 1e4;
}

// 3 to 14 unknowns, as many constraints again or up to twice, each of 1 to
// 4 terms and a constant from -100 to 100; 40 % of them required, the
// others at one of 1 to 4 levels. Nothing keeps the required ones able to
// hold together: what cannot is left out.
System randomSystem(std::mt19937& random, double (*coefficient)(std::mt19937&)) {
    System s;
    s.variables = 3 + static_cast<int>(random() % 12);
    s.levels = 1 + static_cast<int>(random() % 4);
    const int count = s.variables + static_cast<int>(random() % static_cast<unsigned>(s.variables + 1));
    for (int i = 0; i < count; ++i) {
        System::Row row{{}, std::round(uniform(random, -100, 100) * 100) / 100, static_cast<R>(random() % 3),
                        random() % 10 < 4 ? kRequired : static_cast<int>(random() % static_cast<unsigned>(s.levels))};
        const int terms = 1 + static_cast<int>(random() % 4);
        for (int t = 0; t < terms; ++t) {
            const int v = static_cast<int>(random() % static_cast<unsigned>(s.variables));
            if (std::none_of(row.terms.begin(), row.terms.end(), [&](const auto& x) { return x.variable == v; }))
                row.terms.push_back({v, coefficient(random)});
        }
        s.rows.push_back(row);
    }
    return s;
}

struct CoefficientCase {
    const char* name;
    double (*coefficient)(std::mt19937&);
    // Of every 1,000 answers, how many may say a required constraint was
    // missed (reported broken though it may hold with the others).
    int missedPerThousand;
};

class SolverTruth : public CaseTest<CoefficientCase> {};

// Whatever the coefficients, no answer reports a required constraint held
// while it is false: read at the answer, each one held is true, fresh or
// re-solved from a kept tableau after its constants moved. What the method
// cannot hold it reports broken and missed, and a tableau that does not
// show what it solved is not edited from. Missing is rare, and a layout's
// multipliers miss nothing.
CASE_TEST(SolverTruth, NeverReportsAFalseConstraintHeld) {
    const auto& c = GetParam();
    std::mt19937 random(139);
    constexpr int kSystems = 6000;
    int answers = 0, missedAnswers = 0, edited = 0;
    auto check = [&](const System& s, const LinearSolver& solver, const char* which) {
        ++answers;
        bool missedAny = false;
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            const int k = static_cast<int>(i);
            if (solver.missed(k)) {
                missedAny = true;
                EXPECT_FALSE(solver.held(k)) << which << " row " << i;
                EXPECT_FALSE(readsTrue(s.rows[i], solver)) << which << " row " << i << " is missed, yet true";
            }
            if (s.rows[i].level != kRequired || !solver.held(k)) continue;
            EXPECT_TRUE(readsTrue(s.rows[i], solver)) << which << " row " << i << " is reported held";
        }
        missedAnswers += missedAny;
        return missedAny;
    };
    for (int system = 0; system < kSystems; ++system) {
        SCOPED_TRACE("system " + std::to_string(system));
        System s = randomSystem(random, c.coefficient);
        LinearSolver kept;
        s.record(kept);
        ASSERT_TRUE(kept.solve(false));
        const bool fresh = !check(s, kept, "fresh") && kept.tableauHolds();
        for (auto& row : s.rows)
            if (random() % 3 == 0) row.constant += std::round(uniform(random, -20, 20));
        s.record(kept);
        ASSERT_TRUE(kept.solve(false));
        edited += kept.lastSolveEdited();
        if (!fresh) {
            EXPECT_FALSE(kept.lastSolveEdited()) << "an answer that did not hold is no optimum to edit from";
        }
        check(s, kept, "kept");
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_LE(missedAnswers * 1000, c.missedPerThousand * answers) << missedAnswers << " of " << answers;
    EXPECT_GT(edited, kSystems / 2) << "most edits re-solve the kept tableau";
}

INSTANTIATE_CASES(Coefficients, SolverTruth,
                  {
                      CoefficientCase{"of_a_layout", layoutCoefficient, 0},
                      CoefficientCase{"from_a_hundredth_to_a_hundred", wideCoefficient, 5},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

// How a kept tableau is spoiled, as round-off grown over a history of edits
// would spoil it, and the system it is spoiled in.
struct SpoilCase {
    const char* name;
    System system;
    // Spoils the solved tableau; false when it could not.
    bool (*spoil)(LinearSolver&);
    // The constraint whose constant the next frame moves, and by how much.
    int edited;
    double by;
    // Whether that edit keeps what was spoiled (else the dual and primal
    // steps of the edit mend it, and its answer is checked as any is).
    bool keepsTheSpoil;
};

class SpoiledTableau : public CaseTest<SpoilCase> {};

// A spoiled tableau no longer shows what it solved; an edit that keeps the
// spoil is not taken, the next solve building afresh; either way its answer
// is a fresh solver's.
CASE_TEST(SpoiledTableau, IsSeenAndBuiltAfresh) {
    const auto& c = GetParam();
    System s = c.system;
    LinearSolver kept;
    s.record(kept);
    ASSERT_TRUE(kept.solve(false));
    ASSERT_FALSE(kept.lastSolvePropagated());
    ASSERT_TRUE(kept.tableauHolds());
    ASSERT_TRUE(c.spoil(kept));
    EXPECT_FALSE(kept.tableauHolds());

    s.rows[static_cast<std::size_t>(c.edited)].constant += c.by;
    s.record(kept);
    ASSERT_TRUE(kept.solve(false));
    if (c.keepsTheSpoil) {
        EXPECT_FALSE(kept.lastSolveEdited()) << "a spoiled tableau is not edited from";
    }
    EXPECT_TRUE(kept.tableauHolds());
    LinearSolver fresh;
    s.record(fresh);
    ASSERT_TRUE(fresh.solve(false));
    for (int v = 0; v < s.variables; ++v) EXPECT_NEAR(kept.value(v), fresh.value(v), 1e-9) << "unknown " << v;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        EXPECT_EQ(kept.held(static_cast<int>(i)), fresh.held(static_cast<int>(i))) << "row " << i;
        if (s.rows[i].level == kRequired) {
            EXPECT_TRUE(readsTrue(s.rows[i], kept)) << "row " << i;
        }
    }
}

INSTANTIATE_CASES(
    Spoils, SpoiledTableau,
    {
        // x <= 100, x == 30 at level 0 (y == x + 5 beside it): x moved by
        // a thousandth of itself, far past round-off, though x <= 100
        // still holds.
        SpoilCase{"a_value_moved_by_a_thousandth",
                  {2, 1, {{{{0, 1}}, -100, R::atMost, kRequired}, {{{0, 1}}, -30, R::equal, 0},
                          {{{1, 1}, {0, -1}}, -5, R::equal, 0}}},
                  [](LinearSolver& solver) { return solver.moveKeptValueForTesting(0, 0.03); },
                  1, -10, true},
        // x <= 50, x >= 10, x >= 30, x == 200 at level 0: the tight
        // bound's slack entered on x >= 10's row leaves x >= 30's slack
        // at -20, every row still true of the others; the edit's pull on x
        // mends it.
        SpoilCase{"a_slack_below_0",
                  {1, 1, {{{{0, 1}}, -50, R::atMost, kRequired}, {{{0, 1}}, -10, R::atLeast, kRequired},
                          {{{0, 1}}, -30, R::atLeast, kRequired}, {{{0, 1}}, -200, R::equal, 0}}},
                  [](LinearSolver& solver) { return solver.pivotWronglyForTesting(0); },
                  3, 10, false},
    },
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_linear_solver_truth_tests
