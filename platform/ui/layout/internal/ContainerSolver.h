#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/internal/ConstraintConflict.h"
#include "platform/ui/layout/internal/KeptSolvers.h"
#include "platform/ui/layout/internal/LinearSolver.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// One container's constraints read and solved per axis by strength, for
// the constraint layout's files (ConstraintLayout.h says what it reads and
// how it solves).
namespace constraint_solving {

using A = NSLayoutAttribute;

// --- the constraints of a view on its own size

struct SizeBounds {
    std::optional<CGFloat> equal, atLeast, atMost;
    CGFloat clamp(CGFloat v) const {
        if (atLeast) v = std::max(v, *atLeast);
        if (atMost) v = std::min(v, *atMost);
        return v;
    }
};

// A view's constraints on its own size (no second item), above the fitting
// level that a compressed fit uses.
inline SizeBounds ownSize(const UIView& view, A attribute) {
    SizeBounds b;
    for (const auto& c : view.constraints()) {
        if (c->firstItem().get() != &view || c->secondItem() || c->firstAttribute() != attribute) continue;
        if (c->priority() <= UILayoutPriority::fittingSizeLevel) continue;
        switch (c->relation()) {
            case NSLayoutRelation::equal: b.equal = c->constant(); break;
            case NSLayoutRelation::greaterThanOrEqual: b.atLeast = std::max(b.atLeast.value_or(0), c->constant()); break;
            case NSLayoutRelation::lessThanOrEqual:
                b.atMost = std::min(b.atMost.value_or(std::numeric_limits<CGFloat>::max()), c->constant());
                break;
        }
    }
    return b;
}

inline bool isVertical(A a) {
    switch (a) {
        case A::top: case A::bottom: case A::height: case A::centerY: case A::topMargin: case A::bottomMargin:
        case A::centerYWithinMargins: case A::firstBaseline: case A::lastBaseline:
            return true;
        default: return false;
    }
}

inline bool isMarginAttribute(A a) {
    switch (a) {
        case A::leadingMargin: case A::leftMargin: case A::trailingMargin: case A::rightMargin: case A::topMargin:
        case A::bottomMargin: case A::centerXWithinMargins: case A::centerYWithinMargins:
            return true;
        default: return false;
    }
}

// --- one container, solved per axis by strength

// One constraint as `sum(coefficient × unknown) + constant (relation) 0`,
// its terms a range of the solver's list.
struct LinearConstraint {
    std::size_t begin = 0, end = 0;
    CGFloat constant = 0;
    NSLayoutRelation relation = NSLayoutRelation::equal;
    float priority = 1000;
    const NSLayoutConstraint* source = nullptr;  // null: the stack's own arrangement
    bool vertical = false;
};

constexpr float kFittingLevel = 50;

// A solve memory cannot hold, or past the solver's work budget, places
// nothing: every view keeps its frame, and a fit is the container's size as it is.
template <typename Result, typename Solve>
Result solvedOrNothing(Solve solve, Result nothing) {
    try {
        const LayoutPass pass;
        return solve();
    } catch (const std::bad_alloc&) {
        return nothing;
    }
}

class ContainerSolver {
public:
    // `fitTarget`: in a fit (no height given), the height it comes as close
    // to as the constraints let it (0: the compressed size).
    ContainerSolver(const UIView& container, CGFloat width, std::optional<CGFloat> height, CGFloat fitTarget = 0)
        : container_(container), fitting_(!height), fitTarget_(fitTarget) {
        values_ = {0, width, 0, height.value_or(0)};
        const auto* stack = dynamic_cast<const UIStackView*>(&container);
        std::unordered_set<const UIView*> arrangedViews;
        if (stack)
            for (const auto& view : stack->arrangedSubviews()) arrangedViews.insert(view.get());
        for (const auto& sub : container.subviews()) {
            if (!sub) continue;
            const CGRect f = sub->frame();
            index_.emplace(sub.get(), static_cast<int>(views_.size()));
            views_.push_back(sub);
            const bool arranged = !sub->isHidden() && arrangedViews.contains(sub.get());
            fixed_.push_back(!arranged && sub->translatesAutoresizingMaskIntoConstraints());
            values_.insert(values_.end(), {f.origin.x, f.size.width, f.origin.y, f.size.height});
        }
        placed_.assign(views_.size(), false);
        topPlaced_.assign(views_.size(), false);
        fromTop_.assign(views_.size(), false);
        bias_.assign(2 * views_.size(), 0);
        // A view's constraints on its own size come first: where the edges
        // that relate it disagree with them, the edges give way.
        for (int own = 1; own >= 0; --own) {
            read(container.constraints(), own);
            for (const auto& sub : views_) read(sub->constraints(), own);
        }
        if (stack) arrange(*stack);
    }

