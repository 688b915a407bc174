#pragma once

#include "traveler/request/core/KOZParameters.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZClassificationProtocol;

// What the offer filter screen is opened with: the counts and choices of
// the list's last answer and the list's own query (shared, not copied).
struct KOZCountryCityFilterViewParam {
    std::int64_t ignoreWaitConfirmOfferCounts = 0;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> categories;
    std::shared_ptr<Parameters::OfferList> parameter;
};

// What the offer filter screen hands back when applied.
struct KOZCountryCityFilterData {
    bool isInstance = false;
    std::optional<std::vector<std::string>> tags;
    std::shared_ptr<KOZClassificationProtocol> category;
    std::shared_ptr<KOZClassificationProtocol> guideTourType;
};
