#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class UIColor;

// One colour of the application's palette: a packed 32-bit RGBA value (red in
// the top byte, alpha in the bottom one) that becomes a platform colour on
// every read of color(). Screens read the named constants in code
// (ColorName::gray800.color()); interface-file styling attributes find them
// by their constant names through named() and answer names through nameOf().
//
// The constants are constant-initialised statics: one object per name for the
// life of the process, safe to read from any thread, and `&ColorName::gray800`
// is the same on every read. An entry never changes after it is made.
//
// Names are compared exactly (case-sensitive); an unknown or empty name gives
// nothing. The table order below is the order of every search, so a reverse
// lookup answers the first entry whose colour equals the one asked about (no
// two entries are equal, so at most one can match).
class ColorName {
public:
    // The packed value, stored unchanged.
    static constexpr ColorName fromRGBAValue(std::uint32_t rgbaValue) { return ColorName(rgbaValue); }
    // A 24-bit RGB value and an alpha fraction. Bits above the low 24 of
    // `rgbValue` fall off; the alpha is clamped to 0...1 (a NaN counts as 0)
    // and truncated toward zero after scaling by 255, so 0.5 gives 0x7F.
    static constexpr ColorName fromRGBValue(std::uint32_t rgbValue, CGFloat alpha = 1.0) {
        CGFloat a = alpha < 1.0 ? alpha : 1.0;
        if (!(a > 0.0)) a = 0.0;
        return ColorName((rgbValue << 8) | static_cast<std::uint32_t>(a * 255.0));
    }

    constexpr std::uint32_t rgbaValue() const { return rgbaValue_; }
    // A new platform colour (four components) on every read.
    UIColor color() const;

    friend constexpr bool operator==(const ColorName&, const ColorName&) = default;

    // A palette constant and the name it is published under.
    struct Entry {
        std::string_view name;
        const ColorName* color;
    };
    // Every constant, in table order.
    static std::span<const Entry> entries();
    // The first constant of that exact name.
    static std::optional<ColorName> named(std::string_view name);
    // The name of the first constant whose colour equals `color` exactly
    // (same kind and components, as UIColor compares).
    static std::optional<std::string_view> nameOf(const UIColor& color);

    static const ColorName blue50, blue80, blue100, blue200, blue300, blue400, blue500, blue600, blue700, blue800,
        blue900;
    static const ColorName gray50, gray60, gray80, gray100, gray200, gray300, gray400, gray500, gray600, gray700,
        gray800, gray900;
    static const ColorName green50, green80, green100, green200, green300, green400, green500, green600, green700,
        green800, green900;
    static const ColorName yellow50, yellow80, yellow100, yellow200, yellow300, yellow400, yellow500, yellow600,
        yellow700, yellow800, yellow900;
    static const ColorName red50, red80, red100, red200, red300, red400, red500, red600, red700, red800, red900;
    static const ColorName white, black, clear;
    static const ColorName reviewstar, junglegreen;
    static const ColorName bookingcomBlue, bookingcomText, bookingcomScore, bookingcomReviewCount;

private:
    constexpr explicit ColorName(std::uint32_t rgbaValue) : rgbaValue_(rgbaValue) {}

    std::uint32_t rgbaValue_;
};

