#include "platform/ui/layout/internal/LinearSolver.h"

#include "platform/ui/layout/internal/LevelledProgram.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <utility>

namespace {
constexpr double kEpsilon = 1e-8;
bool nearZero(double v) { return std::abs(v) < kEpsilon; }
// A sum is round-off, and 0, when it is this small beside its terms: what
// is left of a cancellation, not a coefficient. Tolerances read against
// the size of what they compare, since the values of a system span many
// magnitudes (coefficients from 0.01 to 100 put unknowns near 1e10).
constexpr double kCancellation = 1e-12;
bool cancels(double sum, double a, double b) { return std::abs(sum) <= kCancellation * std::max(std::abs(a), std::abs(b)); }
// The least coefficient a pivot divides by, beside the largest of its row:
// a smaller one is more likely round-off than a coefficient, and dividing
// by it blows every row up. One of at least kSurePivot is never round-off
// (the row is not read).
constexpr double kPivotTolerance = 1e-9;
constexpr double kSurePivot = 1e-3;

template <typename T>
std::size_t capacityBytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}
}  // namespace

void LinearSolver::reset(int variables, int levels) {
    if (recordedSolved_) {
        // What the tableau solved becomes the system a new one is compared with.
        std::swap(terms_, previousTerms_);
        std::swap(recorded_, previous_);
        recordedSolved_ = false;
    }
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
    if (propagated_) return variable >= 0 && variable < static_cast<int>(given_.size()) ? given_[variable] : 0;
    if (lastProgrammed_) return program_->value(variable);
    if (variable < 0 || variable >= variables_ || variable >= columns_ || rowOf_[variable] < 0) return 0;
    return rows_[rowOf_[variable]].constant;
}

bool LinearSolver::followsTarget(int variable, int constraint) const {
    if (constraint < 0 || constraint >= static_cast<int>(recorded_.size())) return false;
    if (propagated_) {
        const Recorded& c = recorded_[constraint];
        if (c.relation != Relation::equal || c.level == kRequired) return false;
        if (variable < 0 || variable >= static_cast<int>(given_.size())) return false;
        if (followsOf_ != constraint) {
            // An unknown follows when the constraint gave it, or gave one
            // of those its own constraint read.
            follows_.assign(given_.size(), 0);
            for (const int v : givenOrder_) {
                const int by = givenBy_[v];
                bool moves = by == constraint;
                const Recorded& from = recorded_[by];
                for (std::size_t i = from.termsBegin; i < from.termsEnd && !moves; ++i)
                    moves = terms_[i].variable != v && follows_[terms_[i].variable];
                follows_[v] = moves;
            }
            followsOf_ = constraint;
        }
        return follows_[variable];
    }
    if (lastProgrammed_) return program_->followsTarget(variable, constraint);
    if (variable < 0 || variable >= variables_ || variable >= columns_ || rowOf_[variable] < 0) return false;
    const Recorded& c = recorded_[constraint];
    if (c.relation != Relation::equal || c.level == kRequired || c.marker < 0 || c.other < 0) return false;
    if (c.marker >= columns_ || c.other >= columns_ || rowOf_[c.marker] >= 0 || rowOf_[c.other] >= 0) return false;
    return !nearZero(coefficient(rows_[rowOf_[variable]], c.marker));
}

std::size_t LinearSolver::bytesHeld() const {
    std::size_t bytes = capacityBytes(terms_) + capacityBytes(previousTerms_) + capacityBytes(recorded_) +
                        capacityBytes(previous_) + capacityBytes(rows_) + capacityBytes(freeRows_) +
                        capacityBytes(kind_) + capacityBytes(rowOf_) + capacityBytes(columnRows_) +
                        capacityBytes(objective_) + capacityBytes(objectiveConstants_) +
                        capacityBytes(artificial_.cells) + capacityBytes(candidates_) + capacityBytes(infeasible_) +
                        capacityBytes(merged_) + capacityBytes(accumulator_) + capacityBytes(accumulatedSize_) +
                        capacityBytes(touched_) + capacityBytes(stamp_) + capacityBytes(rowsScratch_) + capacityBytes(given_) +
                        capacityBytes(givenBy_) + capacityBytes(givenOrder_) + capacityBytes(follows_) +
                        capacityBytes(inequalityKeys_) + capacityBytes(openCount_) + capacityBytes(ready_);
    for (const auto& list : byRank_) bytes += capacityBytes(list);
    for (const auto& list : usersOf_) bytes += capacityBytes(list);
    for (const Row& row : rows_) bytes += capacityBytes(row.cells);
    for (const auto& list : columnRows_) bytes += capacityBytes(list);
    for (const auto& level : objective_) bytes += capacityBytes(level);
    if (program_) bytes += program_->bytesHeld();
    return bytes;
}

