#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/app/routes/KOZIdRoute.h"

#include <optional>
#include <string>
#include <string_view>

class KOZCountryBasicProtocol;
class KOZCityBasicProtocol;

// The accommodation home, "koz://accommodations/<type>": "hotel" opens it
// on the hotel tab, "lodgings" on the guesthouse tab (exact case), any other
// type on the tab shown last. Without a type the link is the hotel one.
class KOZNavigatorAccommodations : public KOZIdRoute<KOZNavigatorAccommodations, std::string> {
public:
    static constexpr std::string_view pattern = "koz://accommodations/<type>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorAccommodations() : KOZIdRoute("hotel") {}

    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The Korean-run guesthouses of a country or city,
// "koz://lodgings?country=<key>&city=<key>" (extra parameters ride in the
// link, unescaped; the list reads only the two key names).
class KOZNavigatorLodgings : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://lodgings";

    KOZNavigatorLodgings() = default;
    KOZNavigatorLodgings(const KOZCountryBasicProtocol* country, const KOZCityBasicProtocol* city,
                         std::optional<Variant::Map> parameters = std::nullopt);
    KOZNavigatorLodgings(std::optional<std::string> countryKeyName, std::optional<std::string> cityKeyName,
                         std::optional<Variant::Map> parameters = std::nullopt)
        : countryKeyName_(std::move(countryKeyName)),
          cityKeyName_(std::move(cityKeyName)),
          parameters_(std::move(parameters)) {}

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<std::string> countryKeyName_;
    std::optional<std::string> cityKeyName_;
    std::optional<Variant::Map> parameters_;
};
