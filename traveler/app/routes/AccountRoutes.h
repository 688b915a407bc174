#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"

#include <optional>
#include <string>
#include <string_view>

// The profile tab, "koz://user": opening moves the tab bar to it, signed in
// or not (false when the tab bar is not the key window's root).
class KOZNavigatorUser : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://user";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// The points screen, "koz://points", for a signed-in user whose phone is
// verified. Anyone else gets a notice ("로그인이 필요합니다." or the
// verification notice), the profile tab and no screen.
class KOZNavigatorPoint : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://points";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The coupons screen, "koz://coupons?code=<code>", as the points screen but
// an e-mail verification also serves; the link's code is registered when
// the screen loads.
class KOZNavigatorCoupons : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://coupons";

    KOZNavigatorCoupons() = default;
    explicit KOZNavigatorCoupons(std::optional<std::string> code) : code(std::move(code)) {}

    std::optional<std::string> code;

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The invite-a-friend screen, "koz://invitation/friends"; no login needed.
class KOZNavigatorInvitation : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://invitation/friends";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};
