#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/catalogue/KOZMainV2SelectableItem.h"
#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <string>

// One of the user's recent flight searches ("recent_flights_logs" of the
// home feed). Its deep link opens the flights web view at the search's
// address: "koz://flights?url=" followed by `surl` exactly as sent (not
// encoded; a missing address leaves the value empty). Built with the base
// rules (an empty value builds none).
class KOZFlightProtocol : public virtual KOZDeeplinkable,
                          public virtual KOZMainV2SelectableItem,
                          public virtual KOZResponseProtocol {
public:
    // "course_type", text (empty).
    virtual std::string courseType() const;
    // "departure_airport", text (empty).
    virtual std::string departureAirport() const;
    // "arrival_airport", text (empty).
    virtual std::string arrivalAirport() const;
    // "number_of_passengers", integer (0).
    virtual std::int64_t numberOfPassengers() const;
    // "departure_date", text (empty), "yyyy-MM-dd".
    virtual std::string departureDate() const;
    // "arrival_date", text (empty), "yyyy-MM-dd".
    virtual std::string arrivalDate() const;
    // "cabinclass_name", text (empty).
    virtual std::string cabinclassName() const;
    // "number_of_transfer", integer (0).
    virtual std::int64_t numberOfTransfer() const;
    // "surl", text (empty): the flight search page.
    virtual std::string surl() const;

    std::string deeplink() const override;
};

class KOZFlight final : public KOZResponse,
                        public virtual KOZFlightProtocol,
                        public virtual KOZMainV2SelectableItem,
                        public virtual KOZDeeplinkable {};
