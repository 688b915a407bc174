#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>

class NSLayoutConstraint;
class UIButton;

// The last onboarding step: whether to receive event and benefit
// notifications. Loading it asks for push registration (the platform's
// permission question comes now, whatever the answer here). A tap on agree
// (tag 101) or disagree (any other tag) sends the choice as
// "push_settings[event]" = "true" / "false" in a PUT of the authentication
// record, without waiting for the answer. Before the device has an API
// client the tap only fetches the authentication and sends the choice
// after it; a later tap does the rest: the "click_popup" event, the
// answered flags, and the result dialog, whose closing switches to the main
// window. The back swipe is off. Made with make_shared; main thread only.
class KOZTutorialAgreeNotificationViewController : public KOZViewController {
public:
    static constexpr int BUTTON_TAG_DISAGREE = 100;
    static constexpr int BUTTON_TAG_AGREE = 101;

    KOZTutorialAgreeNotificationViewController();

    // Set by whoever shows the screen; its own flow never calls it.
    std::function<void()> completionHandler;
    std::shared_ptr<NSLayoutConstraint> buttonHeightConstraint;
    bool fromSignUp = false;

    void viewDidLoad() override;
    void buttonAction(UIButton& sender);
    std::shared_ptr<UIViewController> showResultView();

    // The scene's two buttons, once the view has loaded.
    std::shared_ptr<UIButton> agreeButton() const { return agree_.lock(); }
    std::shared_ptr<UIButton> disagreeButton() const { return disagree_.lock(); }

private:
    std::weak_ptr<UIButton> agree_;
    std::weak_ptr<UIButton> disagree_;
    // The answer the result dialog shows.
    bool lastChoice_ = false;
};
