#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <string>

// One extra item a product requires of its reservation (an element of
// "extra_reservation_infos"): a subject with its content, shown on the
// reservation detail. Both texts are never none: empty when missing or
// null, numbers as their digits. Built with the base rules (an empty element
// builds none and the reservation leaves it out). Main thread only.
class KOZReservationExtraInfoProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string subject() const;  // "subject"
    virtual std::string content() const;  // "content"
};

class KOZReservationExtraInfo final : public KOZResponse, public virtual KOZReservationExtraInfoProtocol {};
