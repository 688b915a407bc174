/*
 * Reads one chat message out of its JSON, and builds messages either from a server value or from
 * text typed on the device. Both routes go through KOZMessage::init, which picks the object the
 * getters read later. setTemp writes into that same JSON, so the next isTemp() sees it, while the
 * failure mark lives in a member beside it.
 */
#include "traveler/models/messaging/KOZMessage.h"

std::optional<std::string> KOZMessageProtocol::content() const { return json()["content"].optString(); }

std::optional<std::string> KOZMessageProtocol::contentType() const { return json()["content_type"].optString(); }

double KOZMessageProtocol::createdAt() const { return json()["created_at"].doubleValue(); }

// The optional is always filled here, unlike in content(): testing it for a value says nothing
// about whether the writer is known, so test for the empty text.
std::optional<std::string> KOZMessageProtocol::memberID() const { return json()["member_id"].stringValue(); }

std::string KOZMessageProtocol::roomID() const { return json()["room_id"].stringValue(); }

bool KOZMessageProtocol::isTemp() const { return json()["is_temp"].boolValue(); }

void KOZMessageProtocol::setTemp(bool temp) { mutableJson().set("is_temp", JSON(temp)); }

bool KOZMessage::init(const JSON& value) {
    // Cleared before the base init, so an object initialised a second time drops its old failure
    // mark even if the new value is refused.
    isFail_ = false;
    // The send answer and some pushes wrap the message as {"message": {...}}.
    JSON inner = value["message"];
    // {"message": {"room_id": "7"}} hands on {"room_id": "7"}; a flat message has no "message"
    // member, so the value itself goes on. An empty wrapped object also falls back to the wrapper,
    // whose top level holds none of the message keys.
    return KOZResponse::init(inner.isEmpty() ? value : inner);
}

std::shared_ptr<KOZMessage> KOZMessage::make(const std::optional<std::string>& content,
                                             const std::optional<std::string>& contentType, double createdAt,
                                             const std::optional<std::string>& memberID, const std::string& roomID) {
    // Arguments not given become missing keys rather than nulls: content() then answers none, but
    // memberID() answers an empty text.
    JSON object = JSON::object();
    if (content) object.set("content", JSON(*content));
    if (contentType) object.set("content_type", JSON(*contentType));
    object.set("created_at", JSON(createdAt));
    if (memberID) object.set("member_id", JSON(*memberID));
    object.set("room_id", JSON(roomID));
    auto message = std::make_shared<KOZMessage>();
    message->init(object);  // never refuses: "created_at" and "room_id" are always there
    return message;
}
