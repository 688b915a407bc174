#include "traveler/extensions/ui/KOZAlert.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/Util.h"

#include <utility>

void KOZAlertController::whenGone(std::function<void()> action) {
    if (!action) return;
    waiting_.push_back(std::move(action));
    if (!isBeingPresentedModally()) runWaiting();
}

namespace {

// The alert's view, which tells its alert when it leaves the window: the
// alert dismissed under a screen presented over it hears nothing else, as
// it disappeared already when that screen covered it.
class AlertView : public UIView {
public:
    AlertView(const CGRect& frame, std::function<void()> left) : UIView(frame), left_(std::move(left)) {}
    void didMoveToWindow() override {
        UIView::didMoveToWindow();
        if (!window() && left_) left_();
    }

private:
    std::function<void()> left_;
};

}  // namespace

void KOZAlertController::loadView() {
    std::weak_ptr<KOZAlertController> weak = std::static_pointer_cast<KOZAlertController>(sharedController());
    setView(std::make_shared<AlertView>(UIWindow::screenBounds(), [weak] {
        if (auto self = weak.lock()) self->runWaitingOnceGone();
    }));
}

void KOZAlertController::viewDidDisappear(bool animated) {
    UIAlertController::viewDidDisappear(animated);
    runWaitingOnceGone();
}

void KOZAlertController::runWaitingOnceGone() {
    // A screen presented over the alert (a link opened while it shows)
    // only covers it: it is still up, and answered once it has left. Its
    // presenter lets go of it as the dismissal lands, so that is asked on
    // the next turn, the alert held until then.
    if (waiting_.empty()) return;
    auto self = std::static_pointer_cast<KOZAlertController>(sharedController());
    DispatchQueue::main().async([self] {
        if (!self->isBeingPresentedModally()) self->runWaiting();
    });
}

void KOZAlertController::runWaiting() {
    // Taken now: an alert shown again later starts with nobody waiting.
    for (auto& action : std::exchange(waiting_, {})) DispatchQueue::main().async(std::move(action));
}

void afterAlertAnswered(const UIViewController& screen, std::function<void()> action) {
    std::shared_ptr<UIViewController> top = screen.presentedViewController();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    if (auto alert = std::dynamic_pointer_cast<KOZAlertController>(top); alert && alert->isOnScreen()) {
        alert->whenGone(std::move(action));
        return;
    }
    if (action) action();
}

void closeAlertSaying(const UIViewController* screen, std::string_view message, std::function<void()> then) {
    // Wherever it stands in the chain presented above the screen (of the
    // key window's root when none is named): on top, or under a sheet or a
    // screen opened over it since.
    std::shared_ptr<UIViewController> from;
    if (screen) {
        from = screen->presentedViewController();
    } else if (auto window = UIApplication::shared().keyWindow(); window && window->rootViewController()) {
        from = window->rootViewController()->presentedViewController();
    } else if (auto top = Util::topViewController()) {
        from = top->presentedViewController() ? top->presentedViewController() : top;
    }
    std::shared_ptr<UIAlertController> alert;
    for (int step = 0; from && step < 64; from = from->presentedViewController(), ++step) {
        auto candidate = std::dynamic_pointer_cast<UIAlertController>(from);
        if (candidate && candidate->isBeingPresentedModally() && !candidate->isBeingDismissed() &&
            candidate->message() == std::optional<std::string>(std::string(message)))
            alert = candidate;
        if (from->presentedViewController() == from) break;
    }
    if (!alert) {
        if (then) then();
        return;
    }
    // What was opened over it stays: the platform takes the alert with all
    // above it, and what was above is shown again, in its order, on what
    // presented the alert.
    std::vector<std::shared_ptr<UIViewController>> over;
    for (auto next = alert->presentedViewController(); next && over.size() < 64; next = next->presentedViewController())
        over.push_back(next);
    auto presenter = alert->presentingViewController();
    if (over.empty() || !presenter) {
        alert->dismiss(false);
    } else {
        presenter->dismiss(false);
        auto under = presenter;
        for (const auto& shown : over) {
            KOZPresenter::present(shown, under, false);
            under = shown;
        }
    }
    if (auto ours = std::dynamic_pointer_cast<KOZAlertController>(alert)) {
        ours->whenGone(std::move(then));
        return;
    }
    if (then) DispatchQueue::main().async(std::move(then));
}

namespace {

// Whether `words` begin with all of `first`, a line of their own.
bool opensWith(const std::optional<std::string>& words, const std::optional<std::string>& first) {
    return words && first && words->size() > first->size() && words->starts_with(*first) &&
           (*words)[first->size()] == '\n';
}

// Whether `next` says what `shown`, an alert up or on its way up, says
// with its one button alike (its title and style): the same words, or the
// first line of them (a failure said with its advice under it says the
// failure).
bool saysTheSame(const KOZAlertController& shown, const UIAlertController& next) {
    if (!shown.isBeingPresentedModally() || shown.isBeingDismissed() ||
        shown.preferredStyle() != UIAlertControllerStyle::alert)
        return false;
    if (shown.title() != next.title()) return false;
    const bool advised = opensWith(shown.message(), next.message()) || opensWith(next.message(), shown.message());
    if (shown.message() != next.message() && !advised) return false;
    if (shown.actions().size() != 1 || next.actions().size() != 1) return false;
    const auto& a = shown.actions().front();
    const auto& b = next.actions().front();
    return a->title() == b->title() && a->style() == b->style() && shown.textFields().empty();
}

}  // namespace

void showAlert(const std::shared_ptr<UIViewController>& viewController, std::optional<std::string> title,
               std::optional<std::string> message, UIAlertControllerStyle style,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions) {
    auto alert = std::make_shared<KOZAlertController>(std::move(title), std::move(message), style);
    for (const auto& action : alertActions) {
        if (action) alert->addAction(action);
    }
    KOZPresenter::present(alert, viewController);
}

void showAlert(std::optional<std::string> title, std::optional<std::string> message,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions, UIAlertControllerStyle style) {
    showAlert(nullptr, std::move(title), std::move(message), style, alertActions);
}

void showAlertUnlessShown(std::optional<std::string> title, std::optional<std::string> message,
                          const std::vector<std::shared_ptr<UIAlertAction>>& alertActions) {
    auto alert = std::make_shared<KOZAlertController>(std::move(title), std::move(message), UIAlertControllerStyle::alert);
    for (const auto& action : alertActions) {
        if (action) alert->addAction(action);
    }
    // Asked when the alert would show: raised while a sheet closes, two
    // alerts alike both wait for it, and the second finds the first up.
    std::weak_ptr<KOZAlertController> weak = alert;
    KOZPresenter::present(alert, nullptr, true, nullptr, [weak] {
        auto next = weak.lock();
        auto shown = std::dynamic_pointer_cast<KOZAlertController>(Util::topViewControllerB());
        if (!next || !shown || shown == next || !saysTheSame(*shown, *next)) return false;
        // The same words with the same one button already wait for an
        // answer: one answer answers both, each button's handler run once.
        // Said with more (the advice under the failure), the one shown says
        // it all.
        if (opensWith(next->message(), shown->message())) shown->setMessage(next->message());
        const auto action = next->actions().front();
        shown->whenGone([action] {
            if (action->handler()) action->handler()(*action);
        });
        return true;
    });
}
