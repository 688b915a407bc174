#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A social login provider. The raw value names it in social login and sign-up
// requests and is compared, ignoring case, with the provider names of the
// signed-in user's linked accounts. fromRawValue() matches exactly and gives
// nothing for any other text. A plain value; compares by case.
class SNSProvider {
public:
    enum class Case : std::uint8_t { facebook, naver };

    constexpr SNSProvider(Case value) : case_(value) {}
    static const SNSProvider facebook;
    static const SNSProvider naver;

    constexpr Case caseValue() const { return case_; }
    constexpr std::string_view rawValue() const { return case_ == Case::facebook ? "facebook" : "naver"; }
    static constexpr std::optional<SNSProvider> fromRawValue(std::string_view text) {
        if (text == "facebook") return SNSProvider(Case::facebook);
        if (text == "naver") return SNSProvider(Case::naver);
        return std::nullopt;
    }

    friend constexpr bool operator==(SNSProvider a, SNSProvider b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr SNSProvider SNSProvider::facebook{SNSProvider::Case::facebook};
inline constexpr SNSProvider SNSProvider::naver{SNSProvider::Case::naver};
