#pragma once

#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZPaging.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZPaginationProtocol;
class KOZWishListCitiesProtocol;
class KOZWishlistCityProtocol;

// What the wish-list tab hands its view model: nothing yet.
struct KOZWishlistContainerViewParam {};

// The wished city groups of the wish-list tab, in server order, 50 a page.
//
// A first load refuses every request while it runs; refreshes and further
// pages leave the state as it is. Its pages follow KOZPaging besides: a
// further page while one is on its way is not sent, a refresh is and the
// answer of the request it replaced is dropped; a later page that repeats
// one or adds nothing ends paging (`updateCitiesHandler` runs with the
// groups in). A first page replaces `items`, a later
// one extends them; `updateCitiesHandler` runs after each page applied. A
// failure (the request layer shows its alert) or a success without a model
// ends in `loaded` and keeps the items; `loadEndedHandler` runs instead. A
// first page's failure is kept in `loadFailure` until a first page answers;
// a later page's waits for resumePaging().
//
// Owned by the tab's screen; its completion holds it weakly. Main thread
// only.
class KOZWishlistContainerViewModel : public std::enable_shared_from_this<KOZWishlistContainerViewModel> {
public:
    static constexpr std::int64_t citiesPerPage = 50;

    explicit KOZWishlistContainerViewModel(const KOZWishlistContainerViewParam& param);

    RequestState requestState = RequestState::notLoaded;
    std::function<void()> updateCitiesHandler;
    // A request that ended without groups to apply: failed, or no body.
    std::function<void()> loadEndedHandler;
    std::shared_ptr<KOZPaginationProtocol> pagination;
    std::vector<std::shared_ptr<KOZWishlistCityProtocol>> items;
    std::optional<KOZErrorData> loadFailure;

    void requestWishlistCities(bool refresh = false, bool isMore = false);
    // `firstPage` (the request's page 1) replaces `items`, a later page extends them.
    void processWishlistCitiesResult(const KOZRequestResult<KOZWishListCitiesProtocol>& result, bool firstPage);

    // Whether the next page of groups may be asked now.
    bool canAskNextPage() const { return paging_.canAskNext(); }
    // The last page of groups taken in (0 while none of this load is).
    std::int64_t shownPage() const { return paging_.shownPage(); }
    // Whether a page of groups is on its way.
    bool isRequesting() const { return paging_.isLoading(); }
    // Whether a later page of groups failed and waits for resumePaging().
    bool furtherPageFailed() const { return paging_.hasFailedNext(); }
    // The failed later page asked again (the heal), the pages after it
    // following as before.
    void resumePaging() {
        if (paging_.resume()) requestWishlistCities(false, true);
    }

private:
    KOZPaging paging_;
};
