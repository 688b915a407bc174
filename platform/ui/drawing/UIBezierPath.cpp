#include "platform/ui/drawing/UIBezierPath.h"

#include <cmath>

UIBezierPath UIBezierPath::rect(const CGRect& r) {
    UIBezierPath p;
    p.shape_ = Shape::rect;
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

UIBezierPath UIBezierPath::ovalIn(const CGRect& r) {
    // How far along the tangent a cubic's control points sit for the curve
    // to follow a quarter of a circle: 4/3 (sqrt 2 - 1).
    constexpr CGFloat kappa = 0.5522847498307936;
    const CGFloat x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
    const CGFloat cx = r.midX(), cy = r.midY(), kx = kappa * r.width() / 2, ky = kappa * r.height() / 2;
    UIBezierPath p;
    p.shape_ = Shape::oval;
    p.rect_ = r;
    p.move({x1, cy});
    auto curve = [&p](CGPoint to, CGPoint c1, CGPoint c2) {
        Element e{Element::Kind::curve, to};
        e.control1 = c1;
        e.control2 = c2;
        p.elements_.push_back(e);
    };
    curve({cx, y1}, {x1, cy + ky}, {cx + kx, y1});
    curve({x0, cy}, {cx - kx, y1}, {x0, cy + ky});
    curve({cx, y0}, {x0, cy - ky}, {cx - kx, y0});
    curve({x1, cy}, {cx + kx, y0}, {x1, cy - ky});
    p.close();
    return p;
}

std::optional<UIBezierPath> UIBezierPath::interpolate(const UIBezierPath& from, const UIBezierPath& to,
                                                      CGFloat fraction) {
    if (from.elements_.size() != to.elements_.size()) return std::nullopt;
    const auto mix = [fraction](CGFloat a, CGFloat b) { return a + fraction * (b - a); };
    const auto mixPoint = [&mix](CGPoint a, CGPoint b) { return CGPoint{mix(a.x, b.x), mix(a.y, b.y)}; };
    UIBezierPath p;
    for (std::size_t i = 0; i < from.elements_.size(); ++i) {
        const Element& a = from.elements_[i];
        const Element& b = to.elements_[i];
        if (a.kind != b.kind || a.clockwise != b.clockwise) return std::nullopt;
        Element e = a;
        e.point = mixPoint(a.point, b.point);
        e.control1 = mixPoint(a.control1, b.control1);
        e.control2 = mixPoint(a.control2, b.control2);
        e.radius = mix(a.radius, b.radius);
        e.startAngle = mix(a.startAngle, b.startAngle);
        e.endAngle = mix(a.endAngle, b.endAngle);
        p.elements_.push_back(e);
    }
    // A rectangle or an oval stays one when both ends are the same shape.
    if (from.shape_ == to.shape_ && from.corners_ == to.corners_) {
        p.shape_ = from.shape_;
        p.corners_ = from.corners_;
        p.rect_ = {mixPoint(from.rect_.origin, to.rect_.origin),
                   CGSize{mix(from.rect_.size.width, to.rect_.size.width),
                          mix(from.rect_.size.height, to.rect_.size.height)}};
        p.radii_ = {mix(from.radii_.width, to.radii_.width), mix(from.radii_.height, to.radii_.height)};
    }
    return p;
}

void UIBezierPath::move(CGPoint to) { elements_.push_back({Element::Kind::move, to}); }
void UIBezierPath::addLine(CGPoint to) { elements_.push_back({Element::Kind::line, to}); }

void UIBezierPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    elements_.push_back({Element::Kind::arc, center, radius, startAngle, endAngle, clockwise});
}

void UIBezierPath::close() { elements_.push_back({Element::Kind::close, {}}); }

void UIBezierPath::append(const UIBezierPath& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    shape_ = Shape::free;
    rect_ = {};
    corners_ = static_cast<UIRectCorner>(0);
    radii_ = {};
}

std::optional<CGRect> UIBezierPath::ovalRect() const {
    if (shape_ != Shape::oval) return std::nullopt;
    return rect_;
}

CGRect UIBezierPath::bounds() const {
    if (shape_ != Shape::free) return rect_;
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
        } else if (e.kind == Element::Kind::curve) {
            // The control points bound a cubic curve.
            take(e.point.x, e.point.y, e.point.x, e.point.y);
            take(e.control1.x, e.control1.y, e.control1.x, e.control1.y);
            take(e.control2.x, e.control2.y, e.control2.x, e.control2.y);
        } else {
            take(e.point.x, e.point.y, e.point.x, e.point.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
