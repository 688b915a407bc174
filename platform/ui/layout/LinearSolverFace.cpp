#include "platform/ui/layout/internal/LevelledProgram.h"
#include "platform/ui/layout/internal/LinearSolver.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// What the answer leaves open: the unknowns another answer as good puts
// elsewhere, read from the kept optimum (LinearSolver.h, unknownsLeftOpen).

namespace {
// A cost or a coefficient this small is 0; a restricted row whose value is
// this small is at 0, where a move that lowers it stops.
constexpr double kFaceTie = 1e-8;
constexpr double kFaceAtZero = 1e-7;
}  // namespace

bool LinearSolver::costless(int column) const {
    if (column < 0 || column >= columns_ || rowOf_[column] >= 0) return false;
    const Kind kind = kind_[column];
    if (kind != Kind::external && kind != Kind::slack && kind != Kind::error) return false;
    for (int l = 0; l < levels_; ++l)
        if (std::abs(objective_[l][column]) > kFaceTie) return false;
    return true;
}

// A required equality's marker basic stays 0 whichever way it is moved; a
// slack or error basic at 0 cannot go below it.
bool LinearSolver::stops(const Row& row, double delta) const {
    const Kind kind = kind_[row.basic];
    if (kind == Kind::dummy || kind == Kind::artificial) return true;
    return kind != Kind::external && row.constant <= kFaceAtZero && delta < 0;
}

// The simplex that raises (or lowers) one unknown, entering only columns at
// no cost, on the rows at 0 alone: a row whose value is above 0 lets a small
// enough move pass. Bland's rule, the lowest column that moves the unknown
// the way asked and the lowest basic variable among the rows that stop it,
// cannot cycle; every pivot is of a row at 0, so no value moves and the
// levels' costs stay.
bool LinearSolver::movesOnTies(int unknown, double way, std::vector<char>& open) {
    const int cap = 8 * (liveRows_ + columns_) + 16;
    for (int step = 0; step < cap; ++step) {
        int entering = -1;
        double direction = 0;
        if (rowOf_[unknown] < 0) {
            if (!costless(unknown)) return false;
            entering = unknown;
            direction = way;
        } else {
            for (const Cell& cell : rows_[rowOf_[unknown]].cells) {
                if (std::abs(cell.value) <= kFaceTie || !costless(cell.column)) continue;
                const double d = way * cell.value > 0 ? 1 : -1;
                if (d < 0 && kind_[cell.column] != Kind::external) continue;
                entering = cell.column;
                direction = d;
                break;
            }
        }
        if (entering < 0) return false;
        int leaving = -1;
        std::vector<int> moved;
        for (const int r : rowsWith(entering)) {
            const Row& row = rows_[r];
            const double a = coefficient(row, entering);
            if (row.basic < 0 || std::abs(a) <= kFaceTie) continue;
            if (stops(row, direction * a) && (leaving < 0 || row.basic < rows_[leaving].basic)) leaving = r;
            if (kind_[row.basic] == Kind::external) moved.push_back(row.basic);
        }
        if (leaving < 0) {
            if (entering < variables_) open[static_cast<std::size_t>(entering)] = 1;
            for (const int v : moved)
                if (v < variables_) open[static_cast<std::size_t>(v)] = 1;
            return true;
        }
        pivot(leaving, entering);
    }
    return false;
}

std::vector<char> LinearSolver::unknownsLeftOpen(std::uint64_t allowance) {
    std::vector<char> open(static_cast<std::size_t>(variables_), 0);
    if (propagated_ || !recordedSolved_) return open;
    if (lastProgrammed_) {
        if (program_) program_->findOpen(open, allowance);
        return open;
    }
    if (!tableauValid_) return open;
    work_ = 0;
    limit_ = allowance;
    // The unknowns a move of a column stopped by a row at 0 would move.
    std::vector<char> stopped(static_cast<std::size_t>(variables_), 0);
    std::vector<int> moved;
    try {
        for (int j = 0; j < columns_; ++j) {
            if (!costless(j)) continue;
            const bool external = kind_[j] == Kind::external;
            for (const double direction : {1.0, -1.0}) {
                if (direction < 0 && !external) break;
                bool stopping = false;
                moved.clear();
                if (external) moved.push_back(j);
                for (const int r : rowsWith(j)) {
                    const Row& row = rows_[r];
                    const double a = coefficient(row, j);
                    if (row.basic < 0 || std::abs(a) <= kFaceTie) continue;
                    stopping = stopping || stops(row, direction * a);
                    if (kind_[row.basic] == Kind::external) moved.push_back(row.basic);
                }
                for (const int v : moved)
                    if (v < variables_) (stopping ? stopped : open)[static_cast<std::size_t>(v)] = 1;
                if (!stopping) break;
            }
        }
        for (int v = 0; v < variables_; ++v)
            if (stopped[static_cast<std::size_t>(v)] && !open[static_cast<std::size_t>(v)] &&
                !movesOnTies(v, 1, open))
                movesOnTies(v, -1, open);
    } catch (const PastAllowance&) {
        // What was found by then stands.
    }
    // The pivots on the ties leave the same optimum in another basis.
    editable_ = false;
    return open;
}
