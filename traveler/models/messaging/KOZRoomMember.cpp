/*
 * Reads one participant from its JSON and clears the unread flag in place.
 */
#include "traveler/models/messaging/KOZRoomMember.h"

#include "traveler/models/common/KOZUser.h"

std::string KOZRoomMemberProtocol::ID() const { return json()["id"].stringValue(); }

bool KOZRoomMemberProtocol::closed() const { return json()["closed"].boolValue(); }

double KOZRoomMemberProtocol::checkedAt() const { return json()["checked_at"].doubleValue(); }

bool KOZRoomMemberProtocol::hasNewMessage() const { return json()["has_new_message"].boolValue(); }

std::shared_ptr<KOZUserProtocol> KOZRoomMemberProtocol::user() const { return makeModel<KOZUser>(json()["user"]); }

// Edits the stored JSON, so hasNewMessage() on this object is false from the next read;
// checkedAt() keeps its old time, as only the one key is written.
void KOZRoomMemberProtocol::doesNotHaveNewMessage() { mutableJson().set("has_new_message", JSON(false)); }
