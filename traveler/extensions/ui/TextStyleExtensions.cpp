#include "traveler/extensions/ui/TextStyleExtensions.h"

#include "traveler/extensions/ui/ColorName.h"

namespace ext::textStyle {

TextStyle font(const UIFont& font) {
    TextStyle style;
    style.font = font;
    return style;
}

TextStyle& colorName(TextStyle& style, const ColorName& color) {
    style.color = color.color();
    return style;
}

TextStyle& lineSpacing(TextStyle& style, float spacing) {
    style.lineSpacing = spacing;
    return style;
}

TextStyle& strikeColor(TextStyle& style, const ColorName& color) {
    style.strikethroughColor = color.color();
    return style;
}

TextStyle& kern(TextStyle& style, float kern) {
    style.kern = kern;
    return style;
}

TextStyle& letterSpacing(TextStyle& style, float spacing) {
    style.letterSpacing = spacing;
    return style;
}

TextStyle& lineBreak(TextStyle& style, NSLineBreakMode mode) {
    style.lineBreakMode = mode;
    return style;
}

TextStyle& align(TextStyle& style, NSTextAlignment alignment) {
    style.alignment = alignment;
    return style;
}

}  // namespace ext::textStyle
