#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstddef>
#include <optional>

// A colour as the application sets and compares it: either a grey level
// (two components, white and alpha) or red, green, blue and alpha (four
// components), each a double in 0...1 kept exactly as given. Equality is
// exact and includes the kind, as on the phone: white(1) is not equal to
// rgb(1, 1, 1), though both read back the same through rgba(). An immutable
// value; copies are cheap. Out-of-range components are clamped to 0...1.
class UIColor {
public:
    struct RGBA {
        CGFloat red = 0, green = 0, blue = 0, alpha = 0;
        friend bool operator==(const RGBA&, const RGBA&) = default;
    };

    // Clear (white 0, alpha 0).
    UIColor() = default;
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1.0);
    static UIColor withWhite(CGFloat white, CGFloat alpha = 1.0);
    // 0xRRGGBB, opaque unless told.
    static UIColor fromHex(unsigned rgb, CGFloat alpha = 1.0);

    static UIColor clear() { return withWhite(0, 0); }
    static UIColor white() { return withWhite(1); }
    static UIColor black() { return withWhite(0); }
    static UIColor lightGray() { return withWhite(2.0 / 3.0); }
    static UIColor gray() { return withWhite(0.5); }
    static UIColor darkGray() { return withWhite(1.0 / 3.0); }
    static UIColor darkText() { return withWhite(0); }
    static UIColor red() { return UIColor(1, 0, 0, 1); }
    // The default tint of views that inherit none.
    static UIColor systemBlue() { return UIColor(0, 122.0 / 255.0, 1, 1); }

    // 2 for grey levels, 4 for RGBA.
    std::size_t numberOfComponents() const { return isWhite_ ? 2 : 4; }
    // The components in RGBA; a grey level reads as equal red, green and
    // blue. Every colour here can be read; the optional mirrors the phone's
    // call that can fail for pattern colours.
    std::optional<RGBA> rgba() const;
    CGFloat alpha() const { return a_; }
    // The same colour (same kind) at another alpha.
    UIColor withAlphaComponent(CGFloat alpha) const;

    std::size_t hash() const;
    friend bool operator==(const UIColor&, const UIColor&) = default;

    // --- interpolation (UIColorInterpolation.cpp)
    // Every RGBA component `percent` of the way from `betweenColor` to
    // `and_`, in red, green, blue, alpha order; `percent` is not clamped
    // (the result's components are, as every colour's). None when either
    // colour cannot give RGBA components. The result is an RGBA colour,
    // even between two grey levels.
    static std::optional<UIColor> interpolate(const UIColor& betweenColor, const UIColor& and_, CGFloat percent);

private:
    bool isWhite_ = true;
    CGFloat r_ = 0, g_ = 0, b_ = 0, a_ = 0;
};

template <>
struct std::hash<UIColor> {
    std::size_t operator()(const UIColor& c) const noexcept { return c.hash(); }
};
