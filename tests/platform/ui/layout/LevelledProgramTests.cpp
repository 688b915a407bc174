#include "platform/ui/layout/internal/LevelledProgram.h"
#include "platform/ui/layout/internal/LinearSolver.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace koz_levelled_program_tests {

using R = LinearSolver::Relation;
constexpr int kRequired = LinearSolver::kRequired;

struct Recorded {
    std::vector<LinearSolver::Term> terms;
    double constant;
    R relation;
    int level;
    double weight = 1;
};

// The system a layout records for a row of `n` views in `room` points
// (x_i the unknown 2i, its width 2i + 1): each view at least 4 past the one
// before, at least 8 wide and 30 at the strongest level (the earlier
// heavier), the last inside the room; what keeps the frames (0) weaker.
std::vector<Recorded> rowSystem(int n, double room) {
    std::vector<Recorded> rows;
    auto x = [](int i) { return 2 * i; };
    auto w = [](int i) { return 2 * i + 1; };
    for (int i = 0; i < n; ++i) {
        if (i == 0) rows.push_back({{{x(0), 1}}, -4, R::atLeast, kRequired});
        else rows.push_back({{{x(i), 1}, {x(i - 1), -1}, {w(i - 1), -1}}, -4, R::atLeast, kRequired});
        rows.push_back({{{w(i), 1}}, -8, R::atLeast, kRequired});
        rows.push_back({{{w(i), 1}}, -30, R::equal, 0, 1 + 1e-3 * (n - i) / n});
    }
    rows.push_back({{{x(n - 1), -1}, {w(n - 1), -1}}, room, R::atLeast, kRequired});
    for (int i = 0; i < n; ++i) {
        rows.push_back({{{w(i), 1}}, 0, R::equal, 1, 1 + 1e-3 * (n - i) / n});
        rows.push_back({{{x(i), 1}}, 0, R::equal, 2, 1 + 1e-3 * (n - i) / n});
    }
    return rows;
}

void record(LinearSolver& solver, int variables, const std::vector<Recorded>& rows) {
    solver.reset(variables, 3);
    for (const Recorded& row : rows)
        solver.add(row.terms.data(), row.terms.size(), row.constant, row.relation, row.level, row.weight);
}

// `program` solving what `system` recorded afresh (not an edit), within the
// default budget.
LevelledProgram::Outcome solveAfresh(LevelledProgram& program, const LinearSolver& system) {
    std::uint64_t work = 0;
    return program.solve(system, false, LinearSolver::kDefaultWorkBudget, work);
}

// Each required constraint the solver says held reads true at its answer.
void expectHeldTrue(const LinearSolver& solver, const std::vector<Recorded>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Recorded& row = rows[k];
        if (row.level != kRequired || !solver.held(static_cast<int>(k))) continue;
        double v = row.constant;
        for (const auto& term : row.terms) v += term.coefficient * solver.value(term.variable);
        const bool holds = row.relation == R::equal    ? std::abs(v) <= 1e-6
                           : row.relation == R::atMost ? v <= 1e-6
                                                       : v >= -1e-6;
        EXPECT_TRUE(holds) << "constraint " << k << " said held reads " << v;
    }
}

// The widths at `room`: 30 from the first until the room left gives way,
// one between, the rest 8.
void expectRowWidths(const LinearSolver& solver, int n, double room) {
    const double widths = room - 4.0 * n, atThirty = std::floor((widths - 8.0 * n) / 22);
    int wrong = 0;
    for (int i = 0; i < n && wrong < 5; ++i) {
        const double want = i < atThirty ? 30 : i == atThirty ? widths - 30 * atThirty - 8 * (n - atThirty - 1) : 8;
        if (std::abs(solver.value(2 * i + 1) - want) > 1e-6) ++wrong;
        EXPECT_NEAR(solver.value(2 * i + 1), want, 1e-6) << "view " << i << " of " << n;
    }
}

struct RowCase {
    const char* name;
    int views;
    // Whether the tableau's rows fill past its share, so the programme answers.
    bool programmed;
};

class LevelledRow : public CaseTest<RowCase> {};

