#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The kind of a reservation. The raw value is the server's "type" text;
// fromRawValue() matches it exactly and gives nothing for any other text
// (the reservation record lowercases first and falls back to tour itself).
// A plain value; compares and hashes by case.
class ReservationType {
public:
    enum class Case : std::uint8_t { tour, ticket, eTicket, hotDeal, lodging };

    constexpr ReservationType(Case value) : case_(value) {}
    static const ReservationType tour;
    static const ReservationType ticket;
    static const ReservationType eTicket;
    static const ReservationType hotDeal;
    static const ReservationType lodging;

    constexpr Case caseValue() const { return case_; }
    constexpr std::string_view rawValue() const {
        switch (case_) {
            case Case::tour: return "tourreservation";
            case Case::ticket: return "deliveryticketreservation";
            case Case::eTicket: return "eticketreservation";
            case Case::hotDeal: return "hotdealreservation";
            case Case::lodging: return "lodgingreservation";
        }
        return "tourreservation";
    }
    static constexpr std::optional<ReservationType> fromRawValue(std::string_view text) {
        for (Case value : {Case::tour, Case::ticket, Case::eTicket, Case::hotDeal, Case::lodging}) {
            if (ReservationType(value).rawValue() == text) return ReservationType(value);
        }
        return std::nullopt;
    }

    friend constexpr bool operator==(ReservationType a, ReservationType b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr ReservationType ReservationType::tour{ReservationType::Case::tour};
inline constexpr ReservationType ReservationType::ticket{ReservationType::Case::ticket};
inline constexpr ReservationType ReservationType::eTicket{ReservationType::Case::eTicket};
inline constexpr ReservationType ReservationType::hotDeal{ReservationType::Case::hotDeal};
inline constexpr ReservationType ReservationType::lodging{ReservationType::Case::lodging};

template <>
struct std::hash<ReservationType> {
    std::size_t operator()(ReservationType value) const noexcept {
        return static_cast<std::size_t>(value.caseValue());
    }
};
