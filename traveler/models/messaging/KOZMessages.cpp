/*
 * Reads a page's message list, building KOZMessage objects and handing them out as their protocol.
 */
#include "traveler/models/messaging/KOZMessages.h"

#include "traveler/models/messaging/KOZMessage.h"

std::optional<std::vector<std::shared_ptr<KOZMessageProtocol>>> KOZMessagesProtocol::messages() const {
    return makeOptionalModelList<KOZMessage, KOZMessageProtocol>(json()["messages"]);
}
