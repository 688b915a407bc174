#pragma once

#include <functional>
#include <memory>

class UIViewController;

// The one way the application presents its alerts, sheets and screens: on
// the screen that stays. A screen a dismissal takes, or one whose view has
// left the window, cannot present (the platform refuses it). An alert
// raised on it then is shown once the dismissal under way has landed, on
// the top-most screen that remains; with no dismissal under way, at once on
// the top-most screen in the window, else on the screen once a later turn
// has placed it in the window (a window's root raising it as it loads).
// Anything else (a sheet, an action sheet, a screen) belongs to the
// screen that asked: it waits as long for that screen to arrive, and is
// not shown once a dismissal takes that screen, whose choices no longer
// reach anything.
// What a screen asks while the one it presents is still leaving (a sheet
// that closed on its choice) is shown once that one has gone. With none
// of these within a few turns, nothing is shown. Main thread.
class KOZPresenter {
public:
    // Presents `controller` on `screen`, or when that is null on the
    // top-most screen (Util::topViewControllerB()); `completion` runs once
    // it has been presented, never when it is not shown. `shownAlready`,
    // asked just before it would be presented (at once, or once what it
    // waited for has landed), drops it when it answers true: what it says
    // is on screen by then (the same words raised twice while a sheet
    // closed).
    static void present(const std::shared_ptr<UIViewController>& controller,
                        const std::shared_ptr<UIViewController>& screen = nullptr, bool animated = true,
                        std::function<void()> completion = nullptr, std::function<bool()> shownAlready = nullptr);

    // Whether `screen` can present now: the container it sits in (or it)
    // in the window, and taken by no dismissal.
    static bool stays(const UIViewController& screen);
};
