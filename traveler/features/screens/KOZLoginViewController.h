#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string_view>

class UIButton;

// The login prompt (Facebook, Naver and e-mail login, sign-up), presented as
// the root of a navigation controller. Its e-mail button opens the e-mail
// login screen and its sign-up button the sign-up screen, each pushed on the
// prompt's own stack (nothing without one) after its analytics event; both
// screens come through the account service's screen hooks, which the
// application fills, so this feature names no other. Least form otherwise:
// the step run after a successful login. Main thread only.
class KOZLoginViewController : public KOZViewController {
public:
    static constexpr std::string_view emailSigninButtonIdentifier = "login.email";
    static constexpr std::string_view signupButtonIdentifier = "login.signup";

    KOZLoginViewController() : KOZViewController(std::string("KOZLoginViewController")) {}
    std::function<void()> completeHandler;

    std::weak_ptr<UIButton> emailSigninButton;
    std::weak_ptr<UIButton> signupButton;

    void loadView() override;

    void loginEmailButtonAction();
    void signupButtonAction();
};
