#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <optional>
#include <vector>

class KOZMessageProtocol;

// A page of a room's messages around a time (older or newer than the one
// asked about). Built anew on every read; main thread only.
class KOZMessagesProtocol : public virtual KOZResponseProtocol {
public:
    // "messages", in the answer's order; none when the key is missing or no
    // list (an empty array gives an empty list); elements that do not build
    // are left out.
    virtual std::optional<std::vector<std::shared_ptr<KOZMessageProtocol>>> messages() const;
};

class KOZMessages final : public KOZResponse, public virtual KOZMessagesProtocol {};
