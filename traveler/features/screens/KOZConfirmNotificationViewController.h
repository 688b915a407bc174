#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>

class UIButton;
class UILabel;

// The marketing-consent result dialog, presented over the screen where the
// consent changed: today's date ("yyyy년 MM월 dd일"), the
// sentence for the choice made and accepted (`agreed`, set by the
// presenter, so the dialog never states a consent the server did not keep),
// and its button. The button closes the dialog; after an agreement while the
// device allows this application no kind of notification at all, it first
// asks for them in the device settings, when the application asked for
// them in this run: "확인" opens the application's page
// there, either answer then closes. Closing fades the dialog out over 0.35
// seconds and then runs completedHandler once; the presenter dismisses it.
// Main thread only.
class KOZConfirmNotificationViewController : public KOZViewController {
public:
    KOZConfirmNotificationViewController();

    bool agreed = false;
    // Whether the application asked the platform for notifications in this
    // run; only then is a device that allows none worth sending to settings.
    bool isRegistRemoteNotification = false;
    std::function<void()> completedHandler;

    void viewDidLoad() override;
    void okButtonAction();
    void close();

    std::shared_ptr<UILabel> dateLabel() const { return date_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return message_.lock(); }
    std::shared_ptr<UIButton> closeButton() const { return close_.lock(); }

private:
    std::weak_ptr<UILabel> date_;
    std::weak_ptr<UILabel> message_;
    std::weak_ptr<UIButton> close_;
};
