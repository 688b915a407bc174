#include "traveler/ui/cells/carousel/KOZCountryCityMultiPairOffersProtocol.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <functional>
#include <utility>

namespace {

using Entries = std::vector<KOZCountryCityMultiPairOffersEntry>;
using Group = KOZExperienceOffersProtocol::Offers (KOZExperienceOffersProtocol::*)() const;

std::vector<std::shared_ptr<KOZOfferLeastProtocol>> least(const std::vector<std::shared_ptr<KOZOfferProtocol>>& offers) {
    return {offers.begin(), offers.end()};
}

Entries bestSellers(const MultiPairOffersViewType::cityBestSeller& block) {
    Entries entries;
    if (!block.experiences) return entries;
    const auto& experiences = *block.experiences;
    if (block.isSimpleMode) {
        if (auto popular = experiences.popular(); popular && !popular->empty())
            entries.push_back({std::nullopt, std::nullopt, std::nullopt, least(*popular)});
        return entries;
    }
    using Experience = Constants::Experience;
    const std::pair<Group, Experience> kinds[] = {
        {&KOZExperienceOffersProtocol::guideTours, Experience::guideTours},
        {&KOZExperienceOffersProtocol::tickets, Experience::tickets},
        {&KOZExperienceOffersProtocol::activities, Experience::activities},
        {&KOZExperienceOffersProtocol::snap, Experience::snap},
        {&KOZExperienceOffersProtocol::restaurants, Experience::restaurants},
        {&KOZExperienceOffersProtocol::entertainments, Experience::entertainments},
        {&KOZExperienceOffersProtocol::utilities, Experience::utilities},
    };
    for (const auto& [group, kind] : kinds) {
        auto offers = std::invoke(group, experiences);
        if (!offers || offers->empty()) continue;
        const std::string name(kind.name());
        entries.push_back({name, std::string(kind.rawValue()), name + " 더 보기", least(*offers)});
    }
    return entries;
}

Entries popularCities(const MultiPairOffersViewType::countryPopularCityOffers& block) {
    Entries entries;
    for (const auto& city : block.cities) {
        if (!city) continue;
        auto offers = city->offers();
        if (offers.empty()) continue;
        const std::string display = city->name().value_or(city->keyName());
        entries.push_back({display, city->keyName(), display + " 여행 더 보기", std::move(offers)});
    }
    return entries;
}

}  // namespace

std::vector<KOZCountryCityMultiPairOffersEntry> KOZCountryCityMultiPairOffersProtocol::datas() const {
    const auto type = viewType();
    if (const auto* block = std::get_if<MultiPairOffersViewType::cityBestSeller>(&type.value)) return bestSellers(*block);
    return popularCities(std::get<MultiPairOffersViewType::countryPopularCityOffers>(type.value));
}
