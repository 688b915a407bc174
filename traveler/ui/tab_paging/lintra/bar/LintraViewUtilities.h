#pragma once

#include "platform/ui/drawing/UIColor.h"

#include <memory>
#include <vector>

class UIView;
class NSLayoutConstraint;

// Small view helpers the bars share.
namespace ext {

// Removes every subview of `view`, in the order of its subviews.
void removeAllSubviews(UIView& view);

// The tint colour of a newly made plain view: the system's default tint.
UIColor defaultTintColor();

// Pins `view` to all four edges of `container` with no inset, turning off
// its autoresizing translation; the constraints are activated (so installed
// on `container` when it is the superview) and returned in the order top,
// leading, bottom, trailing.
std::vector<std::shared_ptr<NSLayoutConstraint>> pinToEdges(UIView& view, UIView& container);

}  // namespace ext
