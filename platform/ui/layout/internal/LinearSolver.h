#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class LevelledProgram;

// The one solution of a set of linear constraints by strength: every
// required one holds when they can hold together (one that cannot hold
// with those added before it is left out), and the optional ones are met as
// closely as their strengths allow, the stronger first: the error of each
// level (the sum of its constraints' errors) is as low as it can be, given
// what holds of the levels above it. `<=` and `>=` bound the solution.
//
// The method is the incremental simplex of the Cassowary
// algorithm: each constraint is a row of a tableau in solved form, an
// inequality with a slack variable, an optional constraint with error
// variables in an objective that has one row per level and is compared
// level by level; a required row that no variable can enter takes an
// artificial variable, minimised away or found unsatisfiable. Rows are
// sparse (a row holds only the columns it uses, each column knows the rows
// that use it), so a system whose rows stay short costs about its number of
// terms, not the square of its constraints. One whose rows fill does not: a
// long row of views bound by inequalities that propagation cannot solve (an
// overflowing row, its optional widths giving way) holds each place as a
// sum over every view before it, the square of its views in cells, and its
// pivots cost more again.
//
// So the tableau solves within a share of work, 32 units a term and a
// constraint recorded (and 65,536), which a system of short rows does not
// pass (a layout's spend a few, up to 20); past it the system is solved afresh as one linear programme by
// GLPK's simplex, level by level (internal/LevelledProgram.h): its basis
// kept factorised, sparse, so the overflowing row costs its terms and
// pivots, not the square of its views (docs/PERFORMANCE.md has its times).
// The programme is kept too: the system recorded again with only its
// constants moved starts from its last basis, a fraction of its first
// solve. A required constraint that cannot hold
// with those before it is left out by either method.
//
// Most systems of a layout are determined: their equalities (and pairs of
// opposite inequalities on one expression, a content size's hugging and
// resistance) give every unknown, one at a time, and every constraint holds
// there without error. Such a system is solved by that propagation alone,
// the strongest levels first, in the time of its terms: no other solution
// meets its levels as well, so it is the simplex's too. A chain of views,
// each below the one before, costs its length, not the square of it, which
// a tableau's rows would.
//
// The tableau is kept between solves. A system recorded again that differs
// from the one solved last only in its constants (the same terms,
// relations, levels and weights, in the same order: a constraint's
// constant, a content size, a given width) is re-solved from the kept
// optimum: each changed constant moves its constraint's marker variable,
// and the dual simplex restores what that left infeasible, in a few pivots
// where one constant changed. Anything else, and an edit the kept tableau
// cannot take (a required constraint that no longer holds, a system that
// broke one), is solved afresh. Both give the same solution.
//
// What the kept tableau holds after every solve (tableauHolds): read at
// its values (a basic variable its row's constant, every other 0), each
// recorded constraint it holds is true, its own slack and errors counted,
// and each of those slacks and errors is at least 0, both within
// kHoldTolerance of the size of the constraint's terms; each level's
// objective is the errors of its constraints; and no column improves a
// level without worsening a stronger one. A re-solve whose tableau does
// not show the first three (round-off grown over a history of edits) is
// built afresh, so an edit's answer is a fresh solve's: the same
// constraints held, each level's error as low. A fresh build is checked
// the same way (one that fails is not edited from), and every answer of
// the simplex, fresh or edited, reads each required constraint it reports
// held at its values: one false there is reported broken (missed), never
// held.
//
// Round-off is read against the size of what it is compared with, never
// against a fixed cut-off: a cell is dropped when it is what is left of a
// cancellation (1e-12 of the terms that made it), a pivot refused when it
// is under 1e-9 of its row's largest coefficient, and a row's constant
// read as 0 within kHoldTolerance of the size of its terms, so values
// near 1e10 are read as finely as values near 1.
//
// What a solve does is counted as work, the same on every machine (see
// workBudget): a solve past its allowance gives up (solve() false,
// pastWorkBudget()), as one memory cannot hold does, and is released. The
// tableau spends the budget of 10^9 units only where the programme cannot
// answer (round-off it cannot show right).
//
// Not thread-safe; nothing throws on bad input (a NaN coefficient reads as
// 0); release() gives every buffer back, the programme's too.
class LinearSolver {
public:
    enum class Relation { atMost, equal, atLeast };
    static constexpr int kRequired = -1;
    struct Term {
        int variable;
        double coefficient;
    };

