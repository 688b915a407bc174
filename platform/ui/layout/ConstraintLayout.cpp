#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIView.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <queue>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>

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

// The name a log line gives a view or guide: its class.
std::string className(const Object& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

const char* attributeName(A a) {
    static constexpr const char* kNames[] = {
        "",        "left",         "right",       "top",           "bottom",         "leading",
        "trailing", "width",       "height",      "centerX",       "centerY",        "lastBaseline",
        "firstBaseline", "leftMargin", "rightMargin", "topMargin", "bottomMargin", "leadingMargin",
        "trailingMargin", "centerXWithinMargins", "centerYWithinMargins"};
    const auto i = static_cast<std::size_t>(a);
    return i < std::size(kNames) ? kNames[i] : "?";
}

std::string number(CGFloat v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// "UILabel.top == UIView.bottom + 8 @750", the identifier before it in brackets.
std::string describeConstraint(const NSLayoutConstraint& c) {
    std::string text = c.identifier().empty() ? "" : "[" + c.identifier() + "] ";
    const auto first = c.firstItem();
    text += (first ? className(*first) : std::string("(gone)")) + "." + attributeName(c.firstAttribute());
    text += c.relation() == NSLayoutRelation::equal ? " == " : c.relation() == NSLayoutRelation::lessThanOrEqual ? " <= " : " >= ";
    const auto second = c.secondItem();
    if (second) {
        text += className(*second) + "." + attributeName(c.secondAttribute());
        if (c.multiplier() != 1) text += " * " + number(c.multiplier());
        if (c.constant() != 0) text += (c.constant() < 0 ? " - " : " + ") + number(std::abs(c.constant()));
    } else {
        text += number(c.constant());
    }
    if (c.priority() < UILayoutPriority::required) text += " @" + number(c.priority().rawValue());
    return text;
}

// Each conflict is told once per container and set of constraints: the
// lines told of each container, dropped with it.
void tellConflict(const UIView& container, const std::string& constraints) {
    struct Told {
        std::weak_ptr<const Object> view;
        std::set<std::string> lines;
    };
    static std::unordered_map<const UIView*, Told> told;
    static std::size_t pruneAt = 64;
    const std::string line = "Unable to satisfy the constraints of " + className(container) + ": " + constraints;
    const std::weak_ptr<const Object> self = container.weak_from_this();
    auto& entry = told[&container];
    // Another view now at a freed one's address starts afresh.
    if (entry.view.owner_before(self) || self.owner_before(entry.view) || entry.view.expired()) entry = {self, {}};
    if (!entry.lines.insert(line).second) return;
    if (told.size() >= pruneAt) {
        std::erase_if(told, [](const auto& kept) { return kept.second.view.expired(); });
        pruneAt = std::max<std::size_t>(64, 2 * told.size());
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// --- one axis of one container, solved by propagation

// One constraint as `sum(coefficient × unknown) + constant (relation) 0`.
struct LinearConstraint {
    std::vector<std::pair<int, CGFloat>> terms;
    CGFloat constant = 0;
    NSLayoutRelation relation = NSLayoutRelation::equal;
    UILayoutPriority priority;
    std::size_t order = 0;  // in reading order: the later of two equal priorities breaks
    const NSLayoutConstraint* source = nullptr;
    int unknownLeft = 0;
    bool settled = false;
};

class ContainerSolver {
public:
    ContainerSolver(const UIView& container, CGFloat width, std::optional<CGFloat> height)
        : container_(container), fitting_(!height) {
        // Unknowns 0..3: the container's x, width, y, height; then four per subview.
        values_ = {0, width, 0, height};
        solvedBy_.assign(4, -1);
        hangsOnHeight_ = {false, false, false, true};
        for (const auto& sub : container.subviews()) {
            if (!sub) continue;
            const int base = static_cast<int>(values_.size());
            index_[sub.get()] = base;
            views_.push_back(sub);
            const CGRect f = sub->frame();
            if (sub->translatesAutoresizingMaskIntoConstraints()) {
                values_.insert(values_.end(), {f.origin.x, f.size.width, f.origin.y, f.size.height});
            } else {
                values_.insert(values_.end(), 4, std::nullopt);
            }
            solvedBy_.insert(solvedBy_.end(), 4, -1);
            hangsOnHeight_.insert(hangsOnHeight_.end(), 4, false);
        }
        // A view's constraints on its own size come first: where the edges
        // that relate it disagree with them, the edges give way.
        for (int own = 1; own >= 0; --own) {
            read(container.constraints(), own);
            for (const auto& sub : views_) read(sub->constraints(), own);
        }
        uses_.assign(values_.size(), {});
        for (std::size_t i = 0; i < constraints_.size(); ++i)
            for (const auto& [unknown, coefficient] : constraints_[i].terms) uses_[unknown].push_back(i);
    }

    static CGFloat fittedHeight(const UIView& view, CGFloat width);

    ConstraintLayoutSolution solve() {
        solveAxis(false);
        solveAxis(true);
        ConstraintLayoutSolution solution;
        solution.height = std::max<CGFloat>(0, *values_[3]);
        for (std::size_t i = 0; i < views_.size(); ++i) {
            const auto& view = views_[i];
            const int base = static_cast<int>(4 * (i + 1));
            if (view->translatesAutoresizingMaskIntoConstraints() || !mentioned_.contains(view.get())) continue;
            const CGRect frame{*values_[base], *values_[base + 2], std::max<CGFloat>(0, *values_[base + 1]),
                               std::max<CGFloat>(0, *values_[base + 3])};
            const bool fromTop = solvedBy_[base + 2] >= 0 && !hangsOnHeight_[base + 2];
            solution.frames.push_back({view, frame, fromTop});
        }
        if (!broken_.empty()) tellConflict(container_, broken_);
        return solution;
    }

private:
    // The unknowns an item's attribute reads, `x + k·width + constant`:
    // false when the item is none of the container's.
    bool expression(const Object* item, A attribute, std::vector<std::pair<int, CGFloat>>& terms, CGFloat& constant,
                    CGFloat scale) {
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
        } else if (auto it = index_.find(item); it != index_.end()) {
            base = it->second;
            if (isMarginAttribute(attribute)) insets = views_[base / 4 - 1]->layoutMargins();
        } else {
            return false;
        }
        const int origin = base + (vertical ? 2 : 0), length = origin + 1;
        const CGFloat low = vertical ? insets.top : insets.left, high = vertical ? insets.bottom : insets.right;
        auto add = [&](int unknown, CGFloat k) { if (k != 0) terms.emplace_back(unknown, k * scale); };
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

    void read(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list, bool ownSizes) {
        for (const auto& c : list) {
            if (!c || (!c->secondItem()) != ownSizes) continue;
            // A fit leaves out what is at or below the fitting level.
            if (fitting_ && c->priority() <= UILayoutPriority::fittingSizeLevel) continue;
            LinearConstraint made;
            const auto first = c->firstItem();
            const auto second = c->secondItem();
            if (!expression(first.get(), c->firstAttribute(), made.terms, made.constant, 1)) continue;
            if (second && !expression(second.get(), c->secondAttribute(), made.terms, made.constant, -c->multiplier()))
                continue;
            made.constant -= c->constant();
            // The same unknown twice is one term.
            std::sort(made.terms.begin(), made.terms.end());
            std::vector<std::pair<int, CGFloat>> merged;
            for (const auto& term : made.terms) {
                if (!merged.empty() && merged.back().first == term.first) merged.back().second += term.second;
                else merged.push_back(term);
            }
            std::erase_if(merged, [](const auto& term) { return std::abs(term.second) < 1e-9; });
            // The container's own size is its superview's to give, but a fit
            // reads its own height.
            bool placesSomething = false;
            for (const auto& [unknown, k] : merged) {
                if (unknown == 3 && fitting_) placesSomething = true;
                if (unknown < 4 || views_[unknown / 4 - 1]->translatesAutoresizingMaskIntoConstraints()) continue;
                placesSomething = true;
                mentioned_.insert(views_[unknown / 4 - 1].get());
            }
            if (!placesSomething) continue;
            made.terms = std::move(merged);
            made.relation = c->relation();
            made.priority = c->priority();
            made.order = constraints_.size();
            made.source = c.get();
            constraints_.push_back(std::move(made));
        }
    }

    bool onAxis(const LinearConstraint& c, bool vertical) const {
        // A constraint across the axes (an aspect ratio) waits for the
        // vertical pass, when every width is known.
        bool anyVertical = false;
        for (const auto& [unknown, k] : c.terms) anyVertical = anyVertical || (unknown % 4) >= 2;
        return anyVertical == vertical;
    }

    bool weak(const LinearConstraint& c) const { return c.priority <= UILayoutPriority::fittingSizeLevel; }

    // What the known terms add up to, and the one term still open (if one).
    CGFloat knownSum(const LinearConstraint& c, int* open = nullptr) const {
        CGFloat sum = c.constant;
        for (const auto& [unknown, k] : c.terms) {
            if (values_[unknown]) sum += k * *values_[unknown];
            else if (open) *open = unknown;
        }
        return sum;
    }

    void solveAxis(bool vertical) {
        axisVertical_ = vertical;
        weakJoined_ = false;
        for (std::size_t i = 0; i < constraints_.size(); ++i) {
            auto& c = constraints_[i];
            if (!onAxis(c, vertical)) continue;
            c.unknownLeft = 0;
            for (const auto& [unknown, k] : c.terms) c.unknownLeft += values_[unknown] ? 0 : 1;
            if (c.relation != NSLayoutRelation::equal) {
                if (c.unknownLeft == 0) {
                    c.settled = true;
                    check(c);
                }
            } else if (!weak(c)) {
                consider(i);
            }
        }
        propagate();
        // What constraints leave open, in this order: a view's own content
        // size (what hugs its content first, a wrapping text after), then
        // the weak constraints, a size no content gives (the frame's), the
        // container's fitted height, and the origins its frame gives.
        const int lengthOffset = vertical ? 3 : 1, originOffset = vertical ? 2 : 0;
        auto each = [&](auto&& step) {
            for (std::size_t i = 0; i < views_.size(); ++i) step(*views_[i], static_cast<int>(4 * (i + 1)));
        };
        for (int round = 0; round < 2; ++round) {
            each([&](const UIView& view, int base) {
                if (values_[base + lengthOffset] || naturalRound(view, vertical) != round) return;
                settleDefault(base + lengthOffset, naturalLength(view, base, vertical));
            });
        }
        weakJoined_ = true;
        for (std::size_t i = 0; i < constraints_.size(); ++i)
            if (onAxis(constraints_[i], vertical) && weak(constraints_[i])) consider(i);
        propagate();
        each([&](const UIView& view, int base) {
            const CGRect f = view.frame();
            settleDefault(base + lengthOffset, vertical ? f.size.height : f.size.width);
        });
        if (vertical) settleDefault(3, 0);  // compressed: as low as the constraints let it
        each([&](const UIView& view, int base) {
            const CGRect f = view.frame();
            settleDefault(base + originOffset, vertical ? f.origin.y : f.origin.x);
        });
    }

    static bool wraps(const UIView& view) {
        auto* label = dynamic_cast<const UILabel*>(&view);
        return label && label->numberOfLines() != 1;
    }

    // When a view's content gives its size along the axis, if it does: what
    // hugs its content first (across, a text that wraps after: it gives
    // way); along the vertical a view of subviews after what has content.
    static int naturalRound(const UIView& view, bool vertical) {
        const CGSize intrinsic = view.intrinsicContentSize();
        if (!vertical) return intrinsic.width < 0 ? -1 : wraps(view) ? 1 : 0;
        if (intrinsic.height >= 0) return 0;
        return !view.subviews().empty() && !dynamic_cast<const UIScrollView*>(&view) ? 1 : -1;
    }

    // The size a view's content gives it along the axis: across, its
    // intrinsic width (a text that wraps no wider than its frame); along the
    // vertical, what it fits at its solved width.
    CGFloat naturalLength(const UIView& view, int base, bool vertical) const {
        if (!vertical) {
            const CGFloat intrinsic = view.intrinsicContentSize().width;
            if (wraps(view) && view.frame().size.width > 0) return std::min(intrinsic, view.frame().size.width);
            return intrinsic;
        }
        return fittedHeight(view, std::max<CGFloat>(0, values_[base + 1].value_or(view.frame().size.width)));
    }

    void consider(std::size_t i) {
        auto& c = constraints_[i];
        if (c.settled || c.unknownLeft > 1) return;
        ready_.push({c.priority, c.order, i});
    }

    // Solves what the constraints ready to act give, the strongest (then
    // the earliest) first; one that finds every unknown of its taken is
    // checked, and broken if it does not hold.
    void propagate() {
        while (!ready_.empty()) {
            const std::size_t i = ready_.top().index;
            ready_.pop();
            auto& c = constraints_[i];
            if (c.settled) continue;
            c.settled = true;
            int open = -1;
            const CGFloat sum = knownSum(c, &open);
            if (c.unknownLeft == 0 || open < 0) {
                check(c);
                continue;
            }
            CGFloat k = 0;
            bool hangs = false;
            for (const auto& [unknown, coefficient] : c.terms) {
                if (unknown == open) k = coefficient;
                else hangs = hangs || hangsOnHeight_[unknown];
            }
            settle(open, -sum / k, static_cast<int>(i), hangs);
        }
    }

    void settle(int unknown, CGFloat value, int by, bool hangs) {
        values_[unknown] = value;
        solvedBy_[unknown] = by;
        hangsOnHeight_[unknown] = hangs || unknown == 3;  // the container's height hangs on itself
        for (std::size_t j : uses_[unknown]) {
            auto& other = constraints_[j];
            if (other.settled || !onAxis(other, axisVertical_)) continue;
            --other.unknownLeft;
            if (other.relation != NSLayoutRelation::equal && other.unknownLeft == 0) {
                other.settled = true;
                check(other);
                continue;
            }
            if (other.relation == NSLayoutRelation::equal && (!weak(other) || weakJoined_)) consider(j);
        }
    }

    // Gives an open unknown the value it takes when no constraint gives one,
    // within what the inequalities whose other terms are known allow.
    void settleDefault(int unknown, CGFloat value) {
        if (values_[unknown]) return;
        CGFloat low = -std::numeric_limits<CGFloat>::infinity(), high = std::numeric_limits<CGFloat>::infinity();
        for (std::size_t j : uses_[unknown]) {
            const auto& c = constraints_[j];
            if (c.settled || c.relation == NSLayoutRelation::equal || c.unknownLeft != 1) continue;
            if (weak(c) && !weakJoined_) continue;
            CGFloat k = 0;
            for (const auto& [u, coefficient] : c.terms) if (u == unknown) k = coefficient;
            // k·u + rest (rel) 0
            const CGFloat bound = -knownSum(c) / k;
            const bool atLeast = (c.relation == NSLayoutRelation::greaterThanOrEqual) == (k > 0);
            if (atLeast) low = std::max(low, bound);
            else high = std::min(high, bound);
        }
        value = std::min(std::max(value, low), high);
        settle(unknown, value, -1, false);
        propagate();
    }

    void check(const LinearConstraint& c) {
        const CGFloat sum = knownSum(c);
        constexpr CGFloat kTolerance = 0.01;
        const bool holds = c.relation == NSLayoutRelation::equal ? std::abs(sum) <= kTolerance
                           : c.relation == NSLayoutRelation::greaterThanOrEqual ? sum >= -kTolerance
                                                                                : sum <= kTolerance;
        // An optional constraint gives way in silence, and so does one the
        // container's given height cannot meet: that height is its
        // superview's (a row's fixed height, or the compressed layout before
        // a fit), not a conflict of the constraints.
        if (holds || c.priority < UILayoutPriority::required) return;
        if (std::any_of(c.terms.begin(), c.terms.end(), [&](const auto& term) { return hangsOnHeight_[term.first]; }))
            return;
        // The constraints that gave the unknowns this one reads.
        std::string others;
        std::set<const NSLayoutConstraint*> named{c.source};
        for (const auto& [unknown, k] : c.terms) {
            const int by = solvedBy_[unknown];
            if (by < 0 || !named.insert(constraints_[by].source).second) continue;
            others += (others.empty() ? "" : ", ") + describeConstraint(*constraints_[by].source);
        }
        if (!broken_.empty()) broken_ += "; ";
        broken_ += "breaking " + describeConstraint(*c.source);
        if (!others.empty()) broken_ += " against " + others;
    }

    struct Ready {
        UILayoutPriority priority;
        std::size_t order;
        std::size_t index;
        bool operator<(const Ready& other) const {
            // The top of the queue is the strongest, then the earliest.
            if (priority != other.priority) return priority < other.priority;
            return order > other.order;
        }
    };

    const UIView& container_;
    bool fitting_;
    bool axisVertical_ = false;
    bool weakJoined_ = false;
    std::vector<std::shared_ptr<UIView>> views_;
    std::unordered_map<const Object*, int> index_;
    std::vector<std::optional<CGFloat>> values_;
    std::vector<int> solvedBy_;
    std::vector<bool> hangsOnHeight_;
    std::vector<LinearConstraint> constraints_;
    std::vector<std::vector<std::size_t>> uses_;
    std::set<const UIView*> mentioned_;
    std::priority_queue<Ready> ready_;
    std::string broken_;
};

// The height a view fits at a width: its own `height ==`; else what its
// content fits (`sizeThatFits`); else its subviews' solution (a scroll
// view's content never sizes it); own inequalities clamp.
CGFloat ContainerSolver::fittedHeight(const UIView& view, CGFloat width) {
    const SizeBounds own = ownSize(view, A::height);
    if (own.equal) return *own.equal;
    if (view.intrinsicContentSize().height >= 0)
        return own.clamp(view.sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height);
    if (view.subviews().empty() || dynamic_cast<const UIScrollView*>(&view)) return own.clamp(0);
    return ContainerSolver(view, width, std::nullopt).solve().height;
}

}  // namespace

void ConstraintLayoutSolution::apply() const {
    for (const auto& placed : frames) {
        if (auto view = placed.view.lock(); view && view->frame() != placed.frame) view->setFrame(placed.frame);
    }
}

ConstraintLayoutSolution solveSubviewConstraints(const UIView& container, CGFloat width,
                                                 std::optional<CGFloat> height) {
    if (!height) {
        // A container whose content or own constraint gives its height.
        const bool own = ownSize(container, A::height).equal || container.intrinsicContentSize().height >= 0 ||
                         container.subviews().empty() || dynamic_cast<const UIScrollView*>(&container);
        if (own) height = ContainerSolver::fittedHeight(container, width);
    }
    return ContainerSolver(container, width, height).solve();
}

void layoutSubviewsFromConstraints(UIView& container) {
    solveSubviewConstraints(container, container.bounds().size.width, container.bounds().size.height).apply();
}

void placeSubviewFromConstraints(UIView& view) {
    const auto box = view.superview();
    if (!box) return;
    for (const auto& placed : solveSubviewConstraints(*box, box->bounds().size.width, box->bounds().size.height).frames)
        if (placed.view.lock().get() == &view) view.setFrame(placed.frame);
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) const {
    (void)targetSize;
    const SizeBounds ownWidth = ownSize(*this, A::width);
    CGFloat w = 0;
    if (ownWidth.equal) {
        w = *ownWidth.equal;
    } else if (bounds().size.width > 0) {
        w = ownWidth.clamp(bounds().size.width);
    } else {
        const CGFloat intrinsic = intrinsicContentSize().width;
        w = std::max<CGFloat>(0, ownWidth.clamp(intrinsic >= 0 ? intrinsic : bounds().size.width));
    }
    return {w, solveSubviewConstraints(*this, w).height};
}
