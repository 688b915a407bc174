#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <vector>

class KOZServerNotificationProtocol;

// One page of the traveller's notifications and whether it is
// the last page. Later pages are asked for after the id of the last
// notification held. An empty value builds none.
class KOZServerNotificationsProtocol : public virtual KOZResponseProtocol {
public:
    // "notifications", list of KOZServerNotification, built anew at each
    // read: empty entries left out, order kept, empty when no array.
    virtual std::vector<std::shared_ptr<KOZServerNotificationProtocol>> notifications() const;
    // "last_page", flag (false): no page follows.
    virtual bool lastPage() const;
};

class KOZServerNotifications final : public KOZResponse, public virtual KOZServerNotificationsProtocol {};
