#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

class UIImage;

struct SignUpTypeCases {
    enum class Case : std::uint8_t { facebook, naver, email };
    static constexpr std::array<std::pair<Case, std::string_view>, 3> rawValues{{
        {Case::facebook, "facebook"},
        {Case::naver, "naver"},
        {Case::email, "email"},
    }};
};

// A way to create an account, with the texts and logo its sign-up button
// shows. The raw value is what analytics report as the sign-up method and what
// the login-success notification carries under "signupType"; fromRawValue()
// turns it back into a case (exact match, nothing for any other text).
// A plain value; compares by case.
class SignUpType : public RawValueEnum<SignUpType, SignUpTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const SignUpType facebook;
    static const SignUpType naver;
    static const SignUpType email;

    std::string_view title() const;
    std::string_view signupTitle() const;
    // The asset name of the logo, and the bundle image of that name (null
    // when the bundle has no such asset).
    std::string_view logoImageName() const;
    std::shared_ptr<UIImage> logoImage() const;
};

inline constexpr SignUpType SignUpType::facebook{SignUpType::Case::facebook};
inline constexpr SignUpType SignUpType::naver{SignUpType::Case::naver};
inline constexpr SignUpType SignUpType::email{SignUpType::Case::email};
