#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <optional>
#include <string>

// The server's ready-made texts that tell the traveller where a reservation
// stands ("traveler_status_helper" of a reservation). Each is none when
// missing or null; an empty text stays empty. Built with the base rules (an
// empty object builds none). Main thread only.
class KOZTravelerStatusHelperProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> statusName() const;     // "status_name"
    virtual std::optional<std::string> statusTitle() const;    // "status_title"
    virtual std::optional<std::string> statusMessage() const;  // "status_message"
    virtual std::optional<std::string> statusWarning() const;  // "status_warning"
};

class KOZTravelerStatusHelper final : public KOZResponse, public virtual KOZTravelerStatusHelperProtocol {};
