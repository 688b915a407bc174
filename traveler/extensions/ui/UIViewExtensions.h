#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

class CALayer;
class UIFont;
class UIView;
class UIViewController;

// What the application adds to every view and to layers: class names as
// identifiers, drop shadows, the wish-button pulse, a shake, corner masks,
// view-tree lookups and the interface-file styling attributes of a view's
// background (KOZColorName, KOZColorAlpha), set in code where an interface
// file would have set them.
//
// Main thread only, like every change to a view. Animations start and return
// at once; their ends arrive on the main run loop on the injectable clock.
// Nothing here fails: unknown palette names, missing colours and empty trees
// fall back as each function says.
namespace ext {

// --- identity

// The view class's own name, used as reuse identifier and nib name.
template <class T>
    requires std::is_base_of_v<UIView, T>
std::string identifier() {
    return typeName<T>();
}

// --- palette lookups shared by the styling attributes of views, labels,
// text fields, text views and buttons

// The colour of the palette entry of exactly that name; none for an unknown
// or empty name.
std::optional<UIColor> paletteColor(std::string_view name);
// The name of the palette entry whose colour equals `color`, the empty text
// when none does or there is no colour. Writes the developer's debug lines on
// the way: "color = r… g… b… a…" (bytes as reals) per entry walked, then
// "key: <name>" for the match.
std::string paletteName(const std::optional<UIColor>& color);
// The system font of `size` in the weight a typeface word names: "regular",
// "medium", "bold", "semibold", "light", "thin", compared exactly; any other
// word gives the regular weight.
UIFont systemFontForTypeface(std::string_view typeface, CGFloat size);

// --- drop shadows. Each sets, on the view's layer: no clipping to bounds;
// shadow colour, opacity, offset and radius; a rectangular shadow path over
// the current bounds (not updated when the view resizes: call again);
// rasterisation at the screen's scale (or 1 where `scale` is false).

void dropShadow(UIView& view, const UIColor& color = ColorName::black.color(), float opacity = 1, float radius = 1,
                CGSize offset = {});
// Palette black, opacity 0.5, offset (-1, 1), radius 1.
void dropShadow(UIView& view, bool scale);
void dropShadow(UIView& view, const UIColor& color, float opacity, CGSize offSet, CGFloat radius = 1,
                bool scale = true);

// --- animations

// The wish-button pulse: to 1.3× over 0.13 s, then back to identity over
// 0.6 s whether or not the first part finished. Touches nothing but the
// view's transform; the view always ends at identity.
void wishAction(UIView& view);
// A shake of `duration` seconds: a group under the layer key "shakeIt"
// (replacing a running one) of a linear key-frame "transform.translation.x"
// through -5, 5, -5, 5, -3, 3, -2, 2, 0 points and a "transform.rotation.z"
// through the same numbers in degrees, as radians. The group is taken off the
// layer when it ends, leaving the view where it was.
void shake(UIView& view, double duration);

// Masks the layer to `viewBounds` with only `corners` rounded by `radius`,
// replacing any earlier mask. Pass the current bounds; the mask does not
// follow later size changes.
void roundCorners(CALayer& layer, UIRectCorner corners, CGFloat radius, const CGRect& viewBounds);

// --- tree lookups

// The first view controller up the responder chain from the view's next
// responder; none when the chain ends without one.
std::shared_ptr<UIViewController> parentViewController(const UIView& view);
// The view itself when it is first responder, else the first one found
// depth-first through its subviews in order; none otherwise.
std::shared_ptr<UIView> firstResponder(UIView& view);

// --- layout

// A plain view added to `root` that stands where root's safe area is: below
// the status bar and a navigation bar over root, above a tab bar over it,
// held there by constraints on root's safe-area guide as those bars come,
// go or change. A screen that places its views by frame from its top puts
// them in it, so they stand clear of the bars wherever the screen is shown.
// Until root is laid out beside its bars the holder has root's bounds, so a
// view in it that keeps to its bottom or right edge, or follows its width
// or height, takes the autoresizing mask that keeps it there.
std::shared_ptr<UIView> safeAreaHolder(UIView& root);

// --- background styling attributes

// The palette name of the background colour; empty text without a background
// or when no entry matches. Logs "backgroundColor = r… g… b… a…" first.
std::string KOZColorName(const UIView& view);
// A known name sets the background colour; an empty or unknown name clears it.
void setKOZColorName(UIView& view, std::string_view name);
// The alpha of the background colour, 1 without one.
CGFloat KOZColorAlpha(const UIView& view);
// The background at that alpha; a view without a background keeps none.
void setKOZColorAlpha(UIView& view, CGFloat alpha);

}  // namespace ext
