#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <vector>

class KOZMessageProtocol;
class KOZRoomProtocol;

// One room with its latest messages and the reservations listed with it:
// the answer of opening a room, inspecting the room for a guide, marking a
// room read and creating a room. Getters read the answer's JSON at each call
// and build new models every time. Main thread only.
class KOZRoomDetailProtocol : public virtual UseReservations {
public:
    // "room", a KOZRoom, or nullptr (also for an empty object).
    virtual std::shared_ptr<KOZRoomProtocol> room() const;
    // "messages": the room's latest messages in the answer's order; none
    // when the key is missing or no list (an empty array gives an empty
    // list); elements that do not build are left out.
    virtual std::optional<std::vector<std::shared_ptr<KOZMessageProtocol>>> messages() const;
};

class KOZRoomDetail final : public KOZResponse, public virtual KOZRoomDetailProtocol {};
