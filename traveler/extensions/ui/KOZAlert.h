#pragma once

#include "platform/ui/controllers/UIAlertController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIViewController;

// The alert showAlert presents: a platform alert that also tells, once it
// has left the screen (answered, or dismissed by anyone), whoever waits for
// it; a screen presented over it only covers it. Main thread only.
class KOZAlertController : public UIAlertController {
public:
    using UIAlertController::UIAlertController;

    // Runs `action` on a later main-queue turn once the alert has left the
    // screen, so after the handler of the button that answered it; on the
    // next turn when it is not presented now. Each action runs once.
    void whenGone(std::function<void()> action);

    void loadView() override;
    void viewDidDisappear(bool animated) override;

private:
    void runWaitingOnceGone();
    void runWaiting();

    std::vector<std::function<void()>> waiting_;
};

// Runs `action` once the alert showAlert put over `screen` (presented by it,
// or by the container or presenter it sits in) has been answered; at once,
// within the call, when no such alert is up. A screen that leaves on a
// failure the request layer has already shown waits so: leaving at once
// would dismiss that alert instead of the screen.
void afterAlertAnswered(const UIViewController& screen, std::function<void()> action);

// Closes the alert saying `message` that stands in what `screen` presents
// (in what the key window's root presents when `screen` is null), on top or
// under a sheet or screen opened over it since, as if answered without its
// button, and runs `then` once it has left the screen; within the call when
// no such alert is up. What was over it stays on screen: the platform takes
// the alert with everything above it, and that is presented again, in its
// order, unanimated. For words that stopped being true (a write "not known
// yet" settled meanwhile): the next words do not show under them.
void closeAlertSaying(const UIViewController* screen, std::string_view message, std::function<void()> then);

// Builds an alert (or action sheet) from ready-made actions, in their order,
// and presents it animated through KOZPresenter on `viewController`, or when
// that is null on the top-most screen (Util::topViewControllerB()): raised
// on a screen that is leaving, it shows on what remains once it has gone.
// With no screen to present on, nothing is shown and nothing is reported.
// Main thread only.
void showAlert(const std::shared_ptr<UIViewController>& viewController, std::optional<std::string> title,
               std::optional<std::string> message, UIAlertControllerStyle style,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions);

// The common form: on the top-most screen.
void showAlert(std::optional<std::string> title, std::optional<std::string> message,
               const std::vector<std::shared_ptr<UIAlertAction>>& alertActions,
               UIAlertControllerStyle style = UIAlertControllerStyle::alert);

// The common form, but when the top-most screen is an alert saying the same
// words with the same one button (up, or on its way up) as this one would
// show (at once, or once the sheet it waited for has closed), none is
// stacked over it: answering that
// one runs this one's button too. Words that are the first line of the
// other's count as the same, and the alert shown says the longer. For a failure many loads meet at once
// (the phone without a network), which the user answers once.
void showAlertUnlessShown(std::optional<std::string> title, std::optional<std::string> message,
                          const std::vector<std::shared_ptr<UIAlertAction>>& alertActions);
