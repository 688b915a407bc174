/*
 * Turns a style into an attribute map and puts it on text. In attributes() an unset field adds no
 * key, so a missing font, for example, is left to the defaults given to TextMeasurer. apply() lays
 * one map over a whole string, and join() runs apply() on each piece, so every piece gets a map of
 * its own.
 */
#include "platform/ui/text/TextStyle.h"

#include "platform/ui/text/NSMutableAttributedString.h"

#include <cstdint>

NSAttributes TextStyle::attributes() const {
    NSAttributes attrs;
    if (font) attrs.emplace(NSAttributedStringKey::font, *font);
    if (color) attrs.emplace(NSAttributedStringKey::foregroundColor, *color);
    if (kern) attrs.emplace(NSAttributedStringKey::kern, *kern);
    // A single line: the phone's NSUnderlineStyle.single raw value.
    constexpr std::int64_t singleLine = 1;
    if (underlineColor) {
        attrs.emplace(NSAttributedStringKey::underlineStyle, singleLine);
        attrs.emplace(NSAttributedStringKey::underlineColor, *underlineColor);
    }
    if (strikethroughColor) {
        attrs.emplace(NSAttributedStringKey::strikethroughStyle, singleLine);
        attrs.emplace(NSAttributedStringKey::strikethroughColor, *strikethroughColor);
    }
    // All three share one value under one key, so setting only lineSpacing also fixes the
    // alignment and line break at NSParagraphStyle's defaults.
    if (alignment || lineSpacing || lineBreakMode) {
        NSParagraphStyle p;
        if (alignment) p.alignment = *alignment;
        if (lineSpacing) p.lineSpacing = *lineSpacing;
        if (lineBreakMode) p.lineBreakMode = *lineBreakMode;
        attrs.emplace(NSAttributedStringKey::paragraphStyle, p);
    }
    return attrs;
}

NSAttributedString TextStyle::apply(std::string_view text) const { return NSAttributedString(text, attributes()); }

NSAttributedString TextStyle::join(const std::vector<std::pair<std::string_view, TextStyle>>& pieces) {
    NSMutableAttributedString out;
    for (const auto& [text, style] : pieces) out.append(style.apply(text));
    return out;
}
