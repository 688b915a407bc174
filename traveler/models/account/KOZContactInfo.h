#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <optional>
#include <string>

// A phone number for one city ("contact_infos" of a contact or a guide).
// Its calling code is none when missing, where a contact's reads 0.
class KOZContactInfoProtocol : public virtual KOZResponseProtocol {
public:
    // "city_name", text or none.
    virtual std::optional<std::string> cityName() const;
    // "phone_icc", integer or none.
    virtual std::optional<std::int64_t> phoneICC() const;
    // "phone_number", text or none.
    virtual std::optional<std::string> phoneNumber() const;
};

class KOZContactInfo final : public KOZResponse, public virtual KOZContactInfoProtocol {};
