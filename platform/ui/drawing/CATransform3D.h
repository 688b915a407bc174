#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/CGAffineTransform.h"

// A layer's 3-D transform, a 4 × 4 matrix in Core Animation's row-vector
// convention (a point is a row multiplied from the left), so
// CATransform3DConcat(a, b) applies a first, then b. Nothing is drawn: a
// layer keeps the matrix, and a view's own layer shares its 2-D part with the
// view's transform (CALayer::setTransform).
struct CATransform3D {
    CGFloat m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    CGFloat m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    friend constexpr bool operator==(const CATransform3D&, const CATransform3D&) = default;
};

inline constexpr CATransform3D CATransform3DIdentity{};

constexpr bool CATransform3DIsIdentity(const CATransform3D& t) { return t == CATransform3DIdentity; }
// a × b: a first, then b.
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz);
CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
// The scale first, then `t`.
CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz);
CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& t);
// True when the matrix is a 2-D affine transform (no depth, no perspective).
bool CATransform3DIsAffine(const CATransform3D& t);
// The 2-D part (m11, m12, m21, m22, m41, m42); the rest is dropped.
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t);
