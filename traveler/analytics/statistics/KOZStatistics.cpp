#include "traveler/analytics/statistics/KOZStatistics.h"

namespace KOZStatistics {

void click::post() const { KOZStatisticsManager::post(*this); }

}  // namespace KOZStatistics
