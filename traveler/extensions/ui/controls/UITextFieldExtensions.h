#pragma once

#include "platform/foundation/values/Geometry.h"

#include <string>
#include <string_view>

class UITextField;
class UITextView;

// What the application adds to text fields and text views: blank padding
// beside a field's text, and the interface-file styling attributes
// (KOZTextColorName, KOZTextColorAlpha, systemFontTypeface) as setters that
// screen code calls where an interface file would have set them. They behave
// as the label's (UILabelExtensions.h) except where a field or view can lack
// a font or a text colour: then the name reads empty, the alpha 1, the
// typeface "regular", a written alpha leaves the colour absent and a written
// typeface uses 10 points. Main thread only; nothing fails.
namespace ext {

// A new empty view `amount` wide and as high as the field is now, always
// shown on that side; replaces any earlier view there. The height does not
// follow later changes of the field.
void setLeftPaddingPoints(UITextField& field, CGFloat amount);
void setRightPaddingPoints(UITextField& field, CGFloat amount);
// Both sides.
void setPaddingPoints(UITextField& field, CGFloat amount);

std::string KOZTextColorName(const UITextField& field);
void setKOZTextColorName(UITextField& field, std::string_view name);
CGFloat KOZTextColorAlpha(const UITextField& field);
void setKOZTextColorAlpha(UITextField& field, CGFloat alpha);
std::string systemFontTypeface(const UITextField& field);
void setSystemFontTypeface(UITextField& field, std::string_view typeface);

std::string KOZTextColorName(const UITextView& textView);
void setKOZTextColorName(UITextView& textView, std::string_view name);
CGFloat KOZTextColorAlpha(const UITextView& textView);
void setKOZTextColorAlpha(UITextView& textView, CGFloat alpha);
std::string systemFontTypeface(const UITextView& textView);
void setSystemFontTypeface(UITextView& textView, std::string_view typeface);

}  // namespace ext
