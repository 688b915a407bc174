#pragma once

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"

#include <string>

// A plain account field's border colour by name: "gray" (idle), "green"
// (valid), "red" (invalid), "?" for anything else.
inline std::string borderOf(const UITextField& field) {
    const auto& color = field.layer().borderColor;
    if (color == ColorName::gray200.color()) return "gray";
    if (color == ColorName::green400.color()) return "green";
    if (color == ColorName::red300.color()) return "red";
    return "?";
}
