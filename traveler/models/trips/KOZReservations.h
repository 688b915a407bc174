#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZReservationProtocol;

// The my-trips answers: the ongoing page, the finished page and a paged list
// of one state. Every reservation entry is built as a KOZReservation, so an
// entry may come bare or wrapped under "reservation". Lists leave out the
// entries that build nothing and keep the server's order; a key that holds
// no array reads as none (not as an empty list). Built with the base rules
// (an empty value builds none); getters re-read `json` on every call and
// hand out new records. Main thread only.

// One trip to one country on the ongoing page ("upcoming_travels"): its
// dates as the server writes them and the reservations that belong to it.
class KOZUpcommingTravelProtocol : public virtual UseCountry, public virtual UseReservations {
public:
    virtual std::optional<std::string> beginAt() const;  // "begin_at"
    virtual std::optional<std::string> endAt() const;    // "end_at"
};

class KOZUpcommingTravel final : public KOZResponse,
                                 public virtual KOZUpcommingTravelProtocol,
                                 public virtual UseCountry,
                                 public virtual UseReservations {};

// GET of the ongoing trips.
class KOZReservationsOnGoingProtocol : public virtual KOZResponseProtocol {
public:
    // "ongoing_reservations", list of KOZReservation, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>> ongoingReservations() const;
    // "upcoming_travels" (the getter keeps its historic spelling), list of
    // KOZUpcommingTravel, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZUpcommingTravelProtocol>>> upcommingTravels() const;
};

class KOZReservationsOnGoing final : public KOZResponse, public virtual KOZReservationsOnGoingProtocol {};

// GET of the finished trips, split by whether the traveller has reviewed them.
class KOZReservationsFinishProtocol : public virtual KOZResponseProtocol {
public:
    // "unreviewed_reservations", list of KOZReservation, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>> unreviewedReservations() const;
    // "reviewed_reservations", list of KOZReservation, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>> reviewedReservations() const;
};

class KOZReservationsFinish final : public KOZResponse, public virtual KOZReservationsFinishProtocol {};

// One page of reservations of one state (the cancelled trips): nothing of its
// own; `pagination` is never none and `reservations` is empty when absent.
class KOZReservationsProtocol : public virtual UsePaging, public virtual UseReservations {};

class KOZReservations final : public KOZResponse,
                              public virtual KOZReservationsProtocol,
                              public virtual UsePaging,
                              public virtual UseReservations {};
