#pragma once

#include "traveler/app/routes/KOZIdRoute.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class KOZReservationLeastProtocol;

// The reservations tab, "koz://reservations": a visitor gets the login
// prompt (false); a signed-in user the tab (false without the tab bar).
class KOZNavigatorReservations : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://reservations";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// A reservation's detail, "koz://reservations/<id>". Making the screen asks
// the trip lists to refresh. Opening it, signed in, presents it over the top
// screen; a visitor gets the login prompt. Without an id the link is the
// reservations tab's.
class KOZNavigatorReservationsDetail : public KOZIdRoute<KOZNavigatorReservationsDetail, std::int64_t> {
public:
    static constexpr std::string_view pattern = "koz://reservations/<int:id>";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorReservationsDetail() = default;
    explicit KOZNavigatorReservationsDetail(const KOZReservationLeastProtocol& reservation);

    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// The review writer of a reservation, "koz://reservations/<id>/reviews/create".
class KOZNavigatorReservationsCreateReview : public KOZIdRoute<KOZNavigatorReservationsCreateReview, std::int64_t> {
public:
    static constexpr std::string_view pattern = "koz://reservations/<int:id>/reviews/create";

    using KOZIdRoute::KOZIdRoute;
    KOZNavigatorReservationsCreateReview() = default;
    explicit KOZNavigatorReservationsCreateReview(const KOZReservationLeastProtocol& reservation);

    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};
