#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class UIImage;

// A way to create an account, with the texts and logo its sign-up button
// shows. The raw value is what analytics report as the sign-up method and what
// the login-success notification carries under "signupType"; fromRawValue()
// turns it back into a case (exact match, nothing for any other text).
// A plain value; compares by case.
class SignUpType {
public:
    enum class Case : std::uint8_t { facebook, naver, email };

    constexpr SignUpType(Case value) : case_(value) {}
    static const SignUpType facebook;
    static const SignUpType naver;
    static const SignUpType email;

    constexpr Case caseValue() const { return case_; }
    std::string_view rawValue() const;
    static std::optional<SignUpType> fromRawValue(std::string_view text);

    std::string_view title() const;
    std::string_view signupTitle() const;
    // The asset name of the logo, and the bundle image of that name (null
    // when the bundle has no such asset).
    std::string_view logoImageName() const;
    std::shared_ptr<UIImage> logoImage() const;

    friend constexpr bool operator==(SignUpType a, SignUpType b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr SignUpType SignUpType::facebook{SignUpType::Case::facebook};
inline constexpr SignUpType SignUpType::naver{SignUpType::Case::naver};
inline constexpr SignUpType SignUpType::email{SignUpType::Case::email};
