#include "platform/ui/layout/internal/LevelledProgram.h"

#include "platform/ui/layout/internal/LinearSolver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// GLPK's tolerances, tighter than its defaults: the weights that order a
// level's constraints differ by a few parts in ten million.
constexpr double kProgramTolerance = 1e-10;
// A reduced cost past this fixes its column or row for the weaker levels.
constexpr double kReducedCost = 1e-11;
// How far from true a required constraint may read at the answer, relative
// to the size of its terms.
constexpr double kProgramHolds = 1e-9;

// GLPK keeps one environment per thread, which holds every problem made on
// that thread; each environment given back after a failed call counts here,
// so a programme knows whether its problem went with one.
thread_local std::uint64_t environmentsFreed = 0;

struct Escape {
    std::jmp_buf to;
};

// GLPK's hook for an error inside it (a failed assertion, memory it cannot
// get), called where GLPK would end the process: its state is undefined
// then, so its environment is given back, as its manual says, and the
// failed call is left for the seam that made it.
[[noreturn]] void leaveFailedCall(void* info) {
    glp_free_env();
    ++environmentsFreed;
    std::longjmp(static_cast<Escape*>(info)->to, 1);
}

// Where GLPK prints (an error's lines too, which it prints whatever
// glp_term_out says): nowhere.
int printNothing(void*, const char*) { return 1; }

// Runs `body`, its calls of GLPK under the hook; false when one failed.
// No frame between here and GLPK holds an object with a destructor (what
// lives across a call is the programme's), since the jump back unwinds
// none.
template <class Body>
bool withErrorsTaken(Body&& body) {
    Escape escape;
    glp_term_out(GLP_OFF);
    glp_term_hook(printNothing, nullptr);
    glp_error_hook(leaveFailedCall, &escape);
    if (setjmp(escape.to)) return false;
    try {
        body();
    } catch (...) {
        glp_error_hook(nullptr, nullptr);
        throw;
    }
    glp_error_hook(nullptr, nullptr);
    return true;
}

std::size_t glpkBytes() {
    int count = 0, peak = 0;
    std::size_t total = 0, totalPeak = 0;
    glp_mem_usage(&count, &peak, &total, &totalPeak);
    return total;
}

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

LevelledProgram::~LevelledProgram() {
    if (alive()) withErrorsTaken([&] { glp_delete_prob(lp_); });
}

bool LevelledProgram::alive() const { return lp_ && environment_ == environmentsFreed; }

double LevelledProgram::value(int variable) const {
    return variable >= 0 && variable < static_cast<int>(values_.size()) ? values_[variable] : 0;
}

std::size_t LevelledProgram::bytesHeld() const {
    std::size_t bytes = (alive() ? bytes_ : 0) + (values_.capacity() + tabEntries_.capacity()) * sizeof(double) +
                        follows_.capacity() + broken_.capacity() +
                        (rowOf_.capacity() + firstError_.capacity() + secondError_.capacity() + required_.capacity() +
                         objective_.capacity() + tabIndex_.capacity() + openMoved_.capacity()) *
                            sizeof(int) +
                        openStopped_.capacity() + openBefore_.capacity() * sizeof(double);
    for (const auto& level : levelColumns_) bytes += level.capacity() * sizeof(int);
    for (const auto& level : levelWeights_) bytes += level.capacity() * sizeof(double);
    return bytes;
}

