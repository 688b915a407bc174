#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZPaging.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KOZErrorData;
class KOZPagination;
class KOZWishListCitiesProtocol;
class KOZWishListProtocol;
class UIViewController;

// The rows of the wished-cities page: a count row with the ordering switch
// (section `countInfo`), then one row per wished city or per wished offer
// (`contents`, pages appended) and a load-more row while pages remain
// (`more`). The ordering, `.cities` or `.offers`, is remembered in the
// key-value store; any other stored text reads as `.cities`.
//
// A first load (`requestWishlist(false, false)`) shows `isLoading`; quiet
// reloads and next pages do not. Every answer ends in `loaded`: a failure
// (the request layer's alert) keeps the rows, an answer without a body
// changes none. Its pages follow KOZPaging: a next page while one is on its
// way is not sent; a reload is, and the answer of the request it replaced
// is dropped; a repeated or empty next page ends paging. After a failed
// next page the load-more row asks again only after resumePaging() (the
// page calls it when the traveller drags) or the next reload. Made with KOZBaseViewModel::make(table);
// completions and handlers hold it weakly. Main thread only.
class KOZWishlistCitiesViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    using OrderType = Parameters::OfferList::OrderType;
    enum class Section { countInfo = 0, contents = 1, more = 2 };
    static constexpr std::int64_t citiesPerPage = 50;

    KOZWishlistCitiesViewModel();

    std::shared_ptr<KOZPagination> pagination;
    OrderType order = OrderType::cities;
    std::function<void(std::shared_ptr<UIViewController>)> presentViewController;

    void setupDataSource() override;
    void updateNewValue() override;
    int numberOfRowsInSection(int sectionIndex = 0) const;

    void requestWishlist(bool refresh = false, bool isMore = false);
    void requestWishlistCities(bool refresh = false, bool isMore = false);
    void requestWishlistOffers(bool refresh = false, bool isMore = false);
    // Take an answer in: `firstPage` (the request's page 1) replaces the
    // rows, a further page appends.
    void processWishlistCitiesResult(const KOZRequestResult<KOZWishListCitiesProtocol>& result, bool firstPage);
    void processCompleteWishlistOffersRequest(const KOZRequestResult<KOZWishListProtocol>& result, bool firstPage);
    void updateHeaderCell(std::int64_t cityCount, std::int64_t offerCount);
    void didSelect(OrderType ordering, bool isRequest = true);
    // The traveller moved the list: a failed page is asked again.
    void resumePaging();
    bool isRequesting() const { return paging_.isLoading(); }

private:
    // The page the request to start asks, or none when it must not start.
    std::optional<KOZPaging::Ask> beginRequest(bool refresh, bool isMore);
    void endWithFailure(const KOZErrorData& error);
    void updateMoreRow(std::function<void()> nextPage);

    KOZPaging paging_;
};
