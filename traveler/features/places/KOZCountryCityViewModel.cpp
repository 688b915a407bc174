/*
 * Loads the country or city a page was opened for and turns the answer into its table rows. The
 * constructor picks one target, and request() numbers each request it sends, so that the answer
 * can be matched against the latest number before processCountry or processCity sees it. Those two
 * end in setViewType, which rebuilds both sections, or in failed(), which keeps the rows. The
 * loading flag and key belong to the newest request, so an outdated answer must not touch them.
 */
#include "traveler/features/places/KOZCountryCityViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/places/KOZCountryCitySections.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"

namespace {

using CountryCityClick = KOZStatistics::click::CountryCity;

// A null landscape or one without urls gives no cover, and updateHandler is still told so with an
// empty value.
std::optional<std::string> mediumCover(const std::shared_ptr<KOZLandscapeProtocol>& landscape) {
    auto urls = landscape ? landscape->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

void postPageClick(CountryCityClick kind) {
    KOZStatistics::click(KOZStatistics::click::countryCity{std::move(kind)}).post();
}

}  // namespace

std::shared_ptr<KOZCountryCityViewModel> KOZCountryCityViewModel::make(const KOZCountryCityViewParam& viewParam,
                                                                       const std::shared_ptr<UITableView>& tableView) {
    return KOZBaseViewModel::make<KOZCountryCityViewModel>(tableView, viewParam);
}

KOZCountryCityViewModel::KOZCountryCityViewModel(const KOZCountryCityViewParam& viewParam)
    : requestType(RequestType::none{}) {
    // A city wins when both are given.
    if (viewParam.city) {
        requestType = RequestType::city{viewParam.city};
    } else if (viewParam.country) {
        requestType = RequestType::country{viewParam.country};
    }
}

// Removing first keeps a second call from doubling the sections, as setViewType runs this for each
// answer it shows. The ids are the enum values as int, the same numbers section() is later asked
// for.
void KOZCountryCityViewModel::setupDataSource() {
    dataSource->removeAllSections();
    for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
}

// Only rows go; the sections stay, so later lookups by section id still find them.
void KOZCountryCityViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    dataSource->reloadData();
}

// Needs the sections from setupDataSource; without the head section no row is added and the table
// just reloads.
void KOZCountryCityViewModel::addLoaderCell() {
    if (auto head = dataSource->section(static_cast<int>(Section::countryInfo)))
        head->append(std::make_shared<KOZCountryCityLoaderTableViewCellModel>());
    dataSource->reloadData();
}

// The prefix keeps a country and a city with the same key name apart: "country/x" is not "city/x".
// With neither set the result is empty, which request() does not take for a duplicate.
std::string KOZCountryCityViewModel::requestKey() const {
    if (auto country = std::get_if<RequestType::country>(&requestType.value))
        return "country/" + (country->value ? country->value->keyName() : std::string());
    if (auto city = std::get_if<RequestType::city>(&requestType.value))
        return "city/" + (city->value ? city->value->keyName() : std::string());
    return {};
}

void KOZCountryCityViewModel::request(bool scrollToTop) {
    const std::string key = requestKey();
    // A repeat for the place in flight stops here, before the scroll and the state change, so it
    // has no effect at all.
    if (loading_ && !key.empty() && key == loadingKey_) return;
    if (scrollToTop) {
        // The block holds the view model strongly, so it lives at least until the scroll has run.
        auto self = std::static_pointer_cast<KOZCountryCityViewModel>(shared_from_this());
        DispatchQueue::main().asyncAfter(0.0, [self] {
            if (auto table = self->dataSource->tableView()) table->scrollRectToVisible(CGRect{0, 0, 0, 0}, false);
        });
    }
    // Set for each path below, including the one with nothing to load, which sets it back to
    // loaded at the end.
    setState(RequestState::isLoading);

    std::weak_ptr<KOZCountryCityViewModel> weak = std::static_pointer_cast<KOZCountryCityViewModel>(shared_from_this());
    // If a first request gets 1 and a second gets 2, the first answer finds 1 != 2 and is dropped.
    // It leaves loading_ alone, because by then the flag describes request 2.
    const auto number = ++requestNumber_;
    // Only the answer to the latest request counts.
    auto current = [weak, number]() -> std::shared_ptr<KOZCountryCityViewModel> {
        auto self = weak.lock();
        if (!self || number != self->requestNumber_) return nullptr;
        // Cleared before the answer is processed, so a handler that calls request() again for the
        // same place is not turned away as a duplicate.
        self->loading_ = false;
        return self;
    };
    if (auto country = std::get_if<RequestType::country>(&requestType.value); country && country->value) {
        const std::string keyName = country->value->keyName();
        postPageClick(CountryCityClick::showCountry{keyName});
        // Flag and key are set before the call, so an answer delivered within the call would still
        // find them and clear the flag.
        loading_ = true;
        loadingKey_ = key;
        KOZRequest::countryNew::getCountry(keyName, [current](const KOZRequestResult<KOZCountryProtocol>& result) {
            auto self = current();
            if (!self) return;
            self->processCountry(result);
            self->isNeedLoadingPlaceHolder = true;
        });
        return;
    }
    if (auto city = std::get_if<RequestType::city>(&requestType.value); city && city->value) {
        const std::string keyName = city->value->keyName();
        postPageClick(CountryCityClick::showCity{keyName});
        loading_ = true;
        loadingKey_ = key;
        KOZRequest::citiesNew::getCities(keyName, [current](const KOZRequestResult<KOZCityNewProtocol>& result) {
            auto self = current();
            if (!self) return;
            self->processCity(result);
            self->isNeedLoadingPlaceHolder = true;
        });
        return;
    }
    // Nothing to load: an answer of any older request no longer counts.
    loading_ = false;
    setState(RequestState::loaded);
    dataSource->reloadData();
}

