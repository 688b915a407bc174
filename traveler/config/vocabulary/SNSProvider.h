#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

struct SNSProviderCases {
    enum class Case : std::uint8_t { facebook, naver };
    static constexpr std::array<std::pair<Case, std::string_view>, 2> rawValues{{
        {Case::facebook, "facebook"},
        {Case::naver, "naver"},
    }};
};

// A social login provider. The raw value names it in social login and sign-up
// requests and is compared, ignoring case, with the provider names of the
// signed-in user's linked accounts. fromRawValue() matches exactly and gives
// nothing for any other text. A plain value; compares by case.
class SNSProvider : public RawValueEnum<SNSProvider, SNSProviderCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const SNSProvider facebook;
    static const SNSProvider naver;
};

inline constexpr SNSProvider SNSProvider::facebook{SNSProvider::Case::facebook};
inline constexpr SNSProvider SNSProvider::naver{SNSProvider::Case::naver};