// A row whose tableau rows fill is the programme's: right, every required
// constraint held, and an edit of its constants (the room 7 points wider)
// re-solved from the kept basis to a fresh solve's answer. A short one
// stays the tableau's, whose edits cost a few pivots.
CASE_TEST(LevelledRow, AnswersRightAndEditsFromItsBasis) {
    const auto [name, n, programmed] = GetParam();
    const double room = 20.0 * n;
    LinearSolver solver;
    auto rows = rowSystem(n, room);
    record(solver, 2 * n, rows);
    ASSERT_TRUE(solver.solve());
    EXPECT_EQ(solver.lastSolveProgrammed(), programmed);
    expectHeldTrue(solver, rows);
    expectRowWidths(solver, n, room);

    rows = rowSystem(n, room + 7);
    record(solver, 2 * n, rows);
    ASSERT_TRUE(solver.solve());
    EXPECT_TRUE(solver.lastSolveEdited());
    EXPECT_EQ(solver.lastSolveProgrammed(), programmed);
    expectHeldTrue(solver, rows);
    expectRowWidths(solver, n, room + 7);
    LinearSolver fresh;
    record(fresh, 2 * n, rows);
    ASSERT_TRUE(fresh.solve());
    for (int u = 0; u < 2 * n; ++u) ASSERT_NEAR(solver.value(u), fresh.value(u), 1e-6) << "unknown " << u;
}

INSTANTIATE_CASES(Sizes, LevelledRow, {RowCase{"views_10", 10, false}, RowCase{"views_1000", 1000, true}},
                  [](const auto& info) { return std::string(info.param.name); });

// Over a history of edits (the room wider, narrower, wide enough for every
// view at 30, back), each answer from the kept basis is a fresh solve's.
TEST(LevelledProgram, AnswersEveryEditAsAFreshSolve) {
    constexpr int n = 600;
    LinearSolver kept;
    bool first = true;
    for (const double room : {12000.0, 12007.0, 11000.0, 24000.0, 12000.0, 12500.0}) {
        const auto rows = rowSystem(n, room);
        record(kept, 2 * n, rows);
        ASSERT_TRUE(kept.solve());
        EXPECT_TRUE(kept.lastSolveProgrammed()) << room;
        EXPECT_EQ(kept.lastSolveEdited(), !first) << room;
        first = false;
        LinearSolver fresh;
        record(fresh, 2 * n, rows);
        ASSERT_TRUE(fresh.solve());
        expectHeldTrue(kept, rows);
        int wrong = 0;
        for (int u = 0; u < 2 * n && wrong < 5; ++u) {
            if (std::abs(kept.value(u) - fresh.value(u)) > 1e-6) ++wrong;
            EXPECT_NEAR(kept.value(u), fresh.value(u), 1e-6) << "unknown " << u << " at " << room;
        }
        if (room < 30.0 * n) expectRowWidths(kept, n, room);
    }
}

// Rows of views whose multipliers and constants range from 0.01 to 100
// (gaps scaled by their neighbours, least widths, a bound that may not
// hold): whichever method answers (the programme for most, some scaled or
// crashed afresh past GLPK's round-off, the tableau for the rest), each
// required constraint it says held reads true at the answer, within
// kHoldTolerance of the size of its terms (what the solver reads its own
// answers against).
TEST(LevelledProgram, NeverSaysAFalseConstraintHeld) {
    std::mt19937 random(139);
    std::uniform_real_distribution<double> wide(-2, 2);  // 10^-2 ... 10^2
    auto magnitude = [&] { return std::pow(10.0, wide(random)); };
    int programmed = 0;
    for (int round = 0; round < 6; ++round) {
        const int n = 150 + 50 * round;
        std::vector<Recorded> rows;
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                rows.push_back({{{2 * i, 1}, {2 * i - 2, -magnitude()}, {2 * i - 1, -magnitude()}}, -magnitude(),
                                R::atLeast, kRequired});
            else rows.push_back({{{0, 1}}, -magnitude(), R::atLeast, kRequired});
            rows.push_back({{{2 * i + 1, magnitude()}}, -magnitude(), R::atLeast, kRequired});
            rows.push_back({{{2 * i + 1, 1}}, -30 * magnitude(), R::equal, 0, 1 + 1e-3 * (n - i) / n});
            rows.push_back({{{2 * i, 1}}, 0, R::equal, 2, 1 + 1e-3 * (n - i) / n});
        }
        rows.push_back({{{2 * n - 2, -1}, {2 * n - 1, -1}}, std::pow(10.0, 2 + round), R::atLeast, kRequired});
        LinearSolver solver;
        record(solver, 2 * n, rows);
        ASSERT_TRUE(solver.solve());
        programmed += solver.lastSolveProgrammed();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const Recorded& row = rows[k];
            if (row.level != kRequired || !solver.held(static_cast<int>(k))) continue;
            double v = row.constant, scale = std::abs(row.constant);
            for (const auto& term : row.terms) {
                v += term.coefficient * solver.value(term.variable);
                scale += std::abs(term.coefficient * solver.value(term.variable));
            }
            ASSERT_GE(v, -LinearSolver::kHoldTolerance * (1 + scale))
                << "round " << round << ", constraint " << k << " said held";
        }
    }
    EXPECT_GT(programmed, 0) << "the programme answered none";
}