void LinearSolver::release() {
    clearTableau();
    std::vector<Row>().swap(rows_);
    std::vector<int>().swap(freeRows_);
    std::vector<Kind>().swap(kind_);
    std::vector<int>().swap(rowOf_);
    std::vector<std::vector<int>>().swap(columnRows_);
    std::vector<std::vector<double>>().swap(objective_);
    std::vector<double>().swap(objectiveConstants_);
    std::vector<Cell>().swap(artificial_.cells);
    std::vector<int>().swap(candidates_);
    std::vector<int>().swap(infeasible_);
    std::vector<Cell>().swap(merged_);
    std::vector<double>().swap(accumulator_);
    std::vector<double>().swap(accumulatedSize_);
    std::vector<int>().swap(touched_);
    std::vector<int>().swap(stamp_);
    std::vector<int>().swap(rowsScratch_);
    std::vector<Term>().swap(previousTerms_);
    std::vector<Recorded>().swap(previous_);
    std::vector<Term>().swap(terms_);
    std::vector<Recorded>().swap(recorded_);
    std::vector<double>().swap(given_);
    std::vector<int>().swap(givenBy_);
    std::vector<int>().swap(givenOrder_);
    std::vector<char>().swap(follows_);
    std::vector<std::vector<int>>().swap(byRank_);
    std::vector<std::vector<int>>().swap(usersOf_);
    std::vector<std::pair<std::size_t, int>>().swap(inequalityKeys_);
    std::vector<int>().swap(openCount_);
    std::vector<int>().swap(ready_);
    recordedSolved_ = false;
    propagated_ = false;
    dropProgramme();
}

bool LinearSolver::sameShapeAsSolved() const {
    if (solvedVariables_ != variables_ || solvedLevels_ != levels_ || previous_.size() != recorded_.size())
        return false;
    for (std::size_t i = 0; i < recorded_.size(); ++i) {
        const Recorded& now = recorded_[i];
        const Recorded& was = previous_[i];
        if (now.relation != was.relation || now.level != was.level || now.weight != was.weight ||
            now.termsEnd - now.termsBegin != was.termsEnd - was.termsBegin)
            return false;
        for (std::size_t k = 0; k < now.termsEnd - now.termsBegin; ++k) {
            const Term& a = terms_[now.termsBegin + k];
            const Term& b = previousTerms_[was.termsBegin + k];
            if (a.variable != b.variable || a.coefficient != b.coefficient) return false;
        }
    }
    return true;
}

bool LinearSolver::solve(bool propagateFirst) {
    lastEdited_ = false;
    propagated_ = false;
    followsOf_ = -1;
    lastProgrammed_ = false;
    pastBudget_ = false;
    work_ = 0;
    total_ = limit_ = std::min(allowance_, workBudget());
    allowance_ = UINT64_MAX;
    try {
        spend(terms_.size() + recorded_.size());
        if (propagateFirst && propagate()) {
            // The tableau, if any, stays what it solved: the system recorded
            // before stays the one a later edit starts from.
            for (auto& c : recorded_) c.held = true;
            propagated_ = true;
            return true;
        }
        if (solveProgrammeEdit()) {
            recordedSolved_ = true;
            return true;
        }
        // The tableau first, within a share of the work that a system of
        // short rows does not pass; past it the programme solves.
        limit_ = std::min(total_, work_ + 32 * (terms_.size() + recorded_.size()) + 65536);
        try {
            // An edit the kept tableau cannot show it solved (round-off grown
            // over its history), or whose answer misses a required
            // constraint, is built afresh.
            if (tableauValid_ && editable_ && sameShapeAsSolved() && resolveEdited() &&
                tableauHoldsFor(recorded_, terms_) && readHeld()) {
                lastEdited_ = true;
            } else {
                build();
            }
            dropProgramme();
        } catch (const PastAllowance&) {
            if (limit_ >= total_) throw;
            solveAfterTableauShare();
        }
        recordedSolved_ = true;
        return true;
    } catch (const PastAllowance&) {
        pastBudget_ = true;
        release();
        return false;
    } catch (const std::bad_alloc&) {
        // Nothing is kept of a system memory could not hold.
        release();
        return false;
    }
}

