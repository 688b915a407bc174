#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/features/account/KOZVerifyEmailViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <vector>

class UIButton;
class UILabel;

// The signed-in traveller's e-mail verification: the ready panel sends the
// verification mail; once the server took it the verify panel shows, whose
// line sends it again (toasted when the server took it). Every return to the
// foreground while the mail waits refreshes the account (GET /auth); a
// verified address closes the screen with a toast and ends the checks. A
// dormant account gets the wake-up screen and nothing else; a failed refresh
// asks for the verification again. One mail request and one refresh at a
// time. Openers make it with the plain constructor and present it as the
// root of a new navigation controller. Main thread only.
class KOZVerifyEmailViewController : public KOZViewController {
public:
    using EmailStep = KOZVerifyEmailViewModel::EmailStep;

    KOZVerifyEmailViewController();
    ~KOZVerifyEmailViewController() override;

    std::optional<KOZVerifyEmailViewParam> viewParam;
    const std::shared_ptr<KOZVerifyEmailViewModel>& viewModel() const { return viewModel_; }

    // --- outlets, bound when the view loads
    std::weak_ptr<UILabel> emailLabel;
    std::weak_ptr<UIView> readyView;
    std::weak_ptr<UIView> verifyView;
    std::weak_ptr<UIButton> readyViewSendButton;
    std::weak_ptr<UILabel> verifyViewRetryLabel;

    // Regular 12, gray500, centred; the second also underlined.
    const TextStyle retryStyle;
    const TextStyle retryUnderlineStyle;

    virtual void initialize();
    virtual void initializeViewModel();
    virtual void changeEmailStep();
    virtual void readyViewSendAction();
    virtual void verifyViewRetryLabelTapped();
    virtual void receiveApplicationWillEnterForeground();
    virtual void checkAuth();
    virtual void tappedInView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void buildInterface();
    void sendEmail(bool isRetry);
    std::shared_ptr<KOZVerifyEmailViewController> shared();

    std::shared_ptr<KOZVerifyEmailViewModel> viewModel_;
    std::vector<NotificationToken> observers_;
    bool isSendingEmail_ = false;
    bool isCheckingAuth_ = false;
};
