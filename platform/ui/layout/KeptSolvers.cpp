#include "platform/ui/layout/internal/KeptSolvers.h"

#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include <array>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace {

struct ContainerSolvers {
    std::weak_ptr<const Object> owner;
    std::array<std::unique_ptr<LinearSolver>, 8> slots;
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

// A container gone gives its solvers back: the table is swept when it has
// made as many entries again as it holds (and at least 64), so what it
// keeps stays within twice the live containers' solvers.
void sweepKeptSolvers(SolverTable& table) {
    std::erase_if(table.large, [&](const UIView* view) {
        const auto it = table.byContainer.find(view);
        if (it == table.byContainer.end()) return true;
        if (!it->second.owner.expired()) return false;
        table.byContainer.erase(it);
        return true;
    });
    if (table.madeSinceSweep < 64 || table.madeSinceSweep < table.byContainer.size() / 2) return;
    table.madeSinceSweep = 0;
    std::erase_if(table.byContainer, [](const auto& entry) { return entry.second.owner.expired(); });
}

struct FitEntry {
    int fit;
    double width;
    double value;
};
struct PassState {
    int depth = 0;
    std::unordered_map<const UIView*, std::vector<FitEntry>> fits;
};
PassState& layoutPassState() {
    static PassState state;
    return state;
}

}  // namespace

LinearSolver* keptSolver(const UIView& container, int slot) {
    if (slot < 0 || slot >= 8) return nullptr;
    // A view of many subviews may leave a tableau of megabytes.
    constexpr std::size_t kLargeContainer = 64;
    std::weak_ptr<const Object> owner = container.weak_from_this();
    if (owner.expired()) return nullptr;
    SolverTable& table = keptSolverTable();
    auto [it, made] = table.byContainer.try_emplace(&container);
    ContainerSolvers& entry = it->second;
    if (made || !sameOwner(entry.owner, owner)) {
        // Another view at the address of one gone: nothing of it is kept.
        entry = ContainerSolvers{};
        entry.owner = owner;
        ++table.madeSinceSweep;
        if (container.subviews().size() >= kLargeContainer) table.large.push_back(&container);
    }
    auto& solver = entry.slots[static_cast<std::size_t>(slot)];
    if (!solver) solver = std::make_unique<LinearSolver>();
    LinearSolver* kept = solver.get();
    if (made) sweepKeptSolvers(table);
    return kept;
}

LinearSolver& scratchSolver() {
    static LinearSolver solver;
    return solver;
}

void trimScratchSolver() {
    if (scratchSolver().bytesHeld() > (std::size_t{4} << 20)) scratchSolver().release();
}

std::size_t keptSolverBytes() {
    std::size_t bytes = scratchSolver().bytesHeld();
    for (const auto& [view, entry] : keptSolverTable().byContainer)
        for (const auto& solver : entry.slots)
            if (solver) bytes += solver->bytesHeld() + sizeof(LinearSolver);
    return bytes;
}

LayoutPass::LayoutPass() {
    if (layoutPassState().depth++ == 0) layoutPassState().fits.clear();
}

LayoutPass::~LayoutPass() {
    if (--layoutPassState().depth == 0) layoutPassState().fits.clear();
}

bool LayoutPass::find(const UIView& view, Fit fit, double width, double& value) {
    const PassState& state = layoutPassState();
    if (state.depth == 0) return false;
    const auto it = state.fits.find(&view);
    if (it == state.fits.end()) return false;
    for (const FitEntry& entry : it->second) {
        if (entry.fit != static_cast<int>(fit) || entry.width != width) continue;
        value = entry.value;
        return true;
    }
    return false;
}

void LayoutPass::keep(const UIView& view, Fit fit, double width, double value) {
    PassState& state = layoutPassState();
    if (state.depth > 0) state.fits[&view].push_back({static_cast<int>(fit), width, value});
}

void LayoutPass::forgetPlaced(const UIView& container) {
    PassState& state = layoutPassState();
    if (state.depth == 0) return;
    for (const UIView* view = &container; view; view = view->superview().get()) state.fits.erase(view);
    for (const auto& sub : container.subviews()) state.fits.erase(sub.get());
}

namespace {

bool readsNoGuide(const UIView& view) {
    for (const auto& c : view.constraints()) {
        if (!c) continue;
        if (std::dynamic_pointer_cast<UILayoutGuide>(c->firstItem()) ||
            std::dynamic_pointer_cast<UILayoutGuide>(c->secondItem()))
            return false;
    }
    return true;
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
            continue;
        }
        const auto& type = typeid(*sub);
        if ((type != typeid(UIView) && type != typeid(UILabel) && type != typeid(UIImageView)) || !readsNoGuide(*sub))
            return false;
    }
    return true;
}

}  // namespace

void layoutStackFromConstraints(UIStackView& stack) {
    // The stacks inside are laid out in the same pass: what the stack's
    // solve fitted of them is what their own layouts read.
    const LayoutPass pass;
    layoutSubviewsFromConstraints(stack);
    for (const auto& view : stack.arrangedSubviews())
        if (view && view->superview().get() == &stack && laysOutAlone(*view)) view->layoutIfNeeded();
}
