#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class LinearSolver;
struct glp_prob;

// A system recorded in a LinearSolver solved as one linear programme, level
// by level, by GLPK's simplex, whose basis is kept factorised (a sparse LU):
// the constraints are its rows, each optional one's errors columns at
// least 0. Each level minimises the weighed errors of its constraints; then
// every column and row whose reduced cost is not 0 is fixed where it
// stands, which keeps the weaker levels on the stronger ones' optimal face
// exactly (a bound on a level's objective would let round-off trade a
// view's width for a neighbour's of nearly equal weight). The programme
// stays with its basis, so a system recorded again with only its constants
// moved starts from the last optimum, in a few pivots.
//
// For the systems whose tableau rows fill (LinearSolver.h): its cost grows
// with the system's terms and pivots, not with the square of its rows. The
// first level's run presolves the system; a run GLPK cannot finish for
// round-off (coefficients of many orders of magnitude) is tried again on
// the system scaled, then from a basis crashed afresh at GLPK's own
// tolerances; one that still fails is the tableau's again.
// A required constraint that cannot hold with those before it is left out,
// as the tableau leaves it: the first such is found by halving the
// required constraints taken, each half a run of the simplex from the
// basis before.
//
// GLPK prints nothing, and its errors never end the process: a call that
// fails inside it (an assertion of its presolver, scaling, factorisation or
// simplex on coefficients of hundreds of orders of magnitude, memory it
// cannot get) is taken by its error hook, which gives GLPK's environment on
// this thread back, every programme's problem with it. That solve cannot
// answer (failed: the tableau's again); each programme whose problem went
// builds it afresh at its next solve, and until then follows no target and
// finds nothing open. So every call of GLPK is made in LevelledProgram.cpp
// (scripts/check-glpk refuses one anywhere else), by an entry that holds the
// hook (solve, followsTarget, findOpen, the destructor), and each reads or
// frees its problem only while it lives: none went since it was made.
class LevelledProgram {
public:
    // `failed`: a call failed inside GLPK (see above); it cannot answer.
    enum class Outcome { solved, cannot, pastAllowance, failed };
    LevelledProgram() = default;
    ~LevelledProgram();
    LevelledProgram(const LevelledProgram&) = delete;
    LevelledProgram& operator=(const LevelledProgram&) = delete;

    // Solves what `system` recorded; `edit`: the system the programme
    // solved last but for its constants. Counts its work in `work` (each
    // simplex iteration the rows and terms it holds), giving up past
    // `allowance`. Solved: every required constraint read true at the
    // answer, within round-off of its terms.
    Outcome solve(const LinearSolver& system, bool edit, std::uint64_t allowance, std::uint64_t& work);
    double value(int variable) const;
    // A required constraint left out: it cannot hold with those before it.
    bool broken(int constraint) const;
    // Whether `variable` moves with the target of the optional equality
    // `constraint` (its errors both at 0, out of the basis).
    bool followsTarget(int variable, int constraint) const;
    // Marks in `open` the unknowns the answer leaves open (LinearSolver.h,
    // unknownsLeftOpen), read from the last basis: each variable out of it
    // that its bounds let move (what a level's cost fixed does not) moves
    // the basic ones of its column of the tableau, unless one at its bound
    // stops it; an unknown only a stopped move reaches is pulled each way
    // from that basis at no cost to any level, within `allowance` units. A
    // call that fails inside GLPK leaves what was found by then.
    void findOpen(std::vector<char>& open, std::uint64_t allowance);
    std::size_t bytesHeld() const;

private:
    enum class Step { optimal, infeasible, pastAllowance, failed };
    void load(const LinearSolver& system);
    void setBounds(const LinearSolver& system, std::size_t upTo);
    Outcome solveInGlpk(const LinearSolver& system, bool edit, std::uint64_t allowance, std::uint64_t& work);
    Step simplex(bool presolve);
    static Outcome outcomeOf(Step step);
    bool holds(const LinearSolver& system) const;
    void markFollowers(int marker, int other) const;
    void findOpenInGlpk(std::vector<char>& open, std::uint64_t allowance);
    // Whether the problem is still GLPK's (none went since it was made).
    bool alive() const;

    glp_prob* lp_ = nullptr;
    // GLPK's environments given back on this thread when lp_ was made.
    std::uint64_t environment_ = 0;
    int variables_ = 0;
    // Per constraint its row (0: none) and its errors' columns (0: none).
    std::vector<int> rowOf_, firstError_, secondError_;
    // The required constraints of a row, in order; which constraints broke.
    std::vector<int> required_;
    std::vector<char> broken_;
    // The work of the solve under way: its counter, limit and each
    // iteration's cost.
    std::uint64_t* work_ = nullptr;
    std::uint64_t allowance_ = 0, perIteration_ = 1;
    // Per level, the error columns it weighs and their weights.
    std::vector<std::vector<int>> levelColumns_;
    std::vector<std::vector<double>> levelWeights_;
    std::vector<double> values_;
    std::size_t terms_ = 0, bytes_ = 0;
    mutable int followsOf_ = -1;
    mutable std::vector<char> follows_;
    // What lives across a call of GLPK (no frame between the hook's setjmp
    // and GLPK holds an object to destroy): the matrix as loaded, a level's
    // objective, a column of the tableau, what findOpen found stopped, moved
    // and where the unknowns stood before a pull.
    std::vector<int> matrixRows_, matrixColumns_, used_, objective_, openMoved_;
    std::vector<double> matrixEntries_, dense_, openBefore_;
    std::vector<char> seen_, openStopped_;
    mutable std::vector<int> tabIndex_;
    mutable std::vector<double> tabEntries_;
};
