#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"

#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"
#include "traveler/ui/base/KOZPagingAnswers.h"

KOZWishlistContainerViewModel::KOZWishlistContainerViewModel(const KOZWishlistContainerViewParam&)
    : pagination(KOZPagination::make()) {}

void KOZWishlistContainerViewModel::requestWishlistCities(bool refresh, bool isMore) {
    if (requestState == RequestState::isLoading) return;
    const auto ask = paging_.ask(!refresh && isMore);
    if (!ask) return;
    if (!refresh && !isMore) requestState = RequestState::isLoading;
    std::weak_ptr<KOZWishlistContainerViewModel> weak = weak_from_this();
    KOZRequest::wishlistsCities::cities(
        ask->page, citiesPerPage, [weak, ask = *ask](const KOZRequestResult<KOZWishListCitiesProtocol>& result) {
            auto self = weak.lock();
            if (!self) return;
            const auto read = [](const KOZWishListCitiesProtocol& answer) {
                const auto groups = answer.wishlistsGroups();
                return pagingAnswer(answer.pagination(), groups ? groups->size() : 0);
            };
            const auto ended = [&self] {
                // A later page that repeats one or adds nothing: the groups
                // in are all there is.
                self->requestState = RequestState::loaded;
                if (self->updateCitiesHandler) self->updateCitiesHandler();
            };
            if (admitAnswer(self->paging_, ask, result, read, ended))
                self->processWishlistCitiesResult(result, ask.isFirst());
        });
}

void KOZWishlistContainerViewModel::processWishlistCitiesResult(
    const KOZRequestResult<KOZWishListCitiesProtocol>& result, bool firstPage) {
    if (firstPage) loadFailure = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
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
    if (firstPage) items.clear();
    if (auto groups = answer->wishlistsGroups()) {
        for (const auto& group : *groups) items.push_back(group);
    }
    if (updateCitiesHandler) updateCitiesHandler();
}
