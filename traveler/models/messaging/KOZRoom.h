#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZRoomMemberProtocol;

// A conversation room between the logged-in traveller and one guide: an
// element of the room list, or the room of a room detail. Getters read the
// room's JSON at each call and build new member objects every time, so a
// member changed by its own operation never changes the room. Missing or
// null keys give the defaults noted. Main thread only.
class KOZRoomProtocol : public virtual KOZResponseProtocol {
public:
    // "id", text (empty); numbers read as their digits.
    virtual std::string ID() const;
    // "persisted", flag (false): the room exists on the server. False for the
    // room an inspect answer describes before any message was exchanged.
    virtual bool persisted() const;
    // "current_chatted_at", seconds since 1970 with a fraction (0.0): time of
    // the latest message; the room list pages on it.
    virtual double currentChattedAt() const;
    // "current_chatted_message", text of the latest message, or none.
    virtual std::optional<std::string> currentChattedMessage() const;
    // "reservation_status", text or none.
    virtual std::optional<std::string> reservationStatus() const;
    // "members": the participants, in order; none when the key is missing
    // or no list (an empty array gives an empty list); elements that do not
    // build are left out.
    virtual std::optional<std::vector<std::shared_ptr<KOZRoomMemberProtocol>>> members() const;
    // "guide_id", the guide's id, or none.
    virtual std::optional<std::int64_t> guideID() const;
};

class KOZRoom final : public KOZResponse, public virtual KOZRoomProtocol {};