    ConstraintLayoutSolution solve() {
        solveAxis(false);
        solveAxis(true);
        ConstraintLayoutSolution solution;
        solution.height = std::max<CGFloat>(0, values_[3]);
        for (std::size_t i = 0; i < views_.size(); ++i) {
            if (fixed_[i] || !placed_[i]) continue;
            const std::size_t base = 4 * (i + 1);
            const CGRect frame{values_[base], values_[base + 2], std::max<CGFloat>(0, values_[base + 1]),
                               std::max<CGFloat>(0, values_[base + 3])};
            solution.frames.push_back({views_[i], frame, fromTop_[i]});
        }
        if (!broken_.empty()) tellConflict(container_, broken_);
        if (!missed_.empty()) tellUnsolved(container_, missed_);
        return solution;
    }

    // The width a fit along the horizontal gives (no width given): as
    // narrow as the constraints let it.
    CGFloat fittedWidth() {
        widthFree_ = true;
        solveAxis(false);
        return std::max<CGFloat>(0, values_[1]);
    }

    // Per subview, in subview order, the parts of its frame the solution
    // leaves open (LayoutAmbiguity.h): bit 0 x, 1 width, 2 y, 3 height.
    std::vector<unsigned> openParts();
    const std::vector<std::shared_ptr<UIView>>& views() const { return views_; }
    // Whether the subviews' system of `view` leaves its width (its height
    // at `width`, when `vertical`) open, its length not given: their fit
    // without the pull to its least (LayoutAmbiguity.h). Its own subviews'
    // lengths are their fits.
    static bool lengthLeftOpen(const UIView& view, bool vertical, CGFloat width);

    static CGFloat fittedHeight(const UIView& view, CGFloat width);
    // The subviews' solution of `view` as narrow as it lets it, and as low
    // at `width`: each made once a layout pass (internal/KeptSolvers.h).
    static CGFloat narrowest(const UIView& view) {
        return remembered(view, LayoutPass::Fit::narrowest, 0,
                          [&] { return ContainerSolver(view, 0, std::nullopt).fittedWidth(); });
    }
    static CGFloat lowest(const UIView& view, CGFloat width) {
        return remembered(view, LayoutPass::Fit::lowest, width,
                          [&] { return ContainerSolver(view, width, std::nullopt).solve().height; });
    }

private:
    int indexOf(const Object* item) const {
        const auto it = index_.find(item);
        return it == index_.end() ? -1 : it->second;
    }

