#pragma once

#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/Navigator.h"

#include <string>

// Pushes a flights page through the route the application supplies; nothing
// without one.
inline void pushHomeFlights(const KOZMainV2Screens::FlightPage& page) {
    const auto& route = KOZMainV2Screens::shared().flightsRoute;
    if (!route) return;
    if (auto value = route(page)) push(*value);
}
