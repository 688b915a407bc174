#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <optional>
#include <string>

// Small records of details a reservation can call for: the buyer, a delivery
// address, and a date, time, airport and flight number in four combinations.
// No answer hands them out yet; they are ready for code that holds such an
// object. Texts are empty when missing or null (numbers as their digits);
// optional texts are present only for a JSON string. Built with the base rules
// (an empty value builds none). Main thread only.

// The buyer of a reservation.
class KOZReservationBuyerInfoProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string firstName() const;   // "first_name"
    virtual std::string lastName() const;    // "last_name"
    virtual std::string koreanName() const;  // "korean_name"
    // "gender" as a word: "남자" for the code "1", "여자" for anything else
    // (a missing code included).
    virtual std::string gender() const;
    virtual std::string dateOfBirth() const;           // "date_of_birth", as sent
    virtual std::optional<std::string> passport() const;  // "passport"
};

class KOZReservationBuyerInfo final : public KOZResponse, public virtual KOZReservationBuyerInfoProtocol {};

// Where a delivered ticket goes. "phoneICC" and "addressDetail" are the
// server's mixed-case keys; no snake-case spelling of them is read.
class KOZReservationDeliveryInfoProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string type() const;         // "type"
    virtual std::string name() const;         // "name"
    virtual std::string phoneICC() const;     // "phoneICC"
    virtual std::string phoneNumber() const;  // "phone_number"
    virtual std::string zipcode() const;      // "zipcode"
    virtual std::string address() const;      // "address"
    virtual std::optional<std::string> addressDetail() const;  // "addressDetail"
};

class KOZReservationDeliveryInfo final : public KOZResponse, public virtual KOZReservationDeliveryInfoProtocol {};

// The field groups; the combinations below read them all from one flat object.
class KOZReservationDateProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string year() const;   // "year", as sent
    virtual std::string month() const;  // "month", as sent
    virtual std::string day() const;    // "day", as sent
};

class KOZReservationTimeProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string hour() const;    // "hour", as sent
    virtual std::string minute() const;  // "minute", as sent
};

class KOZReservationAirportProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string airport() const;  // "airport"
};

class KOZReservationFlightProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::string flightNo() const;  // "flightNo"
};

class KOZReservationDateInfoProtocol : public virtual KOZReservationDateProtocol {};

class KOZReservationDateInfo final : public KOZResponse, public virtual KOZReservationDateInfoProtocol {};

class KOZReservationTimeInfoProtocol : public virtual KOZReservationTimeProtocol {};

class KOZReservationTimeInfo final : public KOZResponse, public virtual KOZReservationTimeInfoProtocol {};

class KOZReservationDateTimeAirportInfoProtocol : public virtual KOZReservationAirportProtocol,
                                                  public virtual KOZReservationDateProtocol,
                                                  public virtual KOZReservationTimeProtocol {};

class KOZReservationDateTimeAirportInfo final : public KOZResponse,
                                                public virtual KOZReservationDateTimeAirportInfoProtocol {};

class KOZReservationDateTimeAirportFlightInfoProtocol : public virtual KOZReservationAirportProtocol,
                                                        public virtual KOZReservationDateProtocol,
                                                        public virtual KOZReservationFlightProtocol,
                                                        public virtual KOZReservationTimeProtocol {};

class KOZReservationDateTimeAirportFlightInfo final : public KOZResponse,
                                                      public virtual KOZReservationDateTimeAirportFlightInfoProtocol {};
