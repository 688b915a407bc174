#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIView.h"

#include <map>
#include <memory>
#include <optional>

namespace {

using A = NSLayoutAttribute;

// An attribute of a rectangle, the rectangle in the container's coordinates.
std::optional<CGFloat> rectValue(const CGRect& rect, A attribute) {
    switch (attribute) {
        case A::left:
        case A::leading: return rect.minX();
        case A::right:
        case A::trailing: return rect.maxX();
        case A::top: return rect.minY();
        case A::bottom: return rect.maxY();
        case A::width: return rect.width();
        case A::height: return rect.height();
        case A::centerX: return rect.minX() + rect.width() / 2;
        case A::centerY: return rect.minY() + rect.height() / 2;
        default: return std::nullopt;
    }
}

// Leading and trailing read as left and right.
A plainAttribute(A attribute) {
    if (attribute == A::leading) return A::left;
    if (attribute == A::trailing) return A::right;
    return attribute;
}

// What `item` means in `container`'s coordinates: the container itself, one
// of its guides or one of its subviews; none for anything else.
std::optional<CGRect> itemRect(const AnyObject& item, UIView& container) {
    if (!item) return std::nullopt;
    if (item.get() == &container) return container.bounds();
    if (auto guide = std::dynamic_pointer_cast<UILayoutGuide>(item)) {
        if (guide->owningView().get() == &container) return guide->layoutFrame();
        return std::nullopt;
    }
    if (auto view = std::dynamic_pointer_cast<UIView>(item); view && view->superview().get() == &container)
        return view->frame();
    return std::nullopt;
}

// Whether `item` is the container or one of its guides.
bool isContainerItem(const AnyObject& item, UIView& container) {
    if (item.get() == &container) return true;
    auto guide = std::dynamic_pointer_cast<UILayoutGuide>(item);
    return guide && guide->owningView().get() == &container;
}

// The values the constraints give `view`'s attributes.
std::map<A, CGFloat> pinnedValues(UIView& container, UIView& view) {
    std::map<A, CGFloat> values;
    auto read = [&](const std::vector<std::shared_ptr<NSLayoutConstraint>>& list) {
        for (const auto& constraint : list) {
            if (!constraint || constraint->relation() != NSLayoutRelation::equal ||
                constraint->priority() < UILayoutPriority::required)
                continue;
            const AnyObject first = constraint->firstItem();
            const AnyObject second = constraint->secondItem();
            if (first.get() == &view) {
                // view.a = other.b * m + c, or view.a = c without another item.
                CGFloat other = 0;
                if (second) {
                    const auto rect = itemRect(second, container);
                    const auto value = rect ? rectValue(*rect, constraint->secondAttribute()) : std::nullopt;
                    if (!value) continue;
                    other = *value;
                }
                values[plainAttribute(constraint->firstAttribute())] =
                    other * constraint->multiplier() + constraint->constant();
            } else if (second.get() == &view && constraint->multiplier() != 0 && isContainerItem(first, container)) {
                // container.a = view.b * m + c: view.b = (container.a - c) / m. A
                // sibling named first depends on this view, not the other way.
                const auto rect = itemRect(first, container);
                const auto value = rect ? rectValue(*rect, constraint->firstAttribute()) : std::nullopt;
                if (!value) continue;
                values[plainAttribute(constraint->secondAttribute())] =
                    (*value - constraint->constant()) / constraint->multiplier();
            }
        }
    };
    read(container.constraints());
    read(view.constraints());
    return values;
}

// One axis: the origin and size from its low edge, high edge, size and centre.
void solveAxis(const std::map<A, CGFloat>& values, A low, A high, A size, A centre, CGFloat& origin,
               CGFloat& length) {
    auto get = [&](A attribute) -> std::optional<CGFloat> {
        auto it = values.find(attribute);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    };
    const auto l = get(low), h = get(high), s = get(size), c = get(centre);
    if (l && h) {
        origin = *l;
        length = *h - *l;
        return;
    }
    if (s) length = *s;
    if (l) {
        origin = *l;
    } else if (h) {
        origin = *h - length;
    } else if (c) {
        origin = *c - length / 2;
    }
}

}  // namespace

void layoutSubviewsFromConstraints(UIView& container) {
    const auto subviews = container.subviews();
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& view : subviews) {
            if (!view || view->translatesAutoresizingMaskIntoConstraints()) continue;
            const auto values = pinnedValues(container, *view);
            if (values.empty()) continue;
            CGRect frame = view->frame();
            solveAxis(values, A::left, A::right, A::width, A::centerX, frame.origin.x, frame.size.width);
            solveAxis(values, A::top, A::bottom, A::height, A::centerY, frame.origin.y, frame.size.height);
            view->setFrame(frame);
        }
    }
}
