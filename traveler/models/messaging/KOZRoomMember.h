#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <string>

class KOZUserProtocol;

// One participant of a conversation room: the traveller or the guide. The
// chat screen tells them apart by the user id and reads the guide's
// `checkedAt` as the guide's read time. Getters read the member's JSON at
// each call; missing or null keys give the defaults noted. The one writing
// operation, doesNotHaveNewMessage(), changes only this member object: the
// room it came from still holds the server's value. Main thread only.
class KOZRoomMemberProtocol : public virtual KOZResponseProtocol {
public:
    // "id", text (empty); numbers read as their digits.
    virtual std::string ID() const;
    // "closed", flag (false).
    virtual bool closed() const;
    // "checked_at", seconds since 1970 with a fraction (0.0): the member has
    // read every message created before this time.
    virtual double checkedAt() const;
    // "has_new_message", flag (false): messages wait unread for this member.
    virtual bool hasNewMessage() const;
    // "user", a KOZUser, or nullptr.
    virtual std::shared_ptr<KOZUserProtocol> user() const;
    // Writes false under "has_new_message" of this member's own JSON, once
    // the read mark has been posted or a message arrived in the open room.
    virtual void doesNotHaveNewMessage();
};

class KOZRoomMember final : public KOZResponse, public virtual KOZRoomMemberProtocol {};
