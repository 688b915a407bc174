#include "traveler/config/vocabulary/Constants.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct CategoryCase {
    const char* name;
    std::string_view raw;
    std::string_view label;
    std::string_view disableImage;
    std::string_view enableImage;
};

template <class Category>
void expectCategory(const CategoryCase& c, Category category) {
    EXPECT_EQ(category.rawValue(), c.raw);
    EXPECT_EQ(category.name(), c.label);
    EXPECT_EQ(category.disableImage(), c.disableImage);
    EXPECT_EQ(category.enableImage(), c.enableImage);
    EXPECT_EQ(Category::fromRawValue(c.raw), category);
}

struct ExperienceCase {
    CategoryCase row;
    Constants::Experience value;
};

const ExperienceCase kExperienceCases[] = {
    {{"guideTours", "guide_tour", "가이드 투어", "ic_category_guide_tour_gray_600", "ic_category_guide_tour_blue_500"}, Constants::Experience::guideTours},
    {{"tickets", "ticket", "티켓/교통패스", "ic_category_ticket_gray_600", "ic_category_ticket_blue_500"}, Constants::Experience::tickets},
    {{"activities", "activity", "액티비티", "ic_category_activity_gray_600", "ic_category_activity_blue_500"}, Constants::Experience::activities},
    {{"snap", "snap", "스냅촬영", "ic_category_snap_gray_600", "ic_category_snap_blue_500"}, Constants::Experience::snap},
    {{"restaurants", "restaurant", "레스토랑", "ic_category_restaurant_gray_600", "ic_category_restaurant_blue_500"}, Constants::Experience::restaurants},
    {{"entertainments", "entertainment", "즐길거리", "ic_category_entertainment_gray_600", "ic_category_entertainment_blue_500"}, Constants::Experience::entertainments},
    {{"utilities", "utility", "여행편의", "ic_category_utility_gray_600", "ic_category_utility_blue_500"}, Constants::Experience::utilities},
};

class ExperienceTest : public CaseTest<ExperienceCase> {};

CASE_TEST(ExperienceTest, RawValueLabelAndIcons) {
    expectCategory(GetParam().row, GetParam().value);
}

INSTANTIATE_CASES(AllExperiences, ExperienceTest, kExperienceCases,
                  [](const auto& info) { return std::string(info.param.row.name); });

struct PackageCase {
    CategoryCase row;
    Constants::Package value;
};

const PackageCase kPackageCases[] = {
    {{"package", "package", "패키지", "ic_category_package_gray_600", "ic_category_package_blue_500"}, Constants::Package::package},
    {{"airtel", "airtel", "에어텔", "ic_category_airtel_gray_600", "ic_category_airtel_blue_500"}, Constants::Package::airtel},
    {{"transport", "transport", "항공권/승선권", "ic_category_transport_gray_600", "ic_category_transport_blue_500"}, Constants::Package::transport},
    {{"rentalcar", "rentalcar", "렌터카", "ic_category_rentacar_gray_600", "ic_category_rentacar_blue_500"}, Constants::Package::rentalcar},
    {{"accommodation", "accommodation", "숙박특가", "ic_category_accomodation_gray_600", "ic_category_accomodation_blue_500"}, Constants::Package::accommodation},
};

class PackageTest : public CaseTest<PackageCase> {};

CASE_TEST(PackageTest, RawValueLabelAndIcons) {
    expectCategory(GetParam().row, GetParam().value);
}

INSTANTIATE_CASES(AllPackages, PackageTest, kPackageCases,
                  [](const auto& info) { return std::string(info.param.row.name); });

TEST(CategoryParsingTest, OnlyTheExactRawValueParses) {
    // Icon spellings, case names and other letter cases are not category values.
    EXPECT_FALSE(Constants::Package::fromRawValue("rentacar").has_value());
    EXPECT_FALSE(Constants::Package::fromRawValue("accomodation").has_value());
    EXPECT_FALSE(Constants::Experience::fromRawValue("guideTours").has_value());
    EXPECT_FALSE(Constants::Experience::fromRawValue("GUIDE_TOUR").has_value());
    EXPECT_FALSE(Constants::Experience::fromRawValue("package").has_value());
    EXPECT_EQ(Constants::Experience::fromRawValue("guide_tour"), Constants::Experience::guideTours);
}

TEST(ConstantsTest, SameTextInTwoTablesStaysInBoth) {
    EXPECT_EQ(Constants::Package::airtel.name(), "에어텔");
    EXPECT_EQ(Constants::StringValue::airtel, "에어텔");
}

TEST(ConstantsTest, TextsThatDifferOnlyInDetailKeepTheirOwnSpelling) {
    // Spacing and wording differ between neighbouring messages; each is shown as written.
    EXPECT_EQ(Constants::StringValue::inputName, "이름을 입력해주세요.");
    EXPECT_EQ(Constants::StringValue::inputNameMinCount, "이름은 2자 이상 입력해 주세요.");
    EXPECT_EQ(Constants::StringValue::inputEmail, "이메일 주소를 입력해 주세요.");
    EXPECT_EQ(Constants::StringValue::loginSuccess, "로그인을 성공했습니다.");
    EXPECT_EQ(Constants::StringValue::delete_, "삭제하기");
    EXPECT_EQ(Constants::StringValue::message8, "로그인 인증이 필요한 페이지 입니다. 다시 로그인해주세요.");
    EXPECT_EQ(KOZUNA_SCHEME, "koz");
}

TEST(ConstantsTest, LimitsAndParameters) {
    EXPECT_EQ(Constants::Room::reservationMinAdult, 1);
    EXPECT_EQ(Constants::Room::reservationMaxAdult, 30);
    EXPECT_EQ(Constants::Room::reservationMinChild, 0);
    EXPECT_EQ(Constants::Room::reservationMaxChild, 10);
    EXPECT_EQ(Constants::Room::reservationMinRoom, 1);
    EXPECT_EQ(Constants::Room::reservationMaxRoom, 30);
    EXPECT_EQ(Constants::Param::showCountRecentlySearch, 3);
    EXPECT_EQ(Constants::Param::facebookPermissions[0], "public_profile");
    EXPECT_EQ(Constants::Param::facebookPermissions[1], "email");
    EXPECT_EQ(Constants::Currency::krw, "KRW");
}

}  // namespace
