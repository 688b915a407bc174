/*
 * Loads one wished city's offers page by page, and saves or clears its travel dates. A page
 * request starts in wishlist(), where paging_ decides which page may go out; its answer passes
 * admitAnswer() and is stored by updateWishlist(). The date requests share travelDateCompletion(),
 * which falls back on serverDates_ after a refusal. Results reach the screen through public fields
 * and setRequestState(), which runs the update handler at once, so fields must be written before
 * the state is set.
 */
#include "traveler/features/wishlist/KOZWishListViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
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
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/kit/KOZToast.h"

namespace KOZWishListViewModelData {

// Without a record both dates stay empty. travelDate() stays null in either case, since only
// setTravelDate() stores a record.
WishedTravelDate::WishedTravelDate(const std::shared_ptr<KOZWishedTravelDateProtocol>& wishedTravelDate) {
    if (!wishedTravelDate) return;
    travelBeginAt = wishedTravelDate->travelBeginAt();
    travelEndAt = wishedTravelDate->travelEndAt();
}

void WishedTravelDate::setTravelDate(std::shared_ptr<KOZWishedTravelDateProtocol> travelDate) {
    // The dates below are read from the member, because the parameter is empty after this move.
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
    // No answer, or one without similar offers, leaves the list empty; isEnabled() is then false
    // and the screen shows no recommended trips. Null entries are skipped below, so users of the
    // list can dereference its offers.
    auto similar = answer ? answer->similarOffers() : std::nullopt;
    if (!similar) return;
    for (const auto& offer : *similar) {
        if (offer) offers.push_back(offer);
    }
}

}  // namespace KOZWishListViewModelData

// Starts with a made pagination, so there are counters to read before the first answer; a later
// answer may replace it with null.
KOZWishListViewModel::KOZWishListViewModel() : pagination(KOZPagination::make()) {}

void KOZWishListViewModel::setRequestState(RequestState state) {
    // Stored before the handler runs, since the handler reads it back through requestState().
    requestState_ = state;
    if (updateHandler) updateHandler();
}

// Takes everything it needs from the group before the last line moves it away. The dates also
// become the fallback for a refused change. The update handler is not run here.
void KOZWishListViewModel::setCity(std::shared_ptr<KOZWishlistCityProtocol> city) {
    cityInfo = city ? city->city() : nullptr;
    wishedTravelDate.setTravelDate(city ? city->wishedTravelDate() : nullptr);
    keepServerDates();
    city_ = std::move(city);
}

// A city with id 42 gives "/42".
std::string KOZWishListViewModel::cityPath() const {
    return "/" + std::to_string(cityInfo ? cityInfo->ID() : 0);
}

// To be called only when the dates in wishedTravelDate are ones the server sent or accepted;
// otherwise a refused change would be put back to dates it never held.
void KOZWishListViewModel::keepServerDates() {
    serverDates_ = {wishedTravelDate.travelBeginAt, wishedTravelDate.travelEndAt};
}

void KOZWishListViewModel::wishlist(bool refresh, bool isMore) {
    // The paging rule says whether a further page may go out; a first page
    // (the first load, a refresh) always does, replacing the one on its way.
    const bool further = !refresh && isMore;
    // The screen may set the counters itself: further pages go on from them.
    if (further && pagination) paging_.follow(pagination->currentPage(), pagination->totalPages());
    // An empty result means this page may not go out now. Leaving before the state changes keeps a
    // refused call from showing a loading that no answer would end.
    const auto ask = paging_.ask(further);
    if (!ask) return;
    setRequestState(RequestState::isLoading);
    std::weak_ptr<KOZWishListViewModel> weak = weak_from_this();
    // The completion carries its own copy of the ask, so the answer is judged against the page it
    // was sent for, even if another request has gone out since.
    KOZRequest::wishlistsCities::city(
        cityPath(), ask->page, offersPerPage, [weak, ask = *ask](const KOZRequestResult<KOZWishListOffersProtocol>& result) {
            auto self = weak.lock();
            if (!self) return;
            const auto read = [](const KOZWishListOffersProtocol& answer) {
                return pagingAnswer(answer.pagination(), answer.offers().size());
            };
            // Another page than the one asked, or nothing new: the offers
            // stay and paging ends, so the load-more row goes.
            const auto ended = [&self] { self->setRequestState(RequestState::loaded); };
            if (admitAnswer(self->paging_, ask, result, read, ended)) self->updateWishlist(result, !ask.isFirst());
        });
}

bool KOZWishListViewModel::hasMorePages() const {
    // The counters alone are not enough: if page 3 of 5 comes back empty, pagination still stands
    // at page 2 and promises more, and only hasEnded() takes the load-more row away.
    return pagination && pagination->hasMore() && !paging_.hasEnded();
}

void KOZWishListViewModel::resumePaging() {
    // May be called at any time: unless resume() finds a page due again, nothing is sent.
    if (paging_.resume()) wishlist(false, true);
}

void KOZWishListViewModel::updateWishlist(const KOZRequestResult<KOZWishListOffersProtocol>& result, bool isMore) {
    // Only a first page sets or clears this; a failed further page is known through paging_
    // instead.
    if (!isMore) loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(&result.error());
    } else if (const auto& answer = *result) {
        const auto more = answer->offers();
        wishlistsCount = answer->wishlistsCount();
        // An answer without the count says nothing of it.
        if (answer->json()["wishlists_count"].optInt()) hasWishlistsCount = true;
        pagination = answer->pagination();
        // A further page only appends: 12 offers held and 12 more give 24. Recommended offers and
        // travel dates are taken from the first page alone, so scrolling on does not overwrite
        // dates edited meanwhile.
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

// Changes neither the offers nor the request state. The completion does not refer to the model, so
// the toast, the notification and the handler follow even if the screen has gone.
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
    // One completion serves both saving and deleting. With the server holding A and the traveller
    // having chosen B, success makes B the new fallback, while a refusal puts A back. The dates
    // are settled before the state changes, so the redraw shows the right ones. The caller's
    // handler comes last and gets the outcome even when the model is gone.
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

// A begin alone, say A, is sent as A and A; an end alone goes without a begin; with neither, the
// parameters are empty. They are filled before the state changes, because that runs the update
// handler.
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

// Leaves wishedTravelDate as it is; on success the completion records whatever dates it holds at
// that moment as the server's.
void KOZWishListViewModel::requestWishlistDeleteTravelDate(CompleteHandler completeHandler) {
    setRequestState(RequestState::isLoading);
    KOZRequest::wishlistTravelDates::delete_(
        cityPath(), std::nullopt,
        travelDateCompletion<KOZRequestResult<KOZWishlistTravelDateProtocol>>(weak_from_this(),
                                                                             std::move(completeHandler)));
}
