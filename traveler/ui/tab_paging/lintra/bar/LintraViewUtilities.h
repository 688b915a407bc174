#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIColor.h"

#include <memory>
#include <vector>

class UIView;
class UIImage;
class NSLayoutConstraint;

// Small view helpers the bars share.
namespace ext {

// Takes `view` out of its superview together with the constraints that
// tie it (or anything inside it) to the superview or a view above, as the
// phone drops them with a removed view; the platform here would keep them
// recorded, so views removed and added again would pile up constraints.
// Constraints the view holds itself stay. Nothing without a superview.
void removeFromSuperviewWithConstraints(UIView& view);

// Removes every subview of `view`, in the order of its subviews, each with
// its constraints (`removeFromSuperviewWithConstraints`).
void removeAllSubviews(UIView& view);

// The tint colour of a newly made plain view: the system's default tint.
UIColor defaultTintColor();

// `image` redrawn `toSize.width` wide with its aspect ratio kept (the
// target height is not read), at the screen's scale, as a drawing into an
// image context gives it back (automatic rendering mode). Images carry no
// pixels here, so the drawing is the new size and scale under the same name.
// The image itself comes back when nothing can be drawn: no image, a side
// of zero, or a size that is no number.
std::shared_ptr<UIImage> resize(const std::shared_ptr<UIImage>& image, CGSize toSize);

// Pins `view` to all four edges of `container` with no inset, turning off
// its autoresizing translation; the constraints are activated (so installed
// on `container` when it is the superview) and returned in the order top,
// leading, bottom, trailing.
std::vector<std::shared_ptr<NSLayoutConstraint>> pinToEdges(UIView& view, UIView& container);

}  // namespace ext
