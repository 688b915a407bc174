/*
 * Turns the action values raised by a country or city page into a click report and then a
 * navigation step. The public handlers lock the page, ignore an absent action and set the page's
 * reload mark; present and push then pick a branch by the action's type. Offer lists and lodgings
 * open through route functions held by KOZPlacesScreens, links and models through the navigator,
 * and selectors through the page itself. Offer list filters travel as a Variant map, in which the
 * later steps overwrite or erase what the caller put there, so the order of the writes matters.
 */
#include "traveler/features/places/KOZCountryCityHandler.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"
#include "traveler/features/places/KOZCountryCityHeaderView.h"
#include "traveler/features/places/KOZCountryCityPageProtocol.h"
#include "traveler/features/places/KOZCountryCitySections.h"
#include "traveler/features/places/KOZLandmarksViewController.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/Param.h"

namespace {

using Click = KOZStatistics::click;
using CountryCityClick = KOZStatistics::click::CountryCity;
using ThingsTodo = KOZVerticalButtonsTableViewCellModel::ThingsTodo;

// Begins with a space because it is joined straight onto a place name: "오사카" becomes "오사카 호텔 예약".
constexpr std::string_view kHotelTitleSuffix = " 호텔 예약";

void postClick(CountryCityClick kind) { Click(Click::countryCity{std::move(kind)}).post(); }

std::string channel(std::string_view value) { return std::string(value); }

// Folds an empty text into an absent one, so the hotel search title can fall from city to country
// with one test for each.
std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return text;
}

// Partner and hotel addresses come from the server: only a web address
// opens, in the in-app web view.
void presentWebPage(const std::string& url, const std::string& title) {
    // A refused address ends here without a message; the callers have posted their click by then.
    if (!ext::isWebAddress(url)) return;
    navigator().present(KOZWebLink(WebViewType::customUrl{url, title}));
}

// The route is a function installed in the shared screens. While it is unset, the request does
// nothing.
void openOffers(const Variant::Map& query) {
    if (auto& route = KOZPlacesScreens::shared().offers) route(query);
}

// Makes the place entries of the query match the arguments exactly. A null country or city erases
// its key instead of leaving it, because callers pass maps that were filled elsewhere and an old
// entry would narrow the list to the wrong place. For example, a query holding "city" that comes
// in with a null city leaves without that key.
void setPlace(Variant::Map& query, const std::shared_ptr<KOZCountryBasicProtocol>& country,
              const std::shared_ptr<KOZCityBasicProtocol>& city) {
    if (country) {
        query.insert_or_assign("country", Variant(country->keyName()));
    } else {
        query.erase("country");
    }
    if (city) {
        query.insert_or_assign("city", Variant(city->keyName()));
    } else {
        query.erase("city");
    }
}

}  // namespace

KOZCountryCityHandler::KOZCountryCityHandler(const std::shared_ptr<KOZCountryCityPageProtocol>& viewController)
    : viewController(viewController) {}

// The locked pointer is held until the call returns, so the page reference passed on to present
// stays valid while a screen opens.
void KOZCountryCityHandler::presentHandler(const std::optional<Present>& type) {
    auto page = viewController.lock();
    if (!type || !page) return;
    // Set before the branch is chosen, so the mark stands even when the action then finds nothing
    // to open.
    page->setShouldReloadTableView(true);
    present(*page, *type);
}

void KOZCountryCityHandler::pushHandler(const std::optional<Push>& type) {
    auto page = viewController.lock();
    if (!type || !page) return;
    page->setShouldReloadTableView(true);
    push(*page, *type);
}

// Clears the reload mark, unlike the two handlers above: the new cover goes straight into the
// header, and the table rows do not depend on it.
void KOZCountryCityHandler::updateHandler(const std::optional<Update>& type) {
    auto page = viewController.lock();
    if (!type || !page) return;
    page->setShouldReloadTableView(false);
    // std::get is enough while Update has a single alternative. With a second one it would throw
    // for the other type, so this would have to become a visit like those below.
    const auto& cover = std::get<Update::coverImage>(type->value);
    // Before the page has made its header the address is dropped, since the router stores nothing
    // for later.
    if (auto header = page->headerView()) header->updateImage(cover.url);
}

