#pragma once

#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"

#include <optional>
#include <string>
#include <variant>

namespace reviews_test {

// A first-generation click that opens review writing, as where it was made
// ("offer", "mytrip"); every other value is left out. For a recorder's steps.
inline std::optional<std::string> writeClickPlace(const KOZStatisticsManagerProtocol& value) {
    const auto* click = dynamic_cast<const KOZStatistics::click*>(&value);
    const auto* review = click ? std::get_if<KOZStatistics::click::review>(&click->value) : nullptr;
    const auto* write = review ? std::get_if<KOZStatistics::click::ReviewType::write>(&review->type.value) : nullptr;
    if (!write) return std::nullopt;
    return std::string(write->type.rawValue());
}

}  // namespace reviews_test