// The kept optimum, its constants moved to the ones recorded; false when
// it cannot be (the caller builds afresh).
bool LinearSolver::resolveEdited() {
    infeasible_.clear();
    dualActive_ = true;
    bool ok = true;
    for (std::size_t i = 0; i < recorded_.size(); ++i) {
        Recorded& now = recorded_[i];
        const Recorded& was = previous_[i];
        now.held = was.held;
        now.missed = false;
        now.marker = was.marker;
        now.other = was.other;
        now.markerSign = was.markerSign;
        const double delta = now.constant - was.constant;
        if (ok && delta != 0) {
            if (now.marker < 0) ok = false;
            else shiftMarker(now, delta / now.markerSign);
        }
    }
    if (ok) ok = dualOptimize();
    dualActive_ = false;
    infeasible_.clear();
    if (!ok) return false;
    // Already optimal: the dual simplex keeps every level's costs.
    optimize(false);
    return optimal_;
}

// The constraint's equation with its constant moved by `by × sign` holds
// with its marker moved by `by`: the tableau's column stands for the
// marker plus `by`, so each row reading it moves by its coefficient.
void LinearSolver::shiftMarker(const Recorded& c, double by) {
    const int column = c.marker;
    for (int r : rowsWith(column)) {
        rows_[r].constant += coefficient(rows_[r], column) * by;
        noteConstant(r);
    }
    if (const int r = rowOf_[column]; r >= 0) {
        rows_[r].constant -= by;
        noteConstant(r);
    }
    for (int l = 0; l < levels_; ++l) objectiveConstants_[l] += objective_[l][column] * by;
    // The column is the marker now, not the marker plus `by`: an error's
    // own part of its level's objective is what the marker is.
    if (kind_[column] == Kind::error) objectiveConstants_[c.level] -= c.weight * by;
}

void LinearSolver::noteConstant(int row) {
    if (!dualActive_) return;
    const Row& r = rows_[row];
    if (r.basic < 0 || kind_[r.basic] == Kind::external) return;
    if (r.constant < -kEpsilon || (kind_[r.basic] == Kind::dummy && !nearZero(r.constant))) infeasible_.push_back(row);
}

// The dual simplex by level: a restricted basic variable below 0 leaves
// for the column that raises it at the least cost, level by level.
bool LinearSolver::dualOptimize() {
    const int cap = 8 * (liveRows_ + columns_) + 16;
    for (int steps = 0; !infeasible_.empty();) {
        const int r = infeasible_.back();
        infeasible_.pop_back();
        const Row& row = rows_[r];
        if (row.basic < 0) continue;
        const Kind kind = kind_[row.basic];
        if (kind == Kind::external) continue;
        if (kind == Kind::dummy) {
            if (!nearZero(row.constant)) return false;  // a required equality no longer holds
            continue;
        }
        if (row.constant >= -kEpsilon) continue;
        int entering = -1;
        double enteringValue = 0;
        spend(row.cells.size() * static_cast<std::size_t>(levels_));
        for (const Cell& c : row.cells) {
            if (c.value <= 0 || tinyPivot(row, c.value) || kind_[c.column] == Kind::dummy) continue;
            bool better = entering < 0;
            for (int l = 0; l < levels_ && !better; ++l) {
                const double a = objective_[l][c.column] / c.value;
                const double b = objective_[l][entering] / enteringValue;
                if (a < b - kEpsilon) better = true;
                else if (a > b + kEpsilon) break;
            }
            if (better) entering = c.column, enteringValue = c.value;
        }
        if (entering < 0 || ++steps > cap) return false;
        pivot(r, entering);
    }
    return true;
}

