#pragma once

#include "platform/foundation/values/Geometry.h"

#include <string>
#include <string_view>

class UIButton;

// The interface-file styling attributes of buttons (letterSpace,
// KOZTitleColorName, KOZTitleColorAlpha, systemFontTypeface) as setters that
// cell and screen code calls where an interface file would have set them.
// They act on the title of the normal state and on the title label; "the
// label's look" is the attributes of the first character of the title label's
// attributed text. Main thread only. Nothing fails: an empty or unknown
// palette name changes nothing, an unknown typeface word gives the regular
// weight.
namespace ext {

// The kern of the first character of the normal attributed title; 0 without
// one, when it is empty or carries no numeric kern.
CGFloat letterSpace(const UIButton& button);
// A kern over the whole normal title. A plain title becomes an attributed
// title of the same characters (the plain one is cleared).
void setLetterSpace(UIButton& button, CGFloat letterSpace);

// The palette name of the title label's text colour; empty when none matches.
std::string KOZTitleColorName(UIButton& button);
// With an attributed normal title, that title in the label's look and the
// palette colour; otherwise the palette colour as the normal title colour.
void setKOZTitleColorName(UIButton& button, std::string_view name);
// The alpha of the title label's text colour.
CGFloat KOZTitleColorAlpha(UIButton& button);
// The title label's colour at that alpha, kept as the normal title colour so
// that a change of state does not undo it.
void setKOZTitleColorAlpha(UIButton& button, CGFloat alpha);

// The platform's name of the title label's font, not a typeface word.
std::string systemFontTypeface(UIButton& button);
// The system font of the title label's size in the weight the word names
// (see ext::systemFontForTypeface). With an attributed normal title, that
// title in the label's look with the new font; the title label takes the
// font in every case.
void setSystemFontTypeface(UIButton& button, std::string_view typeface);

}  // namespace ext
