#pragma once

#include "traveler/models/core/KOZResponse.h"

// The answer of the new-notification check that drives the profile tab's dot.
class KOZNewExistsServerNotificationsProtocol : public virtual KOZResponseProtocol {
public:
    // "new_exists", flag (false): notifications the traveller has not seen.
    virtual bool newExists() const;
};

class KOZNewExistsServerNotifications final : public KOZResponse,
                                              public virtual KOZNewExistsServerNotificationsProtocol {};
