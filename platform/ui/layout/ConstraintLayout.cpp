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
#include <cstdint>
#include <functional>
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

namespace {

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
SizeBounds ownSize(const UIView& view, A attribute) {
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

bool isVertical(A a) {
    switch (a) {
        case A::top: case A::bottom: case A::height: case A::centerY: case A::topMargin: case A::bottomMargin:
        case A::centerYWithinMargins: case A::firstBaseline: case A::lastBaseline:
            return true;
        default: return false;
    }
}

bool isMarginAttribute(A a) {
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
    void build(LinearSolver& solver, bool vertical, bool lengthFree, bool fit, std::vector<int>& rows);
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
    std::optional<CGFloat> contentLength(const UIView& view, std::size_t base, bool vertical) const {
        const CGSize intrinsic = LayoutPass::intrinsicSize(view);
        if (!vertical) {
            if (intrinsic.width < 0) {
            // A view of subviews its constraints place: as wide as they fit.
            const auto& subs = view.subviews();
            const bool placesSubviews = std::any_of(subs.begin(), subs.end(), [](const auto& sub) {
                return sub && !sub->translatesAutoresizingMaskIntoConstraints();
            });
            if (!placesSubviews || dynamic_cast<const UIScrollView*>(&view)) return std::nullopt;
            return narrowest(view);
        }
            // A text that wraps is no wider than the room its container
            // gives; what it held before never narrows it.
            if (wraps(view) && !widthFree_ && values_[1] > 0) return std::min(intrinsic.width, values_[1]);
            return intrinsic.width;
        }
        const CGFloat width = std::max<CGFloat>(0, values_[base + 1]);
        // A text's lines and a stack's views at that width; other content
        // has its one height.
        if (intrinsic.height >= 0)
            return dynamic_cast<const UILabel*>(&view) || dynamic_cast<const UIStackView*>(&view)
                       ? LayoutPass::heightAt(view, width)
                       : intrinsic.height;
        if (view.subviews().empty() || dynamic_cast<const UIScrollView*>(&view)) return std::nullopt;
        return lowest(view, width);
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
};

void ContainerSolver::addRow(LinearSolver& solver, std::size_t begin, std::size_t end, CGFloat constant,
                             NSLayoutRelation relation, float priority, double weight) {
    row_.clear();
    for (std::size_t i = begin; i < end; ++i) {
        const auto& [unknown, k] = terms_[i];
        if (column_[unknown] >= 0) row_.push_back({column_[unknown], k});
        else constant += k * values_[unknown];
    }
    const auto rel = relation == NSLayoutRelation::equal ? LinearSolver::Relation::equal
                     : relation == NSLayoutRelation::lessThanOrEqual ? LinearSolver::Relation::atMost
                                                                     : LinearSolver::Relation::atLeast;
    solver.add(row_.data(), row_.size(), constant, rel, priority >= 1000 ? LinearSolver::kRequired : level(priority),
               weight);
}

void ContainerSolver::arrange(const UIStackView& stack) {
    std::vector<const UIView*> views;
    for (const auto& view : stack.arrangedSubviews())
        if (view && !view->isHidden() && indexOf(view.get()) >= 0) views.push_back(view.get());
    if (views.empty()) return;
    const bool vertical = stack.axis() == UILayoutConstraintAxis::vertical;
    const bool margins = stack.isLayoutMarginsRelativeArrangement();
    // The stack's edges (its margins when it keeps them clear) and the views' own.
    const A lead = vertical ? A::top : A::leading, trail = vertical ? A::bottom : A::trailing;
    const A crossLead = vertical ? A::leading : A::top, crossTrail = vertical ? A::trailing : A::bottom;
    const A centre = vertical ? A::centerY : A::centerX, crossCentre = vertical ? A::centerX : A::centerY;
    const A along = vertical ? A::height : A::width;
    auto edge = [margins](A a) {
        if (!margins) return a;
        switch (a) {
            case A::top: return A::topMargin;
            case A::bottom: return A::bottomMargin;
            case A::leading: return A::leadingMargin;
            case A::trailing: return A::trailingMargin;
            case A::centerX: return A::centerXWithinMargins;
            case A::centerY: return A::centerYWithinMargins;
            default: return a;
        }
    };
    const Object* s = &stack;
    const std::size_t n = views.size();
    const CGFloat spacing = stack.spacing();
    using D = UIStackView::Distribution;
    const D distribution = stack.distribution();
    const bool spread = distribution == D::equalSpacing || distribution == D::equalCentering;
    arranged({{views.front(), lead, 1}, {s, edge(lead), -1}}, 0);
    arranged({{s, edge(trail), 1}, {views.back(), trail, -1}}, 0);
    for (std::size_t i = 0; i + 1 < n; ++i)
        arranged({{views[i + 1], lead, 1}, {views[i], trail, -1}}, -spacing,
                 spread ? NSLayoutRelation::greaterThanOrEqual : NSLayoutRelation::equal);
    auto intrinsicAlong = [vertical](const UIView* view) {
        const CGSize size = LayoutPass::intrinsicSize(*view);
        return vertical ? size.height : size.width;
    };
    switch (distribution) {
        case D::fill: {
            // Ties in what gives way go to the first view with no length of
            // its own, else the last.
            std::size_t target = n - 1;
            for (std::size_t i = 0; i < n; ++i)
                if (intrinsicAlong(views[i]) < 0) {
                    target = i;
                    break;
                }
            bias_[2 * static_cast<std::size_t>(indexOf(views[target])) + (vertical ? 1 : 0)] = 0.5f;
            break;
        }
        case D::fillEqually:
            for (std::size_t i = 1; i < n; ++i) arranged({{views[i], along, 1}, {views[0], along, -1}}, 0);
            break;
        case D::fillProportionally: {
            CGFloat total = 0;
            for (const UIView* view : views) total += std::max<CGFloat>(0, intrinsicAlong(view));
            const UIEdgeInsets m = margins ? stack.layoutMargins() : UIEdgeInsets{};
            const CGFloat fixedSpace = spacing * static_cast<CGFloat>(n - 1) +
                                       (vertical ? m.top + m.bottom : m.left + m.right);
            for (const UIView* view : views) {
                const CGFloat share = total > 0 ? std::max<CGFloat>(0, intrinsicAlong(view)) / total
                                                : 1 / static_cast<CGFloat>(n);
                // Below required: a view's own length holds against its share.
                arranged({{view, along, 1}, {s, along, -share}}, share * fixedSpace, NSLayoutRelation::equal, 999);
            }
            break;
        }
        case D::equalSpacing:
            for (std::size_t i = 1; i + 1 < n; ++i)
                arranged({{views[i + 1], lead, 1}, {views[i], trail, -1}, {views[1], lead, -1}, {views[0], trail, 1}},
                         0);
            break;
        case D::equalCentering:
            for (std::size_t i = 1; i + 1 < n; ++i)
                arranged({{views[i + 1], centre, 1}, {views[i], centre, -1}, {views[1], centre, -1},
                          {views[0], centre, 1}},
                         0);
            break;
    }
    using Al = UIStackView::Alignment;
    for (const UIView* view : views) {
        switch (stack.alignment()) {
            case Al::fill:
                arranged({{view, crossLead, 1}, {s, edge(crossLead), -1}}, 0);
                arranged({{s, edge(crossTrail), 1}, {view, crossTrail, -1}}, 0);
                break;
            case Al::leading: case Al::firstBaseline:
                arranged({{view, crossLead, 1}, {s, edge(crossLead), -1}}, 0);
                arranged({{s, edge(crossTrail), 1}, {view, crossTrail, -1}}, 0, NSLayoutRelation::greaterThanOrEqual);
                break;
            case Al::center:
                arranged({{view, crossCentre, 1}, {s, edge(crossCentre), -1}}, 0);
                arranged({{view, crossLead, 1}, {s, edge(crossLead), -1}}, 0, NSLayoutRelation::greaterThanOrEqual);
                break;
            case Al::trailing: case Al::lastBaseline:
                arranged({{s, edge(crossTrail), 1}, {view, crossTrail, -1}}, 0);
                arranged({{view, crossLead, 1}, {s, edge(crossLead), -1}}, 0, NSLayoutRelation::greaterThanOrEqual);
                break;
        }
    }
}

void ContainerSolver::solveAxis(bool vertical) {
    if (wasPastWorkBudget(container_, asked())) throw std::bad_alloc();
    const int o = vertical ? 2 : 0;
    const bool lengthFree = vertical ? fitting_ : widthFree_;
    auto columns = [&](bool free) {
        column_.assign(values_.size(), -1);
        int n = 0;
        if (free) column_[o + 1] = n++;
        for (std::size_t i = 0; i < views_.size(); ++i) {
            if (fixed_[i] || !placed_[i]) continue;
            column_[4 * (i + 1) + o] = n++;
            column_[4 * (i + 1) + o + 1] = n++;
        }
        return n;
    };
    const int n = columns(lengthFree);
    // What the required equalities give: its content need not be measured.
    std::vector<bool> open(values_.size(), false);
    for (std::size_t u = 0; u < values_.size(); ++u) open[u] = column_[u] >= 0;
    {
        // An equality with one open unknown left closes it, which may leave
        // another with one: each equality is looked at when its count falls.
        std::vector<int> openCount(constraints_.size(), 0), ready;
        std::vector<std::vector<int>> users(values_.size());
        for (std::size_t k = 0; k < constraints_.size(); ++k) {
            const auto& c = constraints_[k];
            if (c.vertical != vertical || c.priority < 1000 || c.relation != NSLayoutRelation::equal) continue;
            for (std::size_t i = c.begin; i < c.end; ++i)
                if (open[terms_[i].first]) ++openCount[k], users[terms_[i].first].push_back(static_cast<int>(k));
            if (openCount[k] == 1) ready.push_back(static_cast<int>(k));
        }
        while (!ready.empty()) {
            const int k = ready.back();
            ready.pop_back();
            if (openCount[k] != 1) continue;
            const auto& c = constraints_[k];
            int left = -1;
            for (std::size_t i = c.begin; i < c.end && left < 0; ++i)
                if (open[terms_[i].first]) left = terms_[i].first;
            if (left < 0) continue;
            open[left] = false;
            for (const int user : users[left])
                if (--openCount[user] == 1) ready.push_back(user);
        }
    }
    struct Content {
        int column;
        CGFloat length;
        float hugging, resistance;
    };
    std::vector<Content> contents;
    levels_.clear();
    for (const auto& c : constraints_)
        if (c.vertical == vertical && c.priority < 1000) levels_.push_back(c.priority);
    const auto axis = vertical ? UILayoutConstraintAxis::vertical : UILayoutConstraintAxis::horizontal;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const std::size_t base = 4 * (i + 1);
        if (column_[base + o + 1] < 0 || !open[base + o + 1]) continue;
        const UIView& view = *views_[i];
        const auto length = contentLength(view, base, vertical);
        if (!length) continue;
        // A text that wraps gives way across before what holds one line.
        const float bias = bias_[2 * i + (vertical ? 1 : 0)] + (!vertical && wraps(view) ? 0.25f : 0);
        float hugging = view.contentHuggingPriority(axis).rawValue(), resistance =
                        view.contentCompressionResistancePriority(axis).rawValue();
        if (hugging < 1000) hugging -= bias;
        if (resistance < 1000) resistance -= bias;
        if (fitting_ && vertical && hugging <= kFittingLevel && resistance <= kFittingLevel) continue;
        contents.push_back({column_[base + o + 1], *length, hugging, resistance});
        for (float p : {hugging, resistance})
            if (p < 1000) levels_.push_back(p);
    }
    if (lengthFree) levels_.push_back(kFittingLevel);
    std::sort(levels_.begin(), levels_.end(), std::greater<>());
    levels_.erase(std::unique(levels_.begin(), levels_.end()), levels_.end());

    // One build of the axis's system: the constraints read (but those in
    // `skip`; in the order they were installed when `installed`), the
    // content sizes, the fit and what keeps the frames; the fit's row back.
    auto run = [&](LinearSolver& solver, std::vector<int>& rows, const std::vector<char>* skip, bool installed,
                   bool propagationOnly = false) {
        solver.reset(n, static_cast<int>(levels_.size()) + 2);
        rows.clear();
        for (std::size_t i = 0; i < constraints_.size(); ++i)
            if (constraints_[i].vertical == vertical && !(skip && (*skip)[i])) rows.push_back(static_cast<int>(i));
        if (installed) {
            std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
                const auto* x = constraints_[a].source;
                const auto* y = constraints_[b].source;
                return (x ? x->installedOrder() : UINT64_MAX) < (y ? y->installedOrder() : UINT64_MAX);
            });
        }
        // Within a priority the earlier constraint holds first: its error
        // weighs a little more.
        const double count = static_cast<double>(constraints_.size() + contents.size()) + 1;
        for (int i : rows) {
            const auto& c = constraints_[i];
            addRow(solver, c.begin, c.end, c.constant, c.relation, c.priority,
                   1 + 1e-3 * (count - static_cast<double>(i)) / count);
        }
        auto single = [&](int column, CGFloat target, LinearSolver::Relation relation, int at, double weight = 1) {
            const LinearSolver::Term term{column, 1};
            return solver.add(&term, 1, -target, relation, at, weight);
        };
        auto at = [&](float p) { return p >= 1000 ? LinearSolver::kRequired : level(p); };
        for (std::size_t k = 0; k < contents.size(); ++k) {
            const auto& c = contents[k];
            const double weight = 1 + 1e-3 * (static_cast<double>(contents.size() - k)) / count;
            single(c.column, c.length, LinearSolver::Relation::atMost, at(c.hugging), weight);
            single(c.column, c.length, LinearSolver::Relation::atLeast, at(c.resistance), weight);
        }
        // No placed view is less than empty, unless what is read makes it so.
        for (std::size_t i = 0; i < views_.size(); ++i)
            if (const int length = column_[4 * (i + 1) + o + 1]; length >= 0)
                single(length, 0, LinearSolver::Relation::atLeast, LinearSolver::kRequired);
        const int fitRow = lengthFree ? single(column_[o + 1], vertical ? fitTarget_ : 0,
                                               LinearSolver::Relation::equal, level(kFittingLevel))
                                      : -1;
        // What nothing else gives keeps its frame's value: sizes before
        // origins, an earlier subview before a later one.
        const int sizes = static_cast<int>(levels_.size());
        for (std::size_t u = 4; u < values_.size(); ++u) {
            if (column_[u] < 0) continue;
            const double weight = 1 + 1e-3 * static_cast<double>(values_.size() - u);
            single(column_[u], values_[u], LinearSolver::Relation::equal, u % 2 ? sizes : sizes + 1, weight);
        }
        // The whole system was tried by propagation first; one with rows
        // left out was not.
        if (propagationOnly) solver.solveByPropagation();
        else solveWithinBudget(solver, skip != nullptr, container_, asked(), workLeft_);
        return fitRow;
    };
    // A system its equalities determine needs no tableau; another is solved
    // by the simplex kept with the container for the next solve of the same
    // kind (a container nothing owns solves in one of its own).
    LinearSolver local;
    LinearSolver* solver = &scratchSolver();
    std::vector<int> rows;
    int fitRow = run(*solver, rows, nullptr, false, true);
    if (!solver->lastSolvePropagated()) {
        LinearSolver* kept = keptSolver(container_, (vertical ? 1 : 0) + (lengthFree ? 2 : 0) + (fitting_ ? 4 : 0));
        solver = kept ? kept : &local;
        fitRow = run(*solver, rows, nullptr, false);
    }
    bool anyBroken = false;
    for (std::size_t k = 0; k < rows.size(); ++k) anyBroken = anyBroken || !solver->held(static_cast<int>(k));
    if (anyBroken && vertical && !lengthFree) {
        // What only the given height cannot meet gives way in silence: as
        // the container's height stands first (its superview gives it), the
        // constraint installed later breaks; told is what breaks with the
        // height left open.
        const int free = columns(true);
        auto open = std::make_unique<LinearSolver>();
        open->reset(free, 1);
        std::vector<int> required;
        for (int i : rows) {
            const auto& c = constraints_[i];
            if (c.priority < 1000) continue;
            required.push_back(i);
            addRow(*open, c.begin, c.end, c.constant, c.relation, c.priority);
        }
        solveWithinBudget(*open, true, container_, asked(), workLeft_);
        describeBroken(*open, required);
        std::vector<char> skip(constraints_.size(), 0);
        for (std::size_t k = 0; k < required.size(); ++k)
            if (!open->held(static_cast<int>(k))) skip[required[k]] = 1;
        columns(false);
        fitRow = run(*solver, rows, &skip, true);
    } else if (anyBroken) {
        describeBroken(*solver, rows);
    }
    for (std::size_t u = 0; u < values_.size(); ++u)
        if (column_[u] >= 0) values_[u] = solver->value(column_[u]);
    if (vertical) {
        for (std::size_t i = 0; i < views_.size(); ++i) {
            const int y = column_[4 * (i + 1) + 2];
            fromTop_[i] = y >= 0 && topPlaced_[i] && !(fitRow >= 0 && solver->followsTarget(y, fitRow));
        }
    }
    trimScratchSolver();
}