void LinearSolver::clearTableau() {
    const std::size_t rowsNeeded = recorded_.size() + 16;
    rows_.clear();
    if (rows_.capacity() > 2 * rowsNeeded + 1024) std::vector<Row>().swap(rows_);
    freeRows_.clear();
    liveRows_ = 0;
    columns_ = 0;
    kind_.clear();
    rowOf_.clear();
    columnRows_.clear();
    const std::size_t columnsNeeded = static_cast<std::size_t>(variables_) + 2 * recorded_.size() + 16;
    if (columnRows_.capacity() > 2 * columnsNeeded + 1024) {
        std::vector<std::vector<int>>().swap(columnRows_);
        std::vector<Kind>().swap(kind_);
        std::vector<int>().swap(rowOf_);
        std::vector<double>().swap(accumulator_);
        std::vector<double>().swap(accumulatedSize_);
        std::vector<int>().swap(stamp_);
    }
    accumulator_.clear();
    accumulatedSize_.clear();
    stamp_.clear();
    stampNow_ = 0;
    objective_.resize(static_cast<std::size_t>(levels_));
    for (auto& level : objective_) {
        level.clear();
        if (level.capacity() > 2 * columnsNeeded + 1024) std::vector<double>().swap(level);
    }
    objectiveConstants_.assign(static_cast<std::size_t>(levels_), 0);
    artificial_ = Row{};
    artificialActive_ = false;
    dualActive_ = false;
    candidates_.clear();
    infeasible_.clear();
    tableauValid_ = false;
    editable_ = false;
}

void LinearSolver::build() {
    clearTableau();
    optimal_ = true;
    droppedRedundant_ = false;
    const std::size_t columnsNeeded = static_cast<std::size_t>(variables_) + 2 * recorded_.size() + 1;
    kind_.reserve(columnsNeeded);
    rowOf_.reserve(columnsNeeded);
    columnRows_.reserve(columnsNeeded);
    accumulator_.reserve(columnsNeeded);
    accumulatedSize_.reserve(columnsNeeded);
    for (auto& level : objective_) level.reserve(columnsNeeded);
    rows_.reserve(recorded_.size());
    for (int i = 0; i < variables_; ++i) newColumn(Kind::external);
    bool allHeld = true;
    for (auto& c : recorded_) {
        c.held = true;
        c.missed = false;
        c.marker = c.other = -1;
        addRow(c);
        allHeld = allHeld && c.held;
    }
    solvedVariables_ = variables_;
    solvedLevels_ = levels_;
    tableauValid_ = true;
    editable_ = optimal_ && allHeld && !droppedRedundant_;
    // A build is checked as an edit is: one whose tableau does not show what
    // it solved is no optimum to edit from, and what its answer does not
    // hold is reported broken.
    const bool shows = tableauHoldsFor(recorded_, terms_);
    if (!readHeld() || !shows) editable_ = false;
}

bool LinearSolver::tinyPivot(const Row& row, double k) const {
    if (std::abs(k) >= kSurePivot) return false;
    double largest = 0;
    for (const Cell& cell : row.cells) largest = std::max(largest, std::abs(cell.value));
    return std::abs(k) < kPivotTolerance * largest;
}

double LinearSolver::coefficient(const Row& row, int column) const {
    const auto it = std::lower_bound(row.cells.begin(), row.cells.end(), column,
                                     [](const Cell& c, int col) { return c.column < col; });
    return it != row.cells.end() && it->column == column ? it->value : 0;
}

void LinearSolver::eraseCell(Row& row, int column) {
    const auto it = std::lower_bound(row.cells.begin(), row.cells.end(), column,
                                     [](const Cell& c, int col) { return c.column < col; });
    if (it != row.cells.end() && it->column == column) row.cells.erase(it);
}

int LinearSolver::newColumn(Kind kind) {
    kind_.push_back(kind);
    rowOf_.push_back(-1);
    columnRows_.emplace_back();
    accumulator_.push_back(0);
    accumulatedSize_.push_back(0);
    for (auto& level : objective_) level.push_back(0);
    return columns_++;
}

int LinearSolver::newRow() {
    int row;
    if (!freeRows_.empty()) {
        row = freeRows_.back();
        freeRows_.pop_back();
    } else {
        row = static_cast<int>(rows_.size());
        rows_.emplace_back();
        stamp_.push_back(0);
    }
    rows_[row].cells.clear();
    rows_[row].constant = 0;
    rows_[row].basic = -1;
    ++liveRows_;
    return row;
}

