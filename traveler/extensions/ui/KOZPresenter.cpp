#include "traveler/extensions/ui/KOZPresenter.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/Util.h"

#include <algorithm>
#include <deque>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// A screen on its way into the window (a window's root raising an alert as
// it loads) is there within a few turns.
constexpr int kWaits = 8;
// How often a queue held by a closing screen looks again, and how many
// looks a closing mark lasts (a second on the clock).
constexpr double kClosingLook = 0.05;
constexpr int kClosingLooks = 20;
// A presentation chain is short; the bound guards a chain that loops.
constexpr int kChainBound = 64;

struct Presentation {
    std::shared_ptr<UIViewController> controller;
    std::weak_ptr<UIViewController> asker;
    bool named = false;
    // The screen that asked was leaving: shown on what stays of the window.
    bool leaving = false;
    bool animated = true;
    std::function<void()> completion;
    // Words to the user (an alert): shown on the top-most screen when the
    // one that asked is gone.
    bool follows = false;
    std::function<bool()> shownAlready;
    int waits = kWaits;
};

struct Queue {
    std::weak_ptr<UIWindow> window;
    std::deque<std::shared_ptr<Presentation>> pending;
    // The move in flight the queue waits for: its landing runs the queue
    // again. A present asked meanwhile looks again itself, so a move whose
    // screens went without landing holds nothing.
    std::weak_ptr<UIViewControllerTransitionCoordinator> awaited;
    // A look at a closing screen is due.
    bool looking = false;
    // Showing one now: what that one asks as it appears joins the end.
    bool running = false;
};

struct Closing {
    std::weak_ptr<UIViewController> screen;
    int looks = kClosingLooks;
};

struct PresenterState {
    std::vector<std::shared_ptr<Queue>> queues;
    std::vector<Closing> closing;
};

PresenterState& state() {
    static PresenterState kept;
    return kept;
}

std::string named(const UIViewController& controller) { return ext::unqualifiedTypeName(typeid(controller)); }

// The root-most container `screen` sits in: what presents for it.
std::shared_ptr<UIViewController> rootMost(std::shared_ptr<UIViewController> screen) {
    for (auto up = screen ? screen->parent() : nullptr; up; up = up->parent()) screen = up;
    return screen;
}

std::shared_ptr<UIWindow> windowOf(const std::shared_ptr<UIViewController>& screen) {
    auto root = rootMost(screen);
    auto view = root ? root->viewIfLoaded() : nullptr;
    return view ? std::dynamic_pointer_cast<UIWindow>(view->window()) : nullptr;
}

bool marksClosing(const UIViewController& screen) {
    for (auto& mark : state().closing) {
        auto marked = mark.screen.lock();
        if (!marked || mark.looks <= 0) continue;
        // The screen closing, the container it sits in, or a screen inside it.
        for (const UIViewController* c = &screen; c; c = c->parent().get())
            if (c == marked.get()) return true;
        for (auto c = marked->parent(); c; c = c->parent())
            if (c.get() == &screen) return true;
    }
    return false;
}

void forgetClosedMarks() {
    std::erase_if(state().closing, [](const Closing& mark) {
        auto marked = mark.screen.lock();
        return !marked || mark.looks <= 0 || !windowOf(marked);
    });
}

// The presented chain of `window`, its root first.
std::vector<std::shared_ptr<UIViewController>> chainOf(const UIWindow& window) {
    std::vector<std::shared_ptr<UIViewController>> chain;
    for (auto c = window.rootViewController(); c && static_cast<int>(chain.size()) < kChainBound;
         c = c->presentedViewController()) {
        if (std::find(chain.begin(), chain.end(), c) != chain.end()) break;
        chain.push_back(c);
    }
    return chain;
}

// What `asked` goes on: the top-most controller presented above `base`'s
// root-most container that is not leaving (taken by a dismissal or closing
// itself), else `base` itself (which keeps a screen that defines a
// presentation context hosting what it presents over its context).
std::shared_ptr<UIViewController> topStaying(const std::shared_ptr<UIViewController>& base) {
    auto top = rootMost(base);
    bool above = false;
    for (int step = 0; top && step < kChainBound; ++step) {
        auto next = top->presentedViewController();
        if (!next || next == top || next->isBeingDismissed() || marksClosing(*next)) break;
        top = next;
        above = true;
    }
    return above ? top : base;
}

bool leaves(const UIViewController& screen) { return screen.isBeingDismissed() || marksClosing(screen); }

void refuse(const Presentation& asked, const std::string& on, const char* why) {
    KOZLog("KOZPresenter: refused to present " + named(*asked.controller) + " on " + on + ": " + why);
}

void run(const std::shared_ptr<Queue>& queue);

