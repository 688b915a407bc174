#pragma once

#include "platform/foundation/values/Geometry.h"

#include <vector>

// Corners of a rectangle, combinable as a bit set.
enum class UIRectCorner : unsigned {
    topLeft = 1,
    topRight = 2,
    bottomLeft = 4,
    bottomRight = 8,
    allCorners = 15,
};
constexpr UIRectCorner operator|(UIRectCorner a, UIRectCorner b) {
    return static_cast<UIRectCorner>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(UIRectCorner set, UIRectCorner c) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(c)) == static_cast<unsigned>(c);
}

// A path as a list of elements, kept for reading back (masks, shadow paths,
// shape layers); nothing is rasterised. Rectangles and rounded rectangles
// remember what they were made from, so a test can ask which corners a mask
// rounds. A value.
class UIBezierPath {
public:
    struct Element {
        enum class Kind { move, line, arc, close } kind = Kind::move;
        CGPoint point;  // end point; the centre of an arc
        CGFloat radius = 0, startAngle = 0, endAngle = 0;
        bool clockwise = true;
        friend bool operator==(const Element&, const Element&) = default;
    };

    UIBezierPath() = default;
    static UIBezierPath rect(const CGRect& rect);
    static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius);
    static UIBezierPath roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii);
    static UIBezierPath arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);

    void move(CGPoint to);
    void addLine(CGPoint to);
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void close();

    const std::vector<Element>& elements() const { return elements_; }
    // The rectangle a rect or rounded-rect path was made from; the box of
    // the points otherwise (arcs count by their full circle).
    CGRect bounds() const;
    UIRectCorner roundedCorners() const { return corners_; }
    CGSize cornerRadii() const { return radii_; }
    bool isEmpty() const { return elements_.empty() && !fromRect_; }

    friend bool operator==(const UIBezierPath&, const UIBezierPath&) = default;

private:
    std::vector<Element> elements_;
    bool fromRect_ = false;
    CGRect rect_;
    UIRectCorner corners_ = static_cast<UIRectCorner>(0);
    CGSize radii_;
};