// One generic lambda serves all alternatives and selects its branch at compile time. There is no
// closing else, so an alternative added to the variant compiles without a branch here and silently
// does nothing.
void KOZCountryCityHandler::present(KOZCountryCityPageProtocol& page, const Present& type) {
    std::visit(
        [&page](const auto& action) {
            using T = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<T, Present::selectCitiesForSearchingHotelFromCountry>) {
                postClick(CountryCityClick::clickCityOfHotels{channel(QxProp::COUNTRY), std::nullopt});
                // The selector is looked up by the location id, so a null country, absent search
                // data and an empty id each end the action at this point.
                auto info = action.country ? action.country->externalHotelInfo() : nullptr;
                if (!info || info->ufi().empty()) return;
                page.showSelectCityForSearchingHotel(action.country, info->ufi());
            } else if constexpr (std::is_same_v<T, Present::selectCalendarForSearchingHotel>) {
                postClick(CountryCityClick::clickCalendarOfHotels{action.channel});
                page.showReservationLodgeCalendarView(action.info);
            } else if constexpr (std::is_same_v<T, Present::selectCitiesFromCountry>) {
                std::optional<std::string> country;
                if (action.country) country = action.country->keyName();
                postClick(CountryCityClick::clickCitySelector{channel(QxProp::COUNTRY), country, std::nullopt});
                page.showSelectCity(action.country, nullptr);
            } else if constexpr (std::is_same_v<T, Present::selectCitiesFromCity>) {
                auto country = action.city ? action.city->countryInfo() : nullptr;
                auto city = action.city ? action.city->cityInfo() : nullptr;
                // The two keys are filled separately, so an answer with a country but no city
                // still reports the country. Opening the selector needs both.
                std::optional<std::string> countryKey, cityKey;
                if (country) countryKey = country->keyName();
                if (city) cityKey = city->keyName();
                postClick(CountryCityClick::clickCitySelector{channel(QxProp::CITY), countryKey, cityKey});
                if (country && city) page.showSelectCity(country, city);
            } else if constexpr (std::is_same_v<T, Present::webViewForSearchHotel>) {
                const auto& info = action.externalHotelInfo;
                // The city serves only to choose the reported channel. The dates are reported as
                // absent when there is no search data.
                postClick(CountryCityClick::searchHotels{channel(action.city ? QxProp::CITY : QxProp::COUNTRY),
                                                         info ? info->checkin() : std::nullopt,
                                                         info ? info->checkout() : std::nullopt});
                if (!info) return;
                // Picks the title's place: the city name if it has text, then the country name,
                // else nothing. An empty city name with the country name "일본" gives "일본 호텔 예약".
                std::string place;
                if (auto city = nonEmpty(info->cityName())) {
                    place = *city;
                } else if (auto country = nonEmpty(info->countryName())) {
                    place = *country;
                }
                presentWebPage(info->hotelUrlString(), place + std::string(kHotelTitleSuffix));
            } else if constexpr (std::is_same_v<T, Present::webViewForHotel>) {
                const std::string cityName = action.city ? action.city->name().value_or("") : std::string();
                // This action covers two cases. With a hotel, that hotel's own link opens and
                // action.url is not read; without one, action.url opens as the hotel list of the
                // city.
                if (action.hotel) {
                    postClick(CountryCityClick::clickHotel{channel(QxProp::CITY), action.hotel->hotelID()});
                    if (auto link = action.hotel->linkUrl())
                        presentWebPage(*link, cityName + std::string(kHotelTitleSuffix));
                    return;
                }
                std::optional<std::string> cityKey;
                if (action.city) cityKey = action.city->keyName();
                postClick(CountryCityClick::clickHotelsOfCity{channel(QxProp::CITY), cityKey});
                // The title of the list is built from the city's name, so a city without a name
                // opens nothing even when an address is there.
                if (!action.url || !action.city || !action.city->name()) return;
                presentWebPage(*action.url, *action.city->name() + std::string(kHotelTitleSuffix));
            }
        },
        type.value);
}