// Rows of the constraints' terms and error columns: `sum + errors` against
// `-constant`; an equality's errors take it either way, an inequality's one
// past its bound.
void LevelledProgram::load(const LinearSolver& system) {
    using R = LinearSolver::Relation;
    lp_ = glp_create_prob();
    environment_ = environmentsFreed;
    glp_set_obj_dir(lp_, GLP_MIN);
    variables_ = system.variables_;
    const auto& recorded = system.recorded_;
    const std::size_t count = recorded.size();
    rowOf_.assign(count, 0);
    firstError_.assign(count, 0);
    secondError_.assign(count, 0);
    levelColumns_.assign(static_cast<std::size_t>(system.levels_), {});
    levelWeights_.assign(static_cast<std::size_t>(system.levels_), {});
    int columns = variables_;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& c = recorded[i];
        if (c.level == LinearSolver::kRequired) continue;
        auto error = [&] {
            levelColumns_[static_cast<std::size_t>(c.level)].push_back(++columns);
            levelWeights_[static_cast<std::size_t>(c.level)].push_back(c.weight);
            return columns;
        };
        firstError_[i] = error();
        if (c.relation == R::equal) secondError_[i] = error();
    }
    if (columns > 0) glp_add_cols(lp_, columns);
    // The matrix, 1-based; a variable named twice in a row counts once.
    auto& rowIndex = matrixRows_;
    auto& columnIndex = matrixColumns_;
    auto& entries = matrixEntries_;
    auto& dense = dense_;
    auto& seen = seen_;
    auto& used = used_;
    rowIndex.assign(1, 0);
    columnIndex.assign(1, 0);
    entries.assign(1, 0);
    dense.assign(static_cast<std::size_t>(variables_) + 1, 0);
    seen.assign(static_cast<std::size_t>(variables_) + 1, 0);
    used.clear();
    int rows = 0;
    terms_ = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& c = recorded[i];
        used.clear();
        for (std::size_t t = c.termsBegin; t < c.termsEnd; ++t) {
            const auto& term = system.terms_[t];
            const auto at = static_cast<std::size_t>(term.variable) + 1;
            if (!seen[at]) used.push_back(term.variable + 1), seen[at] = 1;
            dense[at] += term.coefficient;
        }
        // Terms that cancel name nothing.
        std::erase_if(used, [&](int j) {
            seen[static_cast<std::size_t>(j)] = 0;
            return dense[static_cast<std::size_t>(j)] == 0;
        });
        // A required constant holds or is broken (setBounds).
        if (used.empty() && firstError_[i] == 0) continue;
        rowOf_[i] = ++rows;
        for (const int j : used) {
            rowIndex.push_back(rows);
            columnIndex.push_back(j);
            entries.push_back(dense[static_cast<std::size_t>(j)]);
            dense[static_cast<std::size_t>(j)] = 0;
        }
        // An inequality's error lets `<=` go above its bound and `>=` below.
        const double sign = c.relation == R::atLeast ? 1 : -1;
        if (firstError_[i]) rowIndex.push_back(rows), columnIndex.push_back(firstError_[i]), entries.push_back(sign);
        if (secondError_[i]) rowIndex.push_back(rows), columnIndex.push_back(secondError_[i]), entries.push_back(1);
    }
    if (rows > 0) glp_add_rows(lp_, rows);
    terms_ = entries.size() - 1;
    glp_load_matrix(lp_, static_cast<int>(terms_), rowIndex.data(), columnIndex.data(), entries.data());
    // GLPK holds the matrix now.
    std::vector<int>().swap(matrixRows_);
    std::vector<int>().swap(matrixColumns_);
    std::vector<int>().swap(used_);
    std::vector<double>().swap(matrixEntries_);
    std::vector<double>().swap(dense_);
    std::vector<char>().swap(seen_);
    required_.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (rowOf_[i] && recorded[i].level == LinearSolver::kRequired) required_.push_back(static_cast<int>(i));
}

// Each row against its constant (the required ones up to `upTo` of them,
// none broken; the others free), each error free again above 0: what the
// levels fixed is undone.
void LevelledProgram::setBounds(const LinearSolver& system, std::size_t upTo) {
    using R = LinearSolver::Relation;
    const auto& recorded = system.recorded_;
    std::size_t requiredAt = 0;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const auto& c = recorded[i];
        const int row = rowOf_[i];
        if (!row) {
            const bool holds = c.relation == R::equal    ? std::abs(c.constant) <= kProgramHolds
                               : c.relation == R::atMost ? c.constant <= kProgramHolds
                                                         : c.constant >= -kProgramHolds;
            broken_[i] = c.level == LinearSolver::kRequired && !holds;
            continue;
        }
        const bool bounded = c.level != LinearSolver::kRequired || (requiredAt++ < upTo && !broken_[i]);
        const double b = -c.constant;
        const int type = !bounded                     ? GLP_FR
                         : c.relation == R::equal    ? GLP_FX
                         : c.relation == R::atMost ? GLP_UP
                                                     : GLP_LO;
        glp_set_row_bnds(lp_, row, type, b, b);
    }
    for (int j = 1; j <= variables_; ++j) glp_set_col_bnds(lp_, j, GLP_FR, 0, 0);
    for (const auto& level : levelColumns_)
        for (const int j : level) glp_set_col_bnds(lp_, j, GLP_LO, 0, 0);
}

LevelledProgram::Outcome LevelledProgram::solve(const LinearSolver& system, bool edit, std::uint64_t allowance,
                                                std::uint64_t& work) {
    Outcome outcome = Outcome::cannot;
    if (withErrorsTaken([&] { outcome = solveInGlpk(system, edit, allowance, work); })) return outcome;
    // The problem went with GLPK's environment.
    lp_ = nullptr;
    bytes_ = 0;
    followsOf_ = -1;
    values_.clear();
    return Outcome::failed;
}

