#pragma once

#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/text/UIFont.h"

class ColorName;

// Chainable setters for the named text styles of the wish list, the search
// screen, the offer row and the offer-detail notice page:
//     auto style = ext::textStyle::font(ext::font::medium(14));
//     ext::textStyle::lineSpacing(ext::textStyle::colorName(style, ColorName::gray800), 4);
// `font` makes a new style; every other setter changes the style it is
// given and returns that same style. Any value is stored as given. Main
// thread only, like the styles' users.
namespace ext::textStyle {

TextStyle font(const UIFont& font);
// Text colour: the palette entry's colour.
TextStyle& colorName(TextStyle& style, const ColorName& color);
TextStyle& lineSpacing(TextStyle& style, float spacing);
// A single-line strikethrough in the palette entry's colour.
TextStyle& strikeColor(TextStyle& style, const ColorName& color);
TextStyle& kern(TextStyle& style, float kern);
// The style's letter spacing, kept apart from the kern (see TextStyle).
TextStyle& letterSpacing(TextStyle& style, float spacing);
TextStyle& lineBreak(TextStyle& style, NSLineBreakMode mode);
TextStyle& align(TextStyle& style, NSTextAlignment alignment);

}  // namespace ext::textStyle
