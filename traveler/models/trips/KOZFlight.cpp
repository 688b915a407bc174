#include "traveler/models/trips/KOZFlight.h"

std::string KOZFlightProtocol::courseType() const { return json()["course_type"].stringValue(); }
std::string KOZFlightProtocol::departureAirport() const { return json()["departure_airport"].stringValue(); }
std::string KOZFlightProtocol::arrivalAirport() const { return json()["arrival_airport"].stringValue(); }
std::int64_t KOZFlightProtocol::numberOfPassengers() const { return json()["number_of_passengers"].intValue(); }
std::string KOZFlightProtocol::departureDate() const { return json()["departure_date"].stringValue(); }
std::string KOZFlightProtocol::arrivalDate() const { return json()["arrival_date"].stringValue(); }
std::string KOZFlightProtocol::cabinclassName() const { return json()["cabinclass_name"].stringValue(); }
std::int64_t KOZFlightProtocol::numberOfTransfer() const { return json()["number_of_transfer"].intValue(); }
std::string KOZFlightProtocol::surl() const { return json()["surl"].stringValue(); }

// The route wants the address as it stands: it is the value of the last query
// item, so its own "?" and "&" stay readable to the flights screen.
std::string KOZFlightProtocol::deeplink() const { return "koz://flights?url=" + surl(); }