LevelledProgram::Outcome LevelledProgram::solveInGlpk(const LinearSolver& system, bool edit, std::uint64_t allowance,
                                                      std::uint64_t& work) {
    followsOf_ = -1;
    values_.clear();
    // A problem that went with GLPK's environment (another programme's
    // failed call) is built afresh.
    if (lp_ && !alive()) {
        lp_ = nullptr;
        bytes_ = 0;
    }
    const bool warm = edit && lp_ && rowOf_.size() == system.recorded_.size() && variables_ == system.variables_;
    if (!warm && lp_) {
        glp_delete_prob(lp_);
        lp_ = nullptr;
        bytes_ = 0;
    }
    const std::size_t before = glpkBytes();
    if (!warm) load(system);
    broken_.assign(system.recorded_.size(), 0);
    setBounds(system, required_.size());
    const int rows = glp_get_num_rows(lp_), columns = glp_get_num_cols(lp_);
    // What an iteration costs, about: a pass over the rows, columns and terms.
    perIteration_ = static_cast<std::uint64_t>(rows) + static_cast<std::uint64_t>(columns) + terms_ + 1;
    allowance_ = allowance;
    work_ = &work;
    // The first solve of a system presolves it (GLPK gives the basis of the
    // whole system back); every one after starts from the last basis.
    bool first = !warm;
    auto step = [&] {
        const Step made = simplex(first);
        first = false;
        return made;
    };
    // Which required constraints hold: all, or each that cannot hold with
    // those before it left out, the first such found by halving the
    // required ones taken.
    for (std::size_t from = 0;;) {
        const Step all = step();
        if (all == Step::optimal) break;
        if (all != Step::infeasible || from >= required_.size()) return outcomeOf(all);
        std::size_t low = from, high = required_.size() - 1;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            setBounds(system, middle + 1);
            const Step made = step();
            if (made == Step::optimal) low = middle + 1;
            else if (made == Step::infeasible) high = middle;
            else return outcomeOf(made);
        }
        broken_[static_cast<std::size_t>(required_[low])] = 1;
        from = low + 1;
        setBounds(system, required_.size());
    }
    auto& objective = objective_;
    objective.clear();
    for (std::size_t l = 0; l < levelColumns_.size(); ++l) {
        if (levelColumns_[l].empty()) continue;
        for (const int j : objective) glp_set_obj_coef(lp_, j, 0);
        objective = levelColumns_[l];
        for (std::size_t k = 0; k < objective.size(); ++k) glp_set_obj_coef(lp_, objective[k], levelWeights_[l][k]);
        if (const Step made = step(); made != Step::optimal) return outcomeOf(made);
        // The optimal face of this level: each column and row whose reduced
        // cost is not 0 stays where it stands.
        for (int j = 1; j <= columns; ++j) {
            if (glp_get_col_stat(lp_, j) == GLP_BS || std::abs(glp_get_col_dual(lp_, j)) <= kReducedCost) continue;
            const double v = glp_get_col_prim(lp_, j);
            glp_set_col_bnds(lp_, j, GLP_FX, v, v);
        }
        for (int r = 1; r <= rows; ++r) {
            const int stat = glp_get_row_stat(lp_, r);
            if (stat == GLP_BS || stat == GLP_NS || std::abs(glp_get_row_dual(lp_, r)) <= kReducedCost) continue;
            const double b = stat == GLP_NU ? glp_get_row_ub(lp_, r) : glp_get_row_lb(lp_, r);
            glp_set_row_bnds(lp_, r, GLP_FX, b, b);
        }
        work += static_cast<std::uint64_t>(rows + columns);
    }
    for (const int j : objective) glp_set_obj_coef(lp_, j, 0);
    values_.resize(static_cast<std::size_t>(variables_));
    for (int j = 0; j < variables_; ++j) values_[static_cast<std::size_t>(j)] = glp_get_col_prim(lp_, j + 1);
    // What GLPK took for the programme, its factorisation included.
    if (const std::size_t after = glpkBytes(); after > before) bytes_ += after - before;
    return holds(system) ? Outcome::solved : Outcome::cannot;
}

