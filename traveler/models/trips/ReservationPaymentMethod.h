#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// How a reservation is paid: into a virtual account, into the partner's own
// account, or the default way (card and everything the app does not tell
// apart). The raw value is the payment's "payment_method" text;
// fromRawValue() matches it exactly and gives nothing for any other text (the
// reservation record lowercases first and falls back to default_ itself).
// A plain value; compares and hashes by case.
class ReservationPaymentMethod {
public:
    enum class Case : std::uint8_t { virtualAccount, ownAccount, default_ };

    constexpr ReservationPaymentMethod(Case value) : case_(value) {}
    static const ReservationPaymentMethod virtualAccount;
    static const ReservationPaymentMethod ownAccount;
    static const ReservationPaymentMethod default_;

    constexpr Case caseValue() const { return case_; }
    constexpr std::string_view rawValue() const {
        switch (case_) {
            case Case::virtualAccount: return "virtual_account";
            case Case::ownAccount: return "own_account";
            case Case::default_: return "default";
        }
        return "default";
    }
    static constexpr std::optional<ReservationPaymentMethod> fromRawValue(std::string_view text) {
        for (Case value : {Case::virtualAccount, Case::ownAccount, Case::default_}) {
            if (ReservationPaymentMethod(value).rawValue() == text) return ReservationPaymentMethod(value);
        }
        return std::nullopt;
    }

    friend constexpr bool operator==(ReservationPaymentMethod a, ReservationPaymentMethod b) {
        return a.case_ == b.case_;
    }

private:
    Case case_;
};

inline constexpr ReservationPaymentMethod ReservationPaymentMethod::virtualAccount{
    ReservationPaymentMethod::Case::virtualAccount};
inline constexpr ReservationPaymentMethod ReservationPaymentMethod::ownAccount{
    ReservationPaymentMethod::Case::ownAccount};
inline constexpr ReservationPaymentMethod ReservationPaymentMethod::default_{ReservationPaymentMethod::Case::default_};

template <>
struct std::hash<ReservationPaymentMethod> {
    std::size_t operator()(ReservationPaymentMethod value) const noexcept {
        return static_cast<std::size_t>(value.caseValue());
    }
};