// Works like present, with one branch for each type. Two branches post no click here:
// thingToDoItem leaves it to action(), where the click depends on the button, and lodgings relies
// on the events that the page's rows post before raising it.
void KOZCountryCityHandler::push(KOZCountryCityPageProtocol& page, const Push& type) {
    std::visit(
        [this, &page](const auto& action) {
            using T = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<T, Push::selectCalendar>) {
                postClick(CountryCityClick::clickCalendar{channel(QxProp::CITY)});
                selectCalendar(page, action.city);
            } else if constexpr (std::is_same_v<T, Push::themeOfferList>) {
                // A missing theme is reported with ID 0 and the push is skipped. A missing offer
                // is treated the same way in offerDetail.
                postClick(CountryCityClick::clickTheme{action.channel, action.theme ? action.theme->ID() : 0});
                if (action.theme) navigator().push(*action.theme);
            } else if constexpr (std::is_same_v<T, Push::offerDetail>) {
                postClick(CountryCityClick::clickOffer{action.channel, action.offer ? action.offer->ID() : 0,
                                                       std::nullopt});
                if (action.offer) navigator().push(*action.offer);
            } else if constexpr (std::is_same_v<T, Push::offerList>) {
                std::optional<std::string> cityKey;
                if (action.city) cityKey = action.city->keyName();
                // With a category, the click carries the category and no city key; without one, it
                // carries the city key, which is absent when there is no city.
                if (action.category) {
                    postClick(CountryCityClick::clickOffersOfCategory{*action.category, channel(QxProp::CITY)});
                } else {
                    postClick(CountryCityClick::clickOffersOfCity{channel(QxProp::CITY), cityKey});
                }
                // Works on a copy of the caller's date map. The category and the place are then
                // set or erased, so the query follows the action's own fields whatever dateParam
                // held under those keys.
                Variant::Map query = action.dateParam;
                if (action.category) {
                    query.insert_or_assign("category", Variant(*action.category));
                } else {
                    query.erase("category");
                }
                setPlace(query, action.country, action.city);
                openOffers(query);
            } else if constexpr (std::is_same_v<T, Push::offerListWithCity>) {
                postClick(CountryCityClick::clickOffersOfCity{channel(QxProp::COUNTRY), action.keyName});
                // Starts from an empty map, so this list gets no travel dates. setPlace does not
                // fit here because the action holds only the city's key, not its model.
                Variant::Map query;
                if (action.country) query.insert_or_assign("country", Variant(action.country->keyName()));
                query.insert_or_assign("city", Variant(action.keyName));
                openOffers(query);
            } else if constexpr (std::is_same_v<T, Push::landmarkOfferList>) {
                postClick(CountryCityClick::clickLandmark{
                    channel(QxProp::CITY), std::nullopt,
                    action.landmark ? std::optional<std::int64_t>(action.landmark->id()) : std::nullopt});
                // Takes the travel dates saved with the city answer. A city with a start date only
                // gives a query with "from", "start_date", the place entries and the landmark.
                Variant::Map query = action.city ? koz_places::travelDateParam(*action.city) : Variant::Map{};
                setPlace(query, action.city ? action.city->countryInfo() : nullptr,
                         action.city ? action.city->cityInfo() : nullptr);
                // The action holds the landmark by its protocol, while the query carries the
                // concrete class, hence the cast.
                query.insert_or_assign("landmark", Variant(std::dynamic_pointer_cast<KOZLandmark>(action.landmark)));
                openOffers(query);
            } else if constexpr (std::is_same_v<T, Push::thingToDoItem>) {
                // The lambda's parameter is also named action and hides the member function, so
                // the call has to go through this.
                this->action(page, action.kind, action.country, action.city, action.param);
            } else if constexpr (std::is_same_v<T, Push::lodgings>) {
                // Lodgings have a route of their own, which receives the country and city models
                // rather than a query of key names.
                if (auto& route = KOZPlacesScreens::shared().lodgings) route(action.country, action.city, action.param);
            }
        },
        type.value);
}

