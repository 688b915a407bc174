#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <optional>
#include <string>

// The travel concept an offer is meant for.
class KOZPreferredTravelConceptProtocol : public virtual KOZResponseProtocol {
public:
    // "age_group", integer (0).
    virtual std::int64_t ageGroup() const;
    // "purpose", text or none.
    virtual std::optional<std::string> purpose() const;
};

class KOZPreferredTravelConcept final : public KOZResponse, public virtual KOZPreferredTravelConceptProtocol {};