    // Starts recording a system of `variables` unknowns and `levels`
    // strengths of optional constraints (0 the strongest). The tableau of
    // the last solve stays until solve() knows whether it can be kept.
    void reset(int variables, int levels);
    // Records `sum(terms) + constant (relation) 0` at `level` (kRequired, or
    // 0 ... levels - 1); returns its index. Terms naming an unknown outside
    // the system are dropped. An optional one's error counts `weight` times
    // in its level (ties between equal errors go to the heavier).
    int add(const Term* terms, std::size_t count, double constant, Relation relation, int level,
            double weight = 1);
    // Solves what was recorded, in the order recorded. False when memory
    // ran out or the work passed its allowance: the solver is released
    // then, nothing holds, every unknown reads 0. `propagateFirst` false
    // solves by the simplex alone (the tableau, or the programme). A
    // required constraint the answer does not hold is reported broken
    // (missed), never held.
    bool solve(bool propagateFirst = true);
    // Solves what was recorded by propagation alone, when it can (see
    // lastSolvePropagated); else nothing is solved.
    void solveByPropagation();
    // False for a required constraint left out because it could not hold,
    // and for one the answer does not hold (missed).
    bool held(int constraint) const;
    // A required constraint the method could not hold to round-off: the
    // answer, read at its values, leaves it false by more than
    // kHoldTolerance of the size of its terms (|constant| + the sum of
    // |coefficient × value|), so it is reported broken. Only a system far
    // from a layout's misses one (coefficients from 0.01 to 100 whose
    // answer puts unknowns near 1e10, where the double's round-off over a
    // chain of pivots outgrows the constraint); a layout's multipliers do
    // not.
    bool missed(int constraint) const;
    // An unknown no constraint names reads 0.
    double value(int variable) const;
    // Whether `variable` moves when the target of the optional equality
    // `constraint` moves: false when it does not, or when that equality is
    // not what holds its value where it is.
    bool followsTarget(int variable, int constraint) const;

    // Per unknown, whether the last solve's answer leaves it open: another
    // answer as good (every required constraint it holds held, each level's
    // error as low) puts it elsewhere. Read from the optimum, not solved
    // again: an unknown open is one that a column out of the basis at no
    // cost at any level moves, where no restricted row at 0 stops the move
    // (a required equality's marker never moves); one that only a stopped
    // move reaches is asked by the simplex on the optimum's ties alone
    // (Bland's rule, each pivot's value 0: no value moves; the next solve
    // builds afresh). The programme's answer is read from its basis alike
    // (LevelledProgram.h). Ties are exact: what the recorded weights break
    // is no tie. None open after a propagation (its answer is the only one)
    // or a failed solve. At most `allowance` units of work; past it, what
    // was found by then.
    std::vector<char> unknownsLeftOpen(std::uint64_t allowance);

    // Whether the last solve re-solved the kept tableau or programme, or
    // was a propagation (neither: it was solved afresh).
    bool lastSolveEdited() const { return lastEdited_; }
    // Whether the kept tableau shows what it solved (see above): every
    // recorded constraint it holds true at the tableau's values, its own
    // slack and errors included, and those at least 0, within round-off of
    // its size; each level's objective the errors of its constraints. True
    // after a propagation, when nothing is kept, or when the programme
    // answered (it reads every required constraint at its answer).
    bool tableauHolds() const;
    bool lastSolvePropagated() const { return propagated_; }
    // Whether the last solve was answered by the levelled programme.
    bool lastSolveProgrammed() const { return lastProgrammed_; }
    // The bytes the solver holds, the kept tableau and programme included.
    std::size_t bytesHeld() const;
    // Gives every buffer back, the recording too; the next solve builds afresh.
    void release();

    // The work a solve may do before it gives up, for every solver, the
    // same on every machine (tests set a small one): counted in what it
    // touches, each cell of a row it merges, scales or scans, each entry of
    // a column's list it reads, each objective coefficient it moves, each
    // term it records or propagates, and for the programme each simplex
    // iteration as many as its rows, columns and terms.
    static constexpr std::uint64_t kDefaultWorkBudget = 1'000'000'000;
    static std::uint64_t workBudget();
    static void setWorkBudget(std::uint64_t units);
    // The work the next solve may do, when less than the budget (the
    // solves of one layout share the budget).
    void setWorkAllowance(std::uint64_t units) { allowance_ = units; }
    // The work the last solve did; whether it gave up past its allowance
    // (solve() false, the solver released).
    std::uint64_t workDone() const { return work_; }
    bool pastWorkBudget() const { return pastBudget_; }

    // How far from true a constraint read at the answer may be, relative
    // to the size of its terms, and still hold.
    static constexpr double kHoldTolerance = 1e-7;

    // Spoil the kept tableau as round-off grown over a history of edits
    // would, for tests of tableauHolds: an unknown's value moved by `by`
    // without its constraints (false when it is not basic), or a
    // constraint's slack entered on the row that bounds it last, every row
    // still true of the others but a slack or error below 0 (false when
    // fewer than two rows bound it).
    bool moveKeptValueForTesting(int variable, double by);
    bool pivotWronglyForTesting(int constraint);

private:
    friend class LevelledProgram;
    struct PastAllowance {};
    struct ProgramDeleter {
        void operator()(LevelledProgram* program) const;
    };
    // Counts `units` of work, giving up past the limit.
    void spend(std::size_t units) {
        work_ += units;
        if (work_ > limit_) throw PastAllowance{};
    }
    // The programme's part of solve(): an edit of the system it solved
    // last; the system the tableau gave up on within its share.
    bool solveProgrammeEdit();
    void solveAfterTableauShare();
    void dropProgramme();

