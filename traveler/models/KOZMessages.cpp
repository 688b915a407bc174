#include "traveler/models/KOZMessages.h"

#include "traveler/models/KOZMessage.h"

std::optional<std::vector<std::shared_ptr<KOZMessageProtocol>>> KOZMessagesProtocol::messages() const {
    return makeOptionalModelList<KOZMessage, KOZMessageProtocol>(json()["messages"]);
}
