#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"

#include <string>
#include <string_view>

// The e-mail sign-up, "koz://signup?invite_friend_code=<code>", and the
// landing point of friend invitations.
//
// Opened by a visitor: the tutorial counts as shown; a code is stored, the
// main window brought back and a notice shown; then the sign-up screen is
// presented over the top screen. Opened by a signed-in user with a code: an
// unverified phone gets a notice, the code stored and the invitation's phone
// verification; anyone else only the notice that the event is not theirs.
class KOZNavigatorSignup : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://signup";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The login prompt, "koz://signin": the application's one way to ask for a login.
class KOZNavigatorSignin : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://signin";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The dormant-account notice, "koz://wakeup", with the signed-in user's
// e-mail ("사용자" without one).
class KOZNavigatorWakeUp : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://wakeup";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};
