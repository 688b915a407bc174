#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>
#include <vector>

enum class UIKeyboardType;

// The phone's keyboard as the stand-in plays it: the frame it stands at
// while the harness shows it (UIApplication::simulateKeyboardShow, ...Hide,
// ...FrameChange), the heights a phone gives it, and the rule every scroll
// view keeps while it is up: the text field or text view in focus is
// scrolled into sight above it.
//
// The rule: once a keyboard shows or changes its frame (after the
// notifications, so a screen that shrinks or insets its list for it has
// done so), and whenever a text input becomes first responder while one is
// up, each scroll view holding the input, the nearest first (a text view's
// own scrolling apart), scrolls the least distance that shows the input
// between the scroll view's top inset and the nearer of its bottom inset and
// the keyboard's top, within the offsets a drag rests at; an outer one
// scrolls only for what the inner ones could not show. An input taller than
// that room shows its top. Meanwhile a table keeps the cell of the row
// holding the input in focus, however far the row lies from its viewport,
// so the input keeps its focus and place as the list shrinks. A scroll view that is neither shrunk nor inset
// for the keyboard cannot carry its last inputs clear of it: that is the
// screen's to give.
//
// Main thread only; UIApplication::resetForTesting() takes the keyboard down.
class Keyboard {
public:
    // The keyboard's frame on the screen while it is up.
    static std::optional<CGRect> frame();
    // The heights a phone shows a keyboard of `type` at on a screen
    // `screenWidth` points wide, held upright: a letter keyboard without and
    // with its bar of suggestions above it, a pad of digits (which has no
    // such bar) at its one height. The phones of 414 points draw every
    // keyboard 10 points taller.
    static std::vector<CGFloat> heights(CGFloat screenWidth, UIKeyboardType type);
    // The frame of a keyboard `height` points high along the screen's
    // bottom edge.
    static CGRect frameOfHeight(CGFloat height);
    // Whether the keyboard of `type` has a return key: the pads of digits
    // and of a phone's number have none.
    static bool hasReturnKey(UIKeyboardType type);

    // Scrolls the first responder into sight above the keyboard, as above,
    // when a keyboard is up and the first responder is a text field or an
    // editable text view in a window. The platform calls it; a test asks
    // for it only through the harness.
    static void scrollFirstResponderIntoSight();

    // Called by UIApplication's harness.
    static void setFrame(std::optional<CGRect> frame);
};