// The row's slot is free for the next row; the columns' lists forget it
// when they next read it.
void LinearSolver::dropRow(int row) {
    Row& r = rows_[row];
    if (r.basic >= 0) rowOf_[r.basic] = -1;
    std::vector<Cell>().swap(r.cells);
    r.constant = 0;
    r.basic = -1;
    freeRows_.push_back(row);
    --liveRows_;
}

void LinearSolver::removeColumn(int column) {
    for (int r : rowsWith(column)) eraseCell(rows_[r], column);
    for (auto& level : objective_) level[column] = 0;
}

void LinearSolver::remember(int column, int row) {
    auto& list = columnRows_[column];
    list.push_back(row);
}

const std::vector<int>& LinearSolver::rowsWith(int column) {
    auto& list = columnRows_[column];
    if (++stampNow_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampNow_ = 1;
    }
    spend(list.size());
    std::size_t out = 0;
    for (const int r : list) {
        if (stamp_[r] == stampNow_ || coefficient(rows_[r], column) == 0) continue;
        stamp_[r] = stampNow_;
        list[out++] = r;
    }
    list.resize(out);
    rowsScratch_.assign(list.begin(), list.end());
    return rowsScratch_;
}

void LinearSolver::mergeInto(Row& into, int intoIndex, const Row& from, double k) {
    spend(into.cells.size() + from.cells.size());
    merged_.clear();
    auto a = into.cells.begin();
    auto b = from.cells.begin();
    while (a != into.cells.end() || b != from.cells.end()) {
        if (b == from.cells.end() || (a != into.cells.end() && a->column < b->column)) {
            merged_.push_back(*a++);
        } else if (a == into.cells.end() || b->column < a->column) {
            const double v = k * b->value;
            if (v != 0) {
                merged_.push_back({b->column, v});
                if (intoIndex >= 0) remember(b->column, intoIndex);
            }
            ++b;
        } else {
            const double v = a->value + k * b->value;
            if (!cancels(v, a->value, k * b->value)) merged_.push_back({a->column, v});
            ++a, ++b;
        }
    }
    if (intoIndex >= 0) {
        // Copied, not swapped: a row keeps no more room than it holds.
        into.cells.assign(merged_.begin(), merged_.end());
    } else {
        into.cells.swap(merged_);
    }
    into.constant += k * from.constant;
}

void LinearSolver::pushCandidate(int column) {
    candidates_.push_back(column);
    std::push_heap(candidates_.begin(), candidates_.end(), std::greater<>());
}

bool LinearSolver::lexNegative(int column) const {
    for (int l = 0; l < levels_; ++l) {
        const double v = objective_[l][column];
        if (nearZero(v)) continue;
        return v < 0;
    }
    return false;
}

