#pragma once

#include "platform/foundation/values/Geometry.h"

// A 2-D affine transform in the phone's row-vector convention:
// x' = a·x + c·y + tx, y' = b·x + d·y + ty. `t1.concatenating(t2)` applies t1
// first, then t2. Inverting a singular transform gives it back unchanged,
// as the phone does.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static CGAffineTransform makeRotation(CGFloat angle);
    static constexpr CGAffineTransform makeScale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
    static constexpr CGAffineTransform makeTranslation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }

    constexpr bool isIdentity() const { return *this == identity(); }
    constexpr CGAffineTransform concatenating(const CGAffineTransform& t) const {
        return {a * t.a + b * t.c, a * t.b + b * t.d, c * t.a + d * t.c, c * t.b + d * t.d,
                tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // These apply the new step before this transform, like the phone's
    // rotated(by:), scaledBy(x:y:) and translatedBy(x:y:).
    CGAffineTransform rotated(CGFloat angle) const { return makeRotation(angle).concatenating(*this); }
    constexpr CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const { return makeScale(sx, sy).concatenating(*this); }
    constexpr CGAffineTransform translatedBy(CGFloat x, CGFloat y) const { return makeTranslation(x, y).concatenating(*this); }
    CGAffineTransform inverted() const;

    constexpr CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr CGSize apply(CGSize s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The bounding box of the transformed rectangle.
    CGRect apply(const CGRect& r) const;

    friend constexpr bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};
