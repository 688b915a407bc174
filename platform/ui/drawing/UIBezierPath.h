#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>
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
// shape layers); nothing is rasterised. Rectangles, rounded rectangles and
// ovals remember what they were made from, so a test can ask which corners a
// mask rounds or which rectangle a ring is drawn in. A value.
class UIBezierPath {
public:
    struct Element {
        enum class Kind { move, line, arc, close, curve } kind = Kind::move;
        CGPoint point;  // end point; the centre of an arc
        CGFloat radius = 0, startAngle = 0, endAngle = 0;
        bool clockwise = true;
        CGPoint control1{}, control2{};  // of a cubic curve
        friend bool operator==(const Element&, const Element&) = default;
    };

    UIBezierPath() = default;
    static UIBezierPath rect(const CGRect& rect);
    static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius);
    static UIBezierPath roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii);
    static UIBezierPath arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    // The ellipse inscribed in the rectangle, as four cubic curves clockwise
    // from the middle of its right side, as on the phone. An empty rectangle
    // gives an oval of no size at that place, never a failure.
    static UIBezierPath ovalIn(const CGRect& rect);

    // The path `fraction` of the way from one path to another, element by
    // element (0 gives `from`, 1 gives `to`); an oval between two ovals is
    // the oval in the rectangle between theirs. None when the two are not
    // made of the same kinds of elements, which cannot be morphed.
    static std::optional<UIBezierPath> interpolate(const UIBezierPath& from, const UIBezierPath& to,
                                                   CGFloat fraction);

    void move(CGPoint to);
    void addLine(CGPoint to);
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void close();
    // Adds the other path's elements after this one's; the result is no
    // longer a plain rectangle or oval.
    void append(const UIBezierPath& other);

    const std::vector<Element>& elements() const { return elements_; }
    // The rectangle a rect, rounded-rect or oval path was made from; the box
    // of the points otherwise (arcs count by their full circle, curves by
    // their control points).
    CGRect bounds() const;
    // The rectangle an oval was made in; none for any other path.
    std::optional<CGRect> ovalRect() const;
    UIRectCorner roundedCorners() const { return corners_; }
    CGSize cornerRadii() const { return radii_; }
    bool isEmpty() const { return elements_.empty() && shape_ == Shape::free; }

    friend bool operator==(const UIBezierPath&, const UIBezierPath&) = default;

private:
    enum class Shape { free, rect, oval };
    std::vector<Element> elements_;
    Shape shape_ = Shape::free;
    CGRect rect_;
    UIRectCorner corners_ = static_cast<UIRectCorner>(0);
    CGSize radii_;
};
