#pragma once

#include "platform/ui/text/TextStyle.h"

#include <functional>
#include <optional>
#include <string>

// Small shared helpers of the application. Main thread only.
//
// Comparing two optional values (absent sorts before any value) needs no
// helper here: std::optional's own < and > already order them that way.

// The day of a Unix time as "yyyy-MM-dd" in the device's current locale and
// time zone; "" for 0 and for negative times.
std::string getFormattedDateString(long long dateInt);

// Opens the application's store page. `completion` (if any) learns whether
// it was opened; an address that cannot be made from the store id gives
// false without opening anything.
void rateApp(std::function<void(bool)> completion);

// The style named `name` for a whole text: the font (the regular system font
// of 14 points when none is given), the text colour (the palette's gray500
// when none is given) and, when `isUnderline`, a single underline in that
// same colour. The sign-up terms row uses it.
TextStyle getAttributedString(std::string name, std::optional<UIFont> font = std::nullopt,
                              std::optional<UIColor> color = std::nullopt, bool isUnderline = false);
