#pragma once

#include "platform/json/JSON.h"
#include "traveler/features/places/KOZCountryCityHandler.h"
#include "traveler/features/places/KOZCountryCityViewController.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class KOZCity;
class KOZCityNew;
class KOZCityNewProtocol;
class KOZCityProtocol;
class KOZCountry;
class KOZCountryProtocol;
class UITableView;

// The view model of the country or city page: it decides from the page's
// input whether a country or a city is loaded, sends the page request
// (GET "/countries" or "/cities" with "key_name"), reports the loading
// state, and turns an answer into the two sections of rows through the
// country or city section builders, handing them its three action
// callbacks so every tap reaches the page (and from there its router).
//
// Every answer ends the loading state: a model rebuilds the page (after the
// home screen is told the place was visited), a failure calls
// `networkErrorHandler`, and an answer without a model is a failure too, so
// the page never stays loading. An answer to a request that a newer one
// replaced is dropped; a second request for the place being loaded is not
// sent. Requests hold the view model weakly. Made with make(); main thread
// only.
class KOZCountryCityViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    struct ViewType {
        struct city { std::shared_ptr<KOZCityNew> value; };
        struct country { std::shared_ptr<KOZCountry> value; };
        struct none {};
        std::variant<city, country, none> value;
        template <class T> ViewType(T v) : value(std::move(v)) {}
    };
    struct RequestType {
        struct country { std::shared_ptr<KOZCountry> value; };
        struct city { std::shared_ptr<KOZCity> value; };
        struct none {};
        std::variant<country, city, none> value;
        template <class T> RequestType(T v) : value(std::move(v)) {}
    };
    enum class Section { countryInfo = 0, contents = 1 };
    static constexpr std::array<Section, 2> allSections{Section::countryInfo, Section::contents};

    static std::shared_ptr<KOZCountryCityViewModel> make(const KOZCountryCityViewParam& viewParam,
                                                         const std::shared_ptr<UITableView>& tableView);
    explicit KOZCountryCityViewModel(const KOZCountryCityViewParam& viewParam);

    const ViewType& viewType() const { return viewType_; }
    // Rebuilds both sections, also for the value already shown.
    void setViewType(ViewType viewType);

    RequestType requestType;
    bool isNeedLoadingPlaceHolder = true;
    std::vector<std::shared_ptr<KOZCityProtocol>> popularCities;
    // The hotel search the traveller set on the page (its JSON), by country
    // key: a later answer for that country shows it instead of the server's.
    struct HotelChoice {
        std::string countryKey;
        JSON externalHotelInfo;
    };
    std::optional<HotelChoice> hotelChoice;
    std::function<void(const KOZCountryCityHandler::Present&)> presentHandler;
    std::function<void(const KOZCountryCityHandler::Push&)> pushHandler;
    std::function<void(const KOZCountryCityHandler::Update&)> updateHandler;
    std::function<void()> networkErrorHandler;

    // Two empty sections, sorted 0 and 1.
    void setupDataSource() override;
    // Empties every section's rows and reloads.
    void updateNewValue() override;
    // Appends the loading placeholder row to the head section and reloads.
    virtual void addLoaderCell();
    // Loads what `requestType` names; true scrolls the table to its top once
    // the current pass of the run loop is over.
    virtual void request(bool scrollToTop = false);
    virtual void processCountry(const KOZRequestResult<KOZCountryProtocol>& result);
    virtual void processCity(const KOZRequestResult<KOZCityNewProtocol>& result);

private:
    void failed();
    std::string requestKey() const;

    ViewType viewType_ = ViewType::none{};
    std::uint64_t requestNumber_ = 0;
    bool loading_ = false;
    std::string loadingKey_;
};
