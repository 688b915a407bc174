#pragma once

#include <string>

class UIViewController;

namespace ext {

// Records the analytics name of the screen that has just appeared (for
// example "home", not the class name) in lastScreenName(); the next screen
// view carries it as its previous screen. Main thread only.
void setCurrentScreenName(UIViewController& viewController, std::string name);

// Scrolls the screen's first scroll view that scrolls to top (depth-first,
// each view before its subviews, subviews in order) back to its top,
// animated: x 0, y minus its top content inset, less the status bar's
// height on the iPhone X, whose scroll views sit under a taller bar. A
// screen without such a scroll view stays as it is. The tab bar sends it
// when the shown tab is selected again; the home screen on the
// scroll-to-top notification. Main thread only.
void scrollToTop(UIViewController& viewController);

}  // namespace ext
