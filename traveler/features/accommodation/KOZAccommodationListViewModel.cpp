/*
 * Loads the accommodation list of one place and rebuilds the collection's sections from the
 * answer. requestAccommodation builds the query from `country` and `city`, and
 * processAccommodationResult writes both back from what the answer names, so the next request asks
 * for that place. `requestNumber_`, `loading_` and `loadingPlace_` tie an answer to its request.
 * The object has to be owned by a shared_ptr, since requesting and scrolling both call
 * shared_from_this().
 */
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/features/accommodation/KOZAccommodationListSections.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

std::optional<KOZAccommodationListViewModel::Section> KOZAccommodationListViewModel::section(int rawValue) {
    // The sign is tested before the cast, because -1 as a size_t would be a huge index. Values
    // equal positions in `allSections`: 2 gives contents, 4 gives nothing.
    if (rawValue < 0 || rawValue >= static_cast<int>(allSections.size())) return std::nullopt;
    return allSections[static_cast<std::size_t>(rawValue)];
}

std::shared_ptr<KOZAccommodationListViewModel> KOZAccommodationListViewModel::make(
    const KOZAccommodationListViewParam& viewParam, const std::shared_ptr<UICollectionView>& collectionView) {
    return KOZBaseCollectionViewModel::make<KOZAccommodationListViewModel>(collectionView, viewParam);
}

KOZAccommodationListViewModel::KOZAccommodationListViewModel(const KOZAccommodationListViewParam& viewParam)
    : country(viewParam.country), city(viewParam.city) {}

void KOZAccommodationListViewModel::setupDataSource() {
    // Clearing first keeps a repeated call from adding a second set of four.
    dataSource->removeAllSections();
    for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
}

void KOZAccommodationListViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    dataSource->reloadData();
}

// `refresh` is carried along to the answer, where it decides the scroll to the top; `isMore` holds
// back the loading state. Neither becomes part of the query.
void KOZAccommodationListViewModel::requestAccommodation(bool refresh, bool isMore) {
    // The slash keeps a lone country ("a/") apart from a lone city ("/a") with the same key.
    const std::string place = (country ? country->keyName() : std::string()) + "/" + (city ? city->keyName() : "");
    if (loading_ && place == loadingPlace_) return;
    if (!isMore) setState(RequestState::isLoading);
    KOZRequestParameters query;
    if (country) query.insert_or_assign("country", Variant(country->keyName()));
    if (city) query.insert_or_assign("city", Variant(city->keyName()));
    // Set before the request goes out, so even an answer delivered inside the call would find its
    // own place and number.
    loading_ = true;
    loadingPlace_ = place;
    // If place A takes number 1 and place B then takes 2, A's answer still carries 1 and is
    // ignored, and `loading_` stays true for B.
    const auto number = ++requestNumber_;
    std::weak_ptr<KOZAccommodationListViewModel> weak =
        std::static_pointer_cast<KOZAccommodationListViewModel>(shared_from_this());
    KOZRequest::offers::OffersHotels::get(
        std::nullopt, query, [weak, number, refresh](const KOZRequestResult<KOZAccommodationsProtocol>& result) {
            auto self = weak.lock();
            // An answer for a place the list no longer asks about is dropped.
            if (!self || number != self->requestNumber_) return;
            // Cleared before processing, so a request for the same place made while the answer is
            // handled is not taken for a duplicate.
            self->loading_ = false;
            self->processAccommodationResult(result, refresh);
        });
}

void KOZAccommodationListViewModel::processAccommodationResult(const KOZRequestResult<KOZAccommodationsProtocol>& result,
                                                               bool refresh) {
    // Both failure fields are set before any setState, since the screen reads them when loading
    // ends. An empty answer counts as a success here.
    lastAnswerFailed_ = !result;
    loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        setState(RequestState::loaded);
        dataSource->reloadData();
        if (refresh) scrollToTopSoon();
        return;
    }
    auto answer = *result;
    if (!answer) {
        // An empty answer changes nothing but still ends the loading.
        setState(RequestState::loaded);
        return;
    }
    if (auto parent = answer->offersParent()) {
        if (auto answered = std::dynamic_pointer_cast<KOZCountry>(parent->country())) country = answered;
        if (auto answered = std::dynamic_pointer_cast<KOZCity>(parent->city())) city = answered;
    }
    // Worked out after the answer's place is taken over: a country request answered with a city
    // gets the city form of the hotel sections.
    const bool isCountry = city == nullptr;
    dataSource->removeAllSections();
    for (auto& each : koz_accommodation::hotelSections(answer, isCountry, presentHandler)) dataSource->addSection(each);
    for (auto& each : koz_accommodation::lodgingSections(answer, pushHandler)) dataSource->addSection(each);
    setState(RequestState::loaded);
    dataSource->reloadData();
    if (refresh) scrollToTopSoon();
}

void KOZAccommodationListViewModel::scrollToTopSoon() {
    auto self = std::static_pointer_cast<KOZAccommodationListViewModel>(shared_from_this());
    // The block holds the view model strongly, keeping it alive for the 0.01 s, and reads the
    // counts after the caller's reload has returned.
    DispatchQueue::main().asyncAfter(0.01, [self] {
        auto collection = self->dataSource->collectionView();
        // Item (0, 0) has to exist to be scrolled to; with an empty first section the list stays
        // where it is, even if later sections have items.
        if (!collection || collection->numberOfSections() == 0 || collection->numberOfItems(0) == 0) return;
        collection->scrollToItem(IndexPath(0, 0), UICollectionViewScrollPosition::top, false);
    });
}
