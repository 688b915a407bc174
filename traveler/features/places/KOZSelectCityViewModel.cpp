/*
 * Turns a country and its cities into table rows and loads the cities when asked. update() appends
 * rows to the two sections and does not clear them, so setupDataSource() has to run before it
 * whenever rows already exist. A request passes through isLoading to processPopularCitiesResult(),
 * which stores the new cities, rebuilds the rows and ends with the loaded state. `cities` is the
 * shared list: the rows are made from it, and the controller maps a tapped row back to it by
 * position.
 */
#include "traveler/features/places/KOZSelectCityViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/places/KOZSelectCityViewController.h"
#include "traveler/models/catalogue/KOZPopulars.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZSelectCellTopTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectTableViewCell.h"
#include "traveler/ui/kit/CatchExceptionBridge.h"

namespace {

// A missing city or a city without a name gives an empty title, so the row is still made and the
// positions stay in step with `cities`.
std::string selectCityTitle(const std::shared_ptr<KOZCity>& city) { return city ? city->name().value_or("") : ""; }

}  // namespace

KOZSelectCityViewModel::KOZSelectCityViewModel(const KOZSelectCityViewParam& viewParam)
    : viewType(viewParam.viewType), country(viewParam.country), city(viewParam.city), cities(viewParam.cities),
      ufi(viewParam.ufi) {
    if (!country) country = KOZCountry::make("");
}

std::weak_ptr<KOZSelectCityViewModel> KOZSelectCityViewModel::weakSelf() {
    // Needs an owning shared_ptr, so it cannot be used from the constructor.
    return std::static_pointer_cast<KOZSelectCityViewModel>(shared_from_this());
}

// Drops the old sections with their rows and adds the two anew, in the order of their indexes.
void KOZSelectCityViewModel::setupDataSource() {
    rows().removeAllSections();
    for (Section section : {Section::topInfo, Section::city}) rows().addSection(static_cast<int>(section));
}

void KOZSelectCityViewModel::updateNewValue() {
    for (const auto& section : rows().sections()) section->removeAll();
    rows().reloadData();
}

void KOZSelectCityViewModel::update() {
    const std::string countryName = country ? country->name() : std::string();
    auto top = section(static_cast<int>(Section::topInfo));
    auto list = section(static_cast<int>(Section::city));
    // Without both sections there is nowhere to put rows, and nothing is changed.
    if (!top || !list) return;
    const bool hotels = viewType == ViewType::bookingHotels;
    top->append(std::make_shared<KOZSelectCellTopTableViewCellModel>(
        countryName + " 도시 선택",
        hotels ? std::string("숙소를 검색할 도시를 선택해주세요.") : countryName + "의 다른 도시 페이지로 이동합니다."));
    // The all-cities row is marked when the opener has no current city, which means it shows the
    // country itself.
    if (!hotels)
        list->append(std::make_shared<KOZCountryCitySelectCityTableViewModel>("전체 도시 (" + countryName + ")", !city));
    // No list yet: the header, and outside a hotel search the all-cities row, show while the
    // cities load.
    if (!cities) {
        rows().reloadData();
        return;
    }
    for (const auto& listed : *cities) {
        bool selected = false;
        // A hotel search compares location ids. A listed city with an empty id is never marked,
        // even if the given id is empty too. Without a given id the key names decide.
        if (hotels && ufi) {
            selected = listed && !listed->ufi().empty() && listed->ufi() == *ufi;
        } else {
            selected = city && listed && city->keyName() == listed->keyName();
        }
        list->append(std::make_shared<KOZCountryCitySelectCityTableViewModel>(selectCityTitle(listed), selected));
    }
    // Row 0 is the default when no city matches. In a normal list the all-cities row shifts the
    // cities by one: with the current city at position 1 of `cities`, the row to centre is 2.
    int row = 0;
    if (city) {
        for (std::size_t position = 0; position < cities->size(); ++position) {
            const auto& listed = (*cities)[position];
            if (listed && listed->keyName() == city->keyName()) row = static_cast<int>(position) + 1;
        }
    }
    // The rows are in the table before it is asked to centre one of them.
    rows().reloadData();
    auto table = tableView();
    if (!table) return;
    const IndexPath target{row, static_cast<int>(Section::city)};
    // Scrolling to a row the table does not have would raise an exception, so an empty section,
    // where 0 >= 0, ends here.
    if (row >= table->numberOfRows(static_cast<int>(Section::city))) return;
    (void)CatchExceptionBridge::catchException(
        [&] { table->scrollToRow(target, UITableViewScrollPosition::middle, false); });
}

void KOZSelectCityViewModel::requestPopularCities(bool refresh, bool isHotel) {
    // The old failure is cleared before the state changes, so a listener does not see it beside
    // the new request.
    loadFailure.reset();
    setState(RequestState::isLoading);
    if (refresh) {
        auto weak = weakSelf();
        // Waits for the next turn of the main queue, and does nothing if the model or its table is
        // gone by then.
        DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView()) table->scrollRectToVisible(CGRect{0, 0, 0, 0}, false);
        });
    }
    auto weak = weakSelf();
    KOZRequest::countryPopularCitiesNew::getPopularCities(
        country ? country->keyName() : std::string(), isHotel,
        [weak](const KOZRequestResult<KOZPopularsProtocol>& result) {
            if (auto self = weak.lock()) self->processPopularCitiesResult(result);
        });
}

void KOZSelectCityViewModel::processPopularCitiesResult(const KOZRequestResult<KOZPopularsProtocol>& result, bool) {
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(&result.error());
        // Stored before the state turns loaded below, because the sheet reads it as soon as it
        // hears of that state.
        loadFailure = result.error();
    } else if (const auto& answer = *result) {
        // Starts as an empty list, not as none, so an answer with no cities is reported as an
        // empty list.
        std::optional<std::vector<std::shared_ptr<KOZCity>>> loaded(std::in_place);
        for (const auto& listed : answer->cities()) {
            auto model = std::dynamic_pointer_cast<KOZCity>(listed);
            // One entry of another type discards the whole list: the handler then gets none, and
            // `cities` and the rows stay unchanged.
            if (!model) {
                loaded.reset();
                break;
            }
            loaded->push_back(std::move(model));
        }
        // The handler gets just the cities of this answer, before they are added to the ones
        // already held.
        if (updatedDataHandler) updatedDataHandler(loaded);
        if (loaded) {
            if (!cities) cities.emplace();
            cities->insert(cities->end(), loaded->begin(), loaded->end());
            // Clears the rows first, since update() would otherwise add a second header and repeat
            // the cities.
            setupDataSource();
            update();
        }
    }
    // An answer without a model ends loading too, so the sheet's indicator
    // stops and it can be closed.
    setState(RequestState::loaded);
    rows().reloadData();
}