// What holds the window now: a move in flight (its landing runs the queue
// again), or a screen closing itself (looked at again shortly, a mark
// lasting a bounded number of looks).
bool holds(const std::shared_ptr<Queue>& queue, const UIWindow& window) {
    std::weak_ptr<Queue> weak = queue;
    for (const auto& c : chainOf(window)) {
        auto coordinator = c->transitionCoordinator();
        if (!coordinator) continue;
        if (queue->awaited.lock() != coordinator) {
            queue->awaited = coordinator;
            coordinator->animate(nullptr, [weak] {
                if (auto again = weak.lock()) run(again);
            });
        }
        return true;
    }
    forgetClosedMarks();
    for (const auto& c : chainOf(window)) {
        if (!marksClosing(*c)) continue;
        if (!queue->looking) {
            queue->looking = true;
            DispatchQueue::main().asyncAfter(kClosingLook, [weak] {
                auto again = weak.lock();
                if (!again) return;
                again->looking = false;
                for (auto& mark : state().closing) --mark.looks;
                run(again);
            });
        }
        return true;
    }
    return false;
}

// Marks what asked as leaving while it is: once it has gone, what it asked
// is shown on what stays.
void noteLeaving(Queue& queue) {
    for (auto& asked : queue.pending) {
        auto asker = asked->asker.lock();
        if (asker && leaves(*asker)) asked->leaving = true;
    }
}

void show(const Presentation& asked, const UIWindow& window) {
    auto asker = asked.asker.lock();
    std::shared_ptr<UIViewController> base;
    if (asked.leaving) {
        // Shown on what stays, the screen that asked gone with its dismissal.
    } else if (asked.named && !asker) {
        if (!asked.follows) return refuse(asked, "a screen", "the screen that asked is gone");
    } else if (asker && windowOf(asker).get() == &window) {
        base = asker;
    } else if (asker) {
        if (!asked.follows) return refuse(asked, named(*asker), "the screen that asked is not in the window");
    }
    if (!base) {
        // The top-most screen, unless it is leaving: then what stays under it.
        auto top = Util::topViewControllerB();
        base = top && windowOf(top).get() == &window && !leaves(*top) ? top : window.rootViewController();
    }
    auto target = topStaying(base);
    if (!target) return refuse(asked, "nothing", "the window shows no screen");
    if (asked.shownAlready && asked.shownAlready()) return;
    // What the platform would refuse is said here, with what was asked.
    if (asked.controller->presentingViewController() || asked.controller->parent())
        return refuse(asked, named(*target), "it is presented or contained already");
    if (!KOZPresenter::stays(*target)) return refuse(asked, named(*target), "the screen is not in the window");
    if (target->presentedViewController())
        return refuse(asked, named(*target), "the screen presents another that is leaving");
    target->present(asked.controller, asked.animated, asked.completion);
}

void run(const std::shared_ptr<Queue>& queue) {
    if (queue->running) return;
    auto window = queue->window.lock();
    if (!window) {
        for (const auto& asked : queue->pending) refuse(*asked, "a screen", "its window is gone");
        queue->pending.clear();
    }
    queue->running = true;
    while (window && !queue->pending.empty()) {
        noteLeaving(*queue);
        if (holds(queue, *window)) break;
        auto asked = std::move(queue->pending.front());
        queue->pending.pop_front();
        show(*asked, *window);
    }
    queue->running = false;
    if (queue->pending.empty()) std::erase(state().queues, queue);
}

std::shared_ptr<Queue> queueOf(const std::shared_ptr<UIWindow>& window) {
    auto& queues = state().queues;
    std::erase_if(queues, [](const std::shared_ptr<Queue>& q) { return q->window.expired(); });
    for (auto& queue : queues)
        if (queue->window.lock() == window) return queue;
    auto made = std::make_shared<Queue>();
    made->window = window;
    queues.push_back(made);
    return made;
}

void enqueue(std::shared_ptr<Presentation> asked) {
    auto asker = asked->asker.lock();
    if (asked->named && !asker) {
        if (!asked->follows) return refuse(*asked, "a screen", "the screen that asked is gone");
        asked->named = false;
    }
    auto window = asker ? windowOf(asker) : nullptr;
    if (asker && !window) {
        // A screen on its way into the window is there once the turn that
        // places it has run.
        if (asked->waits-- > 0) {
            DispatchQueue::main().async([asked] { enqueue(asked); });
            return;
        }
        if (!asked->follows) return refuse(*asked, named(*asker), "the screen that asked is not in the window");
    }
    if (!window) {
        auto key = UIApplication::shared().keyWindow();
        if (auto top = Util::topViewControllerB()) window = windowOf(top);
        if (!window) window = key;
    }
    if (!window) return refuse(*asked, "nothing", "no window shows a screen");
    if (asker && leaves(*asker)) asked->leaving = true;
    auto queue = queueOf(window);
    queue->pending.push_back(std::move(asked));
    run(queue);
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
    auto asked = std::make_shared<Presentation>();
    asked->controller = controller;
    asked->asker = screen;
    asked->named = screen != nullptr;
    asked->animated = animated;
    asked->completion = std::move(completion);
    asked->follows = alert && alert->preferredStyle() == UIAlertControllerStyle::alert;
    asked->shownAlready = std::move(shownAlready);
    enqueue(std::move(asked));
}

void KOZPresenter::closing(const std::shared_ptr<UIViewController>& screen) {
    if (!screen) return;
    auto& marks = state().closing;
    for (auto& mark : marks)
        if (mark.screen.lock() == screen) {
            mark.looks = kClosingLooks;
            return;
        }
    marks.push_back({screen, kClosingLooks});
}

void KOZPresenter::forgetForTesting() { state() = PresenterState{}; }
