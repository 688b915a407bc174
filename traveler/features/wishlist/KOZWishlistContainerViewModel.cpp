#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"

#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"

KOZWishlistContainerViewModel::KOZWishlistContainerViewModel(const KOZWishlistContainerViewParam&)
    : pagination(KOZPagination::make()) {}

void KOZWishlistContainerViewModel::requestWishlistCities(bool refresh, bool isMore) {
    if (requestState == RequestState::isLoading) return;
    const bool firstPage = refresh || !isMore;
    if (!firstPage && requesting_) return;
    const std::int64_t page = firstPage ? 1 : pagination->currentPage() + 1;
    if (!refresh && !isMore) requestState = RequestState::isLoading;
    const auto generation = ++generation_;
    requesting_ = true;
    std::weak_ptr<KOZWishlistContainerViewModel> weak = weak_from_this();
    KOZRequest::wishlistsCities::cities(
        page, citiesPerPage, [weak, generation](const KOZRequestResult<KOZWishListCitiesProtocol>& result) {
            auto self = weak.lock();
            if (!self || generation != self->generation_) return;
            self->requesting_ = false;
            self->processWishlistCitiesResult(result);
        });
}

void KOZWishlistContainerViewModel::processWishlistCitiesResult(
    const KOZRequestResult<KOZWishListCitiesProtocol>& result) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(&result.error());
        requestState = RequestState::loaded;
        if (loadEndedHandler) loadEndedHandler();
        return;
    }
    const auto& answer = *result;
    if (!answer) {
        requestState = RequestState::loaded;
        if (loadEndedHandler) loadEndedHandler();
        return;
    }
    pagination = answer->pagination();
    requestState = RequestState::loaded;
    if (pagination->currentPage() <= 1) items.clear();
    if (auto groups = answer->wishlistsGroups()) {
        for (const auto& group : *groups) items.push_back(group);
    }
    if (updateCitiesHandler) updateCitiesHandler();
}
