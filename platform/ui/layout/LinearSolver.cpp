#include "platform/ui/layout/internal/LinearSolver.h"

#include <cmath>

namespace {
constexpr double kEpsilon = 1e-8;
bool nearZero(double v) { return std::abs(v) < kEpsilon; }
}  // namespace

void LinearSolver::reset(int variables, int levels) {
    variables_ = variables < 0 ? 0 : variables;
    levels_ = levels < 1 ? 1 : levels;
    terms_.clear();
    recorded_.clear();
}

int LinearSolver::add(const Term* terms, std::size_t count, double constant, Relation relation, int level,
                      double weight) {
    Recorded c{terms_.size(), terms_.size(), std::isfinite(constant) ? constant : 0, relation,
               level < 0 ? kRequired : level >= levels_ ? levels_ - 1 : level,
               std::isfinite(weight) && weight > 0 ? weight : 1};
    for (std::size_t i = 0; i < count; ++i) {
        const Term& t = terms[i];
        if (t.variable < 0 || t.variable >= variables_ || !std::isfinite(t.coefficient) || t.coefficient == 0) continue;
        terms_.push_back(t);
    }
    c.termsEnd = terms_.size();
    recorded_.push_back(c);
    return static_cast<int>(recorded_.size()) - 1;
}

bool LinearSolver::held(int constraint) const {
    return constraint >= 0 && constraint < static_cast<int>(recorded_.size()) && recorded_[constraint].held;
}

double LinearSolver::value(int variable) const {
    if (variable < 0 || variable >= variables_ || rowOf_[variable] < 0) return 0;
    return constants_[rowOf_[variable]];
}

bool LinearSolver::followsTarget(int variable, int constraint) const {
    if (variable < 0 || variable >= variables_ || rowOf_[variable] < 0) return false;
    if (constraint < 0 || constraint >= static_cast<int>(recorded_.size())) return false;
    const Recorded& c = recorded_[constraint];
    if (c.relation != Relation::equal || c.level == kRequired || c.marker < 0) return false;
    if (rowOf_[c.marker] >= 0 || rowOf_[c.other] >= 0) return false;
    return !nearZero(cell(rowOf_[variable], c.marker));
}

int LinearSolver::newColumn(Kind kind) {
    kind_[columns_] = kind;
    rowOf_[columns_] = -1;
    return columns_++;
}

int LinearSolver::newRow() {
    const int row = rows_++;
    basic_[row] = -1;
    constants_[row] = 0;
    return row;
}

// The last row takes the dropped one's place; every row past the last is zero.
void LinearSolver::dropRow(int row) {
    const int last = rows_ - 1;
    if (basic_[row] >= 0) rowOf_[basic_[row]] = -1;
    if (row != last) {
        for (int j = 0; j < columns_; ++j) cell(row, j) = cell(last, j);
        constants_[row] = constants_[last];
        basic_[row] = basic_[last];
        if (basic_[row] >= 0) rowOf_[basic_[row]] = row;
    }
    for (int j = 0; j < columns_; ++j) cell(last, j) = 0;
    constants_[last] = 0;
    basic_[last] = -1;
    --rows_;
}

void LinearSolver::addScaled(int into, int from, double k) {
    for (int j = 0; j < columns_; ++j) {
        const double v = cell(from, j);
        if (v == 0) continue;
        double& target = cell(into, j);
        target += k * v;
        if (nearZero(target)) target = 0;
    }
    constants_[into] += k * constants_[from];
}

void LinearSolver::solve() {
    const std::size_t n = recorded_.size();
    // Columns: the unknowns, then a marker per constraint, an error more for
    // an optional one and an artificial one for a required one (only it can
    // need one); rows: the objective's, the artificial one, one each.
    stride_ = static_cast<std::size_t>(variables_) + 2 * n + 1;
    const std::size_t rowCapacity = static_cast<std::size_t>(levels_) + 1 + n;
    cells_.assign(rowCapacity * stride_, 0);
    constants_.assign(rowCapacity, 0);
    basic_.assign(rowCapacity, -1);
    rowOf_.assign(stride_, -1);
    kind_.assign(stride_, Kind::external);
    nonzero_.reserve(stride_);
    columns_ = variables_;
    rows_ = levels_ + 1;
    artificialActive_ = false;
    for (auto& c : recorded_) {
        c.held = true;
        c.marker = c.other = -1;
        addRow(c);
    }
}

void LinearSolver::addRow(Recorded& c) {
    const int row = newRow();
    constants_[row] = c.constant;
    for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
        const Term& t = terms_[i];
        if (rowOf_[t.variable] >= 0) addScaled(row, rowOf_[t.variable], t.coefficient);
        else cell(row, t.variable) += t.coefficient;
    }
    const bool optional = c.level != kRequired;
    if (c.relation != Relation::equal) {
        // expression + slack == 0 for <=, expression - slack == 0 for >=;
        // an optional one's error lets the expression past its bound.
        const double k = c.relation == Relation::atMost ? 1 : -1;
        c.marker = newColumn(Kind::slack);
        cell(row, c.marker) = k;
        if (optional) {
            c.other = newColumn(Kind::error);
            cell(row, c.other) = -k;
            cell(c.level, c.other) += c.weight;
        }
    } else if (optional) {
        c.marker = newColumn(Kind::error);
        c.other = newColumn(Kind::error);
        cell(row, c.marker) = -1;
        cell(row, c.other) = 1;
        cell(c.level, c.marker) += c.weight;
        cell(c.level, c.other) += c.weight;
    } else {
        c.marker = newColumn(Kind::dummy);
        cell(row, c.marker) = 1;
    }
    if (constants_[row] < 0) {
        constants_[row] = -constants_[row];
        for (int j = 0; j < columns_; ++j) cell(row, j) = -cell(row, j);
    }
    // The subject: a new unknown, else a restricted marker that can take the
    // row's value (a negative coefficient over a constant at least 0).
    int subject = -1;
    for (int j = 0; j < variables_ && subject < 0; ++j)
        if (cell(row, j) != 0) subject = j;
    if (subject < 0) {
        for (int marker : {c.marker, c.other}) {
            if (subject >= 0 || marker < 0) continue;
            if ((kind_[marker] == Kind::slack || kind_[marker] == Kind::error) && cell(row, marker) < 0) subject = marker;
        }
    }
    if (subject < 0) {
        bool allDummies = true;
        for (int j = 0; j < columns_ && allDummies; ++j)
            if (cell(row, j) != 0 && kind_[j] != Kind::dummy) allDummies = false;
        if (allDummies) {
            if (!nearZero(constants_[row])) {
                c.held = false;
                dropRow(row);
                return;
            }
            subject = c.marker;
        } else {
            c.held = addWithArtificial(row);
            optimize(0, levels_);
            return;
        }
    }
    solveFor(row, subject);
    optimize(0, levels_);
}

