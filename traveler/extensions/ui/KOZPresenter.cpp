#include "traveler/extensions/ui/KOZPresenter.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/Util.h"

namespace {

// A dismissal lands in a bounded number of turns; the top-most screen after
// one may be leaving in another already under way, which is waited for too.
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
    if (auto top = Util::topViewControllerB(); top && top != screen && KOZPresenter::stays(*top))
        top->present(controller, true);
}

}  // namespace

bool KOZPresenter::stays(const UIViewController& screen) {
    if (screen.isBeingDismissed()) return false;
    auto view = screen.viewIfLoaded();
    return view && view->window();
}

void KOZPresenter::present(const std::shared_ptr<UIViewController>& controller,
                           const std::shared_ptr<UIViewController>& screen) {
    presentOn(controller, screen, kWaits);
}