inline constexpr ColorName ColorName::blue50 = fromRGBValue(0xF5FBFF);
inline constexpr ColorName ColorName::blue80 = fromRGBValue(0xE7F4FD);
inline constexpr ColorName ColorName::blue100 = fromRGBValue(0xCBE7FD);
inline constexpr ColorName ColorName::blue200 = fromRGBValue(0xA7D4F9);
inline constexpr ColorName ColorName::blue300 = fromRGBValue(0x79BEF5);
inline constexpr ColorName ColorName::blue400 = fromRGBValue(0x51ABF3);
inline constexpr ColorName ColorName::blue500 = fromRGBValue(0x2B96ED);
inline constexpr ColorName ColorName::blue600 = fromRGBValue(0x1583DB);
inline constexpr ColorName ColorName::blue700 = fromRGBValue(0x0A70C2);
inline constexpr ColorName ColorName::blue800 = fromRGBValue(0x025BA5);
inline constexpr ColorName ColorName::blue900 = fromRGBValue(0x01457D);
inline constexpr ColorName ColorName::gray50 = fromRGBValue(0xF8F9FA);
inline constexpr ColorName ColorName::gray60 = fromRGBValue(0xF5F6F7);
inline constexpr ColorName ColorName::gray80 = fromRGBValue(0xF1F3F5);
inline constexpr ColorName ColorName::gray100 = fromRGBValue(0xE9ECEF);
inline constexpr ColorName ColorName::gray200 = fromRGBValue(0xDEE2E6);
inline constexpr ColorName ColorName::gray300 = fromRGBValue(0xCED4DA);
inline constexpr ColorName ColorName::gray400 = fromRGBValue(0xADB5BD);
inline constexpr ColorName ColorName::gray500 = fromRGBValue(0x848C94);
inline constexpr ColorName ColorName::gray600 = fromRGBValue(0x666D75);
inline constexpr ColorName ColorName::gray700 = fromRGBValue(0x495056);
inline constexpr ColorName ColorName::gray800 = fromRGBValue(0x343A40);
inline constexpr ColorName ColorName::gray900 = fromRGBValue(0x212529);
inline constexpr ColorName ColorName::green50 = fromRGBValue(0xE6F8F3);
inline constexpr ColorName ColorName::green80 = fromRGBValue(0xD7F6EE);
inline constexpr ColorName ColorName::green100 = fromRGBValue(0x94E7D1);
inline constexpr ColorName ColorName::green200 = fromRGBValue(0x71D2B8);
inline constexpr ColorName ColorName::green300 = fromRGBValue(0x58CAAB);
inline constexpr ColorName ColorName::green400 = fromRGBValue(0x33B893);
inline constexpr ColorName ColorName::green500 = fromRGBValue(0x27AB86);
inline constexpr ColorName ColorName::green600 = fromRGBValue(0x1C9674);
inline constexpr ColorName ColorName::green700 = fromRGBValue(0x137B5E);
inline constexpr ColorName ColorName::green800 = fromRGBValue(0x10634C);
inline constexpr ColorName ColorName::green900 = fromRGBValue(0x0A4534);
inline constexpr ColorName ColorName::yellow50 = fromRGBValue(0xFFF8E1);
inline constexpr ColorName ColorName::yellow80 = fromRGBValue(0xFFF2C6);
inline constexpr ColorName ColorName::yellow100 = fromRGBValue(0xFFE182);
inline constexpr ColorName ColorName::yellow200 = fromRGBValue(0xFFD74E);
inline constexpr ColorName ColorName::yellow300 = fromRGBValue(0xFFC929);
inline constexpr ColorName ColorName::yellow400 = fromRGBValue(0xFFBF00);
inline constexpr ColorName ColorName::yellow500 = fromRGBValue(0xFFAD01);
inline constexpr ColorName ColorName::yellow600 = fromRGBValue(0xFF9A00);
inline constexpr ColorName ColorName::yellow700 = fromRGBValue(0xF78000);
inline constexpr ColorName ColorName::yellow800 = fromRGBValue(0xDB5600);
inline constexpr ColorName ColorName::yellow900 = fromRGBValue(0xB94100);
inline constexpr ColorName ColorName::red50 = fromRGBValue(0xFBF1EF);
inline constexpr ColorName ColorName::red80 = fromRGBValue(0xFFD4CC);
inline constexpr ColorName ColorName::red100 = fromRGBValue(0xFFAEA1);
inline constexpr ColorName ColorName::red200 = fromRGBValue(0xFF8D7C);
inline constexpr ColorName ColorName::red300 = fromRGBValue(0xFE6A54);
inline constexpr ColorName ColorName::red400 = fromRGBValue(0xFA5B4A);
inline constexpr ColorName ColorName::red500 = fromRGBValue(0xEC4937);
inline constexpr ColorName ColorName::red600 = fromRGBValue(0xDD3C2A);
inline constexpr ColorName ColorName::red700 = fromRGBValue(0xC83323);
inline constexpr ColorName ColorName::red800 = fromRGBValue(0xAA2A1B);
inline constexpr ColorName ColorName::red900 = fromRGBValue(0x8D2115);
inline constexpr ColorName ColorName::white = fromRGBValue(0xFFFFFF);
inline constexpr ColorName ColorName::black = fromRGBValue(0x000000);
inline constexpr ColorName ColorName::clear = fromRGBValue(0x000000, 0.0);
inline constexpr ColorName ColorName::reviewstar = fromRGBValue(0xF8D21C);
inline constexpr ColorName ColorName::junglegreen = fromRGBValue(0x2CC36B);
inline constexpr ColorName ColorName::bookingcomBlue = fromRGBValue(0x0B326B);
inline constexpr ColorName ColorName::bookingcomText = fromRGBValue(0x5C687F);
inline constexpr ColorName ColorName::bookingcomScore = fromRGBValue(0x003580);
inline constexpr ColorName ColorName::bookingcomReviewCount = fromRGBValue(0x3E4853);

namespace ext {
// The platform colour of a packed RGBA value: each byte ÷ 255, alpha last.
UIColor colorWithRGBAValue(std::uint32_t rgbaValue);
// The platform colour of a palette entry.
UIColor colorNamed(const ColorName& name);
}  // namespace ext
