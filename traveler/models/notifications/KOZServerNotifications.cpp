/*
 * Turns a page of notifications into models and tells whether more pages follow.
 */
#include "traveler/models/notifications/KOZServerNotifications.h"

#include "traveler/models/notifications/KOZServerNotification.h"

std::vector<std::shared_ptr<KOZServerNotificationProtocol>> KOZServerNotificationsProtocol::notifications() const {
    // Calling read() on an element does not alter this page's JSON: the next call returns it with
    // its original "unread".
    return makeModelList<KOZServerNotification, KOZServerNotificationProtocol>(json()["notifications"]);
}

// A missing key reads as false, so the page then counts as having a successor.
bool KOZServerNotificationsProtocol::lastPage() const { return json()["last_page"].boolValue(); }