class LevelledFollows : public CaseTest<RowCase> {};

// What moves with an optional equality's target (a fit's height): what a
// required equality hangs on it, not what stands on its own, the same
// whichever method answered.
CASE_TEST(LevelledFollows, FollowsTheTargetOfAnEqualityAsTheTableauDoes) {
    const auto [name, n, programmed] = GetParam();
    auto rows = rowSystem(n, 20.0 * n);
    const int height = 2 * n, hung = height + 1, alone = height + 2;
    rows.push_back({{{height, 1}}, -10, R::atLeast, kRequired});
    const auto target = static_cast<int>(rows.size());
    rows.push_back({{{height, 1}}, -40, R::equal, 0});
    rows.push_back({{{hung, 1}, {height, -1}}, 10, R::equal, kRequired});
    rows.push_back({{{alone, 1}}, -5, R::equal, kRequired});
    LinearSolver solver;
    record(solver, 2 * n + 3, rows);
    ASSERT_TRUE(solver.solve());
    EXPECT_EQ(solver.lastSolveProgrammed(), programmed);
    EXPECT_NEAR(solver.value(hung), 30, 1e-6);
    EXPECT_TRUE(solver.followsTarget(height, target));
    EXPECT_TRUE(solver.followsTarget(hung, target));
    EXPECT_FALSE(solver.followsTarget(alone, target));
    EXPECT_FALSE(solver.followsTarget(0, target)) << "the first view stands at the leading edge";
}

INSTANTIATE_CASES(Sizes, LevelledFollows, {RowCase{"views_10", 10, false}, RowCase{"views_1000", 1000, true}},
                  [](const auto& info) { return std::string(info.param.name); });

// A large row with a required constraint that cannot hold with those
// before it (the last view 10,000 points inside a room of 20,000 that its
// views fill): that one alone is left out, and the others hold, as the
// tableau would leave it; the same again when one read later breaks too.
TEST(LevelledProgram, LeavesOutWhatCannotHoldWithWhatCameBefore) {
    constexpr int n = 1000;
    auto rows = rowSystem(n, 20000);
    const auto first = rows.size();
    rows.push_back({{{2 * (n - 1), -1}, {2 * (n - 1) + 1, -1}}, 10000, R::atLeast, kRequired});
    rows.push_back({{{0, 1}}, -100, R::atMost, kRequired});  // x_0 <= 100 holds
    rows.push_back({{{1, 1}}, -50, R::atLeast, kRequired});  // w_0 >= 50 holds
    rows.push_back({{{0, 1}, {1, 1}}, -40, R::atMost, kRequired});  // breaks: x_0 + w_0 >= 54
    LinearSolver solver;
    record(solver, 2 * n, rows);
    ASSERT_TRUE(solver.solve());
    EXPECT_TRUE(solver.lastSolveProgrammed());
    std::vector<std::size_t> broken;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (!solver.held(static_cast<int>(k))) broken.push_back(k);
    EXPECT_EQ(broken, (std::vector<std::size_t>{first, first + 3}));
    expectHeldTrue(solver, rows);
    EXPECT_NEAR(solver.value(1), 50, 1e-6);
}

// The budget is work, the same for the same system on every run: a solve
// given less than the work it needs gives up (false, the solver released,
// every unknown 0); given what it needs, it answers.
TEST(LevelledProgram, GivesUpPastItsAllowanceOfWork) {
    constexpr int n = 300;
    const auto rows = rowSystem(n, 20.0 * n);
    LinearSolver solver;
    record(solver, 2 * n, rows);
    ASSERT_TRUE(solver.solve());
    const std::uint64_t needed = solver.workDone();
    LinearSolver again;
    record(again, 2 * n, rows);
    ASSERT_TRUE(again.solve());
    EXPECT_EQ(again.workDone(), needed);
    EXPECT_FALSE(again.pastWorkBudget());

    LinearSolver short_;
    record(short_, 2 * n, rows);
    short_.setWorkAllowance(needed / 2);
    EXPECT_FALSE(short_.solve());
    EXPECT_TRUE(short_.pastWorkBudget());
    EXPECT_EQ(short_.value(2 * n - 1), 0);
    EXPECT_LT(short_.bytesHeld(), std::size_t{1} << 10);
    record(short_, 2 * n, rows);
    short_.setWorkAllowance(needed);
    EXPECT_TRUE(short_.solve());
    expectRowWidths(short_, n, 20.0 * n);
}

