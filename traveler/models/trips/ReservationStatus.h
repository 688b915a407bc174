#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

struct ReservationStatusCases {
    enum class Case : std::uint8_t { temp, waitConfirm, waitInvoice, waitPayment, confirm, finish, cancel };
    static constexpr std::array<std::pair<Case, std::string_view>, 7> rawValues{{
        {Case::temp, "temp"},
        {Case::waitConfirm, "wait_confirm"},
        {Case::waitInvoice, "wait_invoice"},
        {Case::waitPayment, "wait_payment"},
        {Case::confirm, "confirm"},
        {Case::finish, "finish"},
        {Case::cancel, "cancel"},
    }};
};

// The state of a reservation, from a temporary booking to finished or
// cancelled. The raw value is the server's "status" text; fromRawValue()
// matches it exactly and gives nothing for any other text (the reservation
// record lowercases first and falls back to temp itself). A plain value;
// compares and hashes by case.
class ReservationStatus : public RawValueEnum<ReservationStatus, ReservationStatusCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const ReservationStatus temp;
    static const ReservationStatus waitConfirm;
    static const ReservationStatus waitInvoice;
    static const ReservationStatus waitPayment;
    static const ReservationStatus confirm;
    static const ReservationStatus finish;
    static const ReservationStatus cancel;
};

inline constexpr ReservationStatus ReservationStatus::temp{ReservationStatus::Case::temp};
inline constexpr ReservationStatus ReservationStatus::waitConfirm{ReservationStatus::Case::waitConfirm};
inline constexpr ReservationStatus ReservationStatus::waitInvoice{ReservationStatus::Case::waitInvoice};
inline constexpr ReservationStatus ReservationStatus::waitPayment{ReservationStatus::Case::waitPayment};
inline constexpr ReservationStatus ReservationStatus::confirm{ReservationStatus::Case::confirm};
inline constexpr ReservationStatus ReservationStatus::finish{ReservationStatus::Case::finish};
inline constexpr ReservationStatus ReservationStatus::cancel{ReservationStatus::Case::cancel};
