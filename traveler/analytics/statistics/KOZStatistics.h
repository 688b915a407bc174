#pragma once

#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

// The first-generation analytics vocabulary: what a traveller did, built at
// the moment of the action and posted once. post() hands the value to
// KOZStatisticsManager, which passes it to every sender before returning.
// Values hold copies; nothing is validated.
namespace KOZStatistics {

// A tap, by the family of screens it happened on.
class click final : public KOZStatisticsManagerProtocol {
public:
    // Taps on the country and city pages.
    struct CountryCity {
        struct clickGuide { std::string channel; std::int64_t id = 0; };
        struct clickReview { std::string channel; std::int64_t id = 0; };
        std::variant<clickGuide, clickReview> value;
        template <class T> CountryCity(T v) : value(std::move(v)) {}
    };

    struct countryCity { CountryCity type; };

    using Value = std::variant<countryCity>;

    template <class T>
        requires std::constructible_from<Value, T>
    click(T value) : value(std::move(value)) {}

    Value value;

    void post() const;
};

}  // namespace KOZStatistics
