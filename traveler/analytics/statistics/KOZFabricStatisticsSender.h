#pragma once

#include "traveler/analytics/statistics/KOZStatisticsManager.h"

// The answers sender, second of the manager's senders: events that match one
// of the answers service's predefined events (sign-up, login, add to cart,
// purchase, share, search, content view, rating) go out as that event; most
// clicks go out as custom events in the collector's vocabulary; many values
// are not sent at all. Stateless; runs on the poster's thread; never fails.
class KOZFabricStatisticsSender : public KOZStatisticsSender {
public:
    KOZFabricStatisticsSender() = default;

    void send(const KOZStatisticsManagerProtocol& value) override;
};
