#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"

#include <string_view>

// Which phone-verification screen a route opens: a plain verification, the
// verification for the friend-invitation event, or a change of the stored
// number. The verification screen takes it as its view type.
enum class KOZVerifyInputPhoneNumberViewType { verify, verifyInviteFriend, modifyContact };

// The route of the phone-verification screen, "koz://verification". The kind
// of screen is not part of the link: it travels inside the route object,
// which the navigator's present hands on as the context; the link alone
// gives a plain verification. The screen factory is the application's (it
// names the screen); opening uses the default handler. Main thread only.
class KOZNavigatorVerification : public KOZNavigatorProtocol {
public:
    using ViewType = KOZVerifyInputPhoneNumberViewType;

    static constexpr std::string_view pattern = "koz://verification";

    KOZNavigatorVerification() = default;
    explicit KOZNavigatorVerification(ViewType type) : type_(type) {}

    ViewType type() const { return type_; }
    void setType(ViewType type) { type_ = type; }

    std::string deeplinkPattern() const override { return std::string(pattern); }

    // The verification screen of the context route's kind (else `verify`);
    // finishing it closes the keyboard of the screen on top now and has that
    // screen dismiss what it presents.
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    ViewType type_ = ViewType::verify;
};
