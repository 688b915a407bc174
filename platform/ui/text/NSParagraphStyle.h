#pragma once

#include "platform/foundation/values/Geometry.h"

// Raw values are the phone's, so numbers read from elsewhere map directly.
enum class NSTextAlignment { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

enum class NSLineBreakMode {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};

// Underline and strikethrough styles are plain integers on the phone
// (attributes carry them as numbers); these are the values in use.
namespace NSUnderlineStyle {
inline constexpr long none = 0x00;
inline constexpr long single = 0x01;
inline constexpr long thick = 0x02;
inline constexpr long double_ = 0x09;
}  // namespace NSUnderlineStyle

// Paragraph attributes of attributed text. A value: "mutable copy" on the
// phone is a plain copy here.
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;
    CGFloat lineSpacing = 0;
    CGFloat paragraphSpacing = 0;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    CGFloat lineHeightMultiple = 0;
    CGFloat minimumLineHeight = 0;
    CGFloat maximumLineHeight = 0;
    CGFloat firstLineHeadIndent = 0;
    CGFloat headIndent = 0;

    static NSParagraphStyle defaultStyle() { return {}; }
    friend bool operator==(const NSParagraphStyle&, const NSParagraphStyle&) = default;
};

using NSMutableParagraphStyle = NSParagraphStyle;
