// Where every home tap leads, with the analytics it posts first.
#include "traveler/features/home/KOZMainV2ViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/internal/KOZHomeLink.h"
#include "traveler/features/home/rows/KOZMainV3VerticalButtonsTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/navigator/Navigator.h"

namespace {

// Shown by showAllNearbyOffers when location access is denied or restricted.
constexpr std::string_view kHomeLocationSettingsMessage = "위치정보를 가져오기 위해서는 설정 변경이 필요합니다.";

std::string_view homeScreenName() { return KOZStatistics2::Screen::home.identifier(); }

}  // namespace

// Single entry for row taps: the item's type picks the branch. The casts are tried in order and
// the first match wins, so an item that fits several protocols takes the earliest branch. An item
// that fits none is ignored.
void KOZMainV2ViewController::select(const std::shared_ptr<KOZMainV2SelectableItem>& item) {
    using KOZStatistics::click;
    using KOZStatistics::event;
    if (!item) return;
    if (auto city = std::dynamic_pointer_cast<KOZMainV2CityProtocol>(item)) {
        // Recommended and recently viewed cities post different events and channels, which is why
        // they have separate branches although both end in a push.
        click(click::mainV2{click::MainTypeV2(click::MainTypeV2::recommendationCity{
                  city->countryKeyName(), city->keyName(), std::string(QxChannel::MAIN_RECOMMEND)})})
            .post();
        ::push(*city);
    } else if (auto location = std::dynamic_pointer_cast<KOZMainV2LocationProtocol>(item)) {
        click(click::mainV2{click::MainTypeV2(click::MainTypeV2::recentViewedCity{
                  location->countryName(), location->cityName(), std::string(QxChannel::MAIN_RECENT)})})
            .post();
        ::push(*location);
    } else if (auto offer = std::dynamic_pointer_cast<KOZOfferLeastProtocol>(item)) {
        // Recent and nearby offers alike: the offer's own page, no analytics here.
        ::push(*offer);
    } else if (auto banner = std::dynamic_pointer_cast<KOZBannerProtocol>(item)) {
        ::push(*banner);
    } else if (auto vertical = std::dynamic_pointer_cast<KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase>(item)) {
        using Case = KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase::Case;
        KOZLog("vertical: " + std::to_string(vertical->rawValue()));
        // A new vertical needs an entry in both switches: without one here its event goes out with
        // empty names, and without one below the tap opens nothing.
        std::string_view group, name;
        switch (vertical->value()) {
        case Case::tourAndTicket: group = QxProp::TOUR_TICKET, name = "tour_ticket"; break;
        case Case::flight: group = QxChannel::FLIGHT, name = "flight"; break;
        case Case::accommodations: group = QxChannel::ACCOMMODATION, name = "accommodation"; break;
        case Case::airtel: group = QxChannel::AIRTEL, name = "hotdeal"; break;
        }
        // Both analytics systems are told before the navigation starts. A flight tap, for example,
        // posts QxChannel::FLIGHT to the first and "flight" to the second.
        event(event::clickVertical{std::string(QxChannel::MAIN), std::string(group), std::nullopt, std::nullopt})
            .post();
        KOZStatistics2::EventBuilder::select_navigation(homeScreenName(), "vertical", name).post();
        switch (vertical->value()) {
        case Case::tourAndTicket: ::push(KOZDeeplinkText("koz://experiences")); break;
        // Flights go through pushHomeFlights with a page kind instead of a deep link; the main
        // page takes no address.
        case Case::flight: pushHomeFlights({KOZMainV2Screens::FlightPage::Kind::main, {}}); break;
        case Case::accommodations: ::push(KOZDeeplinkText("koz://accommodations/hotel")); break;
        case Case::airtel: ::push(KOZDeeplinkText("koz://hotdeals")); break;
        }
    } else if (auto flight = std::dynamic_pointer_cast<KOZFlightProtocol>(item)) {
        event(event::clickRecentFlightSchedule{std::string(QxChannel::MAIN_RECENT), flight->departureDate(),
                                               flight->arrivalDate(), flight->departureAirport(),
                                               flight->arrivalAirport()})
            .post();
        // A recent search opens the custom page at the flight's own address, unlike the flight
        // vertical above.
        pushHomeFlights({KOZMainV2Screens::FlightPage::Kind::custom, flight->surl()});
    }
}

