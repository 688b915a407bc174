#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

struct ReservationTypeCases {
    enum class Case : std::uint8_t { tour, ticket, eTicket, hotDeal, lodging };
    static constexpr std::array<std::pair<Case, std::string_view>, 5> rawValues{{
        {Case::tour, "tourreservation"},
        {Case::ticket, "deliveryticketreservation"},
        {Case::eTicket, "eticketreservation"},
        {Case::hotDeal, "hotdealreservation"},
        {Case::lodging, "lodgingreservation"},
    }};
};

// The kind of a reservation. The raw value is the server's "type" text;
// fromRawValue() matches it exactly and gives nothing for any other text
// (the reservation record lowercases first and falls back to tour itself).
// A plain value; compares and hashes by case.
class ReservationType : public RawValueEnum<ReservationType, ReservationTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const ReservationType tour;
    static const ReservationType ticket;
    static const ReservationType eTicket;
    static const ReservationType hotDeal;
    static const ReservationType lodging;
};

inline constexpr ReservationType ReservationType::tour{ReservationType::Case::tour};
inline constexpr ReservationType ReservationType::ticket{ReservationType::Case::ticket};
inline constexpr ReservationType ReservationType::eTicket{ReservationType::Case::eTicket};
inline constexpr ReservationType ReservationType::hotDeal{ReservationType::Case::hotDeal};
inline constexpr ReservationType ReservationType::lodging{ReservationType::Case::lodging};