// One run of the simplex from the programme's basis (presolved at first),
// its iterations counted.
LevelledProgram::Step LevelledProgram::simplex(bool presolve) {
    std::uint64_t& work = *work_;
    work += perIteration_;
    if (work > allowance_) return Step::pastAllowance;
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.tol_bnd = kProgramTolerance;
    parm.tol_dj = kProgramTolerance;
    parm.presolve = presolve ? GLP_ON : GLP_OFF;
    // Dantzig's pricing: on the rows a layout makes, more iterations than
    // the steepest edge's, each cheaper, less time in all.
    parm.pricing = GLP_PT_STD;
    // One past what the allowance pays: GLPK stops at its limit before it
    // looks whether the basis is optimal.
    parm.it_lim = static_cast<int>(std::min<std::uint64_t>((allowance_ - work) / perIteration_ + 1,
                                                           std::numeric_limits<int>::max()));
    // Round-off the simplex cannot get past (coefficients of many orders of
    // magnitude) is tried again on the system scaled, then from a basis
    // crashed afresh at GLPK's own tolerances.
    int status = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 1) glp_scale_prob(lp_, GLP_SF_AUTO);
        if (attempt == 2) {
            glp_adv_basis(lp_, 0);
            parm.tol_bnd = 1e-7;
            parm.tol_dj = 1e-7;
        }
        const int iterationsBefore = glp_get_it_cnt(lp_);
        status = glp_simplex(lp_, &parm);
        work += static_cast<std::uint64_t>(std::max(0, glp_get_it_cnt(lp_) - iterationsBefore)) * perIteration_;
        if (status == GLP_EITLIM || work > allowance_) return Step::pastAllowance;
        if (status != GLP_EFAIL && status != GLP_ESING && status != GLP_ECOND) break;
        parm.it_lim = static_cast<int>(std::min<std::uint64_t>((allowance_ - work) / perIteration_ + 1,
                                                               std::numeric_limits<int>::max()));
    }
    if (status == GLP_ENOPFS || (status == 0 && glp_get_status(lp_) == GLP_NOFEAS)) return Step::infeasible;
    if (status != 0 || glp_get_status(lp_) != GLP_OPT) return Step::failed;
    return Step::optimal;
}

LevelledProgram::Outcome LevelledProgram::outcomeOf(Step step) {
    return step == Step::pastAllowance ? Outcome::pastAllowance : Outcome::cannot;
}

bool LevelledProgram::broken(int constraint) const {
    return constraint >= 0 && constraint < static_cast<int>(broken_.size()) &&
           broken_[static_cast<std::size_t>(constraint)];
}

// Every required constraint not broken true at the answer, read from the
// recording.
bool LevelledProgram::holds(const LinearSolver& system) const {
    using R = LinearSolver::Relation;
    for (std::size_t i = 0; i < system.recorded_.size(); ++i) {
        const auto& c = system.recorded_[i];
        if (c.level != LinearSolver::kRequired || broken_[i]) continue;
        double v = c.constant, scale = std::abs(c.constant);
        for (std::size_t t = c.termsBegin; t < c.termsEnd; ++t) {
            const double term = system.terms_[t].coefficient * value(system.terms_[t].variable);
            v += term;
            scale += std::abs(term);
        }
        const double tolerance = kProgramHolds * (1 + scale);
        const bool holds = c.relation == R::equal    ? std::abs(v) <= tolerance
                           : c.relation == R::atMost ? v <= tolerance
                                                     : v >= -tolerance;
        if (!holds) return false;
    }
    return true;
}

bool LevelledProgram::followsTarget(int variable, int constraint) const {
    if (!alive() || variable < 0 || variable >= variables_ || constraint < 0 ||
        constraint >= static_cast<int>(rowOf_.size()))
        return false;
    const int marker = firstError_[static_cast<std::size_t>(constraint)],
              other = secondError_[static_cast<std::size_t>(constraint)];
    if (!marker || !other) return false;
    if (followsOf_ != constraint) {
        followsOf_ = constraint;
        follows_.assign(static_cast<std::size_t>(variables_), 0);
        // A failed call leaves none followed (and the problem gone).
        if (!withErrorsTaken([&] { markFollowers(marker, other); })) follows_.assign(follows_.size(), 0);
    }
    return follows_[static_cast<std::size_t>(variable)];
}

