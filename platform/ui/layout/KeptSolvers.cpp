#include "platform/ui/layout/internal/KeptSolvers.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "platform/ui/layout/internal/ConstraintConflict.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/text/TextMetrics.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cstdint>
#include <limits>
#include <utility>
#include <memory>
#include <new>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace {

// What a fit read of a view whose sizing its revision does not vouch for.
struct ContentRead {
    const UIView* at;
    std::weak_ptr<const Object> view;
    bool intrinsic;  // else its height at `width`
    double width;
    CGSize size;
};

struct FitEntry {
    int fit;
    double width;
    double value;
    std::vector<ContentRead> reads;
};

// The reads of the fits being made, the innermost last.
std::vector<std::vector<ContentRead>>& readsMaking() {
    static std::vector<std::vector<ContentRead>> making;
    return making;
}

// The platform's own plain views, labels, image views and stacks: what
// sizes them is what their revision follows.
bool sizedByRevision(const UIView& view) {
    const auto& type = typeid(view);
    return type == typeid(UIView) || type == typeid(UILabel) || type == typeid(UIImageView) ||
           type == typeid(UIStackView);
}

void noteRead(const UIView& view, bool intrinsic, double width, CGSize size) {
    auto& making = readsMaking();
    if (making.empty() || sizedByRevision(view)) return;
    making.back().push_back({&view, view.weak_from_this(), intrinsic, width, size});
}

// Whether every view a fit read gives what it gave.
bool readsHold(const std::vector<ContentRead>& reads) {
    for (const ContentRead& read : reads) {
        const auto object = read.view.lock();
        const auto* view = dynamic_cast<const UIView*>(object.get());
        if (!view) return false;
        const CGSize now = read.intrinsic
                               ? view->intrinsicContentSize()
                               : CGSize{0, view->sizeThatFits({read.width, std::numeric_limits<CGFloat>::max()}).height};
        if (now != read.size) return false;
    }
    return true;
}

