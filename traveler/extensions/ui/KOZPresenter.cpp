#include "traveler/extensions/ui/KOZPresenter.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/Util.h"

#include <utility>

namespace {

// A dismissal lands in a bounded number of turns; the top-most screen after
// one may be leaving in another already under way, which is waited for too,
// as a screen not yet in the window is for a few turns.
constexpr int kWaits = 8;

struct Presentation {
    std::shared_ptr<UIViewController> controller;
    bool animated = true;
    std::function<void()> completion;
    // Words to the user (an alert) move to what remains; anything else
    // (an action sheet among them) stays with the screen that asked.
    bool follows = false;
    std::function<bool()> shownAlready;
};

void presentOn(std::shared_ptr<Presentation> asked, std::shared_ptr<UIViewController> screen, int waits);

void land(const std::shared_ptr<Presentation>& asked, UIViewController& screen) {
    if (asked->shownAlready && asked->shownAlready()) return;
    screen.present(asked->controller, asked->animated, std::exchange(asked->completion, nullptr));
}

// Tries again on `screen` (or the top-most when it is null) once `coordinator`'s move has landed.
void after(const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator,
           const std::shared_ptr<Presentation>& asked, const std::shared_ptr<UIViewController>& screen, int waits) {
    coordinator->animate(nullptr, [asked, weak = std::weak_ptr<UIViewController>(screen), named = screen != nullptr,
                                   waits] {
        auto again = weak.lock();
        if (named && !again) return;
        presentOn(asked, again, waits - 1);
    });
}

void presentOn(std::shared_ptr<Presentation> asked, std::shared_ptr<UIViewController> screen, int waits) {
    if (!screen) screen = Util::topViewControllerB();
    if (!screen) return;
    if (KOZPresenter::stays(*screen)) {
        // What the screen presents is still leaving: the platform would
        // ignore a second presentation until it has gone.
        auto shown = screen->presentedViewController();
        auto coordinator = shown && shown->isBeingDismissed() ? screen->transitionCoordinator() : nullptr;
        if (coordinator && waits > 0) {
            after(coordinator, asked, screen, waits);
            return;
        }
        land(asked, *screen);
        return;
    }
    if (auto coordinator = screen->transitionCoordinator(); coordinator && waits > 0) {
        if (screen->isBeingDismissed() && !asked->follows) return;
        after(coordinator, asked, asked->follows ? nullptr : screen, waits);
        return;
    }
    if (screen->isBeingDismissed() && !asked->follows) return;
    if (auto top = Util::topViewControllerB(); asked->follows && top && top != screen && KOZPresenter::stays(*top)) {
        land(asked, *top);
        return;
    }
    // A screen on its way into the window (the window's root as it loads)
    // is there once the turn that places it has run.
    if (waits <= 0) return;
    DispatchQueue::main().async([asked, weak = std::weak_ptr<UIViewController>(screen), waits] {
        if (auto again = weak.lock()) presentOn(asked, again, waits - 1);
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
                           const std::shared_ptr<UIViewController>& screen, bool animated,
                           std::function<void()> completion, std::function<bool()> shownAlready) {
    if (!controller) return;
    auto alert = std::dynamic_pointer_cast<UIAlertController>(controller);
    const bool follows = alert && alert->preferredStyle() == UIAlertControllerStyle::alert;
    auto asked = std::make_shared<Presentation>(
        Presentation{controller, animated, std::move(completion), follows, std::move(shownAlready)});
    presentOn(std::move(asked), screen, kWaits);
}
