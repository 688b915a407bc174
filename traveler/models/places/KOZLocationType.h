#pragma once

#include "traveler/models/core/KOZDeeplinkable.h"

#include <optional>
#include <string>
#include <variant>

// The place to open for a recently seen place or a search place hit: a city
// with its country, or a country. Its deep link is the city page
// "koz://cities/<cityKeyName>" or the country page "koz://countries/<keyName>",
// the key going in unescaped. A plain value; never made from text.
class KOZLocationType final : public KOZDeeplinkable {
public:
    struct CityWithCountry {
        std::string cityKeyName;
        std::string cityName;
        std::string countryKeyName;
        std::string countryName;
        std::optional<std::string> imageUrl;
    };
    struct Country {
        std::string keyName;
        std::string name;
        bool featured = false;
        std::optional<std::string> imageUrl;
    };

    KOZLocationType(CityWithCountry value) : value_(std::move(value)) {}
    KOZLocationType(Country value) : value_(std::move(value)) {}
    KOZLocationType(const KOZLocationType&) = default;
    KOZLocationType& operator=(const KOZLocationType&) = default;

    const std::variant<CityWithCountry, Country>& value() const { return value_; }
    // The case's fields, or nullptr for the other case.
    const CityWithCountry* cityWithCountry() const { return std::get_if<CityWithCountry>(&value_); }
    const Country* country() const { return std::get_if<Country>(&value_); }

    std::string deeplink() const override;

private:
    std::variant<CityWithCountry, Country> value_;
};
