/*
 * Reads each detail straight from the record's own JSON object at the moment of the call and keeps
 * no copy here. The date, time, airport and flight getters are written once per field group; the
 * combined records inherit them, so one flat object answers for all its groups.
 */
#include "traveler/models/trips/KOZReservationSubRecords.h"

std::string KOZReservationBuyerInfoProtocol::firstName() const { return json()["first_name"].stringValue(); }
std::string KOZReservationBuyerInfoProtocol::lastName() const { return json()["last_name"].stringValue(); }
std::string KOZReservationBuyerInfoProtocol::koreanName() const { return json()["korean_name"].stringValue(); }

// A gender sent as the number 1 reads as "1" and matches too, while a code such as "M" gives "여자".
// Callers cannot tell a missing gender from a female one here.
std::string KOZReservationBuyerInfoProtocol::gender() const {
    // The server codes the gender; "1" is male and every other code female.
    return json()["gender"].stringValue() == "1" ? "남자" : "여자";
}

std::string KOZReservationBuyerInfoProtocol::dateOfBirth() const { return json()["date_of_birth"].stringValue(); }
// A passport sent as a number reads as none, unlike a numeric date of birth, which comes back as
// its digits.
std::optional<std::string> KOZReservationBuyerInfoProtocol::passport() const { return json()["passport"].optString(); }

std::string KOZReservationDeliveryInfoProtocol::type() const { return json()["type"].stringValue(); }
std::string KOZReservationDeliveryInfoProtocol::name() const { return json()["name"].stringValue(); }
std::string KOZReservationDeliveryInfoProtocol::phoneICC() const { return json()["phoneICC"].stringValue(); }
std::string KOZReservationDeliveryInfoProtocol::phoneNumber() const { return json()["phone_number"].stringValue(); }
std::string KOZReservationDeliveryInfoProtocol::zipcode() const { return json()["zipcode"].stringValue(); }
std::string KOZReservationDeliveryInfoProtocol::address() const { return json()["address"].stringValue(); }
std::optional<std::string> KOZReservationDeliveryInfoProtocol::addressDetail() const {
    return json()["addressDetail"].optString();
}

// The parts stay text and are not padded: "05" keeps its zero, a numeric 5 gives "5".
std::string KOZReservationDateProtocol::year() const { return json()["year"].stringValue(); }
std::string KOZReservationDateProtocol::month() const { return json()["month"].stringValue(); }
std::string KOZReservationDateProtocol::day() const { return json()["day"].stringValue(); }

std::string KOZReservationTimeProtocol::hour() const { return json()["hour"].stringValue(); }
std::string KOZReservationTimeProtocol::minute() const { return json()["minute"].stringValue(); }

std::string KOZReservationAirportProtocol::airport() const { return json()["airport"].stringValue(); }

std::string KOZReservationFlightProtocol::flightNo() const { return json()["flightNo"].stringValue(); }
