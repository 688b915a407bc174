#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/features/places/KOZCountryCityPageProtocol.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>

class KOZCountry;
class KOZCity;

// The input of a country or city page.
struct KOZCountryCityViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The page of a country or a city. Least form: it keeps its input and the
// reload mark, and offers its router the navigation stack it is shown in;
// the screens it opens over itself and its header come with the full page.
class KOZCountryCityViewController : public KOZViewController, public KOZCountryCityPageProtocol {
public:
    KOZCountryCityViewController() : KOZViewController(std::string("KOZCountryCityViewController")) {}
    // Set before the page is shown; no other effect.
    std::optional<KOZCountryCityViewParam> viewParam;
    bool shouldReloadTableView = true;

    void setShouldReloadTableView(bool value) override { shouldReloadTableView = value; }
    void showSelectCity(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&) override {}
    void showSelectCityForSearchingHotel(const std::shared_ptr<KOZCountry>&, const std::string&) override {}
    void showReservationLodgeCalendarView(const std::shared_ptr<KOZExternalHotelInfo>&) override {}
    void refresh(bool) override {}
    std::shared_ptr<KOZCountryCityHeaderView> headerView() const override { return nullptr; }
    std::shared_ptr<UINavigationController> pageNavigationController() const override {
        return navigationController();
    }
};