void ContainerSolver::describeBroken(const LinearSolver& solver, const std::vector<int>& rows) {
    auto describe = [&](const LinearConstraint& c) { return describeConstraint(*c.source); };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& c = constraints_[rows[k]];
        // A stack's own constraints give way to its views' in silence.
        if (c.priority < 1000 || !c.source || solver.held(static_cast<int>(k))) continue;
        if (solver.missed(static_cast<int>(k))) {
            missed_ += (missed_.empty() ? "breaking " : "; breaking ") + describe(c);
            continue;
        }
        // The required constraints read before it that share an unknown with it.
        std::string others;
        for (std::size_t j = 0; j < k; ++j) {
            const auto& earlier = constraints_[rows[j]];
            if (earlier.priority < 1000 || !earlier.source || !solver.held(static_cast<int>(j))) continue;
            bool shares = false;
            for (std::size_t a = c.begin; a < c.end && !shares; ++a)
                for (std::size_t b = earlier.begin; b < earlier.end && !shares; ++b)
                    shares = terms_[a].first == terms_[b].first && column_[terms_[a].first] >= 0;
            if (shares) others += (others.empty() ? "" : ", ") + describe(earlier);
        }
        if (!broken_.empty()) broken_ += "; ";
        broken_ += "breaking " + describe(c);
        if (!others.empty()) broken_ += " against " + others;
    }
}