void LinearSolver::addRow(Recorded& c) {
    const int row = newRow();
    double constant = c.constant;
    touched_.clear();
    // The size of the row's terms, read in: what its constant and its
    // coefficients are round-off beside.
    double size = std::abs(constant);
    auto accumulate = [&](int column, double v) {
        touched_.push_back(column);
        accumulator_[column] += v;
        accumulatedSize_[column] = std::max(accumulatedSize_[column], std::abs(v));
    };
    for (std::size_t i = c.termsBegin; i < c.termsEnd; ++i) {
        const Term& t = terms_[i];
        if (const int basicRow = rowOf_[t.variable]; basicRow >= 0) {
            for (const Cell& cell : rows_[basicRow].cells) accumulate(cell.column, t.coefficient * cell.value);
            constant += t.coefficient * rows_[basicRow].constant;
            size = std::max(size, std::abs(t.coefficient * rows_[basicRow].constant));
        } else {
            accumulate(t.variable, t.coefficient);
        }
    }
    spend(touched_.size() + c.termsEnd - c.termsBegin);
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    {
        Row& r = rows_[row];
        for (const int column : touched_) {
            const double v = accumulator_[column];
            const bool roundOff = std::abs(v) <= kCancellation * accumulatedSize_[column];
            accumulator_[column] = accumulatedSize_[column] = 0;
            if (v != 0 && !roundOff) r.cells.push_back({column, v});
        }
        r.constant = constant;
    }
    const bool optional = c.level != kRequired;
    // Markers are new columns, past every column the row holds.
    auto mark = [&](Kind kind, double value) {
        const int column = newColumn(kind);
        rows_[row].cells.push_back({column, value});
        return column;
    };
    if (c.relation != Relation::equal) {
        // expression + slack == 0 for <=, expression - slack == 0 for >=;
        // an optional one's error lets the expression past its bound.
        const double k = c.relation == Relation::atMost ? 1 : -1;
        c.marker = mark(Kind::slack, k);
        c.markerSign = k;
        if (optional) {
            c.other = mark(Kind::error, -k);
            objective_[c.level][c.other] += c.weight;
            pushCandidate(c.other);
        }
    } else if (optional) {
        c.marker = mark(Kind::error, -1);
        c.markerSign = -1;
        c.other = mark(Kind::error, 1);
        objective_[c.level][c.marker] += c.weight;
        objective_[c.level][c.other] += c.weight;
        pushCandidate(c.marker);
        pushCandidate(c.other);
    } else {
        c.marker = mark(Kind::dummy, 1);
        c.markerSign = 1;
    }
    Row& r = rows_[row];
    for (const Cell& cell : r.cells) remember(cell.column, row);
    if (r.constant < 0) {
        r.constant = -r.constant;
        for (Cell& cell : r.cells) cell.value = -cell.value;
    }
    // The subject: a new unknown, else a restricted marker that can take the
    // row's value (a negative coefficient over a constant at least 0).
    int subject = -1;
    // Of the new unknowns, the one of the largest coefficient.
    for (const Cell& cell : r.cells) {
        if (cell.column >= variables_) break;
        if (!tinyPivot(r, cell.value) && (subject < 0 || std::abs(cell.value) > std::abs(coefficient(r, subject))))
            subject = cell.column;
    }
    if (subject < 0) {
        for (int marker : {c.marker, c.other}) {
            if (subject >= 0 || marker < 0) continue;
            if ((kind_[marker] == Kind::slack || kind_[marker] == Kind::error) && coefficient(r, marker) < 0)
                subject = marker;
        }
    }
    if (subject < 0) {
        const bool allDummies =
            std::all_of(r.cells.begin(), r.cells.end(), [&](const Cell& cell) { return kind_[cell.column] == Kind::dummy; });
        if (allDummies) {
            if (std::abs(r.constant) > kHoldTolerance * (1 + size)) {
                c.held = false;
                dropRow(row);
                return;
            }
            subject = c.marker;
        } else {
            c.held = addWithArtificial(row, size);
            optimize(false);
            return;
        }
    }
    solveFor(row, subject);
    optimize(false);
}

// Enters the row with an artificial variable as its basic one and
// minimises it: the row can hold when it reaches 0. When it cannot, the row
// is dropped: what is left is the system before it.
bool LinearSolver::addWithArtificial(int row, double size) {
    const int art = newColumn(Kind::artificial);
    rows_[row].basic = art;
    rowOf_[art] = row;
    artificial_.cells = rows_[row].cells;
    artificial_.constant = rows_[row].constant;
    artificialActive_ = true;
    optimize(true);
    // Once the artificial variable leaves the basis it is 0: what is left
    // of its objective row is round-off.
    const bool success = rowOf_[art] < 0 || std::abs(artificial_.constant) <= kHoldTolerance * (1 + size);
    artificial_.cells.clear();
    artificial_.constant = 0;
    artificialActive_ = false;
    if (const int at = rowOf_[art]; at >= 0) {
        int entering = -1;
        for (const Cell& cell : rows_[at].cells)
            if (kind_[cell.column] == Kind::slack || kind_[cell.column] == Kind::error) {
                entering = cell.column;
                break;
            }
        if (!success || entering < 0) {
            const bool empty = rows_[at].cells.empty();
            dropRow(at);
            if (success && empty) droppedRedundant_ = true;
            return success && empty;
        }
        pivot(at, entering);
    }
    removeColumn(art);
    return success;
}

int LinearSolver::enteringForObjective() {
    while (!candidates_.empty()) {
        const int j = candidates_.front();
        if (j < columns_ && kind_[j] != Kind::dummy && rowOf_[j] < 0 && lexNegative(j)) return j;
        std::pop_heap(candidates_.begin(), candidates_.end(), std::greater<>());
        candidates_.pop_back();
    }
    return -1;
}

