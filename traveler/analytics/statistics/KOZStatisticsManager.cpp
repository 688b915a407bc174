#include "traveler/analytics/statistics/KOZStatisticsManager.h"

KOZStatisticsManager& KOZStatisticsManager::shared() {
    static KOZStatisticsManager manager;
    return manager;
}

void KOZStatisticsManager::post(const KOZStatisticsManagerProtocol& value) {
    const auto senders = shared().senders;
    for (const auto& sender : senders)
        if (sender) sender->send(value);
}
