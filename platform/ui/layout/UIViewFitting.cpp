// UIView::systemLayoutSizeFitting: a fixed reading of recorded constraints.
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

using A = NSLayoutAttribute;

struct Bounds {
    std::optional<CGFloat> equal, atLeast, atMost;
    CGFloat clamp(CGFloat v) const {
        if (atLeast) v = std::max(v, *atLeast);
        if (atMost) v = std::min(v, *atMost);
        return v;
    }
};

// A view's constraints on its own size (no second item), above the fitting
// level that a compressed fit uses.
Bounds ownSize(const UIView& view, A attribute) {
    Bounds b;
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

enum class Edge { leading, trailing, top, bottom, other };

Edge edgeOf(A a) {
    switch (a) {
        case A::leading: case A::left: case A::leadingMargin: case A::leftMargin: return Edge::leading;
        case A::trailing: case A::right: case A::trailingMargin: case A::rightMargin: return Edge::trailing;
        case A::top: case A::topMargin: return Edge::top;
        case A::bottom: case A::bottomMargin: return Edge::bottom;
        default: return Edge::other;
    }
}

bool isMarginAttribute(A a) {
    return a == A::leadingMargin || a == A::leftMargin || a == A::trailingMargin || a == A::rightMargin ||
           a == A::topMargin || a == A::bottomMargin;
}

CGFloat side(const UIEdgeInsets& i, Edge e) {
    switch (e) {
        case Edge::leading: return i.left;
        case Edge::trailing: return i.right;
        case Edge::top: return i.top;
        case Edge::bottom: return i.bottom;
        default: return 0;
    }
}

// How far inside the container's edge an item's edge lies, when the item is
// the container itself or one of its guides.
std::optional<CGFloat> containerInset(const Object* item, A attribute, const UIView& container) {
    const Edge e = edgeOf(attribute);
    if (item == &container) return isMarginAttribute(attribute) ? side(container.layoutMargins(), e) : 0;
    if (auto* guide = dynamic_cast<const UILayoutGuide*>(item); guide && guide->owningView().get() == &container) {
        return guide->kind() == UILayoutGuide::Kind::layoutMargins ? side(container.layoutMargins(), e)
                                                                   : side(container.safeAreaInsets(), e);
    }
    return std::nullopt;
}

class Fitter {
public:
    CGFloat height(const UIView& view, CGFloat width) {
        const Bounds own = ownSize(view, A::height);
        if (own.equal) return *own.equal;
        CGFloat h = 0;
        if (view.intrinsicContentSize().height >= 0) {
            h = view.sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
        } else if (!view.subviews().empty() && visiting_.insert(&view).second) {
            h = stacked(view, width);
            visiting_.erase(&view);
        }
        return own.clamp(h);
    }

    CGFloat width(const UIView& view, std::optional<CGFloat> containerWidth, const UIView* container) {
        const Bounds own = ownSize(view, A::width);
        if (own.equal) return *own.equal;
        if (container && containerWidth) {
            std::optional<CGFloat> lead, trail;
            for (const auto& c : pins(*container, view)) {
                const bool viewFirst = c->firstItem().get() == &view;
                const Object* other = viewFirst ? c->secondItem().get() : c->firstItem().get();
                const A mine = viewFirst ? c->firstAttribute() : c->secondAttribute();
                const A theirs = viewFirst ? c->secondAttribute() : c->firstAttribute();
                auto inset = containerInset(other, theirs, *container);
                if (!inset || c->relation() != NSLayoutRelation::equal || edgeOf(mine) != edgeOf(theirs)) continue;
                // leading: view.x = inset + c (view first) or inset = view.x + c.
                if (edgeOf(mine) == Edge::leading) lead = *inset + (viewFirst ? c->constant() : -c->constant());
                if (edgeOf(mine) == Edge::trailing) trail = *inset + (viewFirst ? -c->constant() : c->constant());
            }
            if (lead && trail) return own.clamp(std::max<CGFloat>(0, *containerWidth - *lead - *trail));
        }
        const CGFloat intrinsic = view.intrinsicContentSize().width;
        if (intrinsic >= 0) return own.clamp(intrinsic);
        return own.clamp(view.bounds().size.width);
    }

private:
    // Constraints relating `view` to anything, installed on the container
    // or the view.
    std::vector<std::shared_ptr<NSLayoutConstraint>> pins(const UIView& container, const UIView& view) const {
        std::vector<std::shared_ptr<NSLayoutConstraint>> out;
        for (const UIView* holder : {&container, &view}) {
            for (const auto& c : holder->constraints()) {
                if (!c->secondItem()) continue;
                if (c->firstItem().get() == &view || c->secondItem().get() == &view) out.push_back(c);
            }
        }
        return out;
    }

    // Tops from pins to the container's top or to siblings' edges; the
    // height is the lowest bottom that a bottom pin asks for.
    CGFloat stacked(const UIView& container, CGFloat containerWidth) {
        std::map<const UIView*, CGFloat> heights;
        std::map<const UIView*, std::optional<CGFloat>> tops;
        for (const auto& sub : container.subviews()) {
            heights[sub.get()] = height(*sub, width(*sub, containerWidth, &container));
        }
        std::set<const UIView*> resolving;
        std::function<CGFloat(const UIView*)> topOf = [&](const UIView* v) -> CGFloat {
            if (auto it = tops.find(v); it != tops.end() && it->second) return *it->second;
            if (!resolving.insert(v).second) return 0;
            // A view no pin places stays where its frame puts it, as the
            // phone's constraints from its autoresizing mask would hold it.
            CGFloat top = v->frame().origin.y;
            for (const auto& c : pins(container, *v)) {
                if (c->relation() != NSLayoutRelation::equal) continue;
                const bool viewFirst = c->firstItem().get() == v;
                const A mine = viewFirst ? c->firstAttribute() : c->secondAttribute();
                if (edgeOf(mine) != Edge::top) continue;
                const Object* other = viewFirst ? c->secondItem().get() : c->firstItem().get();
                const A theirs = viewFirst ? c->secondAttribute() : c->firstAttribute();
                const CGFloat offset = viewFirst ? c->constant() : -c->constant();
                if (auto inset = containerInset(other, theirs, container); inset && edgeOf(theirs) == Edge::top) {
                    top = *inset + offset;
                    break;
                }
                auto sibling = std::find_if(container.subviews().begin(), container.subviews().end(),
                                            [&](const auto& s) { return s.get() == other; });
                if (sibling == container.subviews().end()) continue;
                const UIView* o = sibling->get();
                if (edgeOf(theirs) == Edge::bottom) {
                    top = topOf(o) + heights[o] + offset;
                    break;
                }
                if (edgeOf(theirs) == Edge::top) {
                    top = topOf(o) + offset;
                    break;
                }
            }
            resolving.erase(v);
            tops[v] = top;
            return top;
        };
        CGFloat total = 0;
        for (const auto& sub : container.subviews()) {
            for (const auto& c : pins(container, *sub)) {
                const bool viewFirst = c->firstItem().get() == sub.get();
                const A mine = viewFirst ? c->firstAttribute() : c->secondAttribute();
                const Object* other = viewFirst ? c->secondItem().get() : c->firstItem().get();
                const A theirs = viewFirst ? c->secondAttribute() : c->firstAttribute();
                if (edgeOf(mine) != Edge::bottom || edgeOf(theirs) != Edge::bottom) continue;
                auto inset = containerInset(other, theirs, container);
                if (!inset) continue;
                // container.bottom (>=|==) sub.bottom + c, or sub.bottom (<=|==) container.bottom + c.
                const bool bounding = c->relation() == NSLayoutRelation::equal ||
                                      (viewFirst ? c->relation() == NSLayoutRelation::lessThanOrEqual
                                                 : c->relation() == NSLayoutRelation::greaterThanOrEqual);
                if (!bounding) continue;
                const CGFloat bottom = topOf(sub.get()) + heights[sub.get()];
                total = std::max(total, bottom + *inset + (viewFirst ? -c->constant() : c->constant()));
            }
        }
        return total;
    }

    std::set<const UIView*> visiting_;
};

}  // namespace

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) const {
    (void)targetSize;
    Fitter fitter;
    const Bounds ownWidth = ownSize(*this, A::width);
    CGFloat w = 0;
    if (ownWidth.equal) {
        w = *ownWidth.equal;
    } else if (bounds().size.width > 0) {
        w = ownWidth.clamp(bounds().size.width);
    } else {
        w = fitter.width(*this, std::nullopt, nullptr);
        w = std::max<CGFloat>(0, w);
    }
    return {w, fitter.height(*this, w)};
}
