#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>

class KOZAuthProtocol;

// A user's marketing consents by channel ("subscription_settings" of a user,
// and the answer of the consent change). A missing flag reads false.
class KOZSubscriptionSettingsProtocol : public virtual KOZResponseProtocol {
public:
    // "push", flag (false): consent to marketing pushes.
    virtual bool push() const;
    // "sms", flag (false): consent to text messages.
    virtual bool sms() const;
    // "email", flag (false): consent to e-mail.
    virtual bool email() const;
    // The whole answer read once more as an authentication record (the
    // consent change answers with both at one level); a new KOZAuth at each
    // read, nullptr only for an empty value.
    virtual std::shared_ptr<KOZAuthProtocol> auth() const;
};

class KOZSubscriptionSettings final : public KOZResponse, public virtual KOZSubscriptionSettingsProtocol {};
