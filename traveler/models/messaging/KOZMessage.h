#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <optional>
#include <string>

// One chat message of a conversation room. The same JSON arrives in a room
// detail, in a message page, as the answer to sending, and as the payload of
// the real-time "message" event; the chat screen also builds one on the
// device for text the server has not accepted yet (KOZMessage::make).
// Getters read the JSON at each call; missing or null keys give the defaults
// noted. `isFail` is a device-only mark that never reaches the JSON.
// Main thread only.
class KOZMessageProtocol : public virtual KOZResponseProtocol {
public:
    // "content", the message text, or none.
    virtual std::optional<std::string> content() const;
    // "content_type" ("talk", "system", "admin"), or none; see KOZMessageKind.
    virtual std::optional<std::string> contentType() const;
    // "created_at", seconds since 1970 with a fraction (0.0). The chat
    // screen finds its unsent message again by this value.
    virtual double createdAt() const;
    // "member_id", the writer's room member id; always holds a text (empty
    // when the key is missing), numbers read as their digits.
    virtual std::optional<std::string> memberID() const;
    // "room_id", text (empty); numbers read as their digits.
    virtual std::string roomID() const;
    // "is_temp", flag (false).
    virtual bool isTemp() const;
    // Writes the flag under "is_temp" of this message's own JSON.
    virtual void setTemp(bool temp);
    // Sending this device-built message failed; false until set.
    virtual bool isFail() const = 0;
    virtual void setIsFail(bool fail) = 0;
};

// Built from the value's "message" member when that member is not empty,
// else from the whole value; an empty choice builds none.
class KOZMessage final : public KOZResponse, public virtual KOZMessageProtocol {
public:
    bool init(const JSON& value) override;

    // The message the traveller has just typed: "content", "content_type"
    // and "member_id" only when given, "created_at" unchanged and "room_id"
    // always, so it is never empty; no "is_temp". Never nullptr.
    static std::shared_ptr<KOZMessage> make(const std::optional<std::string>& content,
                                            const std::optional<std::string>& contentType, double createdAt,
                                            const std::optional<std::string>& memberID, const std::string& roomID);

    bool isFail() const override { return isFail_; }
    void setIsFail(bool fail) override { isFail_ = fail; }

private:
    bool isFail_ = false;
};
