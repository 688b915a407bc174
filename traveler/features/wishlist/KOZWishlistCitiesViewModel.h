#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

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
// changes none. One page request at a time: a next page while one is on
// its way is not sent; a reload is, and the answer of the request it
// replaced is dropped. After a failed next page the load-more row asks
// again only after the next reload, and a page already asked for is not
// asked again. Made with KOZBaseViewModel::make(table);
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
    void processWishlistCitiesResult(const KOZRequestResult<KOZWishListCitiesProtocol>& result);
    void processCompleteWishlistOffersRequest(const KOZRequestResult<KOZWishListProtocol>& result);
    void updateHeaderCell(std::int64_t cityCount, std::int64_t offerCount);
    void didSelect(OrderType ordering, bool isRequest = true);

private:
    // Returns the generation of the request it starts, or none when it must
    // not start one.
    std::optional<std::uint64_t> beginRequest(bool refresh, bool isMore, std::int64_t& page);
    bool accept(std::uint64_t generation);
    void endWithFailure(const KOZErrorData& error);
    void updateMoreRow(std::function<void()> nextPage);

    std::uint64_t generation_ = 0;
    bool requesting_ = false;
    // A next page failed: the load-more row waits for the next reload.
    bool pagingPaused_ = false;
    std::int64_t requestedPage_ = 0;
};