// The basic variables that move when the marker does: the marker's column
// of the tableau.
void LevelledProgram::markFollowers(int marker, int other) const {
    if (glp_get_col_stat(lp_, marker) == GLP_BS || glp_get_col_stat(lp_, other) == GLP_BS ||
        (!glp_bf_exists(lp_) && glp_factorize(lp_) != 0))
        return;
    const int rows = glp_get_num_rows(lp_);
    tabIndex_.assign(static_cast<std::size_t>(rows) + 1, 0);
    tabEntries_.assign(static_cast<std::size_t>(rows) + 1, 0);
    const int length = glp_eval_tab_col(lp_, rows + marker, tabIndex_.data(), tabEntries_.data());
    for (int k = 1; k <= length; ++k) {
        const int j = tabIndex_[static_cast<std::size_t>(k)] - rows;
        if (j >= 1 && j <= variables_ && std::abs(tabEntries_[static_cast<std::size_t>(k)]) > 1e-9)
            follows_[static_cast<std::size_t>(j - 1)] = 1;
    }
}

// --- what the answer leaves open: every level's cost fixed what it reaches
// (its columns and rows of a cost not 0 at their bounds), so what the bounds
// still let move moves at no cost.

void LevelledProgram::findOpen(std::vector<char>& open, std::uint64_t allowance) {
    if (!alive() || values_.empty() || open.size() < static_cast<std::size_t>(variables_)) return;
    // A call that fails inside leaves what was found by then (and the
    // problem gone), as the allowance does.
    withErrorsTaken([&] { findOpenInGlpk(open, allowance); });
}

void LevelledProgram::findOpenInGlpk(std::vector<char>& open, std::uint64_t allowance) {
    if (!glp_bf_exists(lp_) && glp_factorize(lp_) != 0) return;
    const int rows = glp_get_num_rows(lp_), columns = glp_get_num_cols(lp_);
    const std::uint64_t perStep = static_cast<std::uint64_t>(rows) + static_cast<std::uint64_t>(columns) + terms_ + 1;
    std::uint64_t work = 0;
    auto unknown = [&](int k) { return k > rows && k - rows <= variables_ ? k - rows - 1 : -1; };
    auto& stopped = openStopped_;
    auto& index = tabIndex_;
    auto& entries = tabEntries_;
    auto& moved = openMoved_;
    stopped.assign(static_cast<std::size_t>(variables_), 0);
    index.assign(static_cast<std::size_t>(rows) + 1, 0);
    entries.assign(static_cast<std::size_t>(rows) + 1, 0);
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
    auto& before = openBefore_;
    before.assign(static_cast<std::size_t>(variables_), 0);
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
                if (std::abs(now - was) > kProgrammeAtBound * (1 + std::abs(was)))
                    open[static_cast<std::size_t>(j)] = 1;
            }
        }
    }
}

// --- the solver's side: when the programme answers

namespace {
std::uint64_t solverWorkBudget = LinearSolver::kDefaultWorkBudget;
}  // namespace

std::uint64_t LinearSolver::workBudget() { return solverWorkBudget; }
void LinearSolver::setWorkBudget(std::uint64_t units) { solverWorkBudget = units; }

void LinearSolver::ProgramDeleter::operator()(LevelledProgram* program) const { delete program; }

void LinearSolver::dropProgramme() {
    program_.reset();
    programKept_ = false;
    lastProgrammed_ = false;
}

// The system the programme solved last, its constants moved: re-solved from
// its basis. False when the programme keeps no such system or cannot answer
// it (the tableau builds afresh).
bool LinearSolver::solveProgrammeEdit() {
    if (!programKept_ || !program_ || !sameShapeAsSolved()) return false;
    const auto outcome = program_->solve(*this, true, total_, work_);
    if (outcome == LevelledProgram::Outcome::pastAllowance) throw PastAllowance{};
    if (outcome != LevelledProgram::Outcome::solved) {
        dropProgramme();
        return false;
    }
    for (std::size_t i = 0; i < recorded_.size(); ++i) recorded_[i].held = !program_->broken(static_cast<int>(i));
    lastProgrammed_ = true;
    lastEdited_ = true;
    return true;
}

// The tableau passed its share: the programme solves the system afresh, and
// where it cannot (a required constraint that cannot hold with the others),
// the tableau goes on with the whole allowance.
void LinearSolver::solveAfterTableauShare() {
    clearTableau();
    if (!program_) program_.reset(new LevelledProgram());
    const auto outcome = program_->solve(*this, false, total_, work_);
    if (outcome == LevelledProgram::Outcome::pastAllowance) throw PastAllowance{};
    if (outcome == LevelledProgram::Outcome::solved) {
        for (std::size_t i = 0; i < recorded_.size(); ++i) recorded_[i].held = !program_->broken(static_cast<int>(i));
        solvedVariables_ = variables_;
        solvedLevels_ = levels_;
        programKept_ = true;
        lastProgrammed_ = true;
        return;
    }
    dropProgramme();
    limit_ = total_;
    build();
}
