#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <string>

// A phone number as the server sends it: calling code and number. Built from
// a "phone" member (UsePhone) and from a guide's contact phone; an empty
// member builds none. Missing fields read 0 and "".
class KOZPhoneProtocol : public virtual KOZResponseProtocol {
public:
    // "icc", the country calling code, integer (0).
    virtual std::int64_t icc() const;
    // "number", text (empty), unvalidated.
    virtual std::string number() const;
};

class KOZPhone final : public KOZResponse, public virtual KOZPhoneProtocol {};
