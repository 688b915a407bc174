#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <vector>

class KOZRoomProtocol;

// One page of the traveller's conversation rooms.
class KOZRoomsProtocol : public virtual KOZResponseProtocol {
public:
    // "rooms": the rooms in the answer's order; never none (empty when the
    // key is missing or no list); elements that do not build are left out.
    virtual std::vector<std::shared_ptr<KOZRoomProtocol>> rooms() const;
};

class KOZRooms final : public KOZResponse, public virtual KOZRoomsProtocol {};
