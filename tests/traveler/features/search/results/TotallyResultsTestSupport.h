#pragma once

// The all-results list written as short words, for the view model's and the
// screen's tests.

#include "platform/json/JSON.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace totally_test {

inline std::shared_ptr<KOZSearch> answer(const std::string& json) {
    auto parsed = JSON::parse(json);
    return parsed ? makeModel<KOZSearch>(*parsed) : nullptr;
}

// One line per section, empty sections included: each row's cell class
// without its common parts, a title with its text, a more row with its kind
// ("More(offer)").
inline std::vector<std::string> describedSections(const TableViewDataSource& data) {
    std::vector<std::string> described;
    for (const auto& section : data.sections()) {
        std::string line;
        for (const auto& item : section->items) {
            std::string name = item->reuseIdentifier;
            for (const char* part : {"KOZNewSearch", "Unified", "TableViewCell"})
                if (auto at = name.find(part); at != std::string::npos) name.erase(at, std::string(part).size());
            if (auto title = std::dynamic_pointer_cast<KOZNewSearchUnifiedSectionTitleTableViewCellModel>(item))
                name += "(" + title->title() + ")";
            if (auto more = std::dynamic_pointer_cast<KOZNewSearchUnifiedMoreTableViewCellModel>(item))
                name += more->moreType == KOZNewSearchUnifiedMoreTableViewCellModel::MoreType::offer ? "(offer)"
                                                                                                     : "(review)";
            line += (line.empty() ? "" : " ") + name;
        }
        described.push_back(line);
    }
    return described;
}

inline const std::vector<std::string> kPlaceholders{"LocationsLoader", "SectionTitleLoader OffersLoader OffersLoader"};

}  // namespace totally_test
