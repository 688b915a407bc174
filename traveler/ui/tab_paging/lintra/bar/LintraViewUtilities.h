#pragma once

#include "platform/ui/drawing/UIColor.h"

#include <memory>
#include <optional>
#include <vector>

class UIView;
class NSLayoutConstraint;

// Small view helpers the bars share.
namespace ext {

// Removes every subview of `view`, in the order of its subviews.
void removeAllSubviews(UIView& view);

// The tint colour of a newly made plain view: the system's default tint.
UIColor defaultTintColor();

// The colour `percent` of the way from `from` to `to`, each component
// (red, green, blue, alpha) alike; the percent is not clamped. None when
// either colour has no RGB components.
std::optional<UIColor> interpolateBetween(const UIColor& from, const UIColor& to, CGFloat percent);

// Pins `view` to all four edges of `container` with no inset, turning off
// its autoresizing translation; the constraints are activated (so installed
// on `container` when it is the superview) and returned in the order top,
// leading, bottom, trailing.
std::vector<std::shared_ptr<NSLayoutConstraint>> pinToEdges(UIView& view, UIView& container);

}  // namespace ext
