#pragma once

#include "traveler/app/routes/KOZIdRoute.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class KOZCountryBasicProtocol;
class KOZCityBasicProtocol;
class KOZGuideLeastProtocol;

// A country's page, "koz://countries/<keyName>". The page gets a country
// model given as the context itself, another country-like context as a new
// country (key name and name), else a country of the link's key name (as
// written, not decoded); the page is made even with none.
class KOZNavigatorCountries : public KOZIdRoute<KOZNavigatorCountries, std::string> {
public:
    static constexpr std::string_view pattern = "koz://countries/<keyName>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorCountries() = default;
    explicit KOZNavigatorCountries(const KOZCountryBasicProtocol& country);

    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// A city's page, "koz://cities/<keyName>": as the country page, with a
// city-like context giving a new city of its key name alone.
class KOZNavigatorCities : public KOZIdRoute<KOZNavigatorCities, std::string> {
public:
    static constexpr std::string_view pattern = "koz://cities/<keyName>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorCities() = default;
    explicit KOZNavigatorCities(const KOZCityBasicProtocol& city);

    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// A guide's detail, "koz://guides/<id>": a full guide given as the context
// is shown whole, a lesser guide by its id, else the link's id.
class KOZNavigatorGuides : public KOZIdRoute<KOZNavigatorGuides, std::int64_t> {
public:
    static constexpr std::string_view pattern = "koz://guides/<int:id>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorGuides() = default;
    explicit KOZNavigatorGuides(const KOZGuideLeastProtocol& guide);

    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The search screen, "koz://search?q=<query>". Its screen is a navigation
// controller holding the search screen (so it can be presented, never
// pushed); opening it moves the tab bar home and presents it there.
class KOZNavigatorSearch : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://search";
    static constexpr std::string_view PARAMETER_KEY_QUERY = "q";

    KOZNavigatorSearch() = default;
    explicit KOZNavigatorSearch(std::optional<std::string> query) : query_(std::move(query)) {}

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    // False when the tab bar is not the key window's root.
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<std::string> query_;
};
