/*
 * Splits a room answer into its room and its messages. Each read returns separate objects, so a
 * flag set on one message is not seen in the next messages() result.
 */
#include "traveler/models/messaging/KOZRoomDetail.h"

#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoom.h"

std::shared_ptr<KOZRoomProtocol> KOZRoomDetailProtocol::room() const { return makeModel<KOZRoom>(json()["room"]); }

std::optional<std::vector<std::shared_ptr<KOZMessageProtocol>>> KOZRoomDetailProtocol::messages() const {
    return makeOptionalModelList<KOZMessage, KOZMessageProtocol>(json()["messages"]);
}
