/*
 * Turns one search answer into the records the legacy search draws. Each result record does its
 * work in a constructor that accepts a null answer, and the model functions at the end call those
 * constructors with the address of a real one. The records share no state, so they can be built in
 * any order. isEmpty() rebuilds three of them just to ask whether they hold anything.
 */
#include "traveler/features/search/legacy/KOZSearchStructure.h"

#include "platform/ui/images/UIImage.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/search/KOZSearch.h"

#include <algorithm>

namespace KOZSearchStructure {

namespace {

constexpr const char* kLegacySearchLocationsSection = "locations";
constexpr const char* kLegacySearchAccommodationQuestion = "\n숙소를 찾으시나요?";
constexpr const char* kLegacySearchAccommodationPageSuffix = " 숙소 예약";

// Destinations are shown only when the answer ranks them first.
bool legacySearchLocationsLead(const KOZSearchProtocol& search) {
    const auto position = search.position();
    const auto found = position.find(kLegacySearchLocationsSection);
    // A missing "locations" key counts as not leading, the same as a rank of 1 or more.
    return found != position.end() && found->second == 0;
}

std::string legacySearchLocationName(const KOZLocationType& location) {
    if (const auto* city = location.cityWithCountry()) return city->cityName;
    if (const auto* country = location.country()) return country->name;
    return {};
}

}  // namespace

SuggestQueries::SuggestQueries(const KOZSearchProtocol* search) {
    if (search) queries = search->suggestedQueries();
}

// Swapping with a temporary also frees the storage, which clear() would keep.
void SuggestQueries::initialize() { std::vector<std::string>().swap(queries); }

Locations::Locations(const KOZSearchProtocol* search) {
    if (!search || !legacySearchLocationsLead(*search)) return;
    for (const auto& hit : search->locations()) {
        if (!hit) continue;
        KOZLocationType location = hit->locationType();
        if (const auto* city = location.cityWithCountry()) {
            // A city such as Osaka gives the title "Osaka" and the subtitle "\nJapan". A country
            // below keeps the bare line break as its subtitle, and a hit of neither kind adds no
            // item.
            items.push_back(Item{city->cityName, "\n" + city->countryName, city->imageUrl, location});
        } else if (const auto* country = location.country()) {
            items.push_back(Item{country->name, "\n", country->imageUrl, location});
        }
    }
}

void Locations::initialize() { std::vector<Item>().swap(items); }

DoYouFindAccommodation::DoYouFindAccommodation(const KOZSearchProtocol* search) {
    if (!search) return;
    const auto priority = search->priority();
    if (priority.empty() || priority.front() != kLegacySearchLocationsSection) return;
    // The priority list alone enables the prompt. The texts and the web page also need a first
    // hit.
    isEnabled = true;
    const auto hits = search->locations();
    // front() on an empty list is undefined, hence the check.
    location = hits.empty() ? nullptr : hits.front();
    if (!location) return;
    name = legacySearchLocationName(location->locationType());
    title = name + kLegacySearchAccommodationQuestion;
    webview = WebView{name + kLegacySearchAccommodationPageSuffix, location->hotelUrlForMobile()};
}

void DoYouFindAccommodation::initialize() {
    isEnabled = false;
    title.clear();
    name.clear();
    webview.reset();
}

Offers::Offers(const KOZSearchProtocol* search) {
    if (search) items = search->offers();
}

void Offers::initialize() { std::vector<std::shared_ptr<KOZSearchOffer>>().swap(items); }

NearBy::NearBy() : icon(UIImage::named("ic_near_me")) {}

std::vector<std::string> RecentlySearching::strings() const {
    auto stored = KOZRecentSearches::queries();
    // The minimum keeps resize() from growing the list. With 3 stored and a limit of 10 it stays
    // at 3, where a plain resize would add 7 empty strings. Only this local copy is cut.
    stored.resize(std::min(stored.size(), static_cast<std::size_t>(Constants::Param::showCountRecentlySearch)));
    return stored;
}

std::vector<std::shared_ptr<KOZCityProtocol>> PopularLocations::locations() const { return popularCities(); }

SuggestQueries suggestQueriesModel(const KOZSearchProtocol& search) { return SuggestQueries(&search); }
Locations locationsModel(const KOZSearchProtocol& search) { return Locations(&search); }
Offers offersModel(const KOZSearchProtocol& search) { return Offers(&search); }
DoYouFindAccommodation findAccommodationsModel(const KOZSearchProtocol& search) {
    return DoYouFindAccommodation(&search);
}

// Uses the records' own rules, so an answer whose only content is destinations ranked second
// counts as empty.
bool isEmpty(const KOZSearchProtocol& search) {
    return !suggestQueriesModel(search).isEnabled() && !locationsModel(search).isEnabled() &&
           !offersModel(search).isEnabled();
}

}  // namespace KOZSearchStructure
