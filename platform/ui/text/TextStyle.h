#pragma once

#include "platform/ui/text/NSAttributedString.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A named look for a whole text: font, colour, alignment, line spacing,
// kern and line break, of which only the set ones become attributes. The
// paragraph style is added when any of alignment, line spacing or line
// break is set. A style may carry a name, by which screens tell their
// looks apart; it is no attribute. An underline or a strikethrough colour
// draws a single line in that colour. The letter spacing is kept with the
// style but is no attribute of the text: it is a separate value from the
// kern, and nothing here lays letters out by it. `join` styles pieces each in their own look and puts them
// together in order. A value; pure functions.
struct TextStyle {
    std::optional<UIFont> font = std::nullopt;
    std::optional<UIColor> color = std::nullopt;
    std::optional<NSTextAlignment> alignment = std::nullopt;
    std::optional<CGFloat> lineSpacing = std::nullopt;
    std::optional<double> kern = std::nullopt;
    std::optional<NSLineBreakMode> lineBreakMode = std::nullopt;
    std::optional<std::string> name = std::nullopt;
    std::optional<UIColor> underlineColor = std::nullopt;
    std::optional<UIColor> strikethroughColor = std::nullopt;
    std::optional<double> letterSpacing = std::nullopt;

    NSAttributes attributes() const;
    NSAttributedString apply(std::string_view text) const;
    static NSAttributedString join(const std::vector<std::pair<std::string_view, TextStyle>>& pieces);

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
