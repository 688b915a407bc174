/*
 * Hands each posted value to the back-ends the constructor lists, through one process-wide list
 * that tests may replace.
 */
#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include "traveler/analytics/statistics/KOZAFStatisticsSender.h"
#include "traveler/analytics/statistics/KOZFabricStatisticsSender.h"
#include "traveler/analytics/statistics/KOZQXStatisticsSender.h"

KOZStatisticsManager::KOZStatisticsManager() {
    senders.push_back(std::make_shared<KOZAFStatisticsSender>());
    senders.push_back(std::make_shared<KOZFabricStatisticsSender>());
    senders.push_back(std::make_shared<KOZQXStatisticsSender>());
}

KOZStatisticsManager& KOZStatisticsManager::shared() {
    // Never destroyed: a post during process exit still finds its senders.
    static auto* manager = new KOZStatisticsManager();
    return *manager;
}

// A throwaway manager runs the constructor again, so the built-in list is written in one place.
void KOZStatisticsManager::resetForTesting() { shared().senders = KOZStatisticsManager().senders; }

void KOZStatisticsManager::post(const KOZStatisticsManagerProtocol& value) {
    // The copy shares ownership: a send that changes the list neither breaks this loop nor
    // destroys a sender still to come.
    const auto senders = shared().senders;
    for (const auto& sender : senders) {
        if (sender) sender->send(value);
    }
}