// `unknowns` unknowns and three times as many constraints of one to three
// terms, drawn from `seed`: each multiplier and constant ±10^e, e uniform
// in ±`span`, a relation of the three, required or at a level of three.
std::vector<Recorded> wideSystem(int unknowns, unsigned seed, double span) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> exponent(-span, span);
    std::uniform_int_distribution<int> pick(0, 1000000);
    auto wide = [&] { return (pick(random) % 4 == 0 ? -1 : 1) * std::pow(10.0, exponent(random)); };
    std::vector<Recorded> rows;
    for (int k = 0; k < 3 * unknowns; ++k) {
        Recorded row{{}, 0, R::equal, kRequired};
        const int terms = 1 + pick(random) % 3;
        for (int q = 0; q < terms; ++q) row.terms.push_back({pick(random) % unknowns, wide()});
        row.constant = wide();
        row.relation = static_cast<R>(pick(random) % 3);
        row.level = pick(random) % 2 ? kRequired : pick(random) % 3;
        row.weight = 1 + 1e-3 * (pick(random) % 7);
        rows.push_back(std::move(row));
    }
    return rows;
}

struct WideCase {
    const char* name;
    int unknowns;
    unsigned seed;
    double span;
};

// Whether each required constraint not left out reads true at `value`,
// within kHoldTolerance of the size of its terms.
template <class Value>
void expectRequiredTrue(const std::vector<Recorded>& rows, Value value, const std::vector<char>& leftOut) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Recorded& row = rows[k];
        if (row.level != kRequired || leftOut[k]) continue;
        double v = row.constant, scale = std::abs(row.constant);
        for (const auto& term : row.terms) {
            v += term.coefficient * value(term.variable);
            scale += std::abs(term.coefficient * value(term.variable));
        }
        const double tolerance = LinearSolver::kHoldTolerance * (1 + scale);
        const bool holds = row.relation == R::equal    ? std::abs(v) <= tolerance
                           : row.relation == R::atMost ? v <= tolerance
                                                       : v >= -tolerance;
        EXPECT_TRUE(holds) << "constraint " << k << " reads " << v;
    }
}

class WideProgram : public CaseTest<WideCase> {};

// Systems on which GLPK's simplex reports an optimum that leaves a required
// constraint false, far past round-off (one of two unknowns at 2.9e7 where
// 0.25 x + 0.03 <= 0 bounds it), or by a few millionths of its terms: the
// programme reads its answer and does not say it solved them.
CASE_TEST(WideProgram, NeverSaysSolvedWhereARequiredConstraintReadsFalse) {
    const auto [name, unknowns, seed, span] = GetParam();
    const auto rows = wideSystem(unknowns, seed, span);
    LinearSolver system;
    record(system, unknowns, rows);
    LevelledProgram program;
    if (solveAfresh(program, system) != LevelledProgram::Outcome::solved) return;
    std::vector<char> leftOut(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) leftOut[k] = program.broken(static_cast<int>(k));
    expectRequiredTrue(rows, [&](int u) { return program.value(u); }, leftOut);
}

