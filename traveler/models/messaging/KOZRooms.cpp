/*
 * Builds a page's rooms; a missing list and an empty one look the same to callers.
 */
#include "traveler/models/messaging/KOZRooms.h"

#include "traveler/models/messaging/KOZRoom.h"

std::vector<std::shared_ptr<KOZRoomProtocol>> KOZRoomsProtocol::rooms() const {
    return makeModelList<KOZRoom, KOZRoomProtocol>(json()["rooms"]);
}
