#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"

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
class KOZNavigatorReservationsDetail : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://reservations/<int:id>";

    KOZNavigatorReservationsDetail() = default;
    explicit KOZNavigatorReservationsDetail(std::int64_t id) : id_(id) {}
    explicit KOZNavigatorReservationsDetail(const KOZReservationLeastProtocol& reservation);

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<std::int64_t> id_;
};

// The review writer of a reservation, "koz://reservations/<id>/reviews/create".
class KOZNavigatorReservationsCreateReview : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://reservations/<int:id>/reviews/create";

    KOZNavigatorReservationsCreateReview() = default;
    explicit KOZNavigatorReservationsCreateReview(std::int64_t id) : id_(id) {}
    explicit KOZNavigatorReservationsCreateReview(const KOZReservationLeastProtocol& reservation);

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::string deeplink() const override;
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;

private:
    std::optional<std::int64_t> id_;
};
