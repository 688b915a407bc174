#pragma once

// What the account settings' sheets share of their controls. Main thread only.

#include "platform/foundation/values/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ColorName;
class UIView;
class UITextField;

namespace settings_controls {

// A button titled `title` at `frame` in `parent`, answering to `identifier`
// when one is given, that runs `action` on a tap.
void addButton(UIView& parent, const CGRect& frame, const std::string& title,
               std::optional<std::string> identifier, std::function<void()> action);

// A 1-point border of `colour` with corners of 1, clipped; text fields also
// get an empty left view of `leftWidth` × `leftHeight` shown always.
void box(UIView& view, const ColorName& colour);
void boxField(UITextField& field, const ColorName& colour, CGFloat leftWidth, CGFloat leftHeight);

}  // namespace settings_controls
