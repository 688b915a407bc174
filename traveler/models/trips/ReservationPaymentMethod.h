#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

struct ReservationPaymentMethodCases {
    enum class Case : std::uint8_t { virtualAccount, ownAccount, default_ };
    static constexpr std::array<std::pair<Case, std::string_view>, 3> rawValues{{
        {Case::virtualAccount, "virtual_account"},
        {Case::ownAccount, "own_account"},
        {Case::default_, "default"},
    }};
};

// How a reservation is paid: into a virtual account, into the partner's own
// account, or the default way (card and everything the app does not tell
// apart). The raw value is the payment's "payment_method" text;
// fromRawValue() matches it exactly and gives nothing for any other text (the
// reservation record lowercases first and falls back to default_ itself).
// A plain value; compares and hashes by case.
class ReservationPaymentMethod : public RawValueEnum<ReservationPaymentMethod, ReservationPaymentMethodCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const ReservationPaymentMethod virtualAccount;
    static const ReservationPaymentMethod ownAccount;
    static const ReservationPaymentMethod default_;
};

inline constexpr ReservationPaymentMethod ReservationPaymentMethod::virtualAccount{
    ReservationPaymentMethod::Case::virtualAccount};
inline constexpr ReservationPaymentMethod ReservationPaymentMethod::ownAccount{
    ReservationPaymentMethod::Case::ownAccount};
inline constexpr ReservationPaymentMethod ReservationPaymentMethod::default_{ReservationPaymentMethod::Case::default_};
