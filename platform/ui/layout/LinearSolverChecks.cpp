#include "platform/ui/layout/internal/LinearSolver.h"

#include <cmath>
#include <cstddef>
#include <vector>

// What the solver reads of its own answer: whether the kept tableau shows
// what it solved, each required constraint read at the answer, and the
// spoils tests check those readings with.

bool LinearSolver::missed(int constraint) const {
    return !propagated_ && constraint >= 0 && constraint < static_cast<int>(recorded_.size()) &&
           recorded_[constraint].missed;
}

// Each required constraint the answer reports held, read at its values in
// a wider type than the tableau's: one that is false beyond round-off of
// the size of its terms is reported broken, and missed. True when none is.
bool LinearSolver::readHeld() {
    bool all = true;
    for (Recorded& c : recorded_) {
        if (c.level != kRequired || !c.held) continue;
        long double v = c.constant, size = std::abs(c.constant);
        for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
            const long double term = static_cast<long double>(terms_[i].coefficient) * columnValue(terms_[i].variable);
            v += term;
            size += std::abs(term);
        }
        const long double tolerance = kHoldTolerance * (1 + size);
        const bool holds = c.relation == Relation::equal     ? std::abs(v) <= tolerance
                           : c.relation == Relation::atMost ? v <= tolerance
                                                            : v >= -tolerance;
        if (holds) continue;
        c.held = false;
        c.missed = true;
        all = false;
    }
    return all;
}

bool LinearSolver::restricted(int column) const {
    return column >= 0 && column < columns_ && (kind_[column] == Kind::slack || kind_[column] == Kind::error);
}

bool LinearSolver::tableauHolds() const {
    if (propagated_ || !tableauValid_) return true;
    return recordedSolved_ ? tableauHoldsFor(recorded_, terms_) : tableauHoldsFor(previous_, previousTerms_);
}

bool LinearSolver::tableauHoldsFor(const std::vector<Recorded>& system, const std::vector<Term>& terms) const {
    auto near = [](double v, double scale) { return std::abs(v) <= kHoldTolerance * (1 + scale); };
    std::vector<double> errors(static_cast<std::size_t>(levels_), 0);
    for (const Recorded& c : system) {
        // What the answer missed is in the tableau all the same.
        if (!c.held && !c.missed) continue;
        double v = c.constant, scale = std::abs(c.constant);
        for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
            const double term = terms[i].coefficient * columnValue(terms[i].variable);
            v += term;
            scale += std::abs(term);
        }
        const double marker = columnValue(c.marker), other = columnValue(c.other);
        v += c.markerSign * marker - (c.other >= 0 ? c.markerSign * other : 0);
        scale += std::abs(marker) + std::abs(other);
        if (!near(v, scale)) return false;
        // Its slack and errors at least 0, within round-off of its size.
        const double least = -kHoldTolerance * (1 + scale);
        if ((restricted(c.marker) && marker < least) || (restricted(c.other) && other < least)) return false;
        if (c.level == kRequired) continue;
        errors[static_cast<std::size_t>(c.level)] += c.weight * (other + (c.relation == Relation::equal ? marker : 0));
    }
    for (int l = 0; l < levels_; ++l)
        if (!near(errors[static_cast<std::size_t>(l)] - objectiveConstants_[static_cast<std::size_t>(l)],
                  errors[static_cast<std::size_t>(l)]))
            return false;
    return true;
}

bool LinearSolver::moveKeptValueForTesting(int variable, double by) {
    if (!tableauValid_ || variable < 0 || variable >= variables_ || variable >= columns_ || rowOf_[variable] < 0)
        return false;
    rows_[rowOf_[variable]].constant += by;
    return true;
}

// The constraint's slack enters on the row that bounds it last, not first:
// the rows still read true of one another, but a restricted one falls
// below 0.
bool LinearSolver::pivotWronglyForTesting(int constraint) {
    if (!tableauValid_ || constraint < 0 || constraint >= static_cast<int>(recorded_.size())) return false;
    const int slack = recorded_[constraint].marker;
    if (!restricted(slack) || rowOf_[slack] >= 0) return false;
    int last = -1, bounding = 0;
    double worst = 0;
    for (const int r : rowsWith(slack)) {
        const int b = rows_[r].basic;
        const double k = coefficient(rows_[r], slack);
        if (b < 0 || !restricted(b) || k >= 0) continue;
        ++bounding;
        if (const double ratio = -rows_[r].constant / k; last < 0 || ratio > worst) last = r, worst = ratio;
    }
    if (bounding < 2) return false;
    pivot(last, slack);
    return true;
}