INSTANTIATE_CASES(Systems, WideProgram,
                  {
                      WideCase{"two_unknowns_within_1e5", 2, 50, 5},
                      WideCase{"ten_unknowns_within_1e5", 10, 49, 5},
                      WideCase{"twenty_unknowns_within_1e3", 20, 56, 3},
                      WideCase{"fifty_unknowns_within_1e2", 50, 90, 2},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

// Systems of 200 unknowns and multipliers and constants from 1e-150 to
// 1e150, each of which GLPK fails on inside.
constexpr int kWideUnknowns = 200;
constexpr double kWideSpan = 150;

class WideSystem : public CaseTest<WideCase> {};

// A system GLPK fails on inside (an assertion, a scale factor that
// underflows to 0), where it would end the process: the programme given it
// cannot answer, and GLPK prints nothing. The solver, whose tableau passes
// its share on it, answers it by the tableau, each required constraint it
// says held true at its answer; given an allowance one short of that, it
// gives up past it (the layout keeps its frames and says so).
CASE_TEST(WideSystem, IsTheTableausWhereGlpkFailsInside) {
    const auto [name, unknowns, seed, span] = GetParam();
    const auto rows = wideSystem(unknowns, seed, span);
    LinearSolver solver;
    record(solver, unknowns, rows);
    LevelledProgram program;
    ::testing::internal::CaptureStdout();
    const auto outcome = solveAfresh(program, solver);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(outcome, LevelledProgram::Outcome::failed);
    EXPECT_EQ(program.value(0), 0);
    EXPECT_FALSE(program.followsTarget(0, 0));

    ::testing::internal::CaptureStdout();
    const bool solved = solver.solve();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(solved);
    EXPECT_FALSE(solver.lastSolveProgrammed());
    std::vector<char> leftOut(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) leftOut[k] = !solver.held(static_cast<int>(k));
    expectRequiredTrue(rows, [&](int u) { return solver.value(u); }, leftOut);

    LinearSolver short_;
    record(short_, unknowns, rows);
    short_.setWorkAllowance(solver.workDone() - 1);
    EXPECT_FALSE(short_.solve());
    EXPECT_TRUE(short_.pastWorkBudget());
}

INSTANTIATE_CASES(Systems, WideSystem,
                  {
                      WideCase{"simplex_ratio_test", kWideUnknowns, 17, kWideSpan},
                      WideCase{"presolve", kWideUnknowns, 8, kWideSpan},
                      WideCase{"factorisation", kWideUnknowns, 33, kWideSpan},
                      WideCase{"row_scaling", kWideUnknowns, 31, kWideSpan},
                      WideCase{"column_scaling", kWideUnknowns, 9, kWideSpan},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

// GLPK gives its environment back when a call fails inside, every problem
// in it: a programme kept from before (a row of views) solves its next edit
// afresh, to a fresh solve's answer.
TEST(LevelledProgram, AnswersAnEditAfterAnotherProgrammeFailedInside) {
    constexpr int n = 600;
    LinearSolver kept;
    record(kept, 2 * n, rowSystem(n, 12000));
    ASSERT_TRUE(kept.solve());
    ASSERT_TRUE(kept.lastSolveProgrammed());

    LinearSolver wide;
    record(wide, kWideUnknowns, wideSystem(kWideUnknowns, 17, kWideSpan));
    LevelledProgram failing;
    ASSERT_EQ(solveAfresh(failing, wide), LevelledProgram::Outcome::failed);

    const auto rows = rowSystem(n, 12007);
    record(kept, 2 * n, rows);
    ASSERT_TRUE(kept.solve());
    EXPECT_TRUE(kept.lastSolveProgrammed());
    expectRowWidths(kept, n, 12007);
    LinearSolver fresh;
    record(fresh, 2 * n, rows);
    ASSERT_TRUE(fresh.solve());
    for (int u = 0; u < 2 * n; ++u) ASSERT_NEAR(kept.value(u), fresh.value(u), 1e-6) << "unknown " << u;
}

// Systems of multipliers and constants from 1e-300 to 1e300 that GLPK's
// simplex solves, each to an answer every required constraint holds, and
// then fails on inside as it pulls an unknown from that basis (what the
// ambiguity check asks, LinearSolver::unknownsLeftOpen): where GLPK would
// end the process, the programme answers what it found by then, prints
// nothing, and has lost its problem: it follows no target and finds
// nothing open again, and its next solve builds it afresh.
class WideOpenSystem : public CaseTest<WideCase> {};

CASE_TEST(WideOpenSystem, AnswersWhatItLeavesOpenWhereGlpkFailsInside) {
    const auto [name, unknowns, seed, span] = GetParam();
    const auto rows = wideSystem(unknowns, seed, span);
    LinearSolver system;
    record(system, unknowns, rows);
    LevelledProgram program;
    ASSERT_EQ(solveAfresh(program, system), LevelledProgram::Outcome::solved);
    const std::size_t held = program.bytesHeld();
    std::vector<char> open(static_cast<std::size_t>(unknowns), 0);
    ::testing::internal::CaptureStdout();
    program.findOpen(open, LinearSolver::kDefaultWorkBudget);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_LT(program.bytesHeld(), held) << "the problem went with GLPK's environment";

    std::vector<char> again(static_cast<std::size_t>(unknowns), 0);
    program.findOpen(again, LinearSolver::kDefaultWorkBudget);
    EXPECT_EQ(again, std::vector<char>(static_cast<std::size_t>(unknowns), 0));
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) EXPECT_FALSE(program.followsTarget(0, k));
    std::uint64_t work = 0;
    EXPECT_EQ(program.solve(system, true, LinearSolver::kDefaultWorkBudget, work), LevelledProgram::Outcome::solved);
}

INSTANTIATE_CASES(Systems, WideOpenSystem,
                  {
                      WideCase{"ten_unknowns", 10, 89, 300},
                      WideCase{"twenty_unknowns", 20, 20, 300},
                      WideCase{"thirty_unknowns", 30, 75, 300},
                      WideCase{"thirty_unknowns_again", 30, 104, 300},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

// A programme's kept problem (a row of views, its answer read) went with
// GLPK's environment when another programme's call failed inside, in a
// solve or in what it leaves open: each entry of the first reads nothing of
// the freed problem (the sanitizer build and valgrind see a read of it);
// its answer stays, it follows no target, finds nothing open and holds no
// GLPK memory, its next edit builds the problem afresh to a fresh solve's
// answer, and its end frees nothing twice.
struct PlantedFailure {
    const char* name;
    // Makes `failing` fail inside GLPK.
    void (*plant)(LevelledProgram& failing);
};

class FailedElsewhere : public CaseTest<PlantedFailure> {};

CASE_TEST(FailedElsewhere, EveryEntryReadsNothingOfTheProblemThatWent) {
    const auto [name, plant] = GetParam();
    constexpr int n = 300;
    auto rows = rowSystem(n, 20.0 * n);
    const int height = 2 * n;
    const auto target = static_cast<int>(rows.size());
    rows.push_back({{{height, 1}}, -40, R::equal, 0});
    LinearSolver system;
    record(system, 2 * n + 1, rows);
    {
        LevelledProgram kept;
        ASSERT_EQ(solveAfresh(kept, system), LevelledProgram::Outcome::solved);
        ASSERT_TRUE(kept.followsTarget(height, target));
        const double width = kept.value(1);
        const std::size_t held = kept.bytesHeld();

        LevelledProgram failing;
        plant(failing);

        EXPECT_EQ(kept.value(1), width);
        EXPECT_FALSE(kept.broken(0));
        EXPECT_LT(kept.bytesHeld(), held);
        EXPECT_FALSE(kept.followsTarget(height, target));
        std::vector<char> open(static_cast<std::size_t>(2 * n + 1), 0);
        kept.findOpen(open, LinearSolver::kDefaultWorkBudget);
        EXPECT_EQ(open, std::vector<char>(open.size(), 0));

        const auto edited = rowSystem(n, 20.0 * n + 7);
        LinearSolver editedSystem;
        record(editedSystem, 2 * n, edited);
        std::uint64_t work = 0;
        ASSERT_EQ(kept.solve(editedSystem, true, LinearSolver::kDefaultWorkBudget, work),
                  LevelledProgram::Outcome::solved);
        LinearSolver fresh;
        record(fresh, 2 * n, edited);
        ASSERT_TRUE(fresh.solve());
        for (int u = 0; u < 2 * n; ++u) ASSERT_NEAR(kept.value(u), fresh.value(u), 1e-6) << "unknown " << u;
    }
    // And one whose problem went is ended with nothing of it read.
    LevelledProgram ended;
    ASSERT_EQ(solveAfresh(ended, system), LevelledProgram::Outcome::solved);
    LevelledProgram failing;
    plant(failing);
}

INSTANTIATE_CASES(Plants, FailedElsewhere,
                  {
                      PlantedFailure{"in_a_solve",
                                     [](LevelledProgram& failing) {
                                         LinearSolver wide;
                                         record(wide, kWideUnknowns, wideSystem(kWideUnknowns, 17, kWideSpan));
                                         ASSERT_EQ(solveAfresh(failing, wide), LevelledProgram::Outcome::failed);
                                     }},
                      PlantedFailure{"in_what_it_leaves_open",
                                     [](LevelledProgram& failing) {
                                         LinearSolver wide;
                                         record(wide, 20, wideSystem(20, 20, 300));
                                         ASSERT_EQ(solveAfresh(failing, wide), LevelledProgram::Outcome::solved);
                                         std::vector<char> open(20, 0);
                                         failing.findOpen(open, LinearSolver::kDefaultWorkBudget);
                                     }},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_levelled_program_tests
