/*
 * Finds a sign-up method's Korean texts and logo name in one constant table, using the case as the
 * row number, and loads the logo image by that name.
 */
#include "traveler/config/vocabulary/SignUpType.h"

#include "platform/ui/images/UIImage.h"

#include <array>

namespace {

struct Row {
    SignUpType::Case value;
    std::string_view title;
    std::string_view signupTitle;
    std::string_view logo;
};

// Rows must keep the order of SignUpType::Case, since rowOf() never compares value: naver is 1 and
// so takes the second row.
constexpr std::array<Row, 3> kRows{{
    {SignUpType::Case::facebook, "페이스북", "페이스북으로 회원가입", "fb_logo"},
    {SignUpType::Case::naver, "네이버", "네이버로 회원가입", "naver_logo"},
    {SignUpType::Case::email, "이메일", "이메일로 회원가입", "ic_signup_email"},
}};

const Row& rowOf(SignUpType::Case value) {
    return kRows[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view SignUpType::title() const { return rowOf(caseValue()).title; }
std::string_view SignUpType::signupTitle() const { return rowOf(caseValue()).signupTitle; }
std::string_view SignUpType::logoImageName() const { return rowOf(caseValue()).logo; }

std::shared_ptr<UIImage> SignUpType::logoImage() const {
    return UIImage::named(logoImageName());
}
