#pragma once

#include <cstddef>
#include <vector>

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
// artificial variable, minimised away or found unsatisfiable. Solved from
// scratch each time, in a dense tableau of only the columns the rows use,
// for the small systems of one container (tens of constraints); a solver
// kept between solves keeps its buffers.
//
// Not thread-safe; nothing throws on bad input (a NaN coefficient reads as 0).
class LinearSolver {
public:
    enum class Relation { atMost, equal, atLeast };
    static constexpr int kRequired = -1;
    struct Term {
        int variable;
        double coefficient;
    };

    // Starts a new system of `variables` unknowns and `levels` strengths
    // of optional constraints (0 the strongest).
    void reset(int variables, int levels);
    // Records `sum(terms) + constant (relation) 0` at `level` (kRequired, or
    // 0 ... levels - 1); returns its index. Terms naming an unknown outside
    // the system are dropped. An optional one's error counts `weight` times
    // in its level (ties between equal errors go to the heavier).
    int add(const Term* terms, std::size_t count, double constant, Relation relation, int level,
            double weight = 1);
    // Solves what was recorded, in the order recorded.
    void solve();
    // False for a required constraint left out because it could not hold.
    bool held(int constraint) const;
    // An unknown no constraint names reads 0.
    double value(int variable) const;
    // Whether `variable` moves when the target of the optional equality
    // `constraint` moves: false when it does not, or when that equality is
    // not what holds its value where it is.
    bool followsTarget(int variable, int constraint) const;

private:
    enum class Kind : unsigned char { external, slack, error, dummy, artificial };
    struct Recorded {
        std::size_t termsBegin, termsEnd;
        double constant;
        Relation relation;
        int level;
        double weight;
        bool held = true;
        int marker = -1, other = -1;
    };

    double& cell(int row, int column) { return cells_[static_cast<std::size_t>(row) * stride_ + column]; }
    double cell(int row, int column) const { return cells_[static_cast<std::size_t>(row) * stride_ + column]; }
    int newColumn(Kind kind);
    int newRow();
    void dropRow(int row);
    void addRow(Recorded& c);
    bool addWithArtificial(int row);
    void optimize(int firstObjective, int objectives);
    void pivot(int row, int entering);
    void solveFor(int row, int subject);
    void substitute(int column, int row);
    void addScaled(int into, int from, double k);

    int variables_ = 0, levels_ = 0;
    std::vector<Term> terms_;
    std::vector<Recorded> recorded_;

    // The tableau: rows 0 .. levels_-1 are the objective's levels, row
    // levels_ the artificial objective, then one row per basic variable.
    std::size_t stride_ = 0;
    int columns_ = 0, rows_ = 0;
    bool artificialActive_ = false;
    std::vector<double> cells_, constants_;
    std::vector<int> basic_, rowOf_;
    std::vector<Kind> kind_;
    std::vector<int> nonzero_;
};
