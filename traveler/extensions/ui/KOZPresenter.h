#pragma once

#include <memory>

class UIViewController;

// The one way the application presents its alerts and sheets: on the
// screen that stays. A screen a dismissal takes, or one whose view has left
// the window, cannot present (the platform refuses it), so what is raised
// on it then is shown once the dismissal under way has landed, on the
// top-most screen that remains; with no dismissal under way, at once on the
// top-most screen in the window, else on the screen once a later turn has
// placed it in the window (a window's root raising it as it loads); with
// none within a few turns, nothing is shown. Main thread.
class KOZPresenter {
public:
    // Presents `controller`, animated, on `screen`, or when that is null on
    // the top-most screen (Util::topViewControllerB()).
    static void present(const std::shared_ptr<UIViewController>& controller,
                        const std::shared_ptr<UIViewController>& screen = nullptr);

    // Whether `screen` can present now: the container it sits in (or it)
    // in the window, and taken by no dismissal.
    static bool stays(const UIViewController& screen);
};
