#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

using A = NSLayoutAttribute;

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

// A required `view.attribute == constant` of the view's own.
std::optional<CGFloat> requiredOwnSize(const UIView& view, A attribute) {
    std::optional<CGFloat> size;
    for (const auto& c : view.constraints()) {
        if (c->firstItem().get() != &view || c->secondItem() || c->firstAttribute() != attribute) continue;
        if (c->relation() == NSLayoutRelation::equal && c->priority() >= UILayoutPriority::required)
            size = c->constant();
    }
    return size;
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

// The insets a guide of the container stands in by.
std::optional<UIEdgeInsets> guideInsets(const Object* item, const UIView& container) {
    if (item == &container) return UIEdgeInsets{};
    if (auto* guide = dynamic_cast<const UILayoutGuide*>(item); guide && guide->owningView().get() == &container)
        return guide->kind() == UILayoutGuide::Kind::layoutMargins ? container.layoutMargins()
                                                                   : container.safeAreaInsets();
    return std::nullopt;
}

// How far inside the container's edge an item's edge lies, when the item is
// the container itself or one of its guides.
std::optional<CGFloat> containerInset(const Object* item, A attribute, const UIView& container) {
    const Edge e = edgeOf(attribute);
    if (item == &container) return isMarginAttribute(attribute) ? side(container.layoutMargins(), e) : 0;
    if (auto insets = guideInsets(item, container)) return side(*insets, e);
    return std::nullopt;
}

// Constraints relating `view` to another item, installed on the container
// or the view.
std::vector<std::shared_ptr<NSLayoutConstraint>> pinsOf(const UIView& container, const UIView& view) {
    std::vector<std::shared_ptr<NSLayoutConstraint>> out;
    for (const UIView* holder : {&container, &view}) {
        for (const auto& c : holder->constraints()) {
            if (!c->secondItem()) continue;
            if (c->firstItem().get() == &view || c->secondItem().get() == &view) out.push_back(c);
        }
    }
    return out;
}

// The fit: heights and tops by the fixed rule of the header.
class Fitter {
public:
    // Whether the rule finds a height in the view itself (own constraint,
    // intrinsic height, subviews), rather than none.
    bool describesHeight(const UIView& view) const {
        if (ownSize(view, A::height).equal || view.intrinsicContentSize().height >= 0) return true;
        return !view.subviews().empty() && !dynamic_cast<const UIScrollView*>(&view);
    }

    CGFloat height(const UIView& view, CGFloat width) {
        const SizeBounds own = ownSize(view, A::height);
        if (own.equal) return *own.equal;
        CGFloat h = 0;
        if (view.intrinsicContentSize().height >= 0) {
            h = view.sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
        } else if (!view.subviews().empty() && !dynamic_cast<const UIScrollView*>(&view) &&
                   visiting_.insert(&view).second) {
            // A scroll view's content never sizes it.
            h = stacked(view, width);
            visiting_.erase(&view);
        }
        return own.clamp(h);
    }

    CGFloat width(const UIView& view, std::optional<CGFloat> containerWidth, const UIView* container) {
        const SizeBounds own = ownSize(view, A::width);
        if (own.equal) return *own.equal;
        if (container && containerWidth) {
            std::optional<CGFloat> lead, trail;
            for (const auto& c : pinsOf(*container, view)) {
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
            for (const auto& c : pinsOf(container, *v)) {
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
            for (const auto& c : pinsOf(container, *sub)) {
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

private:
    std::set<const UIView*> visiting_;
};

// --- frames

// An attribute of a rectangle.
std::optional<CGFloat> rectValue(const CGRect& rect, A attribute) {
    switch (attribute) {
        case A::left: case A::leading: return rect.minX();
        case A::right: case A::trailing: return rect.maxX();
        case A::top: return rect.minY();
        case A::bottom: return rect.maxY();
        case A::width: return rect.width();
        case A::height: return rect.height();
        case A::centerX: return rect.minX() + rect.width() / 2;
        case A::centerY: return rect.minY() + rect.height() / 2;
        default: return std::nullopt;
    }
}

// Leading and trailing read as left and right, a margin as its edge.
A plainAttribute(A attribute) {
    switch (attribute) {
        case A::leading: case A::leadingMargin: case A::leftMargin: return A::left;
        case A::trailing: case A::trailingMargin: case A::rightMargin: return A::right;
        case A::topMargin: return A::top;
        case A::bottomMargin: return A::bottom;
        case A::centerXWithinMargins: return A::centerX;
        case A::centerYWithinMargins: return A::centerY;
        default: return attribute;
    }
}

class FramePlacer {
public:
    FramePlacer(const UIView& container, CGFloat width, CGFloat height)
        : container_(container), bounds_{0, 0, width, height} {}

    ConstraintLayoutSolution place(Fitter& fitter, CGFloat solvedHeight) {
        ConstraintLayoutSolution solution;
        solution.height = solvedHeight;
        std::vector<std::shared_ptr<UIView>> placed;
        for (const auto& sub : container_.subviews()) {
            frames_[sub.get()] = sub->frame();
            if (sub && !sub->translatesAutoresizingMaskIntoConstraints()) placed.push_back(sub);
        }
        // A sibling placed later may move one placed before it: again until
        // nothing moves, at most once per view.
        std::set<const UIView*> pinned;
        for (std::size_t pass = 0; pass <= placed.size(); ++pass) {
            bool moved = false;
            for (const auto& view : placed) {
                const auto values = pinnedValues(*view);
                if (values.empty()) continue;
                pinned.insert(view.get());
                CGRect frame = frames_[view.get()];
                solveAxis(values, A::left, A::right, A::width, A::centerX, requiredOwnSize(*view, A::width),
                          [&] { return naturalWidth(*view, frame); }, frame.origin.x, frame.size.width);
                solveAxis(values, A::top, A::bottom, A::height, A::centerY, requiredOwnSize(*view, A::height),
                          [&] { return naturalHeight(fitter, *view, frame); }, frame.origin.y, frame.size.height);
                if (frame != frames_[view.get()]) moved = true;
                frames_[view.get()] = frame;
            }
            if (!moved) break;
        }
        for (const auto& view : placed) {
            if (!pinned.contains(view.get())) continue;
            solution.frames.push_back({view, frames_[view.get()], pinnedValues(*view).contains(A::top)});
        }
        return solution;
    }

private:
    // Across: its own width, else its intrinsic one; a text that wraps no
    // wider than its frame, as what would bound it (a trailing inequality)
    // is not read; a view without an intrinsic width keeps its frame's.
    CGFloat naturalWidth(const UIView& view, const CGRect& frame) const {
        if (auto own = ownSize(view, A::width).equal) return *own;
        const CGFloat intrinsic = view.intrinsicContentSize().width;
        if (intrinsic < 0) return frame.size.width;
        auto* label = dynamic_cast<const UILabel*>(&view);
        if (label && label->numberOfLines() != 1 && frame.size.width > 0) return std::min(intrinsic, frame.size.width);
        return intrinsic;
    }

    CGFloat naturalHeight(Fitter& fitter, const UIView& view, const CGRect& frame) const {
        if (!fitter.describesHeight(view)) return frame.size.height;
        return fitter.height(view, frame.size.width);
    }

    // What `item` is in the container's coordinates: the container or one
    // of its guides (`attribute` a margin reads the margins), or a subview.
    std::optional<CGRect> itemRect(const Object* item, A attribute) const {
        if (!item) return std::nullopt;
        if (auto insets = guideInsets(item, container_)) {
            UIEdgeInsets in = *insets;
            if (item == &container_ && isMarginAttribute(attribute)) in = container_.layoutMargins();
            return inset(bounds_, in);
        }
        if (auto it = frames_.find(static_cast<const UIView*>(dynamic_cast<const UIView*>(item))); it != frames_.end())
            return it->second;
        return std::nullopt;
    }

    // The values the required `==` constraints give `view`'s attributes.
    std::map<A, CGFloat> pinnedValues(const UIView& view) const {
        std::map<A, CGFloat> values;
        auto read = [&](const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) {
            for (const auto& constraint : list) {
                if (!constraint || constraint->relation() != NSLayoutRelation::equal ||
                    constraint->priority() < UILayoutPriority::required)
                    continue;
                const Object* first = constraint->firstItem().get();
                const Object* second = constraint->secondItem().get();
                if (first == &view) {
                    // view.a = other.b * m + c, or view.a = c without another item.
                    CGFloat other = 0;
                    if (second) {
                        const auto rect = itemRect(second, constraint->secondAttribute());
                        const auto value = rect ? rectValue(*rect, plainAttribute(constraint->secondAttribute()))
                                                : std::nullopt;
                        if (!value) continue;
                        other = *value;
                    }
                    values[plainAttribute(constraint->firstAttribute())] =
                        other * constraint->multiplier() + constraint->constant();
                } else if (second == &view && constraint->multiplier() != 0 && guideInsets(first, container_)) {
                    // container.a = view.b * m + c: view.b = (container.a - c) / m. A
                    // sibling named first depends on this view, not the other way.
                    const auto rect = itemRect(first, constraint->firstAttribute());
                    const auto value =
                        rect ? rectValue(*rect, plainAttribute(constraint->firstAttribute())) : std::nullopt;
                    if (!value) continue;
                    values[plainAttribute(constraint->secondAttribute())] =
                        (*value - constraint->constant()) / constraint->multiplier();
                }
            }
        };
        read(container_.constraints());
        read(view.constraints());
        return values;
    }

    // One axis: the origin and length from its low edge, high edge, size and centre.
    static void solveAxis(const std::map<A, CGFloat>& values, A low, A high, A size, A centre,
                          std::optional<CGFloat> ownSize, const std::function<CGFloat()>& natural, CGFloat& origin,
                          CGFloat& length) {
        auto get = [&](A attribute) -> std::optional<CGFloat> {
            auto it = values.find(attribute);
            return it == values.end() ? std::nullopt : std::optional(it->second);
        };
        const auto l = get(low), h = get(high), s = get(size), c = get(centre);
        if (l && h && (!ownSize || *h - *l == *ownSize)) {
            origin = *l;
            length = std::max<CGFloat>(0, *h - *l);
            return;
        }
        if (!l && !h && !c && !s) return;  // nothing on this axis: the frame stands
        length = std::max<CGFloat>(0, s ? *s : natural());
        if (l) origin = *l;
        else if (h) origin = *h - length;
        else if (c) origin = *c - length / 2;
    }

    const UIView& container_;
    CGRect bounds_;
    std::map<const UIView*, CGRect> frames_;
};

}  // namespace

void ConstraintLayoutSolution::apply() const {
    for (const auto& placed : frames) {
        if (auto view = placed.view.lock(); view && view->frame() != placed.frame) view->setFrame(placed.frame);
    }
}

ConstraintLayoutSolution solveSubviewConstraints(const UIView& container, CGFloat width,
                                                 std::optional<CGFloat> height) {
    Fitter fitter;
    const CGFloat solvedHeight = height ? *height : fitter.height(container, width);
    return FramePlacer(container, width, solvedHeight).place(fitter, solvedHeight);
}

void layoutSubviewsFromConstraints(UIView& container) {
    solveSubviewConstraints(container, container.bounds().size.width, container.bounds().size.height).apply();
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) const {
    (void)targetSize;
    Fitter fitter;
    const SizeBounds ownWidth = ownSize(*this, A::width);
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
