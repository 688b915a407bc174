#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"

#include <string_view>

// Which phone-verification screen a route opens: a plain verification, the
// verification for the friend-invitation event, or a change of the stored
// number. The verification screen takes it as its view type.
enum class KOZVerifyInputPhoneNumberViewType { verify, verifyInviteFriend, modifyContact };

// The route of the phone-verification screen, "koz://verification". The kind
// of screen is not part of the link: it travels inside the route object,
// which the navigator's present hands on as the context. Main thread only.
class KOZNavigatorVerification : public KOZDeeplinkable {
public:
    using ViewType = KOZVerifyInputPhoneNumberViewType;

    static constexpr std::string_view deeplinkPattern = "koz://verification";

    KOZNavigatorVerification() = default;
    explicit KOZNavigatorVerification(ViewType type) : type_(type) {}

    ViewType type() const { return type_; }
    void setType(ViewType type) { type_ = type; }

    std::string deeplink() const override { return std::string(deeplinkPattern); }

private:
    ViewType type_ = ViewType::verify;
};