// Enters the row with an artificial variable as its basic one and
// minimises it: the row can hold when it reaches 0. When it cannot, the row
// is dropped: what is left is the system before it.
bool LinearSolver::addWithArtificial(int row) {
    const int art = newColumn(Kind::artificial);
    basic_[row] = art;
    rowOf_[art] = row;
    const int objective = levels_;
    for (int j = 0; j < columns_; ++j) cell(objective, j) = cell(row, j);
    constants_[objective] = constants_[row];
    artificialActive_ = true;
    optimize(objective, 1);
    const bool success = nearZero(constants_[objective]);
    for (int j = 0; j < columns_; ++j) cell(objective, j) = 0;
    constants_[objective] = 0;
    artificialActive_ = false;
    if (const int at = rowOf_[art]; at >= 0) {
        int entering = -1;
        for (int j = 0; j < columns_ && entering < 0; ++j)
            if (cell(at, j) != 0 && (kind_[j] == Kind::slack || kind_[j] == Kind::error)) entering = j;
        if (!success || entering < 0) {
            const bool empty = [&] {
                for (int j = 0; j < columns_; ++j)
                    if (cell(at, j) != 0) return false;
                return true;
            }();
            dropRow(at);
            return success && empty;
        }
        pivot(at, entering);
    }
    for (int r = levels_ + 1; r < rows_; ++r) cell(r, art) = 0;
    for (int r = 0; r < levels_; ++r) cell(r, art) = 0;
    return success;
}

void LinearSolver::optimize(int firstObjective, int objectives) {
    // Bland's rule (the lowest column that improves the objective, level by
    // level, and the lowest leaving one among equal ratios) cannot cycle;
    // the cap only guards against round-off.
    const int cap = 8 * (rows_ + columns_) + 16;
    for (int step = 0; step < cap; ++step) {
        int entering = -1;
        for (int j = 0; j < columns_ && entering < 0; ++j) {
            if (kind_[j] == Kind::dummy || rowOf_[j] >= 0) continue;
            for (int level = firstObjective; level < firstObjective + objectives; ++level) {
                const double v = cell(level, j);
                if (nearZero(v)) continue;
                if (v < 0) entering = j;
                break;
            }
        }
        if (entering < 0) return;
        int leaving = -1;
        double best = 0;
        for (int r = levels_ + 1; r < rows_; ++r) {
            const int b = basic_[r];
            if (b < 0 || kind_[b] == Kind::external) continue;
            const double k = cell(r, entering);
            if (k >= -kEpsilon) continue;
            const double ratio = -constants_[r] / k;
            if (leaving < 0 || ratio < best - kEpsilon || (ratio < best + kEpsilon && b < basic_[leaving])) {
                leaving = r;
                best = ratio;
            }
        }
        if (leaving < 0) return;  // unbounded: no level's error has a floor
        pivot(leaving, entering);
    }
}

// The row's basic variable leaves for `entering`.
void LinearSolver::pivot(int row, int entering) {
    const int leaving = basic_[row];
    cell(row, leaving) = -1;
    rowOf_[leaving] = -1;
    basic_[row] = -1;
    solveFor(row, entering);
}

// The row reads `0 = constant + sum`: it becomes `subject = ...` and the
// subject leaves every other row.
void LinearSolver::solveFor(int row, int subject) {
    const double factor = -1 / cell(row, subject);
    cell(row, subject) = 0;
    for (int j = 0; j < columns_; ++j) {
        double& v = cell(row, j);
        if (v == 0) continue;
        v *= factor;
        if (nearZero(v)) v = 0;
    }
    constants_[row] *= factor;
    basic_[row] = subject;
    rowOf_[subject] = row;
    substitute(subject, row);
}

void LinearSolver::substitute(int column, int row) {
    nonzero_.clear();
    for (int j = 0; j < columns_; ++j)
        if (cell(row, j) != 0) nonzero_.push_back(j);
    auto into = [&](int r) {
        const double a = cell(r, column);
        if (a == 0) return;
        cell(r, column) = 0;
        for (int j : nonzero_) {
            double& target = cell(r, j);
            target += a * cell(row, j);
            if (nearZero(target)) target = 0;
        }
        constants_[r] += a * constants_[row];
    };
    for (int r = 0; r < levels_; ++r) into(r);
    if (artificialActive_) into(levels_);
    for (int r = levels_ + 1; r < rows_; ++r)
        if (r != row) into(r);
}
