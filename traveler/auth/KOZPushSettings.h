#pragma once

#include "traveler/models/KOZResponse.h"

// The push consents of the device's API client ("push_settings" of the
// client record): chat messages, reservation news and marketing events, the
// form keys "push_settings[messenger]", "[reservation]" and "[event]" of a
// settings change. A missing flag reads false.
class KOZPushSettingsProtocol : public virtual KOZResponseProtocol {
public:
    // "messenger", flag (false).
    virtual bool messenger() const;
    // "reservation", flag (false).
    virtual bool reservation() const;
    // "event", flag (false): consent to marketing pushes.
    virtual bool event() const;
};

class KOZPushSettings final : public KOZResponse, public virtual KOZPushSettingsProtocol {};
