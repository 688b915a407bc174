/*
 * Answers a room's fields straight from its JSON, with two kinds of default: plain getters turn a
 * missing key into an empty text, false or 0.0, the optional ones into none. Callers that change a
 * member must keep that object, since the next members() call returns fresh ones.
 */
#include "traveler/models/messaging/KOZRoom.h"

#include "traveler/models/messaging/KOZRoomMember.h"

std::string KOZRoomProtocol::ID() const { return json()["id"].stringValue(); }

bool KOZRoomProtocol::persisted() const { return json()["persisted"].boolValue(); }

double KOZRoomProtocol::currentChattedAt() const { return json()["current_chatted_at"].doubleValue(); }

std::optional<std::string> KOZRoomProtocol::currentChattedMessage() const {
    return json()["current_chatted_message"].optString();
}

std::optional<std::string> KOZRoomProtocol::reservationStatus() const {
    return json()["reservation_status"].optString();
}

std::optional<std::vector<std::shared_ptr<KOZRoomMemberProtocol>>> KOZRoomProtocol::members() const {
    return makeOptionalModelList<KOZRoomMember, KOZRoomMemberProtocol>(json()["members"]);
}

// Optional, so a room without a guide stays distinct from an id of 0.
std::optional<std::int64_t> KOZRoomProtocol::guideID() const { return json()["guide_id"].optInt(); }
