/*
 * Loads the landmarks of a country, or of one city in it, and turns the answer into a summary row
 * and one tile per landmark. requestLandmarks allows one request at a time and numbers it;
 * processLandmarksResult then stores the failure or the list, rebuilds the rows, reports loaded
 * and reloads the collection. The owner's state handler reads loadFailure and landmarks, so both
 * must be set before the state changes.
 */
#include "traveler/features/places/KOZLandmarksViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZLandmarkCountCollectionViewCell.h"

namespace {

// Top 18 and bottom 14 leave 51 - 18 - 14 = 19 points for the text in the 51-point row the
// controller gives the summary, so the two constants need changing together.
constexpr UIEdgeInsets kSummaryMargin{18, 16, 14, 16};

}  // namespace

std::shared_ptr<KOZLandmarksViewModel> KOZLandmarksViewModel::make(
    const KOZLandmarksViewParam& viewParam, const std::shared_ptr<UICollectionView>& collectionView) {
    return KOZBaseCollectionViewModel::make<KOZLandmarksViewModel>(collectionView, viewParam);
}

KOZLandmarksViewModel::KOZLandmarksViewModel(const KOZLandmarksViewParam& viewParam)
    : country(viewParam.country), city(viewParam.city), parameter(viewParam.parameter) {}

void KOZLandmarksViewModel::setupDataSource() {
    // Clearing first keeps a second call from adding the same sections twice.
    dataSource->removeAllSections();
    for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
}

// Empties the sections but keeps them, so updateInfoCell and addLandmarks can still find theirs by
// number.
void KOZLandmarksViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    dataSource->reloadData();
}

// A call made while a request is running is dropped, not queued, and without a country nothing is
// sent. With isMore the isLoading state is skipped, but loaded is still reported at the end.
void KOZLandmarksViewModel::requestLandmarks(bool refresh, bool isMore) {
    if (loading_ || !country) return;
    if (!isMore) setState(RequestState::isLoading);
    if (refresh) {
        auto self = std::static_pointer_cast<KOZLandmarksViewModel>(shared_from_this());
        // Queued on the main queue, so it runs after this method has returned. The strong capture
        // lasts until the block has run once.
        DispatchQueue::main().asyncAfter(0.0, [self] {
            if (auto collection = self->dataSource->collectionView())
                collection->scrollRectToVisible(CGRect{0, 0, 0, 0}, false);
        });
    }
    // Stays empty for a country-wide list, which asks for the landmarks of the country as a whole.
    std::optional<std::string> cityKeyName;
    if (city) cityKeyName = city->keyName();
    // Set before the call, so an answer delivered during the call itself would not have its reset
    // overwritten.
    loading_ = true;
    const auto number = ++requestNumber_;
    std::weak_ptr<KOZLandmarksViewModel> weak = std::static_pointer_cast<KOZLandmarksViewModel>(shared_from_this());
    KOZRequest::landmarks::getLandmarks(
        country->keyName(), cityKeyName, [weak, number, refresh](const KOZRequestResult<KOZLandmarkListProtocol>& result) {
            auto self = weak.lock();
            // An answer numbered 1 is ignored once the counter stands at 2. It leaves loading_
            // alone, because the flag then belongs to the newer request.
            if (!self || number != self->requestNumber_) return;
            // Cleared before the result is processed, so a state handler may start a new request
            // straight away.
            self->loading_ = false;
            self->processLandmarksResult(result, refresh);
        });
}

void KOZLandmarksViewModel::processLandmarksResult(const KOZRequestResult<KOZLandmarkListProtocol>& result, bool) {
    // A success wipes the previous failure. On a failure the earlier rows and landmarks stay as
    // they were.
    loadFailure = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
    } else if (auto list = *result) {
        auto answered = list->landmarks();
        // Nulls go before anything is counted or shown: five entries with one null give a count of
        // 4, four tiles and four landmarks.
        std::erase(answered, nullptr);
        updateInfoCell(list->offersParent(), static_cast<std::int64_t>(answered.size()));
        addLandmarks(answered);
        // Replaced, not added to: a tile and the landmark read for it agree.
        landmarks = answered;
        KOZStatistics::event(KOZStatistics::event::offerList{
                                 KOZStatistics::event::ListType(KOZStatistics::event::ListType::landmarks{country, city})})
            .post();
    }
    // An answer without a list changes no row but still ends the loading.
    setState(RequestState::loaded);
    dataSource->reloadData();
}

// A city without a name also falls back to the answer's country; with neither, the sentence starts
// without a place. For 파리 and 12 it reads "파리 여행자들이 많이 찾는 12개의 관광 명소입니다."
void KOZLandmarksViewModel::updateInfoCell(const std::shared_ptr<KOZOffersParent>& offersParent, std::int64_t count) {
    std::string place;
    if (city && city->name()) {
        place = *city->name();
    } else if (auto answered = offersParent ? offersParent->country() : nullptr) {
        // Without a city the summary names the country the answer is about.
        place = answered->name();
    }
    NSAttributes style;
    style.emplace(std::string(NSAttributedStringKey::font), ext::font::regular(12));
    style.emplace(std::string(NSAttributedStringKey::foregroundColor), ColorName::gray500.color());
    NSAttributedString text(place + " 여행자들이 많이 찾는 " + std::to_string(count) + "개의 관광 명소입니다.", style);

    auto info = dataSource->section(static_cast<int>(Section::info));
    if (!info) return;
    // A later answer rewrites the existing summary in place; appending again would show two.
    if (!info->items.empty()) {
        if (auto summary = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(info->items.front())) {
            summary->update(text);
            return;
        }
    }
    info->append(std::make_shared<KOZFullLabelCollectionViewCellModel>(text, false, true, false, kSummaryMargin));
}

// Replaces the tiles in answer order, which the controller's tap handling depends on. No list at
// all leaves the section empty.
void KOZLandmarksViewModel::addLandmarks(
    const std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>>& answered) {
    auto tiles = dataSource->section(static_cast<int>(Section::landmark));
    if (!tiles) return;
    tiles->removeAll();
    if (!answered) return;
    for (const auto& landmark : *answered)
        tiles->append(std::make_shared<KOZLandmarkCountCollectionViewCellModel>(landmark));
}
