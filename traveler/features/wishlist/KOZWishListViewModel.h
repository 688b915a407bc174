#pragma once

#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/extensions/foundation/InitializeStructure.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZPaging.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZOfferLeastProtocol;
class KOZPagination;
class KOZWishListOffersProtocol;
class KOZWishedTravelDateProtocol;
class KOZWishlistCityProtocol;

// The section records of one city's wish list, which the screen turns into
// rows.
namespace KOZWishListViewModelData {

// The city's travel dates, as the server sent them or as the calendar wrote
// them. Assigning `travelDate` (the server's record, even the same one)
// copies its two dates; made from a record, the record itself is not kept.
struct WishedTravelDate : InitializeStructure {
    explicit WishedTravelDate(const std::shared_ptr<KOZWishedTravelDateProtocol>& wishedTravelDate = nullptr);

    std::optional<std::string> travelBeginAt;
    std::optional<std::string> travelEndAt;

    const std::shared_ptr<KOZWishedTravelDateProtocol>& travelDate() const { return travelDate_; }
    void setTravelDate(std::shared_ptr<KOZWishedTravelDateProtocol> travelDate);
    // The travel-dates block always shows, with or without dates.
    bool isEnabled() const { return true; }
    // Clears both dates; the record stays.
    void initialize() override;

private:
    std::shared_ptr<KOZWishedTravelDateProtocol> travelDate_;
};

// The wished offers read so far, in server order.
struct Offers : InitializeStructure {
    explicit Offers(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers = {}) : items(std::move(offers)) {}

    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> items;

    bool isEnabled() const { return !items.empty(); }
    void initialize() override { items.clear(); }
};

// The offers travellers of the city viewed together ("recommend_offers")
// under "<city name> 여행자가 함께 본 상품" (a leading blank without a name).
struct RecommendItems : InitializeStructure {
    explicit RecommendItems(const std::shared_ptr<KOZWishListOffersProtocol>& answer = nullptr,
                            const std::optional<std::string>& cityName = std::nullopt);

    std::string title;
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;

    bool isEnabled() const { return !offers.empty(); }
    // Empties the offers; the title stays.
    void initialize() override { offers.clear(); }
};

}  // namespace KOZWishListViewModelData

// One wished city's page: its wished offers page by page (12 a page), its
// travel dates, the offers viewed with them, deleting all its wishes and
// saving or clearing its dates. Every request addresses the city by the id
// of `cityInfo` ("/<id>", 0 without a city).
//
// `updateHandler` (installed by the screen) runs at every assignment of the
// request state, on the main thread and within the assignment. Its pages
// follow KOZPaging: a further page asked while one is on its way is not
// sent; a first page (the first load or a refresh) is, and the answer of
// the request it replaced is dropped. A further page that failed is asked
// again only after resumePaging() (the screen calls it when the traveller
// drags) or the next first page. A further page that comes back as another
// page, empty or without a model, adds nothing and ends the paging. Every page answer, failure or success
// with or without a model, ends in `loaded`; a failure keeps the data and
// lets the request layer show its alert, and a first page's failure is kept
// in loadFailure() until the next first page answers. A travel-date save or delete
// reports whether the server took it; a refused one puts back the dates
// the server holds (the last it sent or took) and lets the request layer
// show its alert.
//
// Owned by its screen; request completions hold it weakly and drop their
// answer once it is gone (the travel-date handlers still run, with false).
// Main thread only.
class KOZWishListViewModel : public std::enable_shared_from_this<KOZWishListViewModel> {
public:
    using CompleteHandler = std::function<void(bool)>;

    static constexpr std::int64_t offersPerPage = 12;

    KOZWishListViewModel();

    std::shared_ptr<KOZPagination> pagination;
    RequestState requestState() const { return requestState_; }
    void setRequestState(RequestState state);
    std::function<void()> updateHandler;
    KOZWishListViewModelData::WishedTravelDate wishedTravelDate;
    KOZWishListViewModelData::Offers offers;
    KOZWishListViewModelData::RecommendItems recommendItems;
    const std::shared_ptr<KOZWishlistCityProtocol>& city() const { return city_; }
    // Fills `cityInfo` and the travel dates from the group (none clears both).
    void setCity(std::shared_ptr<KOZWishlistCityProtocol> city);
    std::shared_ptr<KOZCityProtocol> cityInfo;
    std::int64_t wishlistsCount = 0;
    // Whether an answer has given wishlistsCount ("wishlists_count").
    bool hasWishlistsCount = false;
    // Why the last first page failed; none once one has come.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }
    // Whether a further page failed and waits for a new try (resumePaging(),
    // or a refresh).
    bool furtherPageFailed() const { return paging_.hasFailedNext(); }

    // Page 1 when refreshing, else the page after the current one for
    // isMore, else page 1.
    virtual void wishlist(bool refresh = false, bool isMore = false);
    // The traveller moved the list: a failed page is asked again.
    void resumePaging();
    // Whether the list ends in a load-more row: `pagination` has a page
    // after its own and the paging rule has not ended (a repeated, empty or
    // missing page ends it until the next first page).
    bool hasMorePages() const;
    virtual void updateWishlist(const KOZRequestResult<KOZWishListOffersProtocol>& result, bool isMore = false);
    // DELETE of every wish of the city through the wish service; on success
    // the toast "리스트가 삭제되었습니다." and "WishResult", then true.
    virtual void requestDeleteAllWishlists(CompleteHandler completeHandler);
    // PUT of `wishedTravelDate` ("travel_end_at" falls back to the begin).
    virtual void requestWishlistTravelDate(CompleteHandler completeHandler);
    // DELETE of the city's travel dates.
    virtual void requestWishlistDeleteTravelDate(CompleteHandler completeHandler);

    virtual ~KOZWishListViewModel() = default;

private:
    std::string cityPath() const;
    void keepServerDates();
    template <class Result>
    static std::function<void(const Result&)> travelDateCompletion(std::weak_ptr<KOZWishListViewModel> weak,
                                                                    CompleteHandler completeHandler);

    RequestState requestState_ = RequestState::notLoaded;
    std::optional<KOZErrorData> loadFailure_;
    std::shared_ptr<KOZWishlistCityProtocol> city_;
    KOZPaging paging_;
    // The dates the server holds as far as this page knows: what it sent
    // last, or what it took last. A refused change goes back to them.
    std::pair<std::optional<std::string>, std::optional<std::string>> serverDates_;
};
