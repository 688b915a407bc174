/*
 * Converts between the cases of Host and their upper-case names through one table that serves both
 * directions.
 */
#include "traveler/navigator/Host.h"

#include <array>
#include <string>

namespace {

// Indexed by the numeric value of Case, so both lists must keep the same order and length:
// Case::search is 1 and reads kRawValues[1], "SEARCH". Moving an entry here alone would silently
// change the names both ways.
constexpr std::array<std::string_view, 24> kRawValues{
    "MAIN",   "SEARCH",       "ROOMS",  "RESERVATIONS", "USER",     "OFFERS",     "COUNTRIES",   "CITIES",
    "THEMES", "GUIDES",       "WISHLIST", "WEB",        "EXTERNALWEB", "VERIFICATION", "POINTS", "COUPONS",
    "SIGNUP", "SIGNIN",       "HOTDEALS", "INVITATION", "EXPERIENCES", "ACCOMMODATIONS", "LODGINGS", "FLIGHTS",
};

}  // namespace

std::string_view Host::rawValue() const { return kRawValues[static_cast<std::size_t>(case_)]; }

std::optional<Host> Host::fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRawValues.size(); ++i) {
        if (kRawValues[i] == raw) return Host(static_cast<Case>(i));
    }
    return std::nullopt;
}

bool Host::contain(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return fromRawValue(upper).has_value();
}
