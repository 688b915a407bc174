#include "platform/ui/layout/internal/LinearSolver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <utility>
#include <vector>

void LinearSolver::solveByPropagation() {
    lastEdited_ = false;
    propagated_ = false;
    followsOf_ = -1;
    try {
        if (!propagate()) return;
        for (auto& c : recorded_) c.held = true;
        propagated_ = true;
    } catch (const std::bad_alloc&) {
        release();
    }
}

// The levels taken strongest first, required ones before them: each
// equality of a level taken (a pair of opposite inequalities counts once
// both are taken) gives the one unknown it has left, until every unknown
// has a value; then every constraint of the levels taken must hold there.
bool LinearSolver::propagate() {
    const int n = variables_;
    const int count = static_cast<int>(recorded_.size());
    if (n == 0 || count == 0) return false;
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    given_.assign(static_cast<std::size_t>(n), kUnknown);
    givenBy_.assign(static_cast<std::size_t>(n), -1);
    givenOrder_.clear();
    // Per level (0: required, l + 1: level l), the constraints that act as
    // equalities from it on; an inequality with an opposite one of the same
    // terms and constant, at the weaker of the two.
    auto& equalities = byRank_;
    equalities.resize(static_cast<std::size_t>(levels_) + 1);
    for (auto& list : equalities) list.clear();
    auto rank = [](int level) { return level == kRequired ? 0 : level + 1; };
    {
        auto sameRow = [&](const Recorded& a, const Recorded& b) {
            if (a.constant != b.constant || a.termsEnd - a.termsBegin != b.termsEnd - b.termsBegin) return false;
            for (std::size_t k = 0; k < a.termsEnd - a.termsBegin; ++k) {
                const Term& x = terms_[a.termsBegin + k];
                const Term& y = terms_[b.termsBegin + k];
                if (x.variable != y.variable || x.coefficient != y.coefficient) return false;
            }
            return true;
        };
        // Inequalities by a key of their terms and constant; those of one
        // key are compared pairwise.
        auto& keyed = inequalityKeys_;
        keyed.clear();
        for (int i = 0; i < count; ++i) {
            const Recorded& c = recorded_[i];
            if (c.relation == Relation::equal) {
                equalities[rank(c.level)].push_back(i);
                continue;
            }
            std::size_t key = std::hash<double>()(c.constant);
            for (std::size_t k = c.termsBegin; k < c.termsEnd; ++k)
                key = key * 1000003u ^ (std::hash<int>()(terms_[k].variable) + std::hash<double>()(terms_[k].coefficient));
            keyed.push_back({key, i});
        }
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t a = 0; a < keyed.size(); ++a) {
            const Recorded& c = recorded_[keyed[a].second];
            for (std::size_t b = a; b-- > 0 && keyed[b].first == keyed[a].first;) {
                const Recorded& other = recorded_[keyed[b].second];
                if (other.relation == c.relation || !sameRow(c, other)) continue;
                equalities[std::max(rank(c.level), rank(other.level))].push_back(keyed[a].second);
                break;
            }
        }
    }
    auto& users = usersOf_;
    users.resize(static_cast<std::size_t>(n));
    for (auto& list : users) list.clear();
    auto& open = openCount_;
    open.assign(static_cast<std::size_t>(count), -1);
    auto& ready = ready_;
    ready.clear();
    int left = n;
    auto give = [&](int e) {
        const Recorded& c = recorded_[e];
        int unknown = -1;
        double k = 0, largest = 0, sum = c.constant;
        for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
            const Term& t = terms_[i];
            if (std::isnan(given_[t.variable])) {
                if (unknown >= 0 && unknown != t.variable) return;
                unknown = t.variable;
                k += t.coefficient;
                largest = std::max(largest, std::abs(t.coefficient));
            } else {
                sum += t.coefficient * given_[t.variable];
            }
        }
        // An unknown named twice whose coefficients cancel is not given.
        if (unknown < 0 || std::abs(k) <= 1e-12 * largest) return;
        given_[unknown] = -sum / k;
        givenBy_[unknown] = e;
        givenOrder_.push_back(unknown);
        --left;
        for (const int user : users[unknown])
            if (--open[user] == 1) ready.push_back(user);
    };
    int taken = 0;
    for (; taken <= levels_ && left > 0; ++taken) {
        for (const int e : equalities[taken]) {
            const Recorded& c = recorded_[e];
            int unknowns = 0;
            for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
                if (!std::isnan(given_[terms_[i].variable])) continue;
                ++unknowns;
                users[terms_[i].variable].push_back(e);
            }
            open[e] = unknowns;
            if (unknowns == 1) ready.push_back(e);
        }
        while (!ready.empty() && left > 0) {
            const int e = ready.back();
            ready.pop_back();
            if (open[e] == 1) give(e);
        }
    }
    if (left > 0) return false;
    for (const Recorded& c : recorded_) {
        if (rank(c.level) >= taken) continue;
        double v = c.constant, scale = std::abs(c.constant);
        for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
            const double term = terms_[i].coefficient * given_[terms_[i].variable];
            v += term;
            scale += std::abs(term);
        }
        const double tolerance = 1e-9 * (1 + scale);
        const bool holds = c.relation == Relation::equal     ? std::abs(v) <= tolerance
                           : c.relation == Relation::atMost ? v <= tolerance
                                                            : v >= -tolerance;
        if (!holds) return false;
    }
    return true;
}
