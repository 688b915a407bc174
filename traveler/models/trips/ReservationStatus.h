#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The state of a reservation, from a temporary booking to finished or
// cancelled. The raw value is the server's "status" text; fromRawValue()
// matches it exactly and gives nothing for any other text (the reservation
// record lowercases first and falls back to temp itself). A plain value;
// compares and hashes by case.
class ReservationStatus {
public:
    enum class Case : std::uint8_t { temp, waitConfirm, waitInvoice, waitPayment, confirm, finish, cancel };

    constexpr ReservationStatus(Case value) : case_(value) {}
    static const ReservationStatus temp;
    static const ReservationStatus waitConfirm;
    static const ReservationStatus waitInvoice;
    static const ReservationStatus waitPayment;
    static const ReservationStatus confirm;
    static const ReservationStatus finish;
    static const ReservationStatus cancel;

    constexpr Case caseValue() const { return case_; }
    constexpr std::string_view rawValue() const {
        switch (case_) {
            case Case::temp: return "temp";
            case Case::waitConfirm: return "wait_confirm";
            case Case::waitInvoice: return "wait_invoice";
            case Case::waitPayment: return "wait_payment";
            case Case::confirm: return "confirm";
            case Case::finish: return "finish";
            case Case::cancel: return "cancel";
        }
        return "temp";
    }
    static constexpr std::optional<ReservationStatus> fromRawValue(std::string_view text) {
        for (Case value : {Case::temp, Case::waitConfirm, Case::waitInvoice, Case::waitPayment, Case::confirm,
                           Case::finish, Case::cancel}) {
            if (ReservationStatus(value).rawValue() == text) return ReservationStatus(value);
        }
        return std::nullopt;
    }

    friend constexpr bool operator==(ReservationStatus a, ReservationStatus b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr ReservationStatus ReservationStatus::temp{ReservationStatus::Case::temp};
inline constexpr ReservationStatus ReservationStatus::waitConfirm{ReservationStatus::Case::waitConfirm};
inline constexpr ReservationStatus ReservationStatus::waitInvoice{ReservationStatus::Case::waitInvoice};
inline constexpr ReservationStatus ReservationStatus::waitPayment{ReservationStatus::Case::waitPayment};
inline constexpr ReservationStatus ReservationStatus::confirm{ReservationStatus::Case::confirm};
inline constexpr ReservationStatus ReservationStatus::finish{ReservationStatus::Case::finish};
inline constexpr ReservationStatus ReservationStatus::cancel{ReservationStatus::Case::cancel};

template <>
struct std::hash<ReservationStatus> {
    std::size_t operator()(ReservationStatus value) const noexcept {
        return static_cast<std::size_t>(value.caseValue());
    }
};
