#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/text/NSParagraphStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class UILabel;

// What the application adds to labels: attributed-text setters that keep a
// label's designed look, the letter spacing, and the interface-file styling
// attributes (KOZTextColorName, KOZTextColorAlpha, systemFontTypeface,
// letterSpace) as setters that cell and screen code calls where an interface
// file would have set them.
//
// "The label's look" is the attributes of the first character of its
// attributed text: setters that keep the look spread those over the whole new
// text. Main thread only. Nothing fails: an absent text clears the label
// where stated, an unknown palette name or typeword falls back as stated.
namespace ext {

// The message (empty text when absent) in the label's font, text colour and
// alignment, with that line spacing and kern and tail truncation.
void setAttributedString(UILabel& label, const std::optional<std::string>& message, float lineSpacing = 0,
                         float kern = 0);

// The setText family. An absent text clears the attributed text. Otherwise
// the text gets the variant's own attributes merged with the label's look,
// the look winning where both name the same attribute (a label that already
// carries a kern keeps it), over its whole length.
void setTextWithKerning(UILabel& label, const std::optional<std::string>& text, double kerning,
                        NSTextAlignment alignment = NSTextAlignment::natural);
// Line spacing with tail truncation and the alignment, in one paragraph style.
void setTextWithLineSpacing(UILabel& label, const std::optional<std::string>& text, CGFloat lineSpacing,
                            NSTextAlignment alignment = NSTextAlignment::natural);
void setTextWithLineHeightMultiple(UILabel& label, const std::optional<std::string>& text, CGFloat lineHeightMultiple,
                                   NSTextAlignment alignment = NSTextAlignment::natural);
// Kern plus a paragraph style of line spacing (tail truncation) and the alignment.
void setTextWithKerningAndLineSpacing(UILabel& label, const std::optional<std::string>& text, double kerning,
                                      CGFloat lineSpacing, NSTextAlignment alignment = NSTextAlignment::natural);
// Kern plus a paragraph style of line-height multiple and the alignment.
void setTextWithKerningAndLineHeightMultiple(UILabel& label, const std::optional<std::string>& text, double kerning,
                                             CGFloat lineHeightMultiple,
                                             NSTextAlignment alignment = NSTextAlignment::natural);
// `style` is an underline-style number (NSUnderlineStyle).
void setTextWithStrikethrough(UILabel& label, const std::optional<std::string>& text, std::int64_t style);

// Replaces the characters and keeps the look. A label without text is
// cleared (the new text is not shown); an absent or empty new text changes
// nothing.
void changeAttributedText(UILabel& label, const std::optional<std::string>& text);

// The kern of the first character; 0 without text, without kern or when the
// kern is not a number.
CGFloat letterSpace(const UILabel& label);
// A kern over the whole text, other attributes kept; a label without text
// gets an empty attributed text carrying nothing.
void setLetterSpace(UILabel& label, CGFloat letterSpace);

// The palette name of the text colour; empty text when none matches.
std::string KOZTextColorName(const UILabel& label);
// A known palette name becomes the text colour; an empty or unknown one
// leaves the colour as it is.
void setKOZTextColorName(UILabel& label, std::string_view name);
// The alpha of the text colour.
CGFloat KOZTextColorAlpha(const UILabel& label);
void setKOZTextColorAlpha(UILabel& label, CGFloat alpha);
// The platform's name of the current font (".SFUI-Semibold"), not a typeface word.
std::string systemFontTypeface(const UILabel& label);
// The system font of the current size in the weight the word names
// ("regular", "medium", "bold", "semibold", "light", "thin", exact case;
// anything else is regular). A label with attributed text takes the look of
// its first character with the new font over the whole text.
void setSystemFontTypeface(UILabel& label, std::string_view typeface);

}  // namespace ext