int LinearSolver::enteringForArtificial() const {
    // The artificial variable (the newest column) out of the basis is at 0,
    // its floor.
    if (const int art = columns_ - 1; art >= 0 && kind_[art] == Kind::artificial && rowOf_[art] < 0) return -1;
    for (const Cell& cell : artificial_.cells) {
        if (kind_[cell.column] == Kind::dummy || rowOf_[cell.column] >= 0 || nearZero(cell.value)) continue;
        if (cell.value < 0) return cell.column;
    }
    return -1;
}

void LinearSolver::optimize(bool artificial) {
    // Bland's rule (the lowest column that improves the objective, level by
    // level, and the lowest leaving one among equal ratios) cannot cycle;
    // the cap only guards against round-off.
    const int cap = 8 * (liveRows_ + columns_) + 16;
    for (int step = 0; step < cap; ++step) {
        const int entering = artificial ? enteringForArtificial() : enteringForObjective();
        if (entering < 0) return;
        int leaving = -1;
        double best = 0;
        for (const int r : rowsWith(entering)) {
            const int b = rows_[r].basic;
            if (b < 0 || kind_[b] == Kind::external) continue;
            const double k = coefficient(rows_[r], entering);
            if (k >= 0 || tinyPivot(rows_[r], k)) continue;
            const double ratio = -rows_[r].constant / k;
            if (leaving < 0 || ratio < best - kEpsilon || (ratio < best + kEpsilon && b < rows_[leaving].basic)) {
                leaving = r;
                best = ratio;
            }
        }
        if (leaving < 0) {
            if (artificial) return;
            // No level's error lacks a floor (each is a sum of errors at
            // least 0): a column no row bounds is round-off, and left.
            std::pop_heap(candidates_.begin(), candidates_.end(), std::greater<>());
            candidates_.pop_back();
            continue;
        }
        pivot(leaving, entering);
    }
    if (!artificial) optimal_ = false;
}

// The row's basic variable leaves for `entering`.
void LinearSolver::pivot(int row, int entering) {
    Row& r = rows_[row];
    const int leaving = r.basic;
    const auto at = std::lower_bound(r.cells.begin(), r.cells.end(), leaving,
                                     [](const Cell& c, int col) { return c.column < col; });
    r.cells.insert(at, Cell{leaving, -1});
    remember(leaving, row);
    rowOf_[leaving] = -1;
    r.basic = -1;
    solveFor(row, entering);
}

// The row reads `0 = constant + sum`: it becomes `subject = ...` and the
// subject leaves every other row.
void LinearSolver::solveFor(int row, int subject) {
    Row& r = rows_[row];
    spend(r.cells.size());
    const double factor = -1 / coefficient(r, subject);
    eraseCell(r, subject);
    std::size_t out = 0;
    for (const Cell& cell : r.cells) {
        const double v = cell.value * factor;
        if (v != 0) r.cells[out++] = {cell.column, v};
    }
    r.cells.resize(out);
    r.constant *= factor;
    r.basic = subject;
    rowOf_[subject] = row;
    substitute(subject, row);
}

void LinearSolver::substitute(int column, int row) {
    const Row& from = rows_[row];
    for (const int r : rowsWith(column)) {
        if (r == row) continue;
        Row& into = rows_[r];
        const double a = coefficient(into, column);
        eraseCell(into, column);
        mergeInto(into, r, from, a);
        noteConstant(r);
    }
    bool objectiveMoved = false;
    for (int l = 0; l < levels_; ++l) {
        auto& level = objective_[l];
        const double a = level[column];
        if (a == 0) continue;
        spend(from.cells.size());
        level[column] = 0;
        for (const Cell& cell : from.cells) {
            double& target = level[cell.column];
            const double was = target;
            target += a * cell.value;
            if (cancels(target, was, a * cell.value)) target = 0;
        }
        objectiveConstants_[l] += a * from.constant;
        objectiveMoved = true;
    }
    if (objectiveMoved)
        for (const Cell& cell : from.cells) pushCandidate(cell.column);
    if (artificialActive_) {
        if (const double a = coefficient(artificial_, column); a != 0) {
            eraseCell(artificial_, column);
            mergeInto(artificial_, -1, from, a);
        }
    }
}

double LinearSolver::columnValue(int column) const {
    return column >= 0 && column < columns_ && rowOf_[column] >= 0 ? rows_[rowOf_[column]].constant : 0;
}
