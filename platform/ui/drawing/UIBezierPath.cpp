#include "platform/ui/drawing/UIBezierPath.h"

#include <cmath>

UIBezierPath UIBezierPath::rect(const CGRect& r) {
    UIBezierPath p;
    p.fromRect_ = true;
    p.rect_ = r;
    p.move({r.minX(), r.minY()});
    p.addLine({r.maxX(), r.minY()});
    p.addLine({r.maxX(), r.maxY()});
    p.addLine({r.minX(), r.maxY()});
    p.close();
    return p;
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& r, CGFloat cornerRadius) {
    return roundedRect(r, UIRectCorner::allCorners, {cornerRadius, cornerRadius});
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& r, UIRectCorner corners, CGSize cornerRadii) {
    UIBezierPath p = rect(r);
    p.corners_ = corners;
    // Radii larger than half a side are limited to it, as on the phone.
    p.radii_ = {std::fmin(cornerRadii.width, r.width() / 2), std::fmin(cornerRadii.height, r.height() / 2)};
    return p;
}

UIBezierPath UIBezierPath::arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    UIBezierPath p;
    p.addArc(center, radius, startAngle, endAngle, clockwise);
    return p;
}

void UIBezierPath::move(CGPoint to) { elements_.push_back({Element::Kind::move, to}); }
void UIBezierPath::addLine(CGPoint to) { elements_.push_back({Element::Kind::line, to}); }

void UIBezierPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    elements_.push_back({Element::Kind::arc, center, radius, startAngle, endAngle, clockwise});
}

void UIBezierPath::close() { elements_.push_back({Element::Kind::close, {}}); }

CGRect UIBezierPath::bounds() const {
    if (fromRect_) return rect_;
    bool any = false;
    CGFloat x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto take = [&](CGFloat ax, CGFloat ay, CGFloat bx, CGFloat by) {
        if (!any) {
            x0 = ax, y0 = ay, x1 = bx, y1 = by;
            any = true;
            return;
        }
        x0 = std::fmin(x0, ax), y0 = std::fmin(y0, ay), x1 = std::fmax(x1, bx), y1 = std::fmax(y1, by);
    };
    for (const auto& e : elements_) {
        if (e.kind == Element::Kind::close) continue;
        if (e.kind == Element::Kind::arc) {
            take(e.point.x - e.radius, e.point.y - e.radius, e.point.x + e.radius, e.point.y + e.radius);
        } else {
            take(e.point.x, e.point.y, e.point.x, e.point.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
