#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIViewController;

// Something on screen a user can tap: its kind and text for messages, and
// what tapping it does.
struct Tappable {
    std::string kind;   // "button", "row", "item", "tab", "bar button", "alert button"
    std::string label;  // the visible text, else the accessibility identifier
    std::string identifier;
    std::function<bool()> tap;
};

// Prints a screen as an indented tree and lists what on it can be tapped.
// Generic over the platform's views: any controller prints as its class and
// title (its own, else its navigation item's, else its tab's), then the
// navigation bar's buttons, the tabs of the tab bar holding it, an alert's
// message and buttons, and the visible labels, buttons, text fields and the
// rows and items of visible tables and collections in view order; hidden
// or fully transparent views and their subviews are left out. Main thread.
class ScreenPrinter {
public:
    // The screen on top of the key window: what is presented last, else the
    // visible screen of the selected tab or navigation stack. Null without
    // a key window.
    static std::shared_ptr<UIViewController> topScreen();

    static std::string print(const std::shared_ptr<UIViewController>& screen);
    static std::vector<Tappable> tappables(const std::shared_ptr<UIViewController>& screen);
};
