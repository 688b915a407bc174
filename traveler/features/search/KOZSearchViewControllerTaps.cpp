// The legacy search's taps: destinations, popular cities, suggested queries,
// rows that carry an action, the accommodation prompt, and the nearby lookup.
#include "traveler/features/search/KOZSearchViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kLegacySearchLocationSettingsMessage = "위치정보를 가져오기 위해서는 설정 변경이 필요합니다.";

std::string legacySearchEntry() { return std::string(KOZStatistics2::Screen::search_entry.identifier()); }
std::string legacySearchResult() { return std::string(KOZStatistics2::Screen::search_result.identifier()); }

// Only a web page may open from a search answer's address.
bool legacySearchIsWebAddress(const std::string& address) {
    const auto url = URL::fromString(address);
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return false;
    std::string scheme = *url->scheme();
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

}  // namespace

void KOZSearchViewController::tapped(const KOZLocationType& location) {
    KOZLog("push " + koz_log::redactedLink(location.deeplink()));
    using Event = KOZStatistics::event;
    const std::string channel(QxChannel::SEARCH_ALL);
    if (const auto* city = location.cityWithCountry()) {
        KOZStatistics2::Event::make
            .enter_newcity(legacySearchResult(), StatPropertyValue::region, StatPropertyValue::city_card,
                           city->countryKeyName, city->cityKeyName)
            .post();
        Event(Event::searchQx{Event::SearchTypeQx::showOffers{channel, city->countryKeyName, city->cityKeyName}}).post();
    } else if (const auto* country = location.country()) {
        KOZStatistics2::Event::make
            .enter_newcountry(legacySearchResult(), StatPropertyValue::region, StatPropertyValue::country_card,
                              country->keyName)
            .post();
        Event(Event::searchQx{Event::SearchTypeQx::showOffers{channel, country->keyName, std::nullopt}}).post();
    }
    ::push(location);
}

void KOZSearchViewController::tapped(const std::shared_ptr<KOZCityProtocol>& popularCity) {
    if (!popularCity) return;
    const auto country = popularCity->country();
    KOZStatistics2::Event::make
        .enter_newcity(legacySearchEntry(), StatPropertyValue::search, StatPropertyValue::city_card,
                       country ? country->keyName() : std::string(), popularCity->keyName())
        .post();
    KOZLog("push " + koz_log::redactedLink(popularCity->deeplink()));
    ::push(*popularCity);
}

void KOZSearchViewController::tapped(const std::string& suggestQuery) {
    KOZStatistics2::Event::make.search(legacySearchResult(), suggestQuery, StatPropertyValue::search_box).post();
    touchedSearchQuery(suggestQuery);
}

void KOZSearchViewController::tapped(const ActionValues* actionValues) {
    if (!actionValues || !actionValues->action) return;
    const auto kind = action(*actionValues->action);
    if (!kind) return;
    KOZLog("action: " + *actionValues->action);
    const auto value = [&](std::string_view key) -> const Variant* {
        if (!actionValues->values) return nullptr;
        const auto found = actionValues->values->find(key);
        return found == actionValues->values->end() ? nullptr : &found->second;
    };
    switch (*kind) {
    case Action::nearby: return nearbyTapped();
    case Action::recentlySearchText: {
        const Variant* text = value("text");
        if (!text || !text->text()) return;
        const std::string query = *text->text();
        KOZStatistics2::Event::make.search(legacySearchEntry(), query, StatPropertyValue::recent).post();
        touchedSearchQuery(query);
        storeRecentlySearch();
        return;
    }
    case Action::offer: {
        const Variant* offer = value("offer");
        const auto offerID = offer ? offer->optInt() : std::nullopt;
        if (!offerID) return;
        KOZLog("values: " + std::to_string(*offerID));
        KOZStatistics2::Event::make
            .select_offer(legacySearchResult(), StatPropertyValue::trip_goods, *offerID, "", "")
            .post();
        using Click = KOZStatistics::click;
        Click(Click::searchQx{Click::SearchTypeQx::offer{*offerID, std::string(QxChannel::SEARCH_ALL)}}).post();
        ::push(KOZDeeplinkText("koz://offers/" + std::to_string(*offerID)));
        return;
    }
    }
}

void KOZSearchViewController::moreHotels(const std::optional<std::string>& title, const std::string& url,
                                         const std::shared_ptr<KOZSearchLocation>& location) {
    // The address comes from the server's answer: only a web page opens.
    if (!legacySearchIsWebAddress(url)) {
        KOZLog("accommodation page refused: not a web address");
        return;
    }
    KOZWebLink page(WebViewType(WebViewType::customUrl{url, title}));
    KOZLog("present " + koz_log::redactedLink(page.deeplink()));
    const auto country = location ? location->country() : nullptr;
    std::optional<std::string> city;
    if (country) {
        const auto cities = country->cities();
        if (!cities.empty() && cities.front()) city = cities.front()->keyName();
    }
    using Click = KOZStatistics::click;
    Click(Click::searchQx{Click::SearchTypeQx::hotels{city, country ? country->keyName() : std::string(),
                                                      std::string(QxChannel::SEARCH_ALL)}})
        .post();
    ::present(page);
}

// ---- Nearby

void KOZSearchViewController::nearbyTapped() {
    KOZLog("nearby");
    KOZStatistics::click(KOZStatistics::click::search{}).post();
    KOZStatistics2::Event::make.click_instant(legacySearchEntry()).post();
    if (!CLLocationManager::locationServicesEnabled()) {
        KOZLog("지역정보 사용 불가");
        return;
    }
    locationManager_->requestWhenInUseAuthorization();
    locationManager_->delegate = std::static_pointer_cast<KOZSearchViewController>(shared_from_this());
    switch (CLLocationManager::authorizationStatus()) {
    case CLAuthorizationStatus::authorizedAlways:
    case CLAuthorizationStatus::authorizedWhenInUse:
        didFindLocation = false;
        locationManager_->desiredAccuracy = kCLLocationAccuracyBest;
        locationManager_->startUpdatingLocation();
        return;
    case CLAuthorizationStatus::restricted:
    case CLAuthorizationStatus::denied: {
        auto change = std::make_shared<UIAlertAction>(std::string("변경"), UIAlertActionStyle::default_, [](UIAlertAction&) {
            if (auto settings = URL::fromString(UIApplicationOpenSettingsURLString)) UIApplication::shared().open(*settings);
        });
        showAlert(std::nullopt, std::string(kLegacySearchLocationSettingsMessage),
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
                   change});
        return;
    }
    case CLAuthorizationStatus::notDetermined: return;
    }
}

void KOZSearchViewController::locationManager(CLLocationManager& manager,
                                              const std::vector<std::shared_ptr<CLLocation>>& didUpdateLocations) {
    if (didFindLocation || didUpdateLocations.empty() || !didUpdateLocations.front()) return;
    didFindLocation = true;
    manager.stopUpdatingLocation();
    const auto coordinate = didUpdateLocations.front()->coordinate;
    // Where the traveller stands stays off the log.
    KOZLog("nearby offers of the device's location");
    Variant::Map parameter{{"lat", Variant(coordinate.latitude)}, {"lng", Variant(coordinate.longitude)}};
    ::push(KOZDeeplinkText("koz://offers?" + ext::parameterString(parameter)));
}

void KOZSearchViewController::locationManager(CLLocationManager&, CLAuthorizationStatus) {
    locationManager_->desiredAccuracy = kCLLocationAccuracyBest;
    locationManager_->startUpdatingLocation();
}
