#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/app/routes/KOZIdRoute.h"

#include <cstdint>
#include <optional>
#include <string_view>

class KOZOfferBasicProtocol;
class KOZOfferListContainerViewController;
struct KOZOfferListContainerViewParam;

// The offer list screen for this input, with the category icons as the
// remote configuration ("offer_list_category_icon_enable") has them now.
std::shared_ptr<KOZOfferListContainerViewController> makeOfferListContainer(KOZOfferListContainerViewParam param);

// An offer list. The link carries the list's parameters as its query
// ("koz://offers?country=japan&city=tokyo"), every key and value percent-encoded, in the map's
// order; the screen is, by the first that applies: the theme list page of a
// whole-number "theme_id"; the nearby list of decimal "lat" and "lng"; the
// landmark list of a pushed or presented route object whose parameters hold
// a landmark object and a "country" text; the country list (hot deals when
// "group" is "hot_deal" in any case) of a "country". Otherwise no screen.
class KOZNavigatorOffers : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://offers";

    KOZNavigatorOffers() = default;
    explicit KOZNavigatorOffers(Variant::Map parameter) : parameter_(std::move(parameter)) {}

    const std::optional<Variant::Map>& parameter() const { return parameter_; }

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<Variant::Map> parameter_;
};

// An offer's detail, "koz://offers/<id>". The screen shows a list-card
// offer given as the context at once, else loads the context offer's id,
// else the link's id. Its link without an id, "koz://offers", opens nothing.
class KOZNavigatorOfferDetail : public KOZIdRoute<KOZNavigatorOfferDetail, std::int64_t> {
public:
    static constexpr std::string_view pattern = "koz://offers/<int:id>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorOfferDetail() = default;
    explicit KOZNavigatorOfferDetail(const KOZOfferBasicProtocol& offer);

    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};
