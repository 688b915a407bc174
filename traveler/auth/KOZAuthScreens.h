#pragma once

#include "traveler/config/vocabulary/SignUpType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIViewController;

// What the phone-verification screen is opened with after a login or sign-up
// the server wants verified first.
struct KOZVerificationInput {
    std::string email;
    std::optional<std::string> password;
    std::optional<std::int64_t> userId;
    SignUpType signUpType = SignUpType::email;
    std::optional<std::string> token;
};

// The screens and routes the account service opens live in layers above it,
// so the application hands them in at start-up as factories; the service only
// decides when to show them and where. An empty factory shows nothing (the
// step it belongs to is skipped), so the service runs without any screens at
// all, as its tests do. Main thread only.
struct KOZAuthScreens {
    using ScreenFinder = std::function<std::shared_ptr<UIViewController>()>;

    // The top-most screen (presented chain, selected tab, visible screen of a
    // navigation stack); the B form also looks inside paging containers.
    ScreenFinder topViewController;
    ScreenFinder topViewControllerB;

    // Presents the dormant-account wake-up route / the sign-in route through
    // the router, wrapped in a navigation controller, animated.
    std::function<void()> presentWakeUp;
    std::function<void()> presentSignin;

    // The login prompt (Facebook, Naver, e-mail, sign-up).
    std::function<std::shared_ptr<UIViewController>()> makeLogin;
    // The e-mail login screen with its e-mail entry prefilled when given.
    std::function<std::shared_ptr<UIViewController>(const std::optional<std::string>& email)> makeLoginEmail;
    // The sign-up screen with its view model set: kind, name and e-mail
    // (each only when given) and the social access token.
    std::function<std::shared_ptr<UIViewController>(SignUpType type, const std::optional<std::string>& name,
                                                    const std::optional<std::string>& email, const std::string& token)>
        makeSignUp;
    // The phone and e-mail verification screen in its phone (multi) mode.
    std::function<std::shared_ptr<UIViewController>(const KOZVerificationInput&)> makeVerifyMulti;
    // Whether a screen is the sign-up screen.
    std::function<bool(const UIViewController&)> isSignUpScreen;

    static KOZAuthScreens& shared();
};
