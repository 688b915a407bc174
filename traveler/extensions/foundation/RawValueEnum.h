#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

// What every enumeration with raw values shares: a small class over a `Case`
// enumeration (for `switch`) whose every case has one raw value (a text or a
// number), with `caseValue()`, `rawValue()`, `fromRawValue()` (an exact
// match; nothing for any other raw value), equality and hashing by case.
//
// `Cases` holds the enumeration and the table of raw values, one row per
// case in declaration order (checked at compile time):
//
//     struct SNSProviderCases {
//         enum class Case : std::uint8_t { facebook, naver };
//         static constexpr std::array<std::pair<Case, std::string_view>, 2> rawValues{{
//             {Case::facebook, "facebook"}, {Case::naver, "naver"}}};
//     };
//     class SNSProvider : public RawValueEnum<SNSProvider, SNSProviderCases> {
//     public:
//         using RawValueEnum::RawValueEnum;
//         static const SNSProvider facebook;  // defined after the class
//         ...
//     };
struct RawValueEnumTag {};

template <class Derived, class Cases>
class RawValueEnum : public RawValueEnumTag {
public:
    using Case = typename Cases::Case;
    using RawValue = typename decltype(Cases::rawValues)::value_type::second_type;

    constexpr RawValueEnum(Case value) : case_(value) {}

    constexpr Case caseValue() const { return case_; }
    constexpr RawValue rawValue() const { return Cases::rawValues[indexOf(case_)].second; }
    static constexpr std::optional<Derived> fromRawValue(RawValue raw) {
        for (const auto& [value, candidate] : Cases::rawValues) {
            if (candidate == raw) return Derived(value);
        }
        return std::nullopt;
    }

    friend constexpr bool operator==(const RawValueEnum& a, const RawValueEnum& b) { return a.case_ == b.case_; }

private:
    static constexpr long long ordinal(Case value) { return static_cast<long long>(std::to_underlying(value)); }
    static constexpr bool listsEveryCaseInOrder() {
        for (std::size_t i = 0; i < Cases::rawValues.size(); ++i) {
            if (ordinal(Cases::rawValues[i].first) != ordinal(Cases::rawValues[0].first) + static_cast<long long>(i))
                return false;
        }
        return true;
    }
    static constexpr std::size_t indexOf(Case value) {
        static_assert(listsEveryCaseInOrder(), "the raw values list every case once, in declaration order");
        return static_cast<std::size_t>(ordinal(value) - ordinal(Cases::rawValues[0].first));
    }

    Case case_;
};

template <class T>
    requires std::derived_from<T, RawValueEnumTag>
struct std::hash<T> {
    std::size_t operator()(const T& value) const noexcept {
        return static_cast<std::size_t>(std::to_underlying(value.caseValue()));
    }
};
