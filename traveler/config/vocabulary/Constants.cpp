/*
 * Supplies category names and icons, the price guarantee address and the customer service
 * contacts. Categories are looked up in constant tables by the number of their case, an order
 * checked at compile time. Each contact comes from an environment variable when its text passes a
 * format check and from a built-in default otherwise. The address and the contacts are worked out
 * at first use and then kept for the life of the process.
 */
#include "traveler/config/vocabulary/Constants.h"

#include "traveler/config/settings/KOZGlobals.h"

#include <algorithm>
#include <cstdlib>

namespace {

template <class Case>
struct CategoryRow {
    // Read only by the order check below; the lookups use the row's position.
    Case value;
    std::string_view name;
    std::string_view disableImage;
    std::string_view enableImage;
};

// Rows must stand in the order of the enum. A new case needs its row and a larger array size,
// because the check walks the rows and cannot notice a case that has none.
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

// Each row's case number must equal its index. With the first two rows swapped, row 0 would hold
// case 1 and the build would stop. A row left out of the braces is zero-filled, so past index 0 it
// fails too.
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

// Indexes without a range check, relying on the assertion above. The view points at a string
// literal, so it stays valid for the whole run.
std::string_view Constants::Experience::name() const { return kExperienceRows[static_cast<std::size_t>(caseValue())].name; }
std::string_view Constants::Experience::disableImage() const { return kExperienceRows[static_cast<std::size_t>(caseValue())].disableImage; }
std::string_view Constants::Experience::enableImage() const { return kExperienceRows[static_cast<std::size_t>(caseValue())].enableImage; }

std::string_view Constants::Package::name() const { return kPackageRows[static_cast<std::size_t>(caseValue())].name; }
std::string_view Constants::Package::disableImage() const { return kPackageRows[static_cast<std::size_t>(caseValue())].disableImage; }
std::string_view Constants::Package::enableImage() const { return kPackageRows[static_cast<std::size_t>(caseValue())].enableImage; }


const std::string& Constants::Url::priceGuarantee() {
    // The domain is read once, at the first call; a later change of it does not reach this
    // address.
    static const std::string value = WEB_DOMAIN_STRING() + "/best_price";
    return value;
}

namespace {

// Compares ranges directly so that the locale has no say, as it would with std::isalnum.
bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string contactSetting(const char* name, std::string_view fallback, bool (*valid)(std::string_view)) {
    const char* value = std::getenv(name);
    // The null test must come first, since a string_view cannot be made from a null pointer. A
    // variable that is set but malformed gives the fallback silently.
    if (value && valid(value)) return value;
    return std::string(fallback);
}

}  // namespace

bool Constants::Company::isPhoneNumber(std::string_view text) {
    // The plus is dropped before the length is measured, so "+" and 20 more characters still pass.
    // A plus anywhere else is refused, as are spaces and brackets.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.size() > 20) return false;
    const bool allowed = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
    // Dashes alone, such as "---", are allowed characters but hold no digit, so they fail here.
    return allowed && std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Constants::Company::isEmailAddress(std::string_view text) {
    // Splits at the first "@"; a second one lands in the domain, where it is not an allowed
    // character.
    const auto at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.size() > 254) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const bool localAllowed = std::all_of(local.begin(), local.end(), [](char c) {
        return isAsciiAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
    });
    const bool domainAllowed = std::all_of(domain.begin(), domain.end(), [](char c) {
        return isAsciiAlnum(c) || c == '.' || c == '-';
    });
    const auto dot = domain.find('.');
    return localAllowed && domainAllowed && dot != std::string_view::npos && dot > 0 && !domain.ends_with('.') &&
           domain.find("..") == std::string_view::npos;
}

const std::string& Constants::Company::csPhoneNumber() {
    // The environment is read at the first call only, so the variable must be set before then.
    static const std::string value = contactSetting("KOZ_CS_PHONE_NUMBER", defaultCsPhoneNumber, isPhoneNumber);
    return value;
}

const std::string& Constants::Company::csEmailAddress() {
    static const std::string value = contactSetting("KOZ_CS_EMAIL_ADDRESS", defaultCsEmailAddress, isEmailAddress);
    return value;
}

// Has its own variable and default: overriding the general number leaves this one unchanged.
const std::string& Constants::Company::csFlightPhoneNumber() {
    static const std::string value =
        contactSetting("KOZ_CS_FLIGHT_PHONE_NUMBER", defaultCsFlightPhoneNumber, isPhoneNumber);
    return value;
}

const std::string& Constants::Company::csFlightEmailAddress() {
    static const std::string value =
        contactSetting("KOZ_CS_FLIGHT_EMAIL_ADDRESS", defaultCsFlightEmailAddress, isEmailAddress);
    return value;
}
