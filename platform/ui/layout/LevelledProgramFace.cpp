#include "platform/ui/layout/internal/LevelledProgram.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

// What the programme's answer leaves open (LevelledProgram.h, findOpen):
// every level's cost fixed what it reaches (its columns and rows of a cost
// not 0 at their bounds), so what the bounds still let move moves at no cost.

namespace {

constexpr double kProgrammeTie = 1e-9;
constexpr double kProgrammeAtBound = 1e-7;

// A variable of the programme: 1 ... rows its rows' own, the columns after.
struct ProgrammeVariable {
    int stat, type;
    double low, high, value;
};

ProgrammeVariable programmeVariable(glp_prob* lp, int rows, int k) {
    if (k <= rows)
        return {glp_get_row_stat(lp, k), glp_get_row_type(lp, k), glp_get_row_lb(lp, k), glp_get_row_ub(lp, k),
                glp_get_row_prim(lp, k)};
    const int j = k - rows;
    return {glp_get_col_stat(lp, j), glp_get_col_type(lp, j), glp_get_col_lb(lp, j), glp_get_col_ub(lp, j),
            glp_get_col_prim(lp, j)};
}

// Whether a basic variable moved by `delta` per unit leaves its bounds at
// once: fixed, or at the bound it moves past.
bool stopsAtBound(const ProgrammeVariable& basic, double delta) {
    if (basic.type == GLP_FX) return true;
    const bool atLow = (basic.type == GLP_LO || basic.type == GLP_DB) &&
                       basic.value - basic.low <= kProgrammeAtBound * (1 + std::abs(basic.low));
    const bool atHigh = (basic.type == GLP_UP || basic.type == GLP_DB) &&
                        basic.high - basic.value <= kProgrammeAtBound * (1 + std::abs(basic.high));
    return (atLow && delta < 0) || (atHigh && delta > 0);
}

}  // namespace

void LevelledProgram::findOpen(std::vector<char>& open, std::uint64_t allowance) {
    if (!lp_ || values_.empty() || (!glp_bf_exists(lp_) && glp_factorize(lp_) != 0)) return;
    const int rows = glp_get_num_rows(lp_), columns = glp_get_num_cols(lp_);
    const std::uint64_t perStep = static_cast<std::uint64_t>(rows) + static_cast<std::uint64_t>(columns) + terms_ + 1;
    std::uint64_t work = 0;
    auto unknown = [&](int k) { return k > rows && k - rows <= variables_ ? k - rows - 1 : -1; };
    std::vector<char> stopped(static_cast<std::size_t>(variables_), 0);
    std::vector<int> index(static_cast<std::size_t>(rows) + 1), moved;
    std::vector<double> entries(static_cast<std::size_t>(rows) + 1);
    for (int k = 1; k <= rows + columns; ++k) {
        const ProgrammeVariable v = programmeVariable(lp_, rows, k);
        if (v.stat == GLP_BS || v.stat == GLP_NS || v.type == GLP_FX) continue;
        if ((work += perStep) > allowance) return;
        const int length = glp_eval_tab_col(lp_, k, index.data(), entries.data());
        for (const double way : {1.0, -1.0}) {
            if ((way > 0 && v.stat == GLP_NU) || (way < 0 && v.stat == GLP_NL)) continue;
            bool stopping = false;
            moved.clear();
            if (unknown(k) >= 0) moved.push_back(unknown(k));
            for (int t = 1; t <= length; ++t) {
                const double a = entries[static_cast<std::size_t>(t)];
                if (std::abs(a) <= kProgrammeTie) continue;
                const int basic = index[static_cast<std::size_t>(t)];
                stopping = stopping || stopsAtBound(programmeVariable(lp_, rows, basic), way * a);
                if (unknown(basic) >= 0) moved.push_back(unknown(basic));
            }
            for (const int u : moved) (stopping ? stopped : open)[static_cast<std::size_t>(u)] = 1;
            if (!stopping) break;
        }
    }
    // An unknown only a stopped move reaches: pulled up, then down, from the
    // basis, its own column the only cost; whatever moves is open.
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    std::vector<double> before(static_cast<std::size_t>(variables_));
    for (int u = 0; u < variables_; ++u) {
        if (!stopped[static_cast<std::size_t>(u)] || open[static_cast<std::size_t>(u)]) continue;
        for (const double way : {1.0, -1.0}) {
            if (open[static_cast<std::size_t>(u)] || work >= allowance) break;
            for (int j = 0; j < variables_; ++j) before[static_cast<std::size_t>(j)] = glp_get_col_prim(lp_, j + 1);
            parm.it_lim = static_cast<int>(std::min<std::uint64_t>((allowance - work) / perStep + 1,
                                                                   std::numeric_limits<int>::max()));
            glp_set_obj_coef(lp_, u + 1, -way);
            const int iterations = glp_get_it_cnt(lp_);
            const int status = glp_simplex(lp_, &parm);
            work += static_cast<std::uint64_t>(std::max(1, glp_get_it_cnt(lp_) - iterations)) * perStep;
            glp_set_obj_coef(lp_, u + 1, 0);
            if (status != 0) continue;
            if (glp_get_status(lp_) == GLP_UNBND) open[static_cast<std::size_t>(u)] = 1;
            for (int j = 0; j < variables_; ++j) {
                const double was = before[static_cast<std::size_t>(j)], now = glp_get_col_prim(lp_, j + 1);
                if (std::abs(now - was) > kProgrammeAtBound * (1 + std::abs(was))) open[static_cast<std::size_t>(j)] = 1;
            }
        }
    }
}
