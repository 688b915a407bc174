#pragma once

#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/Navigator.h"

#include <string>

// A link the home screen opens whose route object belongs to the
// application: the router resolves the text as it would the route's own.
class KOZHomeLink : public KOZDeeplinkable {
public:
    explicit KOZHomeLink(std::string link) : link_(std::move(link)) {}
    std::string deeplink() const override { return link_; }

private:
    std::string link_;
};

// Pushes a flights page through the route the application supplies; nothing
// without one.
inline void pushHomeFlights(const KOZMainV2Screens::FlightPage& page) {
    const auto& route = KOZMainV2Screens::shared().flightsRoute;
    if (!route) return;
    if (auto value = route(page)) push(*value);
}