// Each read once: a fit asked again inside another brings its reads again.
void dropRepeatedReads(std::vector<ContentRead>& reads) {
    auto key = [](const ContentRead& r) { return std::tuple(r.at, r.intrinsic, r.width); };
    std::sort(reads.begin(), reads.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    reads.erase(std::unique(reads.begin(), reads.end(), [&](const auto& a, const auto& b) { return key(a) == key(b); }),
                reads.end());
}

// A fit answered from what is kept counts in the fits being made around it.
void noteReadsOf(const FitEntry& entry) {
    auto& making = readsMaking();
    if (!making.empty()) making.back().insert(making.back().end(), entry.reads.begin(), entry.reads.end());
}

struct ContainerSolvers {
    std::weak_ptr<const Object> owner;
    std::array<std::unique_ptr<LinearSolver>, 8> slots;
    // The fits kept across passes, made at `fitsRevision` under the text
    // metric of `fitsMetrics` (the latest last).
    std::vector<FitEntry> fits;
    std::uint64_t fitsRevision = 0;
    int fitsMetrics = 0;
    // Whether its subviews' solution reads only what its revision follows,
    // known at `followsAt` (0: not known).
    std::uint64_t followsAt = 0;
    bool follows = false;
    // The solves that passed the work budget, the latest last.
    std::vector<SolveAsked> pastBudget;
};

struct SolverTable {
    std::unordered_map<const UIView*, ContainerSolvers> byContainer;
    // Entries made since the table last forgot the containers that went.
    std::size_t madeSinceSweep = 0;
    // The containers of many subviews, whose solvers are looked at for a
    // container gone at every entry made.
    std::vector<const UIView*> large;
};

SolverTable& keptSolverTable() {
    static SolverTable table;
    return table;
}

bool sameOwner(const std::weak_ptr<const Object>& a, const std::weak_ptr<const Object>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The containers of many subviews gone give their solvers back.
void forgetLargeContainersGone(SolverTable& table) {
    std::erase_if(table.large, [&](const UIView* view) {
        const auto it = table.byContainer.find(view);
        if (it == table.byContainer.end()) return true;
        if (!it->second.owner.expired()) return false;
        table.byContainer.erase(it);
        return true;
    });
}

// A container gone gives its solvers back: the table is swept when it has
// made as many entries again as it holds (and at least 64), so what it
// keeps stays within twice the live containers' solvers.
void sweepKeptSolvers(SolverTable& table) {
    forgetLargeContainersGone(table);
    if (table.madeSinceSweep < 64 || table.madeSinceSweep < table.byContainer.size() / 2) return;
    table.madeSinceSweep = 0;
    std::erase_if(table.byContainer, [](const auto& entry) { return entry.second.owner.expired(); });
}

struct PassState {
    int depth = 0;
    std::unordered_map<const UIView*, std::vector<FitEntry>> fits;
};
PassState& layoutPassState() {
    static PassState state;
    return state;
}

std::size_t fitsMadeCount = 0;

// What `container` keeps, made when it has none; null for a container no
// shared_ptr owns. Making one sweeps the containers gone, whose entries go.
ContainerSolvers* keptEntry(const UIView& container) {
    // A view of many subviews may leave a tableau of megabytes.
    constexpr std::size_t kLargeContainer = 64;
    std::weak_ptr<const Object> owner = container.weak_from_this();
    if (owner.expired()) return nullptr;
    SolverTable& table = keptSolverTable();
    auto [it, made] = table.byContainer.try_emplace(&container);
    if (made || !sameOwner(it->second.owner, owner)) {
        // Another view at the address of one gone: nothing of it is kept.
        it->second = ContainerSolvers{};
        it->second.owner = owner;
        ++table.madeSinceSweep;
        if (container.subviews().size() >= kLargeContainer) table.large.push_back(&container);
    }
    ContainerSolvers* entry = &it->second;
    if (made) sweepKeptSolvers(table);
    return entry;
}

// What `container` keeps, if it keeps anything.
const ContainerSolvers* foundEntry(const UIView& container) {
    const SolverTable& table = keptSolverTable();
    const auto it = table.byContainer.find(&container);
    if (it == table.byContainer.end() || !sameOwner(it->second.owner, container.weak_from_this())) return nullptr;
    return &it->second;
}

}  // namespace

LinearSolver* keptSolver(const UIView& container, int slot) {
    if (slot < 0 || slot >= 8) return nullptr;
    ContainerSolvers* entry = keptEntry(container);
    if (!entry) return nullptr;
    auto& solver = entry->slots[static_cast<std::size_t>(slot)];
    if (!solver) solver = std::make_unique<LinearSolver>();
    return solver.get();
}

LinearSolver& scratchSolver() {
    static LinearSolver solver;
    return solver;
}

void trimScratchSolver() {
    if (scratchSolver().bytesHeld() > (std::size_t{4} << 20)) scratchSolver().release();
    // A container of many subviews gone gives its solvers back at the next
    // solve of any container, propagated or not.
    forgetLargeContainersGone(keptSolverTable());
}

std::size_t keptSolverBytes() {
    std::size_t bytes = scratchSolver().bytesHeld();
    for (const auto& [view, entry] : keptSolverTable().byContainer) {
        bytes += entry.fits.capacity() * sizeof(FitEntry);
        for (const FitEntry& fit : entry.fits) bytes += fit.reads.capacity() * sizeof(ContentRead);
        for (const auto& solver : entry.slots)
            if (solver) bytes += solver->bytesHeld() + sizeof(LinearSolver);
    }
    return bytes;
}

void notePastWorkBudget(const UIView& container, const SolveAsked& asked) {
    ContainerSolvers* entry = keptEntry(container);
    if (!entry) return;
    // A few: a layout and the fits around it.
    constexpr std::size_t kKeptAsked = 4;
    auto& past = entry->pastBudget;
    std::erase_if(past, [&](const SolveAsked& kept) { return kept.revision != asked.revision; });
    if (past.size() >= kKeptAsked) past.erase(past.begin());
    past.push_back(asked);
}

bool wasPastWorkBudget(const UIView& container, const SolveAsked& asked) {
    const ContainerSolvers* entry = foundEntry(container);
    return entry && std::find(entry->pastBudget.begin(), entry->pastBudget.end(), asked) != entry->pastBudget.end();
}

void solveWithinBudget(LinearSolver& solver, bool propagateFirst, const UIView& container, const SolveAsked& asked,
                       std::uint64_t& workLeft) {
    solver.setWorkAllowance(workLeft);
    const bool solved = solver.solve(propagateFirst);
    workLeft -= std::min(workLeft, solver.workDone());
    if (solved) return;
    if (solver.pastWorkBudget()) {
        tellPastWorkBudget(container, LinearSolver::workBudget());
        notePastWorkBudget(container, asked);
    }
    throw std::bad_alloc();
}

namespace {

bool readsNoGuide(const UIView& view) {
    for (const auto& c : view.constraints()) {
        if (!c) continue;
        for (const auto& item : {c->firstItem(), c->secondItem()})
            if (std::dynamic_pointer_cast<UILayoutGuide>(item) || std::dynamic_pointer_cast<UILayoutSupport>(item))
                return false;
    }
    return true;
}

// A plain view, label or image view of exactly the platform's kind, reading
// no guide: what sizes it is what its revision follows (a subclass may size
// itself by anything, a safe area hangs on the frames above).
bool plainKindReadingNoGuide(const UIView& view) {
    const auto& type = typeid(view);
    return (type == typeid(UIView) || type == typeid(UILabel) || type == typeid(UIImageView)) && readsNoGuide(view);
}

// A stack of exactly the platform's kind whose views are such stacks or
// plain views, labels and images of no subviews, none reading a guide:
// laying it out changes only frames inside it (forgetPlaced follows them).
bool laysOutAlone(const UIView& view) {
    if (typeid(view) != typeid(UIStackView) || !readsNoGuide(view)) return false;
    for (const auto& sub : view.subviews()) {
        if (!sub) continue;
        if (!sub->subviews().empty()) {
            if (!laysOutAlone(*sub)) return false;
        } else if (!plainKindReadingNoGuide(*sub)) {
            return false;
        }
    }
    return true;
}

// Whether a solution of `view`'s subviews reads only what its revision
// follows, and the content sizes its reads note: no view of it or under it
// a scroll view (its content never sizes it, and its offset moves it) or
// reading a guide (a safe area hangs on the frames above). Known once per
// revision for a container that keeps its solvers (any other keeps no fit
// across passes).
bool sizedAlone(const UIView& view) { return !dynamic_cast<const UIScrollView*>(&view) && readsNoGuide(view); }

bool solutionFollowsRevision(const UIView& view) {
    if (!sizedAlone(view)) return false;
    ContainerSolvers* entry = keptEntry(view);
    if (!entry) return false;
    const std::uint64_t revision = view.layoutInputRevision();
    if (entry->followsAt == revision + 1) return entry->follows;
    bool follows = true;
    for (const auto& sub : view.subviews()) {
        if (!sub) continue;
        if (!sub->subviews().empty()) follows = solutionFollowsRevision(*sub);
        else follows = sizedAlone(*sub);
        if (!follows) break;
    }
    entry->followsAt = revision + 1;
    entry->follows = follows;
    return follows;
}

}  // namespace

LayoutPass::LayoutPass() {
    if (layoutPassState().depth++ == 0) layoutPassState().fits.clear();
}

LayoutPass::~LayoutPass() {
    if (--layoutPassState().depth == 0) layoutPassState().fits.clear();
}

namespace {

const FitEntry* findIn(const std::vector<FitEntry>& fits, LayoutPass::Fit fit, double width) {
    for (const FitEntry& entry : fits)
        if (entry.fit == static_cast<int>(fit) && entry.width == width) return &entry;
    return nullptr;
}

}  // namespace

bool LayoutPass::find(const UIView& view, Fit fit, double width, double& value) {
    const FitEntry* found = nullptr;
    if (const ContainerSolvers* kept = foundEntry(view);
        kept && kept->fitsRevision == view.layoutInputRevision() && kept->fitsMetrics == TextMetrics::generation())
        if (found = findIn(kept->fits, fit, width); found && !readsHold(found->reads)) found = nullptr;
    const PassState& state = layoutPassState();
    if (!found && state.depth > 0)
        if (const auto it = state.fits.find(&view); it != state.fits.end()) found = findIn(it->second, fit, width);
    if (!found) return false;
    value = found->value;
    noteReadsOf(*found);
    return true;
}

void LayoutPass::keep(const UIView& view, Fit fit, double width, double value, std::uint64_t revision) {
    ++fitsMadeCount;
    const auto& making = readsMaking();
    FitEntry made{static_cast<int>(fit), width, value, making.empty() ? std::vector<ContentRead>{} : making.back()};
    dropRepeatedReads(made.reads);
    // One made while its view changed is kept for this pass alone.
    if (revision == view.layoutInputRevision() && solutionFollowsRevision(view)) {
        ContainerSolvers* entry = keptEntry(view);
        if (entry->fitsRevision != revision || entry->fitsMetrics != TextMetrics::generation()) {
            entry->fits.clear();
            entry->fitsRevision = revision;
            entry->fitsMetrics = TextMetrics::generation();
        }
        // A few widths: a view asked at ever new widths keeps its latest.
        constexpr std::size_t kKeptWidths = 8;
        if (entry->fits.size() >= kKeptWidths) entry->fits.erase(entry->fits.begin());
        entry->fits.push_back(std::move(made));
        return;
    }
    PassState& state = layoutPassState();
    if (state.depth > 0) state.fits[&view].push_back(std::move(made));
}

CGSize LayoutPass::intrinsicSize(const UIView& view) {
    const CGSize size = view.intrinsicContentSize();
    noteRead(view, true, 0, size);
    return size;
}

double LayoutPass::heightAt(const UIView& view, double width) {
    const double height = view.sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
    noteRead(view, false, width, {0, height});
    return height;
}

LayoutPass::Making::Making() { readsMaking().emplace_back(); }

LayoutPass::Making::~Making() {
    auto& making = readsMaking();
    std::vector<ContentRead> reads = std::move(making.back());
    making.pop_back();
    dropRepeatedReads(reads);
    if (!making.empty()) making.back().insert(making.back().end(), reads.begin(), reads.end());
}

void LayoutPass::forgetPlaced(const UIView& container) {
    PassState& state = layoutPassState();
    if (state.depth == 0) return;
    for (const UIView* view = &container; view; view = view->superview().get()) state.fits.erase(view);
    for (const auto& sub : container.subviews()) state.fits.erase(sub.get());
}

std::size_t LayoutPass::fitsMade() { return fitsMadeCount; }

void layoutStackFromConstraints(UIStackView& stack) {
    // The stacks inside are laid out in the same pass: what the stack's
    // solve fitted of them is what their own layouts read.
    const LayoutPass pass;
    layoutSubviewsFromConstraints(stack);
    for (const auto& view : stack.arrangedSubviews())
        if (view && view->superview().get() == &stack && laysOutAlone(*view)) view->layoutIfNeeded();
}
