#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/UIColor.h"

#include <memory>
#include <optional>
#include <string>

class UISearchBar;
class UISearchBarDelegate;
class UISearchController;
class UISearchControllerDelegate;
class UISearchResultsUpdating;
class UITextField;
class UIViewController;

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

// A search controller over `results` for a bar its screen shows as the
// navigation item's title: the navigation bar stays and nothing dims or
// covers the screen while it searches, the results screen lays out its own
// insets and the controller none, and it defines the presentation context.
// `updater` and `delegate` hear it (weakly).
std::shared_ptr<UISearchController> makeTitleSearchController(const std::shared_ptr<UIViewController>& results,
                                                              std::weak_ptr<UISearchResultsUpdating> updater,
                                                              std::weak_ptr<UISearchControllerDelegate> delegate);

// How a title search bar looks: its field (styleSearchField), its
// placeholder (setUpSearchBar) and the bar's own background.
struct TitleSearchBarLook {
    UIColor fieldBackground;
    CGFloat fontSize = 14;
    CGRect iconFrame;
    std::optional<double> kern = std::nullopt;
    std::string placeholder;
    UIColor barBackground;
    // The field's accessibility identifier, when it has one.
    std::optional<std::string> fieldIdentifier = std::nullopt;
};

// Styles the controller's bar with `look`, makes it `screen`'s title view
// and `barDelegate` (weakly) its delegate. The field takes the focus on the
// way (styleSearchField), so the screen keeps the controller first.
void showSearchBarAsTitle(UIViewController& screen, const UISearchController& controller,
                          const TitleSearchBarLook& look, std::weak_ptr<UISearchBarDelegate> barDelegate);

// Bar button titles inside search bars in gray 800 (the appearance proxy).
void setSearchBarButtonAppearance();

}  // namespace ext