    // The unknowns an item's attribute reads, `x + k·width + constant`:
    // false when the item is none of the container's.
    bool expression(const Object* item, A attribute, CGFloat& constant, CGFloat scale) {
        if (!item) return false;
        const bool vertical = isVertical(attribute);
        int base = -1;
        UIEdgeInsets insets{};
        if (item == &container_) {
            base = 0;
            if (isMarginAttribute(attribute)) insets = container_.layoutMargins();
        } else if (auto* guide = dynamic_cast<const UILayoutGuide*>(item)) {
            if (guide->owningView().get() != &container_) return false;
            base = 0;
            insets = guide->kind() == UILayoutGuide::Kind::layoutMargins ? container_.layoutMargins()
                                                                         : container_.safeAreaInsets();
        } else if (auto* support = dynamic_cast<const UILayoutSupport*>(item)) {
            // A bar guide: the container's top or bottom `length` points.
            if (!vertical || support->owningView().get() != &container_) return false;
            const bool top = support->edge() == UILayoutSupport::Edge::top;
            if (attribute == A::height) return constant += scale * support->length(), true;
            if ((attribute != A::top && attribute != A::bottom) ||
                !expression(&container_, top ? A::top : A::bottom, constant, scale))
                return false;
            if ((attribute == A::bottom) == top) constant += scale * (top ? 1 : -1) * support->length();
            return true;
        } else if (const int i = indexOf(item); i >= 0) {
            base = 4 * (i + 1);
            if (isMarginAttribute(attribute)) insets = views_[i]->layoutMargins();
        } else {
            return false;
        }
        const int origin = base + (vertical ? 2 : 0), length = origin + 1;
        const CGFloat low = vertical ? insets.top : insets.left, high = vertical ? insets.bottom : insets.right;
        auto add = [&](int unknown, CGFloat k) { scratch_.emplace_back(unknown, k * scale); };
        switch (attribute) {
            case A::left: case A::leading: case A::leftMargin: case A::leadingMargin: case A::top: case A::topMargin:
                add(origin, 1);
                constant += scale * low;
                break;
            case A::right: case A::trailing: case A::rightMargin: case A::trailingMargin: case A::bottom:
            case A::bottomMargin:
                add(origin, 1);
                add(length, 1);
                constant -= scale * high;
                break;
            case A::centerX: case A::centerY: case A::centerXWithinMargins: case A::centerYWithinMargins:
                add(origin, 1);
                add(length, 0.5);
                constant += scale * (low - high) / 2;
                break;
            case A::width: case A::height:
                add(length, 1);
                constant -= scale * (low + high);
                break;
            default: return false;  // baselines are not read
        }
        return true;
    }

    // Keeps the constraint in scratch_ when it places something: its terms
    // merged, what it places marked.
    void keep(LinearConstraint made) {
        std::sort(scratch_.begin(), scratch_.end());
        made.begin = terms_.size();
        bool placesSomething = false, anyVertical = false;
        for (std::size_t i = 0; i < scratch_.size(); ++i) {
            if (!terms_.empty() && terms_.size() > made.begin && terms_.back().first == scratch_[i].first)
                terms_.back().second += scratch_[i].second;
            else terms_.push_back(scratch_[i]);
        }
        scratch_.clear();
        std::size_t out = made.begin;
        for (std::size_t i = made.begin; i < terms_.size(); ++i) {
            if (std::abs(terms_[i].second) < 1e-9) continue;
            terms_[out++] = terms_[i];
        }
        terms_.resize(out);
        for (std::size_t i = made.begin; i < terms_.size(); ++i) {
            const int unknown = terms_[i].first;
            anyVertical = anyVertical || (unknown % 4) >= 2;
            // The container's own size is its superview's to give, but a
            // fit reads its own height.
            if (unknown == 3 && fitting_) placesSomething = true;
            if (unknown < 4 || fixed_[unknown / 4 - 1]) continue;
            placesSomething = true;
        }
        if (!placesSomething) {
            terms_.resize(made.begin);
            return;
        }
        for (std::size_t i = made.begin; i < terms_.size(); ++i) {
            const int unknown = terms_[i].first;
            if (unknown < 4 || fixed_[unknown / 4 - 1]) continue;
            placed_[unknown / 4 - 1] = true;
            if (unknown % 4 == 2) topPlaced_[unknown / 4 - 1] = true;
        }
        made.end = terms_.size();
        // A constraint across the axes (an aspect ratio) waits for the
        // vertical pass, when every width is known.
        made.vertical = anyVertical;
        constraints_.push_back(made);
    }