    enum class Kind : unsigned char { external, slack, error, dummy, artificial };
    struct Recorded {
        std::size_t termsBegin, termsEnd;
        double constant;
        Relation relation;
        int level;
        double weight;
        bool held = true;
        bool missed = false;
        int marker = -1, other = -1;
        // The marker's coefficient in the constraint's own equation.
        double markerSign = 1;
    };
    struct Cell {
        int column;
        double value;
    };
    // `basic = constant + sum(cells)`, the cells sorted by column, the basic
    // variable never among them; a row of no basic variable is being built
    // (`0 = constant + sum`) or free.
    struct Row {
        std::vector<Cell> cells;
        double constant = 0;
        int basic = -1;
    };

    // unknownsLeftOpen's parts: a column that moves at no cost; whether a
    // move of `delta` stops at the row; whether the simplex on the ties
    // moves `unknown` up (`way` 1) or down, marking what it moves.
    bool costless(int column) const;
    bool stops(const Row& row, double delta) const;
    bool movesOnTies(int unknown, double way, std::vector<char>& open);
    bool propagate();
    bool sameShapeAsSolved() const;
    bool resolveEdited();
    void build();
    void clearTableau();

    double coefficient(const Row& row, int column) const;
    // A column's value: its row's constant when basic, else 0.
    double columnValue(int column) const;
    bool tableauHoldsFor(const std::vector<Recorded>& system, const std::vector<Term>& terms) const;
    bool readHeld();
    // A slack or error: a column at least 0.
    bool restricted(int column) const;
    // Whether `k` is round-off beside the largest coefficient of its row.
    bool tinyPivot(const Row& row, double k) const;
    int newColumn(Kind kind);
    int newRow();
    void dropRow(int row);
    void removeColumn(int column);
    void addRow(Recorded& c);
    // `size`: the size of the row's terms, what its artificial's 0 is read against.
    bool addWithArtificial(int row, double size);
    void optimize(bool artificial);
    int enteringForObjective();
    int enteringForArtificial() const;
    bool dualOptimize();
    void shiftMarker(const Recorded& c, double by);
    void pivot(int row, int entering);
    void solveFor(int row, int subject);
    void substitute(int column, int row);
    // `into += k × from`; `intoIndex` (a row of the tableau, or -1) learns its new columns.
    void mergeInto(Row& into, int intoIndex, const Row& from, double k);
    void eraseCell(Row& row, int column);
    void pushCandidate(int column);
    void noteConstant(int row);
    bool lexNegative(int column) const;
    // The live rows that hold `column`, each once.
    const std::vector<int>& rowsWith(int column);
    void remember(int column, int row);

    int variables_ = 0, levels_ = 0;
    std::vector<Term> terms_, previousTerms_;
    std::vector<Recorded> recorded_, previous_;
    // Whether recorded_ is what the tableau solved (else previous_ is, when
    // `tableauValid_`).
    bool recordedSolved_ = false;
    bool tableauValid_ = false;
    int solvedVariables_ = -1, solvedLevels_ = -1;
    // Whether the kept tableau is an optimum an edit can start from.
    bool editable_ = false;
    bool lastEdited_ = false;

    // The tableau: one row per basic variable, the objective's levels dense
    // (one coefficient per column and level), the artificial objective a row.
    std::vector<Row> rows_;
    std::vector<int> freeRows_;
    int liveRows_ = 0;
    int columns_ = 0;
    std::vector<Kind> kind_;
    std::vector<int> rowOf_;
    std::vector<std::vector<int>> columnRows_;
    std::vector<std::vector<double>> objective_;
    std::vector<double> objectiveConstants_;
    Row artificial_;
    bool artificialActive_ = false;
    bool dualActive_ = false;
    // Columns whose objective may have turned negative: a heap, lowest first.
    std::vector<int> candidates_;
    std::vector<int> infeasible_;
    // Scratch: a row being merged, a dense accumulator, stamps for rowsWith.
    std::vector<Cell> merged_;
    std::vector<double> accumulator_, accumulatedSize_;
    std::vector<int> touched_, stamp_, rowsScratch_;
    int stampNow_ = 0;
    bool optimal_ = true;
    // The propagation: each unknown's value and the constraint that gave
    // it, in the order given; which unknowns follow one constraint's target.
    bool propagated_ = false;
    std::vector<double> given_;
    std::vector<int> givenBy_, givenOrder_;
    mutable int followsOf_ = -1;
    mutable std::vector<char> follows_;
    // Scratch of the propagation, kept for the next.
    std::vector<std::vector<int>> byRank_, usersOf_;
    std::vector<std::pair<std::size_t, int>> inequalityKeys_;
    std::vector<int> openCount_, ready_;
    // A required row found redundant and dropped: its constant cannot move.
    bool droppedRedundant_ = false;

    // The work of this solve, where it stops (the tableau's share first),
    // and the allowance of the next.
    std::uint64_t work_ = 0, limit_ = 0, total_ = 0, allowance_ = UINT64_MAX;
    bool pastBudget_ = false;
    // The programme kept for an edit of the system it solved, whether it
    // answered the last solve.
    std::unique_ptr<LevelledProgram, ProgramDeleter> program_;
    bool programKept_ = false, lastProgrammed_ = false;
};