// The height a view fits at a width: its own `height ==`; else what its
// content fits (`sizeThatFits`); else its subviews' solution (a scroll
// view's content never sizes it); own inequalities clamp.
CGFloat ContainerSolver::fittedHeight(const UIView& view, CGFloat width) {
    const SizeBounds own = ownSize(view, A::height);
    if (own.equal) return *own.equal;
    if (LayoutPass::intrinsicSize(view).height >= 0) return own.clamp(LayoutPass::heightAt(view, width));
    if (view.subviews().empty() || dynamic_cast<const UIScrollView*>(&view)) return own.clamp(0);
    return lowest(view, width);
}
}  // namespace

ConstraintLayoutSolution solveSubviewConstraints(const UIView& container, CGFloat width,
                                                 std::optional<CGFloat> height) {
    return solvedOrNothing<ConstraintLayoutSolution>([&] {
        std::optional<CGFloat> given = height;
        if (!given && !dynamic_cast<const UIStackView*>(&container)) {
            // A container whose content or own constraint gives its height.
            const bool own = ownSize(container, A::height).equal || container.intrinsicContentSize().height >= 0 ||
                             container.subviews().empty() || dynamic_cast<const UIScrollView*>(&container);
            if (own) given = ContainerSolver::fittedHeight(container, width);
        }
        return ContainerSolver(container, width, given).solve();
    }, ConstraintLayoutSolution{height.value_or(container.bounds().size.height), {}});
}

