#include "traveler/features/wishlist/KOZWishListViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"
#include "traveler/ui/kit/KOZToast.h"

namespace KOZWishListViewModelData {

WishedTravelDate::WishedTravelDate(const std::shared_ptr<KOZWishedTravelDateProtocol>& wishedTravelDate) {
    if (!wishedTravelDate) return;
    travelBeginAt = wishedTravelDate->travelBeginAt();
    travelEndAt = wishedTravelDate->travelEndAt();
}

void WishedTravelDate::setTravelDate(std::shared_ptr<KOZWishedTravelDateProtocol> travelDate) {
    travelDate_ = std::move(travelDate);
    travelBeginAt = travelDate_ ? travelDate_->travelBeginAt() : std::nullopt;
    travelEndAt = travelDate_ ? travelDate_->travelEndAt() : std::nullopt;
}

void WishedTravelDate::initialize() {
    travelBeginAt.reset();
    travelEndAt.reset();
}

RecommendItems::RecommendItems(const std::shared_ptr<KOZWishListOffersProtocol>& answer,
                               const std::optional<std::string>& cityName)
    : title(cityName.value_or("") + " 여행자가 함께 본 상품") {
    auto similar = answer ? answer->similarOffers() : std::nullopt;
    if (!similar) return;
    for (const auto& offer : *similar) {
        if (offer) offers.push_back(offer);
    }
}

}  // namespace KOZWishListViewModelData

KOZWishListViewModel::KOZWishListViewModel() : pagination(KOZPagination::make()) {}

void KOZWishListViewModel::setRequestState(RequestState state) {
    requestState_ = state;
    if (updateHandler) updateHandler();
}

void KOZWishListViewModel::setCity(std::shared_ptr<KOZWishlistCityProtocol> city) {
    cityInfo = city ? city->city() : nullptr;
    wishedTravelDate.setTravelDate(city ? city->wishedTravelDate() : nullptr);
    keepServerDates();
    city_ = std::move(city);
}

std::string KOZWishListViewModel::cityPath() const {
    return "/" + std::to_string(cityInfo ? cityInfo->ID() : 0);
}

void KOZWishListViewModel::keepServerDates() {
    serverDates_ = {wishedTravelDate.travelBeginAt, wishedTravelDate.travelEndAt};
}

void KOZWishListViewModel::wishlist(bool refresh, bool isMore) {
    const bool firstPage = refresh || !isMore;
    // A further page waits for the one on its way, and after a failed one
    // for the next first page (the load-more row still in view would ask
    // again at once, for ever); a first page replaces it.
    if (!firstPage && (pageLoading_ || pagingPaused_)) return;
    if (firstPage) pagingPaused_ = false;
    const std::int64_t page = firstPage ? 1 : pagination->currentPage() + 1;
    const bool appending = !firstPage;
    askedPage_ = page;
    const auto generation = ++pageGeneration_;
    pageLoading_ = true;
    setRequestState(RequestState::isLoading);
    std::weak_ptr<KOZWishListViewModel> weak = weak_from_this();
    KOZRequest::wishlistsCities::city(
        cityPath(), page, offersPerPage,
        [weak, generation, appending](const KOZRequestResult<KOZWishListOffersProtocol>& result) {
            auto self = weak.lock();
            if (!self || generation != self->pageGeneration_) return;
            self->pageLoading_ = false;
            if (appending && !(result && *result)) self->pagingPaused_ = true;
            self->updateWishlist(result, appending);
        });
}

void KOZWishListViewModel::updateWishlist(const KOZRequestResult<KOZWishListOffersProtocol>& result, bool isMore) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(&result.error());
    } else if (const auto& answer = *result) {
        const auto more = answer->offers();
        if (isMore && (answer->pagination()->currentPage() != askedPage_ || more.empty())) {
            // Another page than the one asked, or an empty one: the offers
            // stay as they are and paging ends, so a load-more row still in
            // view does not ask again and again.
            const auto current = pagination->currentPage();
            pagination = makeModel<KOZPagination>(JSON::object({{"current_page", current}, {"total_pages", current}}));
            setRequestState(RequestState::loaded);
            return;
        }
        wishlistsCount = answer->wishlistsCount();
        pagination = answer->pagination();
        if (isMore) {
            offers.items.insert(offers.items.end(), more.begin(), more.end());
        } else {
            offers.items = answer->offers();
            recommendItems = KOZWishListViewModelData::RecommendItems(
                answer, cityInfo ? cityInfo->name() : std::optional<std::string>());
            wishedTravelDate = KOZWishListViewModelData::WishedTravelDate(answer->wishedTravelDate());
            keepServerDates();
        }
        if (cityInfo) {
            using Event = KOZStatistics::event;
            Event(Event::wishList{Event::WishListType(Event::WishListType::city{cityInfo, answer})}).post();
        }
    }
    // A success without a model changes nothing but still ends the loading.
    setRequestState(RequestState::loaded);
}

void KOZWishListViewModel::requestDeleteAllWishlists(CompleteHandler completeHandler) {
    KOZWishManager::removeItemsInCity(cityInfo ? cityInfo->ID() : 0,
                                      [completeHandler = std::move(completeHandler)](bool success) {
                                          if (success) {
                                              std::make_shared<KOZToast>(std::string("리스트가 삭제되었습니다."))->show();
                                              NotificationCenter::defaultCenter().post(
                                                  ext::NotificationName::wishResult);
                                          }
                                          if (completeHandler) completeHandler(success);
                                      });
}

template <class Result>
std::function<void(const Result&)> KOZWishListViewModel::travelDateCompletion(std::weak_ptr<KOZWishListViewModel> weak,
                                                                             CompleteHandler completeHandler) {
    return [weak = std::move(weak), completeHandler = std::move(completeHandler)](const Result& result) {
        const bool succeeded = result.has_value();
        if (!succeeded) KOZNetManager::showErrorAlertIfNeeded(&result.error());
        if (auto self = weak.lock()) {
            if (succeeded) {
                self->keepServerDates();
            } else {
                self->wishedTravelDate.travelBeginAt = self->serverDates_.first;
                self->wishedTravelDate.travelEndAt = self->serverDates_.second;
            }
            self->setRequestState(RequestState::loaded);
        }
        if (completeHandler) completeHandler(succeeded);
    };
}

void KOZWishListViewModel::requestWishlistTravelDate(CompleteHandler completeHandler) {
    KOZRequestParameters parameters;
    const auto& begin = wishedTravelDate.travelBeginAt;
    const auto& end = wishedTravelDate.travelEndAt;
    if (begin) parameters["travel_begin_at"] = *begin;
    // A one-day trip sends its day twice.
    if (end) {
        parameters["travel_end_at"] = *end;
    } else if (begin) {
        parameters["travel_end_at"] = *begin;
    }
    setRequestState(RequestState::isLoading);
    KOZRequest::wishlistTravelDates::put(
        cityPath(), parameters, std::nullopt,
        travelDateCompletion<KOZRequestResult<KOZWishlistTravelDateProtocol>>(weak_from_this(),
                                                                             std::move(completeHandler)));
}

void KOZWishListViewModel::requestWishlistDeleteTravelDate(CompleteHandler completeHandler) {
    setRequestState(RequestState::isLoading);
    KOZRequest::wishlistTravelDates::delete_(
        cityPath(), std::nullopt,
        travelDateCompletion<KOZRequestResult<KOZWishlistTravelDateProtocol>>(weak_from_this(),
                                                                             std::move(completeHandler)));
}
