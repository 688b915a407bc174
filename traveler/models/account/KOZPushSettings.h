#pragma once

#include "traveler/models/core/KOZResponse.h"

// The push consents of the device's API client ("push_settings" of the
// client record). A missing flag reads false.
class KOZPushSettingsProtocol : public virtual KOZResponseProtocol {
public:
    // "event", flag (false): consent to marketing pushes.
    virtual bool event() const;
};

class KOZPushSettings final : public KOZResponse, public virtual KOZPushSettingsProtocol {};
