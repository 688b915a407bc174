#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// When and where an offer takes place: the stops of a tour's course, a
// length of time, the days an offer cannot be booked and the meeting place.
// Each is built with the base rules (an empty value builds none).

// One stop of a tour's course, read from an offer's "courses" in list order.
class KOZCourseProtocol : public virtual UseDescription,
                          public virtual UseID,
                          public virtual UsePhoto,
                          public virtual UseTitle {
public:
    // "offer_id", integer (0).
    virtual std::int64_t offerID() const;
    // "position", integer (0): the stop's place in the course.
    virtual std::int64_t position() const;
    // "category", text or none.
    virtual std::optional<std::string> category() const;
    // "duration_hour", text or none (a text, not a number).
    virtual std::optional<std::string> durationHour() const;
};

class KOZCourse final : public KOZResponse,
                        public virtual KOZCourseProtocol,
                        public virtual UseID,
                        public virtual UseTitle,
                        public virtual UseDescription,
                        public virtual UsePhoto {};

// A length of time as a number and a unit.
class KOZDurationProtocol : public virtual KOZResponseProtocol {
public:
    // "size", integer (0).
    virtual std::int64_t size() const;
    // "unit", text or none.
    virtual std::optional<std::string> unit() const;
};

class KOZDuration final : public KOZResponse, public virtual KOZDurationProtocol {};

// The answer of GET /offers/<id>/occupied-dates.
class KOZOccupiedDatesProtocol : public virtual KOZResponseProtocol {
public:
    // "occupied_dates": the text elements in the server's order (repeats
    // kept, nothing parsed); elements that are no text are dropped; none
    // when the key is absent or no array.
    virtual std::optional<std::vector<std::string>> dates() const;
};

class KOZOccupiedDates final : public KOZResponse, public virtual KOZOccupiedDatesProtocol {};

// An offer's meeting place, read wholly through its mix-ins.
class KOZLocationProtocol : public virtual UseCoordinate, public virtual UseMeetingPoint {};

class KOZLocation final : public KOZResponse,
                          public virtual KOZLocationProtocol,
                          public virtual UseCoordinate,
                          public virtual UseMeetingPoint {};
