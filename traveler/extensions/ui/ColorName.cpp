/*
 * Looks palette constants up by name or by colour and unpacks their 32-bit values into platform
 * colours. Both lookups scan one compile-time table from the front and stop at the first match.
 * Every conversion ends in colorWithRGBAValue, reached from color() through colorNamed, so the
 * reverse lookup compares against exactly the colours that screens receive.
 */
#include "traveler/extensions/ui/ColorName.h"

#include "platform/ui/drawing/UIColor.h"

#include <array>

namespace {

// The published name is the constant's own identifier turned into text, so renaming a constant
// also changes the string named() accepts.
#define KOZ_PALETTE_ENTRY(name) ColorName::Entry{#name, &ColorName::name}

// Table order is the search order; keep it as the constants are declared.
constexpr std::array kEntries{
    KOZ_PALETTE_ENTRY(blue50),     KOZ_PALETTE_ENTRY(blue80),        KOZ_PALETTE_ENTRY(blue100),
    KOZ_PALETTE_ENTRY(blue200),    KOZ_PALETTE_ENTRY(blue300),       KOZ_PALETTE_ENTRY(blue400),
    KOZ_PALETTE_ENTRY(blue500),    KOZ_PALETTE_ENTRY(blue600),       KOZ_PALETTE_ENTRY(blue700),
    KOZ_PALETTE_ENTRY(blue800),    KOZ_PALETTE_ENTRY(blue900),       KOZ_PALETTE_ENTRY(gray50),
    KOZ_PALETTE_ENTRY(gray60),     KOZ_PALETTE_ENTRY(gray80),        KOZ_PALETTE_ENTRY(gray100),
    KOZ_PALETTE_ENTRY(gray200),    KOZ_PALETTE_ENTRY(gray300),       KOZ_PALETTE_ENTRY(gray400),
    KOZ_PALETTE_ENTRY(gray500),    KOZ_PALETTE_ENTRY(gray600),       KOZ_PALETTE_ENTRY(gray700),
    KOZ_PALETTE_ENTRY(gray800),    KOZ_PALETTE_ENTRY(gray900),       KOZ_PALETTE_ENTRY(green50),
    KOZ_PALETTE_ENTRY(green80),    KOZ_PALETTE_ENTRY(green100),      KOZ_PALETTE_ENTRY(green200),
    KOZ_PALETTE_ENTRY(green300),   KOZ_PALETTE_ENTRY(green400),      KOZ_PALETTE_ENTRY(green500),
    KOZ_PALETTE_ENTRY(green600),   KOZ_PALETTE_ENTRY(green700),      KOZ_PALETTE_ENTRY(green800),
    KOZ_PALETTE_ENTRY(green900),   KOZ_PALETTE_ENTRY(yellow50),      KOZ_PALETTE_ENTRY(yellow80),
    KOZ_PALETTE_ENTRY(yellow100),  KOZ_PALETTE_ENTRY(yellow200),     KOZ_PALETTE_ENTRY(yellow300),
    KOZ_PALETTE_ENTRY(yellow400),  KOZ_PALETTE_ENTRY(yellow500),     KOZ_PALETTE_ENTRY(yellow600),
    KOZ_PALETTE_ENTRY(yellow700),  KOZ_PALETTE_ENTRY(yellow800),     KOZ_PALETTE_ENTRY(yellow900),
    KOZ_PALETTE_ENTRY(red50),      KOZ_PALETTE_ENTRY(red80),         KOZ_PALETTE_ENTRY(red100),
    KOZ_PALETTE_ENTRY(red200),     KOZ_PALETTE_ENTRY(red300),        KOZ_PALETTE_ENTRY(red400),
    KOZ_PALETTE_ENTRY(red500),     KOZ_PALETTE_ENTRY(red600),        KOZ_PALETTE_ENTRY(red700),
    KOZ_PALETTE_ENTRY(red800),     KOZ_PALETTE_ENTRY(red900),        KOZ_PALETTE_ENTRY(white),
    KOZ_PALETTE_ENTRY(black),      KOZ_PALETTE_ENTRY(clear),         KOZ_PALETTE_ENTRY(reviewstar),
    KOZ_PALETTE_ENTRY(junglegreen), KOZ_PALETTE_ENTRY(bookingcomBlue), KOZ_PALETTE_ENTRY(bookingcomText),
    KOZ_PALETTE_ENTRY(bookingcomScore), KOZ_PALETTE_ENTRY(bookingcomReviewCount),
};

#undef KOZ_PALETTE_ENTRY

// Adding or removing a row stops the build until this count is changed with it.
static_assert(kEntries.size() == 65);

}  // namespace

UIColor ColorName::color() const { return ext::colorNamed(*this); }

// The span views static storage, so it stays valid for the life of the process.
std::span<const ColorName::Entry> ColorName::entries() { return kEntries; }

std::optional<ColorName> ColorName::named(std::string_view name) {
    for (const auto& entry : kEntries) {
        if (entry.name == name) return *entry.color;
    }
    return std::nullopt;
}

std::optional<std::string_view> ColorName::nameOf(const UIColor& color) {
    for (const auto& entry : kEntries) {
        // Builds a fresh platform colour for each row tried, so a colour outside the palette costs
        // 65 conversions before nothing is returned.
        if (entry.color->color() == color) return entry.name;
    }
    return std::nullopt;
}

namespace ext {

UIColor colorWithRGBAValue(std::uint32_t rgbaValue) {
    // The mask drops the higher channels left after the shift. For gray800, packed as 0x343A40FF,
    // shift 24 gives 0x34, or 52 / 255, about 0.204, and shift 0 gives 0xFF, an alpha of 1.0.
    const auto channel = [rgbaValue](int shift) { return static_cast<CGFloat>((rgbaValue >> shift) & 0xFFu) / 255.0; };
    return UIColor(channel(24), channel(16), channel(8), channel(0));
}

UIColor colorNamed(const ColorName& name) { return colorWithRGBAValue(name.rgbaValue()); }

}  // namespace ext
