// The search screen's row taps and the near-me lookup behind its first row.
#include "traveler/features/search/KOZMainV2SearchViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/features/search/KOZMainV2SearchViewModel.h"
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/Navigator.h"

namespace {

constexpr const char* kLocationSettingsMessage = "위치정보를 가져오기 위해서는 설정 변경이 필요합니다.";
constexpr const char* kDeleteAllMessage = "최근 검색어를 모두 지우시겠습니까?";
constexpr const char* kDeleteAllTitle = "모두 지우기";

// The near-me, recent-search and delete events below all report the entry screen, through this one
// identifier.
std::string searchEntryScreen() { return std::string(KOZStatistics2::Screen::search_entry.identifier()); }

}  // namespace

// A row is recognised by the class of its cell, not by its index path, because the sections differ
// with and without stored searches. A row that matches none of the three tests, such as the recent
// searches' title, is only deselected.
void KOZMainV2SearchViewController::didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    // The table hands out a cell only for a row it currently shows, so a null here ends the tap.
    auto cell = tableView.cellForRow(indexPath);
    if (!cell) return;
    if (std::dynamic_pointer_cast<KOZNewSearchNearbyTableViewCell>(cell)) return nearbyTapped();
    if (auto recent = std::dynamic_pointer_cast<KOZNewSearchRecentlyTextTableViewCell>(cell)) {
        // The text comes from the row's own model, so a reordered store cannot make the tap search
        // another word.
        if (recent->model) recentlyTextTapped(recent->model->text);
        return;
    }
    if (std::dynamic_pointer_cast<KOZNewSearchDeleteRecentlyTextsTableViewCell>(cell)) deleteAllTapped();
}

// Runs the tap as far as the current permission allows. With permission the lookup starts here;
// without a decision yet, the authorization callback starts it later; after a refusal the user is
// offered the settings.
void KOZMainV2SearchViewController::nearbyTapped() {
    KOZStatistics::click(KOZStatistics::click::search{}).post();
    KOZStatistics2::Event::make.click_instant(searchEntryScreen()).post();
    locationManager_->requestWhenInUseAuthorization();
    // Set before the status is read, so that the answer to a first permission request already
    // finds this screen as its receiver.
    locationManager_->delegate = std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this());
    if (!CLLocationManager::locationServicesEnabled()) return;
    switch (CLLocationManager::authorizationStatus()) {
    case CLAuthorizationStatus::authorizedAlways:
    case CLAuthorizationStatus::authorizedWhenInUse:
        // Each tap is a new lookup. Were the flag left true from an earlier tap, the location
        // callback would drop the new fix and nothing would open.
        didFindLocation_ = false;
        locationManager_->desiredAccuracy = kCLLocationAccuracyBest;
        locationManager_->startUpdatingLocation();
        return;
    case CLAuthorizationStatus::restricted:
    case CLAuthorizationStatus::denied: return showLocationSettingsAlert();
    // The permission prompt is still unanswered, so there is nothing to start; a grant arrives in
    // the authorization callback, which starts the updates.
    case CLAuthorizationStatus::notDetermined: return;
    }
}

void KOZMainV2SearchViewController::showLocationSettingsAlert() {
    auto change = std::make_shared<UIAlertAction>(std::string("변경"), UIAlertActionStyle::default_, [](UIAlertAction&) {
        if (auto settings = URL::fromString(UIApplicationOpenSettingsURLString)) UIApplication::shared().open(*settings);
    });
    showAlert(std::nullopt, std::string(kLocationSettingsMessage),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               change});
}

// Continues a near-me tap once the user has answered the prompt. The status is read afresh from
// the service, and the arguments are not used.
void KOZMainV2SearchViewController::locationManager(CLLocationManager&, CLAuthorizationStatus) {
    // Updates start only with a permission to use them; a refusal leaves the
    // lookup off instead of asking the service in vain.
    const auto status = CLLocationManager::authorizationStatus();
    if (status != CLAuthorizationStatus::authorizedAlways && status != CLAuthorizationStatus::authorizedWhenInUse) return;
    locationManager_->desiredAccuracy = kCLLocationAccuracyBest;
    locationManager_->startUpdatingLocation();
}

// Receives the fixes and turns the first usable one into the offers screen. The service may
// deliver several reports before the stop takes effect, so the flag, not the stop, keeps one tap
// from opening the offers twice.
void KOZMainV2SearchViewController::locationManager(CLLocationManager& manager,
                                                    const std::vector<std::shared_ptr<CLLocation>>& didUpdateLocations) {
    // A fix already used, or a report without one, changes nothing; the
    // updates stop either way, so the device is not followed in vain.
    manager.stopUpdatingLocation();
    // For example, two reports in a row: the first finds the flag false, sets it and opens the
    // offers; the second finds it true and returns. An empty report returns with the flag still
    // false, so it does not count as a fix.
    if (didFindLocation_ || didUpdateLocations.empty() || !didUpdateLocations.front()) return;
    didFindLocation_ = true;
    const auto coordinate = didUpdateLocations.front()->coordinate;
    // Where the traveller stands stays off the log.
    KOZLog("nearby offers of the device's location");
    // The position travels as the lat and lng parameters of an in-app link. The leading colons on
    // push select the free navigator function instead of a member of this class.
    Variant::Map parameter{{"lat", Variant(coordinate.latitude)}, {"lng", Variant(coordinate.longitude)}};
    ::push(KOZDeeplinkText("koz://offers?" + ext::parameterString(parameter)));
}

// Storing the text again makes a tapped older search the newest one. The table keeps its present
// order for now, because searching does not rebuild the empty state. The keyboard is put away
// last, after the query is in the field.
void KOZMainV2SearchViewController::recentlyTextTapped(const std::string& text) {
    KOZStatistics2::Event::make.search(searchEntryScreen(), text, StatPropertyValue::recent).post();
    storeRecentlySearch(text);
    if (searchViewModel_) searchViewModel_->searchForClick(text);
    (void)searchTextField()->resignFirstResponder();
}

// Asks first and erases only in the destructive action. The action holds the screen weakly, so an
// open alert does not keep a closed screen alive.
void KOZMainV2SearchViewController::deleteAllTapped() {
    std::weak_ptr<KOZMainV2SearchViewController> weak =
        std::static_pointer_cast<KOZMainV2SearchViewController>(shared_from_this());
    auto erase = std::make_shared<UIAlertAction>(std::string(kDeleteAllTitle), UIAlertActionStyle::destructive,
                                                 [weak](UIAlertAction&) {
                                                     KOZStatistics2::Event::make.delete_recentsearch(searchEntryScreen()).post();
                                                     KOZLog(kDeleteAllTitle);
                                                     // The store is cleared before the refresh, which
                                                     // reads it again; the other way round the old rows
                                                     // would come back. Clearing does not depend on the
                                                     // screen, so it happens even when the screen is
                                                     // already gone.
                                                     KOZRecentSearches::clearQueries();
                                                     auto self = weak.lock();
                                                     if (self && self->searchViewModel_) self->searchViewModel_->refresh();
                                                 });
    showAlert(std::nullopt, std::string(kDeleteAllMessage),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               erase});
}
