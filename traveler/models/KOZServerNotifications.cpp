#include "traveler/models/KOZServerNotifications.h"

#include "traveler/models/KOZServerNotification.h"

std::vector<std::shared_ptr<KOZServerNotificationProtocol>> KOZServerNotificationsProtocol::notifications() const {
    return makeModelList<KOZServerNotification, KOZServerNotificationProtocol>(json()["notifications"]);
}

bool KOZServerNotificationsProtocol::lastPage() const { return json()["last_page"].boolValue(); }