// The handler runs before the state changes. Neither viewType_ nor the rows are changed here, so
// whatever the table held stays.
void KOZCountryCityViewModel::failed() {
    if (networkErrorHandler) networkErrorHandler();
    setState(RequestState::loaded);
    dataSource->reloadData();
}

// The cast gives null for an answer without a model and for a model of another class, so both
// count as failures along with an error result.
void KOZCountryCityViewModel::processCountry(const KOZRequestResult<KOZCountryProtocol>& result) {
    auto country = result ? std::dynamic_pointer_cast<KOZCountry>(*result) : nullptr;
    // An answer without a country is shown as the failure it is, so the
    // page leaves its placeholder.
    if (!country) return failed();
    // The stored choice replaces the server's hotel info only for the same country key and only if
    // the answer carries such info. It has to be written before setViewType, which builds the rows
    // from this model.
    if (hotelChoice && hotelChoice->countryKey == country->keyName() && country->externalHotelInfo())
        country->mutableJson().set("external_hotel_info", hotelChoice->externalHotelInfo);
    NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefreshForVisited);
    setViewType(ViewType::country{country});
}

void KOZCountryCityViewModel::processCity(const KOZRequestResult<KOZCityNewProtocol>& result) {
    auto city = result ? std::dynamic_pointer_cast<KOZCityNew>(*result) : nullptr;
    if (!city) return failed();
    NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefreshForVisited);
    setViewType(ViewType::city{city});
}

void KOZCountryCityViewModel::setViewType(ViewType viewType) {
    viewType_ = std::move(viewType);
    // Must come before the lookups below: it drops the old sections, and rows appended to those
    // would not show. It also guarantees that both sections exist, which append relies on.
    setupDataSource();
    auto head = dataSource->section(static_cast<int>(Section::countryInfo));
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    auto append = [](const std::shared_ptr<TableViewSection>& section, const koz_places::Rows& rows) {
        for (const auto& row : rows) section->append(row);
    };
    if (auto country = std::get_if<ViewType::country>(&viewType_.value); country && country->value) {
        // This refers into viewType_, so viewType_ must not be replaced while the rows are being
        // built.
        const auto& shown = country->value;
        // Filled for a country only; a city leaves the earlier list in place.
        popularCities = shown->cities();
        if (updateHandler) updateHandler(KOZCountryCityHandler::Update::coverImage{mediumCover(shown->landscape())});
        append(head, koz_places::countryInfoItems(shown, presentHandler));
        append(contents, koz_places::contentItems(std::static_pointer_cast<KOZCountryProtocol>(shown), presentHandler,
                                                  pushHandler));
        KOZStatistics::event(KOZStatistics::event::newCountryCity{shown, nullptr}).post();
    } else if (auto city = std::get_if<ViewType::city>(&viewType_.value); city && city->value) {
        const auto& shown = city->value;
        auto cityInfo = shown->cityInfo();
        if (updateHandler)
            updateHandler(
                KOZCountryCityHandler::Update::coverImage{mediumCover(cityInfo ? cityInfo->landscape() : nullptr)});
        append(head, koz_places::cityInfoItems(shown, presentHandler, pushHandler));
        append(contents, koz_places::contentItems(std::static_pointer_cast<KOZCityNewProtocol>(shown), presentHandler,
                                                  pushHandler));
        // The visit is reported with its country; a city answer without one
        // is not reported.
        if (auto countryInfo = shown->countryInfo())
            KOZStatistics::event(KOZStatistics::event::newCountryCity{countryInfo, cityInfo}).post();
    }
    // With neither a country nor a city both sections are left empty, and the page still counts as
    // loaded.
    setState(RequestState::loaded);
    dataSource->reloadData();
}
