#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>
#include <string>

class UIColor;
class UISearchBar;
class UITextField;

// The look the application's search screens give the platform's search bar
// in their navigation item. Main thread only; nothing fails.
namespace ext {

// The bar's field: `background` behind gray-800 text in the regular font of
// `fontSize`, no border, corners of 4 cut to the bounds, its default text
// attributes given `kern` when there is one; then the field takes the focus,
// and the grey search icon at `iconFrame` is put on its left.
void styleSearchField(UITextField& field, const UIColor& background, CGFloat fontSize,
                      const CGRect& iconFrame, std::optional<double> kern = std::nullopt);

// The bar sized to fit and then to the screen's width, with `placeholder`,
// a clear background, the blue tint, and no autocorrection, capitalisation
// or spell checking.
void setUpSearchBar(UISearchBar& bar, const std::string& placeholder);

// Bar button titles inside search bars in gray 800 (the appearance proxy).
void setSearchBarButtonAppearance();

}  // namespace ext