// Creates the travel-date calendar, gives it the city's ID, the saved dates and a completion
// closure, and pushes it last, so it is fully set up before it is shown.
void KOZCountryCityHandler::selectCalendar(KOZCountryCityPageProtocol& page, const std::shared_ptr<KOZCityNew>& city) {
    auto cityInfo = city ? city->cityInfo() : nullptr;
    if (!cityInfo) return;
    const std::string storyboard(kNewCountryCityStoryboard);
    const std::string scene(kKOZChooseDateCalendarViewController);
    // Asking for the scene first lets a storyboard without it end the action quietly. The cast
    // after it does the same for a scene of another class.
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto calendar = std::dynamic_pointer_cast<KOZChooseDateCalendarViewController>(
        UIStoryboard(storyboard).instantiateViewController(scene));
    if (!calendar) return;
    calendar->cityInfoId = cityInfo->ID();
    // A start date is enough to preset the calendar, with the end date passed on as it is. Without
    // a start date nothing is preset, even if an end date exists.
    if (auto plan = city->travelerPlan(); plan && plan->startDate())
        calendar->dateRangeTemp = Parameters::OfferList::DateRange::date(*plan->startDate(), plan->endDate());
    // The closure runs after this method has returned and belongs to the calendar, so it takes a
    // weak copy of the page and does not capture the router. A strong pointer would keep a closed
    // page alive.
    std::weak_ptr<KOZCountryCityPageProtocol> weakPage = viewController;
    calendar->completeDateHandler = [weakPage](const std::optional<Parameters::OfferList::DateRange>& range) {
        // An absent range becomes an empty map, so both reads below come back absent and the
        // choice counts as a removal.
        const Variant::Map dates = range ? range->parameter() : Variant::Map{};
        auto read = [&dates](const char* key) -> std::optional<std::string> {
            auto found = dates.find(key);
            if (found == dates.end() || !found->second.text()) return std::nullopt;
            return *found->second.text();
        };
        const auto start = read("start_date");
        const auto end = read("end_date");
        // Both dates mean a schedule was set and post two events; no dates mean it was removed and
        // post one. A range with just one of the two posts nothing. The page refresh below happens
        // in each case.
        if (start && end) {
            postClick(CountryCityClick::addToSchedule{channel(QxProp::CITY), start, end});
            KOZStatistics2::Event::make
                .select_schedule(KOZStatistics2::Screen::identifier(KOZStatistics2::Screen::Case::new_city))
                .post();
        } else if (!start && !end) {
            postClick(CountryCityClick::removeSchedule{channel(QxProp::CITY)});
        }
        if (auto page = weakPage.lock()) page->refresh(false);
    };
    // Outside a navigation stack the calendar has nowhere to go.
    if (auto navigation = page.pageNavigationController()) navigation->pushViewController(calendar, true);
}

// Serves the buttons of the things-to-do row and also the "more" links of the city page's landmark
// and airtel blocks, which raise the same action. Whether a city is given decides the place named
// in the clicks.
void KOZCountryCityHandler::action(KOZCountryCityPageProtocol& page, ThingsTodo thingsToDo,
                                   const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
                                   const std::optional<Variant::Map>& param) {
    const std::string place = channel(city ? QxProp::CITY : QxProp::COUNTRY);
    std::optional<std::string> cityKey;
    if (city) cityKey = city->keyName();
    switch (thingsToDo) {
    case ThingsTodo::landmarks: {
        // Landmarks post two clicks: one of their own with the city key, then the group click that
        // the other kinds post too.
        postClick(CountryCityClick::clickLandmarksOfCity{place, cityKey});
        postClick(CountryCityClick::clickOffersGroup{place, channel(QxProp::LANDMARK)});
        auto navigation = page.pageNavigationController();
        if (!navigation || !country) return;
        auto landmarks = std::make_shared<KOZLandmarksViewController>();
        landmarks->viewParam = KOZLandmarksViewParam{country, city, param};
        navigation->pushViewController(landmarks, true);
        return;
    }
    case ThingsTodo::tourTicket: {
        postClick(CountryCityClick::clickOffersGroup{place, channel(QxProp::TOUR_TICKET)});
        Variant::Map query = param.value_or(Variant::Map{});
        // Written after the caller's entries were copied, so it replaces a "group" found in param
        // while entries such as "start_date" stay.
        query.insert_or_assign("group", Variant(Param::experience));
        setPlace(query, country, city);
        openOffers(query);
        return;
    }
    case ThingsTodo::flight:
        // The country, city and param play no part in the destination; flights open on their main
        // page.
        postClick(CountryCityClick::clickOffersGroup{place, channel(QxChannel::FLIGHT)});
        navigator().push(KOZFlightsLink(FlightWebViewPage::main{}));
        return;
    case ThingsTodo::hotdeal:
    // The two kinds share a body because they differ only in the click's name and in the group
    // they ask for.
    case ThingsTodo::accommodations: {
        const bool hotdeal = thingsToDo == ThingsTodo::hotdeal;
        postClick(CountryCityClick::clickOffersGroup{place, hotdeal ? channel(QxChannel::AIRTEL) : "accommodation"});
        // Here a "group" the caller passed wins over the button's own.
        Variant::Map query{{"group", Variant(hotdeal ? Param::hot_deal : Param::hotel)}};
        if (param)
            for (const auto& [key, value] : *param) query.insert_or_assign(key, value);
        // Comes after the merge, so a "country" or "city" in param gives way to the place of the
        // action.
        setPlace(query, country, city);
        openOffers(query);
        return;
    }
    }
}
