#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The host names of the application's deep links, in upper case: the
// in-app push banner shows only links whose host is one of them.
// fromRawValue() takes a raw value exactly ("offers" gives none);
// contain() upper-cases its text first ("offers" and "Offers" are known,
// "offer" is not). A plain value; compares by case.
class Host {
public:
    enum class Case : std::uint8_t {
        main, search, rooms, reservations, user, offers, countries, cities, themes, guides, wishlist, web,
        externalWeb, verification, points, coupons, signup, signin, hotdeals, invitation, experiences,
        accommodations, lodgings, flights,
    };

    constexpr Host(Case value) : case_(value) {}

    constexpr Case caseValue() const { return case_; }
    std::string_view rawValue() const;
    static std::optional<Host> fromRawValue(std::string_view raw);
    static bool contain(std::string_view text);

    friend constexpr bool operator==(Host a, Host b) { return a.case_ == b.case_; }

private:
    Case case_;
};
