#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <optional>

// The reservation detail. Least form: the reservation it loads.
class KOZReservationDetailViewController : public KOZViewController {
public:
    KOZReservationDetailViewController() = default;
    std::optional<std::int64_t> reservationID;
};
