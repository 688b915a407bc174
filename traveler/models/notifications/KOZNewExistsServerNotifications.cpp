/*
 * Reads a single flag, so an answer without the key counts as nothing new.
 */
#include "traveler/models/notifications/KOZNewExistsServerNotifications.h"

bool KOZNewExistsServerNotificationsProtocol::newExists() const { return json()["new_exists"].boolValue(); }
