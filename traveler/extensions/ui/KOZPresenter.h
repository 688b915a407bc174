#pragma once

#include <functional>
#include <memory>

class UIViewController;

// The one way the application presents its alerts, sheets and screens: one
// queue of presentations per window, each shown on what stays.
//
// What is asked while a presentation or dismissal runs in the window (a
// sheet rising, a sheet that closed on its choice still leaving), or while
// a screen there said it is closing (`closing`), waits for it; the queue
// then shows each in the order asked. Each is shown on the top-most
// presented controller that is not leaving, above the screen that asked
// (a sheet or alert asked by a screen that already presents a sheet goes on
// top of that sheet), or above the window's root when the screen that
// asked is leaving or has left with the dismissal it waited for (a link
// opened from a closing sheet opens on what stays). Nothing asked is
// dropped in silence: a present refused (the screen that asked gone, or
// not in the window a few turns on, or the platform refusing it) is said
// in the log with what was refused. An alert is words to the user: with
// the screen that asked gone or out of the window, it is shown on the
// top-most screen of the key window instead. Main thread.
class KOZPresenter {
public:
    // Presents `controller` on what stays above `screen`, or when that is
    // null above the top-most screen (Util::topViewControllerB());
    // `completion` runs once it has been presented, never when it is not
    // shown. `shownAlready`, asked just before it would be presented (at
    // once, or once what it waited for has landed), drops it when it
    // answers true: what it says is on screen by then.
    static void present(const std::shared_ptr<UIViewController>& controller,
                        const std::shared_ptr<UIViewController>& screen = nullptr, bool animated = true,
                        std::function<void()> completion = nullptr, std::function<bool()> shownAlready = nullptr);

    // `screen` (or the presented container it sits in) closes itself in a
    // moment (a sheet whose choice is made, a viewer fading out before it
    // dismisses itself): until its view has left the window, or a second
    // on the clock has passed, nothing is presented over it, so its own
    // dismissal takes nothing asked meanwhile; that waits and is shown on
    // what stays.
    static void closing(const std::shared_ptr<UIViewController>& screen);

    // Whether `screen` can present now: the container it sits in (or it)
    // in the window, and taken by no dismissal.
    static bool stays(const UIViewController& screen);

    // Every queue and closing mark forgotten, as a fresh process has none.
    static void forgetForTesting();
};
