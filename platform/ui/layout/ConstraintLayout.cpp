#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/internal/ContainerSolver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace constraint_solving {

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
        // Where open parts are looked for, each content stands at its
        // view's own priorities: a tie is what is looked for.
        const float bias =
            openParts_ ? 0 : bias_[2 * i + (vertical ? 1 : 0)] + (!vertical && wraps(view) ? 0.25f : 0);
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
        // weighs a little more. Where open parts are looked for, every
        // constraint weighs the same.
        const double count = static_cast<double>(constraints_.size() + contents.size()) + 1;
        const double tieBreak = openParts_ ? 0 : 1e-3;
        for (int i : rows) {
            const auto& c = constraints_[i];
            addRow(solver, c.begin, c.end, c.constant, c.relation, c.priority,
                   1 + tieBreak * (count - static_cast<double>(i)) / count);
        }
        auto single = [&](int column, CGFloat target, LinearSolver::Relation relation, int at, double weight = 1) {
            const LinearSolver::Term term{column, 1};
            return solver.add(&term, 1, -target, relation, at, weight);
        };
        auto at = [&](float p) { return p >= 1000 ? LinearSolver::kRequired : level(p); };
        for (std::size_t k = 0; k < contents.size(); ++k) {
            const auto& c = contents[k];
            const double weight = 1 + tieBreak * (static_cast<double>(contents.size() - k)) / count;
            single(c.column, c.length, LinearSolver::Relation::atMost, at(c.hugging), weight);
            single(c.column, c.length, LinearSolver::Relation::atLeast, at(c.resistance), weight);
        }
        // No placed view is less than empty, unless what is read makes it so.
        for (std::size_t i = 0; i < views_.size(); ++i)
            if (const int length = column_[4 * (i + 1) + o + 1]; length >= 0)
                single(length, 0, LinearSolver::Relation::atLeast, LinearSolver::kRequired);
        // Where open parts are looked for, a length not given is not pulled.
        const int fitRow = lengthFree && !openParts_ ? single(column_[o + 1], vertical ? fitTarget_ : 0,
                                               LinearSolver::Relation::equal, level(kFittingLevel))
                                      : -1;
        // What nothing else gives keeps its frame's value: sizes before
        // origins, an earlier subview before a later one. Where open parts
        // are looked for, the frames give nothing, and the system is only
        // recorded.
        if (openParts_) return fitRow;
        const int sizes = static_cast<int>(levels_.size());
        for (std::size_t u = 4; u < values_.size(); ++u) {
            if (column_[u] < 0) continue;
            const double weight = 1 + 1e-3 * static_cast<double>(values_.size() - u);
            single(column_[u], values_[u], LinearSolver::Relation::equal, u % 2 ? sizes : sizes + 1, weight);
        }
        // The whole system was tried by propagation first; one with rows
        // left out was not.
        if (propagationOnly) solver.solveByPropagation();
        else solveWithin(solver, skip != nullptr);
        return fitRow;
    };
    if (openParts_) {
        findOpenParts(vertical, n, [&](LinearSolver& solver) {
            std::vector<int> rows;
            run(solver, rows, nullptr, false);
        });
        return;
    }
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
        solveWithin(*open, true);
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
}  // namespace constraint_solving

using constraint_solving::ContainerSolver;
using constraint_solving::ownSize;
using constraint_solving::solvedOrNothing;

ConstraintLayoutSolution solveSubviewConstraints(const UIView& container, CGFloat width,
                                                 std::optional<CGFloat> height) {
    return solvedOrNothing<ConstraintLayoutSolution>([&] {
        std::optional<CGFloat> given = height;
        if (!given && !dynamic_cast<const UIStackView*>(&container)) {
            // A container whose content or own constraint gives its height.
            const bool own = ownSize(container, constraint_solving::A::height).equal || container.intrinsicContentSize().height >= 0 ||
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
    const constraint_solving::SizeBounds ownWidth = ownSize(*this, constraint_solving::A::width);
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
        if (ownSize(*this, constraint_solving::A::height).equal || intrinsicContentSize().height >= 0 || subviews().empty())
            return CGSize{w, ContainerSolver::fittedHeight(*this, w)};
        return CGSize{w, ContainerSolver(*this, w, std::nullopt, targetSize.height).solve().height};
    }, CGSize{w, bounds().size.height});
}
