#pragma once

#include "traveler/models/search/KOZSearchHotelModel.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZExternalHotelInfoProtocol;
class KOZHotelsSearch;
class TableViewDataSource;
class UITableView;

// What the destination search lists before anything is typed, and the query
// search behind its field. Sections: the recent destinations (sort order 0,
// at most six, under "최근 확인한 여행지") and the popular cities (sort order
// 1, all of them, under "인기 여행지"); a section without destinations is
// left out.
//
// search() cleans the typed text (Korean syllables, Latin letters, digits
// and blanks kept, blank runs folded, ends trimmed) and asks GET
// "/accommodations/hotels/search" with "key_word". An empty text sends
// nothing and calls nothing back; a text that cleans to nothing sends
// nothing and is answered with an empty list (a newer query than any
// still in flight). A cleaned query equal to the last one
// sent is not sent again: its callback gets that query's answer once it is
// there. A failed query is forgotten, so the same text may be tried again.
// Callbacks always come on a later main-queue turn, never inside the call.
// The typed text reaches the log only as its length. Owned by the screen;
// the request holds it weakly. Main thread only.
class KOZMainV3SearchForHotelViewControllerModel : public std::enable_shared_from_this<KOZMainV3SearchForHotelViewControllerModel> {
public:
    enum class Section { recently = 0, populars = 1 };
    static constexpr std::size_t MAX_POPULAR_CITY_COUNT = 6;
    using CompleteHandler = std::function<void(const std::shared_ptr<KOZHotelsSearch>&)>;

    static std::shared_ptr<KOZMainV3SearchForHotelViewControllerModel> make(
        const std::shared_ptr<UITableView>& tableView,
        std::optional<std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>>> popularHotels);

    std::shared_ptr<TableViewDataSource> dataSource;
    std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>> popularHotels;
    // The cleaned query of the last request sent.
    std::optional<std::string> requestedQuery;

    virtual ~KOZMainV3SearchForHotelViewControllerModel() = default;
    virtual void initializeDataSource();
    virtual void reload() { initializeDataSource(); }
    virtual std::vector<KOZSearchHotelModel> getRecentlySearchQueries() const;
    void search(const std::string& query, CompleteHandler completeHandler = nullptr);
    // Why the last query sent got no answer (a callback handed none reads
    // it); none once one answers or another is sent.
    const std::optional<KOZErrorData>& lastFailure() const { return lastFailure_; }

protected:
    KOZMainV3SearchForHotelViewControllerModel() = default;

private:
    std::uint64_t requestNumber_ = 0;
    bool answered_ = false;
    std::shared_ptr<KOZHotelsSearch> lastAnswer_;
    std::optional<KOZErrorData> lastFailure_;
    std::vector<CompleteHandler> waiting_;
};
