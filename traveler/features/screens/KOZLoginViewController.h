#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string_view>

class UIButton;

// The login prompt: Facebook, Naver, e-mail login and sign-up, presented as
// the root of a navigation controller ("로그인", a "취소" button that closes
// it without a word to its creator).
//
// The prompt checks no credentials. The social buttons run the provider's
// login and then the marketplace login through the account service, with
// the indicator up meanwhile; a success posts "login" with the provider.
// The e-mail and sign-up buttons post their events and push the e-mail
// login and sign-up screens on the prompt's own stack (nothing without one);
// both screens come through the account service's screen hooks, which the
// application fills, so this feature names no other.
//
// Whatever screen a login came from, "SuccessLogin" closes the prompt (and
// the navigation controller around it) and then calls `completeHandler`
// with true, once: the prompt listens no further. A dormant account's login opens the wake-up screen instead of
// that notice, so the prompt stays under it until the account is woken.
//
// Owned by whoever presents it; the logins in flight hold it weakly. Main
// thread only.
class KOZLoginViewController : public KOZViewController {
public:
    static constexpr std::string_view fbSigninButtonIdentifier = "login.facebook";
    static constexpr std::string_view naverSigninButtonIdentifier = "login.naver";
    static constexpr std::string_view emailSigninButtonIdentifier = "login.email";
    static constexpr std::string_view signupButtonIdentifier = "login.signup";

    KOZLoginViewController() : KOZViewController(std::string("KOZLoginViewController")) {}
    ~KOZLoginViewController() override;

    std::weak_ptr<UIButton> fbSigninButton;
    std::weak_ptr<UIButton> naverSigninButton;
    std::weak_ptr<UIButton> emailSigninButton;
    std::weak_ptr<UIButton> signupButton;
    // Called with true once a login closed the prompt; never on cancel.
    std::function<void(bool)> completeHandler;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void loginFacebookButtonAction();
    void loginNaverButtonAction();
    void loginEmailButtonAction();
    void signupButtonAction();
    virtual void loginSuccess(const Notification& notification);

private:
    NotificationToken loginObserver_;
};
