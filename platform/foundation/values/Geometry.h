/*
 * Plain values for points, sizes, rectangles and edge insets, all zero by default. A CGRect may
 * hold a negative width or height: its edge and size readers work on the normalised extent, while
 * offsetBy and inset keep the raw origin and signs. Operations return new values and leave their
 * operands alone.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0, y = 0;
    static constexpr CGPoint zero() { return {}; }
    friend constexpr bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
    CGFloat width = 0, height = 0;
    static constexpr CGSize zero() { return {}; }
    friend constexpr bool operator==(const CGSize&, const CGSize&) = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat w, CGFloat h) : origin{x, y}, size{w, h} {}
    static constexpr CGRect zero() { return {}; }

    /* With x 10 and width -4, minX is 6 and maxX is 10, so the edges stay in order whatever the
       sign. */
    constexpr CGFloat minX() const { return std::min(origin.x, origin.x + size.width); }
    constexpr CGFloat maxX() const { return std::max(origin.x, origin.x + size.width); }
    constexpr CGFloat minY() const { return std::min(origin.y, origin.y + size.height); }
    constexpr CGFloat maxY() const { return std::max(origin.y, origin.y + size.height); }
    constexpr CGFloat midX() const { return (minX() + maxX()) / 2; }
    constexpr CGFloat midY() const { return (minY() + maxY()) / 2; }
    constexpr CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    constexpr CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    /* Only a zero side makes a rectangle empty; a negative one still covers an area. */
    constexpr bool isEmpty() const { return size.width == 0 || size.height == 0; }
    /* The low edges belong to the rectangle and the high ones do not, so a point on the border of
       two adjoining rectangles is in just one. */
    constexpr bool contains(CGPoint p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    /* Strict comparisons mean that rectangles that merely share an edge do not intersect. */
    constexpr bool intersects(const CGRect& o) const {
        return !isEmpty() && !o.isEmpty() && minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
    }
    /* Grows outward to whole coordinates: x 0.5 with width 1 spans 0.5 to 1.5 and becomes x 0 with
       width 2. */
    CGRect integral() const {
        const CGFloat x0 = std::floor(minX()), y0 = std::floor(minY());
        return {x0, y0, std::ceil(maxX()) - x0, std::ceil(maxY()) - y0};
    }
    constexpr CGRect insetBy(CGFloat dx, CGFloat dy) const {
        return {minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy};
    }
    constexpr CGRect offsetBy(CGFloat dx, CGFloat dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }

    /* Compares the stored fields, so two rectangles covering the same area with opposite signs
       differ. */
    friend constexpr bool operator==(const CGRect&, const CGRect&) = default;
};

struct UIEdgeInsets {
    CGFloat top = 0, left = 0, bottom = 0, right = 0;
    static constexpr UIEdgeInsets zero() { return {}; }
    friend constexpr bool operator==(const UIEdgeInsets&, const UIEdgeInsets&) = default;
};

constexpr CGRect inset(const CGRect& r, const UIEdgeInsets& i) {
    return {r.origin.x + i.left, r.origin.y + i.top, r.size.width - i.left - i.right, r.size.height - i.top - i.bottom};
}
