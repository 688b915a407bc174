#include "traveler/extensions/ui/KOZPresenter.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/Util.h"

namespace {

// A dismissal lands in a bounded number of turns; the top-most screen after
// one may be leaving in another already under way, which is waited for too,
// as a screen not yet in the window is for a few turns.
constexpr int kWaits = 8;

void presentOn(const std::shared_ptr<UIViewController>& controller, std::shared_ptr<UIViewController> screen,
               int waits) {
    if (!controller) return;
    if (!screen) screen = Util::topViewControllerB();
    if (!screen) return;
    if (KOZPresenter::stays(*screen)) {
        screen->present(controller, true);
        return;
    }
    if (auto coordinator = screen->transitionCoordinator(); coordinator && waits > 0) {
        coordinator->animate(nullptr, [controller, waits] { presentOn(controller, nullptr, waits - 1); });
        return;
    }
    if (auto top = Util::topViewControllerB(); top && top != screen && KOZPresenter::stays(*top)) {
        top->present(controller, true);
        return;
    }
    // A screen on its way into the window (the window's root as it loads)
    // is there once the turn that places it has run.
    if (waits <= 0) return;
    DispatchQueue::main().async([controller, weak = std::weak_ptr<UIViewController>(screen), waits] {
        if (auto again = weak.lock()) presentOn(controller, again, waits - 1);
    });
}

}  // namespace

bool KOZPresenter::stays(const UIViewController& screen) {
    if (screen.isBeingDismissed()) return false;
    // What presents is the root-most container the screen sits in: a screen
    // still being pushed has no window yet while its container has.
    auto view = screen.viewIfLoaded();
    for (auto up = screen.parent(); up; up = up->parent()) view = up->viewIfLoaded();
    return view && view->window();
}

void KOZPresenter::present(const std::shared_ptr<UIViewController>& controller,
                           const std::shared_ptr<UIViewController>& screen) {
    presentOn(controller, screen, kWaits);
}
