#pragma once

#include <memory>
#include <optional>
#include <string>

class KOZCity;
class KOZCountry;
class KOZCountryCityHeaderView;
class KOZExternalHotelInfo;
class UINavigationController;

// What the action router needs of the country or city page: the reload
// mark, the three screens the page opens over itself, a refresh, the header
// that shows the cover image and the navigation stack the router pushes on.
// The page implements it and owns the router; tests stand in for the page.
class KOZCountryCityPageProtocol {
public:
    virtual ~KOZCountryCityPageProtocol() = default;

    // While true the page reloads its table each time it is about to appear.
    virtual void setShouldReloadTableView(bool value) = 0;
    // The city selector over the page, for the page's country (and city).
    virtual void showSelectCity(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) = 0;
    // The city selector for the page's hotel search, by partner location id.
    virtual void showSelectCityForSearchingHotel(const std::shared_ptr<KOZCountry>& country,
                                                 const std::string& ufi) = 0;
    // The check-in and check-out sheet, preset from the hotel search.
    virtual void showReservationLodgeCalendarView(const std::shared_ptr<KOZExternalHotelInfo>& externalHotelInfo) = 0;
    // Loads the page again; false shows the spinner instead of the placeholder.
    virtual void refresh(bool isNeedLoadingPlaceHolder) = 0;
    // The header showing the cover image; none before the page made it.
    virtual std::shared_ptr<KOZCountryCityHeaderView> headerView() const = 0;
    // The navigation stack the page is shown in; none outside one.
    virtual std::shared_ptr<UINavigationController> pageNavigationController() const = 0;
};
