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
// with the system's terms and pivots, not with the square of its rows.
// It answers only when every required constraint holds together: a system
// that breaks one is the tableau's, which finds which to leave out.
class LevelledProgram {
public:
    enum class Outcome { solved, cannot, pastAllowance };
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
    // Whether `variable` moves with the target of the optional equality
    // `constraint` (its errors both at 0, out of the basis).
    bool followsTarget(int variable, int constraint) const;
    std::size_t bytesHeld() const;

private:
    bool load(const LinearSolver& system);
    void setBounds(const LinearSolver& system);
    bool holds(const LinearSolver& system) const;

    glp_prob* lp_ = nullptr;
    int variables_ = 0;
    // Per constraint its row (0: none) and its errors' columns (0: none).
    std::vector<int> rowOf_, firstError_, secondError_;
    // Per level, the error columns it weighs and their weights.
    std::vector<std::vector<int>> levelColumns_;
    std::vector<std::vector<double>> levelWeights_;
    std::vector<double> values_;
    std::size_t terms_ = 0, bytes_ = 0;
    mutable int followsOf_ = -1;
    mutable std::vector<char> follows_;
};
