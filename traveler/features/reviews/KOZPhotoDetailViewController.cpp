#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"

void KOZPhotoDetailViewController::setupData(const KOZPhotoDetailSetup& setup) {
    setup_ = setup;
    source_ = Source::none;
    isMoreData_ = false;
    loadingPage_.reset();
    // Photos given outright are all the viewer shows.
    if (setup.photos) return;
    if (setup.countryKeyName && setup.countryName) {
        source_ = Source::country;
        setup_.offerID.reset();
    } else if (setup.offerID) {
        source_ = Source::offer;
    } else if (setup.guideID && setup.guideName) {
        source_ = Source::guide;
    }
    if (setup.totalCount > 0 && setup.query) {
        currentPage_ = 1;
        isMoreData_ = !setup.reviews || static_cast<int>(setup.reviews->size()) < setup.totalCount;
        source_ = Source::search;
        // Pages of the search join what was handed over, also when nothing was.
        if (!setup_.reviews) setup_.reviews.emplace();
    }
}

void KOZPhotoDetailViewController::requestPhotoReviews() {
    if (source_ != Source::search || loadingPage_ || !setup_.query) return;
    const auto cleaned = ext::validSearchQuery(*setup_.query);
    if (!cleaned || cleaned->empty()) return;
    loadingPage_ = currentPage_ + 1;
    std::weak_ptr<KOZPhotoDetailViewController> weak =
        std::dynamic_pointer_cast<KOZPhotoDetailViewController>(sharedController());
    KOZRequest::search::get(SearchType::photoReviews(*cleaned, *loadingPage_),
                            [weak](const KOZRequestResult<KOZSearch>& result) {
                                if (auto self = weak.lock()) self->processRequest(result);
                            });
}

void KOZPhotoDetailViewController::processRequest(const KOZRequestResult<KOZSearch>& searchResult) {
    const auto asked = std::exchange(loadingPage_, std::nullopt);
    if (!searchResult) {
        KOZNetManager::showErrorAlertIfNeeded(searchResult.error());
        return;
    }
    const auto& search = *searchResult;
    if (!search || !setup_.reviews) return;
    const auto pagination = search->pagination();
    // Only the page asked for joins, so no page is shown twice.
    if (!asked || pagination->currentPage() != *asked) return;
    currentPage_ = pagination->currentPage();
    for (const auto& review : search->photoReviews()) setup_.reviews->push_back(review);
    isMoreData_ = static_cast<std::int64_t>(setup_.reviews->size()) < pagination->totalCount();
}