    void read(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list, bool ownSizes) {
        for (const auto& c : list) {
            if (!c || (!c->secondItem()) != ownSizes) continue;
            // A fit leaves out what is at or below the fitting level.
            if (fitting_ && c->priority() <= UILayoutPriority::fittingSizeLevel) continue;
            LinearConstraint made;
            scratch_.clear();
            const auto first = c->firstItem();
            const auto second = c->secondItem();
            if (!expression(first.get(), c->firstAttribute(), made.constant, 1)) continue;
            if (second && !expression(second.get(), c->secondAttribute(), made.constant, -c->multiplier())) continue;
            made.constant -= c->constant();
            made.relation = c->relation();
            made.priority = c->priority().rawValue();
            made.source = c.get();
            keep(made);
        }
    }

    // One relation of the stack's own: `sum(scale × item.attribute) + constant (relation) 0`.
    void arranged(std::initializer_list<std::tuple<const Object*, A, CGFloat>> parts, CGFloat constant,
                  NSLayoutRelation relation = NSLayoutRelation::equal, float priority = 1000) {
        LinearConstraint made;
        made.constant = constant;
        made.relation = relation;
        made.priority = priority;
        scratch_.clear();
        for (const auto& [item, attribute, scale] : parts)
            if (!expression(item, attribute, made.constant, scale)) return;
        keep(made);
    }

    void arrange(const UIStackView& stack);

    // --- solving one axis

    void solveAxis(bool vertical);
    // What is asked: once past the work budget, not asked again (internal/KeptSolvers.h).
    SolveAsked asked() const {
        return {container_.layoutInputRevision(), values_[1], fitting_ ? fitTarget_ : values_[3],
                (fitting_ ? 1 : 0) | (widthFree_ ? 2 : 0)};
    }
    // Marks in openParts_ the parts of the axis the system leaves open
    // (LayoutAmbiguity.h): `record` records it as openParts_ asks (no
    // frames, no tie-breaks), and it is solved once and read.
    void findOpenParts(bool vertical, int columns, const std::function<void(LinearSolver& solver)>& record);
    // solveWithinBudget, but while open parts are looked for (quiet_) a
    // solve past the budget tells nothing and notes nothing: no layout ran.
    void solveWithin(LinearSolver& solver, bool propagateFirst) {
        if (!quiet_) return solveWithinBudget(solver, propagateFirst, container_, asked(), workLeft_);
        solver.setWorkAllowance(workLeft_);
        const bool solved = solver.solve(propagateFirst);
        workLeft_ -= std::min(workLeft_, solver.workDone());
        if (!solved) throw std::bad_alloc();
    }
    void describeBroken(const LinearSolver& solver, const std::vector<int>& rows);
    int level(float priority) const {
        for (std::size_t i = 0; i < levels_.size(); ++i)
            if (levels_[i] == priority) return static_cast<int>(i);
        return static_cast<int>(levels_.size());
    }
    void addRow(LinearSolver& solver, std::size_t begin, std::size_t end, CGFloat constant, NSLayoutRelation relation,
                float priority, double weight = 1);

    template <typename Make>
    static CGFloat remembered(const UIView& view, LayoutPass::Fit fit, CGFloat width, Make make) {
        double value = 0;
        if (LayoutPass::find(view, fit, width, value)) return value;
        const std::uint64_t revision = view.layoutInputRevision();
        const LayoutPass::Making making;
        const CGFloat made = make();
        LayoutPass::keep(view, fit, width, made, revision);
        return made;
    }

    static bool wraps(const UIView& view) {
        auto* label = dynamic_cast<const UILabel*>(&view);
        return label && label->numberOfLines() != 1;
    }

