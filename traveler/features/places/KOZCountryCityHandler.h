#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZCity;
class KOZCityNew;
class KOZCityNewProtocol;
class KOZCityProtocol;
class KOZCountry;
class KOZCountryCityPageProtocol;
class KOZCountryProtocol;
class KOZExternalHotelInfo;
class KOZHotelProtocol;
class KOZLandmarkProtocol;
class KOZOfferLeastProtocol;
class KOZThemeProtocol;
class UIViewController;

// The action router of a country or city page. The page's rows and its view
// model never open screens: they raise the action values below, the page
// hands each to this router, and the router marks the page for a reload on
// its next appearance (present and push) or clears that mark (update),
// posts the action's first-generation click, and only then opens the
// destination: a route through the navigator, a screen of the page (city
// selector, check-in and check-out sheet) or a screen it pushes itself
// (travel-date calendar, landmark list).
//
// The router keeps no state between actions; it refers to its page without
// owning it (the page owns the router), so an action arriving after the
// page went away is dropped. An absent action does nothing at all. Where an
// action lacks what its destination needs, the click is still posted and
// nothing opens. Addresses from the server open only over http or https.
// Main thread only.
class KOZCountryCityHandler {
public:
    // Something shown over the page.
    struct Present {
        struct selectCitiesForSearchingHotelFromCountry { std::shared_ptr<KOZCountry> country; };
        struct selectCalendarForSearchingHotel {
            std::shared_ptr<KOZExternalHotelInfo> info;
            std::string channel;
        };
        struct selectCitiesFromCountry { std::shared_ptr<KOZCountry> country; };
        struct selectCitiesFromCity { std::shared_ptr<KOZCityNew> city; };
        struct webViewForSearchHotel {
            std::shared_ptr<KOZExternalHotelInfo> externalHotelInfo;
            std::shared_ptr<KOZCountryProtocol> country;
            std::shared_ptr<KOZCityProtocol> city;
        };
        struct webViewForHotel {
            std::shared_ptr<KOZHotelProtocol> hotel;
            std::optional<std::string> url;
            std::shared_ptr<KOZCity> city;
        };
        std::variant<selectCitiesForSearchingHotelFromCountry, selectCalendarForSearchingHotel, selectCitiesFromCountry,
                     selectCitiesFromCity, webViewForSearchHotel, webViewForHotel>
            value;
        template <class T> Present(T v) : value(std::move(v)) {}
    };

    // A screen pushed onto the page's navigation stack.
    struct Push {
        struct selectCalendar { std::shared_ptr<KOZCityNew> city; };
        struct themeOfferList {
            std::shared_ptr<KOZThemeProtocol> theme;
            std::string channel;
        };
        struct offerDetail {
            std::shared_ptr<KOZOfferLeastProtocol> offer;
            std::string channel;
        };
        struct offerList {
            std::shared_ptr<KOZCountryProtocol> country;
            std::shared_ptr<KOZCityProtocol> city;
            std::optional<std::string> category;
            Variant::Map dateParam;
        };
        struct offerListWithCity {
            std::string keyName;
            std::shared_ptr<KOZCountryProtocol> country;
        };
        struct landmarkOfferList {
            std::shared_ptr<KOZLandmarkProtocol> landmark;
            std::shared_ptr<KOZCityNewProtocol> city;
        };
        struct thingToDoItem {
            KOZVerticalButtonsTableViewCellModel::ThingsTodo kind;
            std::shared_ptr<KOZCountry> country;
            std::shared_ptr<KOZCity> city;
            std::optional<Variant::Map> param;
        };
        struct lodgings {
            std::shared_ptr<KOZCountry> country;
            std::shared_ptr<KOZCity> city;
            std::optional<Variant::Map> param;
        };
        std::variant<selectCalendar, themeOfferList, offerDetail, offerList, offerListWithCity, landmarkOfferList,
                     thingToDoItem, lodgings>
            value;
        template <class T> Push(T v) : value(std::move(v)) {}
    };

    // A change of the page itself.
    struct Update {
        // The address of the page's cover image; none when the place has none.
        struct coverImage { std::optional<std::string> url; };
        std::variant<coverImage> value;
        template <class T> Update(T v) : value(std::move(v)) {}
    };

    // The offer lists and the guesthouse lists it opens come through
    // KOZPlacesScreens.

    explicit KOZCountryCityHandler(const std::shared_ptr<KOZCountryCityPageProtocol>& viewController);

    std::weak_ptr<KOZCountryCityPageProtocol> viewController;

    void presentHandler(const std::optional<Present>& type);
    void pushHandler(const std::optional<Push>& type);
    void updateHandler(const std::optional<Update>& type);

private:
    void present(KOZCountryCityPageProtocol& page, const Present& type);
    void push(KOZCountryCityPageProtocol& page, const Push& type);
    void selectCalendar(KOZCountryCityPageProtocol& page, const std::shared_ptr<KOZCityNew>& city);
    void action(KOZCountryCityPageProtocol& page, KOZVerticalButtonsTableViewCellModel::ThingsTodo thingsToDo,
                const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
                const std::optional<Variant::Map>& param);
};
