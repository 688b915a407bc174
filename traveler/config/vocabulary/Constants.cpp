#include "traveler/config/vocabulary/Constants.h"

#include "traveler/config/settings/KOZGlobals.h"

namespace {

template <class Case>
struct CategoryRow {
    Case value;
    std::string_view name;
    std::string_view disableImage;
    std::string_view enableImage;
};

constexpr std::array<CategoryRow<Constants::Experience::Case>, 7> kExperienceRows{{
    {Constants::Experience::Case::guideTours, "가이드 투어", "ic_category_guide_tour_gray_600", "ic_category_guide_tour_blue_500"},
    {Constants::Experience::Case::tickets, "티켓/교통패스", "ic_category_ticket_gray_600", "ic_category_ticket_blue_500"},
    {Constants::Experience::Case::activities, "액티비티", "ic_category_activity_gray_600", "ic_category_activity_blue_500"},
    {Constants::Experience::Case::snap, "스냅촬영", "ic_category_snap_gray_600", "ic_category_snap_blue_500"},
    {Constants::Experience::Case::restaurants, "레스토랑", "ic_category_restaurant_gray_600", "ic_category_restaurant_blue_500"},
    {Constants::Experience::Case::entertainments, "즐길거리", "ic_category_entertainment_gray_600", "ic_category_entertainment_blue_500"},
    {Constants::Experience::Case::utilities, "여행편의", "ic_category_utility_gray_600", "ic_category_utility_blue_500"},
}};

constexpr std::array<CategoryRow<Constants::Package::Case>, 5> kPackageRows{{
    {Constants::Package::Case::package, "패키지", "ic_category_package_gray_600", "ic_category_package_blue_500"},
    {Constants::Package::Case::airtel, "에어텔", "ic_category_airtel_gray_600", "ic_category_airtel_blue_500"},
    {Constants::Package::Case::transport, "항공권/승선권", "ic_category_transport_gray_600", "ic_category_transport_blue_500"},
    {Constants::Package::Case::rentalcar, "렌터카", "ic_category_rentacar_gray_600", "ic_category_rentacar_blue_500"},
    {Constants::Package::Case::accommodation, "숙박특가", "ic_category_accomodation_gray_600", "ic_category_accomodation_blue_500"},
}};

template <class Rows>
constexpr bool followsCaseOrder(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].value) != i) return false;
    }
    return true;
}
static_assert(followsCaseOrder(kExperienceRows) && followsCaseOrder(kPackageRows),
              "category rows are indexed by case");

}  // namespace

std::string_view Constants::Experience::name() const { return kExperienceRows[static_cast<std::size_t>(caseValue())].name; }
std::string_view Constants::Experience::disableImage() const { return kExperienceRows[static_cast<std::size_t>(caseValue())].disableImage; }
std::string_view Constants::Experience::enableImage() const { return kExperienceRows[static_cast<std::size_t>(caseValue())].enableImage; }

std::string_view Constants::Package::name() const { return kPackageRows[static_cast<std::size_t>(caseValue())].name; }
std::string_view Constants::Package::disableImage() const { return kPackageRows[static_cast<std::size_t>(caseValue())].disableImage; }
std::string_view Constants::Package::enableImage() const { return kPackageRows[static_cast<std::size_t>(caseValue())].enableImage; }


const std::string& Constants::Url::priceGuarantee() {
    static const std::string value = WEB_DOMAIN_STRING() + "/best_price";
    return value;
}