CGSize fittedSubviewSize(const UIView& container, std::optional<CGFloat> width) {
    return solvedOrNothing<CGSize>([&] {
        const CGFloat w = width ? *width : ContainerSolver::narrowest(container);
        return CGSize{w, ContainerSolver::lowest(container, w)};
    }, CGSize{width.value_or(container.bounds().size.width), container.bounds().size.height});
}

std::size_t constraintSolverMemory() { return keptSolverBytes(); }

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) const {
    const SizeBounds ownWidth = ownSize(*this, A::width);
    CGFloat w = 0;
    if (ownWidth.equal) w = *ownWidth.equal;
    else if (targetSize.width > 0) w = ownWidth.clamp(targetSize.width);
    else if (bounds().size.width > 0) w = ownWidth.clamp(bounds().size.width);
    else if (const CGFloat intrinsic = intrinsicContentSize().width; intrinsic >= 0)
        w = std::max<CGFloat>(0, ownWidth.clamp(intrinsic));
    else w = std::max<CGFloat>(0, ownWidth.clamp(bounds().size.width));
    if (targetSize.height <= 0) return {w, solveSubviewConstraints(*this, w).height};
    return solvedOrNothing<CGSize>([&] {
        // As near the target height as the constraints let it.
        if (ownSize(*this, A::height).equal || intrinsicContentSize().height >= 0 || subviews().empty())
            return CGSize{w, ContainerSolver::fittedHeight(*this, w)};
        return CGSize{w, ContainerSolver(*this, w, std::nullopt, targetSize.height).solve().height};
    }, CGSize{w, bounds().size.height});
}