// Separate from select because these banners are opened through the navigator and counted as
// "video" clicks.
void KOZMainV2ViewController::selectCFBannerItem(const std::shared_ptr<KOZMainV2SelectableItem>& item) {
    auto banner = std::dynamic_pointer_cast<KOZBannerProtocol>(item);
    if (!banner) return;
    const std::string link = banner->link();
    if (link.empty()) return;
    if (!link.starts_with("koz://externalweb?") && !link.starts_with("koz://web?")) return;
    auto url = URL::fromString(link);
    if (!url) return;
    (void)navigator().openURL(*url);
    // Posted whatever openURL returned, so it counts taps on an accepted link and not pages
    // opened.
    KOZStatistics2::EventBuilder::click_banner(homeScreenName(), "video", banner->ID()).post();
}

// Sign-in is presented over the home, whereas the other destinations are pushed.
void KOZMainV2ViewController::loginOrJoin() { ::present(KOZDeeplinkText("koz://signin")); }

void KOZMainV2ViewController::pushNearbyOfferList(double lat, double lng) {
    // The position travels in the link's query, so the offer list can be reached like any other
    // deep link.
    Variant::Map parameter{{"lat", Variant(lat)}, {"lng", Variant(lng)}};
    ::push(KOZDeeplinkText("koz://offers?" + ext::parameterString(parameter)));
}

// The path depends on the location permission. Undecided asks for it, granted fetches a position,
// and refused offers the way to the settings. In the first two the list is not opened here: the
// behavior state records that it is to follow once a position arrives.
void KOZMainV2ViewController::showAllNearbyOffers() {
    using Situation = BehaviorState::Situation;
    switch (CLLocationManager::authorizationStatus()) {
    case CLAuthorizationStatus::notDetermined:
        // Set before the request, because the answer comes after this method has returned and the
        // state is what says why the position was wanted.
        setCurrentBehaviorState(BehaviorState::waitingGetLocation(Situation::whenPushNearbyOfferList, sharedSelf()));
        locationManager_->requestWhenInUseAuthorization();
        return;
    case CLAuthorizationStatus::authorizedAlways:
    case CLAuthorizationStatus::authorizedWhenInUse:
        // The same order as above: the reason is recorded before updateLocation can produce a
        // position.
        setCurrentBehaviorState(BehaviorState::waitingGetLocation(Situation::whenPushNearbyOfferList, sharedSelf()));
        updateLocation();
        return;
    case CLAuthorizationStatus::restricted:
    case CLAuthorizationStatus::denied: break;
    }
    // Weak, as the alert action may outlive the home screen.
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    auto change = std::make_shared<UIAlertAction>(std::string("변경"), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
        // Records the pending wish before the app is left for the settings. If the home is gone
        // this is skipped, but the settings still open.
        if (auto self = weak.lock()) self->setCurrentBehaviorState(BehaviorState::willRequestNearby(self));
        if (auto settings = URL::fromString(UIApplicationOpenSettingsURLString)) UIApplication::shared().open(*settings);
    });
    showAlert(std::nullopt, std::string(kHomeLocationSettingsMessage),
              {std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel), change});
}

// Only the button posts the search clicks; a direct call to presentSearchViewController posts
// none.
void KOZMainV2ViewController::searchButtonAction() {
    KOZStatistics::event(KOZStatistics::event::clickSearch{std::string(QxChannel::MAIN), std::nullopt, std::nullopt})
        .post();
    KOZStatistics2::EventBuilder::click_search(homeScreenName()).post();
    presentSearchViewController();
}

void KOZMainV2ViewController::presentSearchViewController(const std::optional<std::string>& query) {
    // Drops any pending location wait set by showAllNearbyOffers, so a late position does not act
    // on the old wish once the user has turned to search.
    setCurrentBehaviorState(BehaviorState::none());
    std::string link = "koz://search";
    if (query) link += "?" + ext::parameterString(Variant::Map{{"q", Variant(*query)}});
    auto search = navigator().viewController(link);
    // The search must arrive wrapped in its own navigation controller; anything else the navigator
    // returns is not presented.
    if (!std::dynamic_pointer_cast<UINavigationController>(search)) return;
    if (auto navigation = navigationController()) KOZPresenter::present(search, navigation, false);
}