    // The length a view's content gives it along the axis, if any: across,
    // its intrinsic width (a text that wraps no wider than its container);
    // along the vertical, what it fits at its solved width (a view of
    // subviews, their own solution; a scroll view's content never sizes it).
    //
    // Where open parts are looked for, a length a view's subviews give (a
    // stack's, or a view's of subviews its constraints place) is content
    // only when their system fixes it, as the phone's engine, one system for
    // the whole tree, reads it: one it leaves open leaves the view's open.
    std::optional<CGFloat> contentLength(const UIView& view, std::size_t base, bool vertical) const {
        const CGSize intrinsic = LayoutPass::intrinsicSize(view);
        const bool stack = dynamic_cast<const UIStackView*>(&view) != nullptr;
        auto leftOpenBySubviews = [&](CGFloat width) {
            return openParts_ && !nested_ && lengthLeftOpen(view, vertical, width);
        };
        if (!vertical) {
            if (intrinsic.width < 0) {
                // A view of subviews its constraints place: as wide as they fit.
                if (!placesSubviews(view) || leftOpenBySubviews(0)) return std::nullopt;
                return narrowest(view);
            }
            if (stack && leftOpenBySubviews(0)) return std::nullopt;
            // A text that wraps is no wider than the room its container
            // gives; what it held before never narrows it.
            if (wraps(view) && !widthFree_ && values_[1] > 0) return std::min(intrinsic.width, values_[1]);
            return intrinsic.width;
        }
        const CGFloat width = std::max<CGFloat>(0, values_[base + 1]);
        // A text's lines and a stack's views at that width; other content
        // has its one height.
        if (intrinsic.height >= 0) {
            if (stack && leftOpenBySubviews(width)) return std::nullopt;
            return dynamic_cast<const UILabel*>(&view) || stack ? LayoutPass::heightAt(view, width)
                                                                : intrinsic.height;
        }
        if (view.subviews().empty() || dynamic_cast<const UIScrollView*>(&view)) return std::nullopt;
        // A fit of subviews placed by their frames fixes nothing: where open
        // parts are looked for it leaves the height open.
        if (openParts_ && (!placesSubviews(view) || leftOpenBySubviews(width))) return std::nullopt;
        return lowest(view, width);
    }

    static bool placesSubviews(const UIView& view) {
        const auto& subs = view.subviews();
        return !dynamic_cast<const UIScrollView*>(&view) && std::any_of(subs.begin(), subs.end(), [](const auto& sub) {
            return sub && !sub->translatesAutoresizingMaskIntoConstraints();
        });
    }

    const UIView& container_;
    bool fitting_;
    bool widthFree_ = false;
    CGFloat fitTarget_;
    std::vector<std::shared_ptr<UIView>> views_;
    std::unordered_map<const Object*, int> index_;
    std::vector<bool> fixed_, placed_, topPlaced_, fromTop_;
    // Per view and axis, how far below its own priorities its content
    // gives way: the one a filling stack stretches.
    std::vector<float> bias_;
    std::vector<CGFloat> values_;
    std::vector<std::pair<int, CGFloat>> terms_, scratch_;
    std::vector<LinearConstraint> constraints_;
    // Per unknown, its column in the axis's solver (-1: known).
    std::vector<int> column_;
    std::vector<float> levels_;
    std::vector<LinearSolver::Term> row_;
    std::string broken_;
    std::string missed_;  // what the solver's answer missed, told apart from the conflicts
    // The work the solves of this container may still do.
    std::uint64_t workLeft_ = LinearSolver::workBudget();
    // While an axis's open parts are looked for: what is found. While
    // any are, the solves are quiet.
    std::vector<unsigned>* openParts_ = nullptr;
    bool quiet_ = false;
    // A check of a subview's own length (lengthLeftOpen), and what it found.
    bool nested_ = false;
    bool ownLengthOpen_ = false;
};
}  // namespace constraint_solving
