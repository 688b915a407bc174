/*
 * Reads one notification's fields from its JSON and marks it read there. Nothing is cached: read()
 * changes the stored JSON and the next unread() on the same object picks it up.
 */
#include "traveler/models/notifications/KOZServerNotification.h"

std::string KOZServerNotificationProtocol::ID() const { return json()["id"].stringValue(); }

// A time sent as the number 1500000000 comes out as the text "1500000000"; code that calculates
// with it must convert it and handle the empty text.
std::string KOZServerNotificationProtocol::createdAt() const { return json()["created_at"].stringValue(); }

std::string KOZServerNotificationProtocol::deepLink() const { return json()["deep_link"].stringValue(); }

std::string KOZServerNotificationProtocol::message() const { return json()["message"].stringValue(); }

bool KOZServerNotificationProtocol::fresh() const { return json()["fresh"].boolValue(); }

std::string KOZServerNotificationProtocol::role() const { return json()["role"].stringValue(); }

bool KOZServerNotificationProtocol::unread() const { return json()["unread"].boolValue(); }

std::string KOZServerNotificationProtocol::updatedAt() const { return json()["updated_at"].stringValue(); }

std::int64_t KOZServerNotificationProtocol::userId() const { return json()["user_id"].intValue(); }

std::string KOZServerNotificationProtocol::webLink() const { return json()["web_link"].stringValue(); }

// "fresh" is left alone, so a notification marked read can still answer true from fresh().
void KOZServerNotificationProtocol::read() { mutableJson().set("unread", JSON(false)); }
