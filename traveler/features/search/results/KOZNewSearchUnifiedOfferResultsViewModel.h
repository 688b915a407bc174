#pragma once

#include "traveler/ui/base/KOZPaging.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZPaginationProtocol;
class KOZSearch;
class KOZSearchOffer;
class TableViewDataSource;
class UITableView;

// The rows of the offers tab: one offer row per hit, page after page, then
// while the server reports further pages one more-indicator row, which asks
// for the page after the last one shown whenever the table shows it. The first
// page comes from the screen (updateDataSource with page 1 replaces every
// row); the view model asks only for the following ones, through the unified
// search, and appends each answer.
//
// The indicator's request runs on the main-queue turn after the row shows,
// once the table has finished drawing the page just added. Its pages
// follow KOZPaging: one at a time, an answer applied only when it is the
// page asked for, under the query still shown (a new first page from the
// screen replaces what is on its way, whose answer is dropped); a page
// answering another page, or an empty one, ends paging. A failed page shows
// the request layer's alert and leaves the rows, their end saying
// "목록을 더 불러오지 못했습니다." in the indicator's place; it is asked again
// after resumePaging() (the screen calls it when the traveller drags, and on
// the heal, told by `pageFailedHandler`), the end spinning again while it is
// on its way. Queries reach the log masked.
//
// Owned by its screen (made with make()); the indicator's handler and the
// request completion hold it weakly. Main thread only.
class KOZNewSearchUnifiedOfferResultsViewModel
    : public std::enable_shared_from_this<KOZNewSearchUnifiedOfferResultsViewModel> {
public:
    enum class Section : int { offers = 0, more = 1 };
    // As the offer rows take it (KOZNewSearchOfferTableViewCellModel::CityTouchHandler).
    using CityTouchHandler = std::function<void(const std::shared_ptr<KOZCityProtocol>&)>;
    using Offers = std::vector<std::shared_ptr<KOZSearchOffer>>;

    // Shows `offers` as its first page at once.
    static std::shared_ptr<KOZNewSearchUnifiedOfferResultsViewModel> make(
        const std::shared_ptr<UITableView>& tableView, std::string query, const Offers& offers,
        std::shared_ptr<KOZPaginationProtocol> pagination, CityTouchHandler cityTouchHandler);
    virtual ~KOZNewSearchUnifiedOfferResultsViewModel() = default;

    // The query whose further pages are asked for; the screen writes it
    // before it hands in a new first page.
    std::string query;
    const std::shared_ptr<TableViewDataSource> dataSource;
    const CityTouchHandler cityTouchHandler;
    // The counters of the last page shown, for reading: paging goes by the
    // rule, so a value written here moves no page.
    std::shared_ptr<KOZPaginationProtocol> pagination;

    // Adds one answered page (page 1, or a page without its number, replaces
    // all rows), keeps one indicator
    // row while a further page exists, and reloads the table.
    virtual void updateDataSource(const Offers& offers,
                                  const std::shared_ptr<KOZPaginationProtocol>& responsePagination);
    // Asks for the page after the last one shown, unless the query cleans to
    // nothing or a page is already on its way.
    virtual void requestOffers();
    // Takes the answer of a page: a failure's alert, or the page appended.
    virtual void processResponse(const KOZRequestResult<KOZSearch>& result);
    // The traveller moved the list: a failed page is asked again.
    void resumePaging();
    // Told of a further page that failed, after the alert.
    std::function<void()> pageFailedHandler;
    // Whether a further page is on its way.
    bool isRequesting() const { return paging_.isLoading(); }

protected:
    KOZNewSearchUnifiedOfferResultsViewModel(const std::shared_ptr<UITableView>& tableView, std::string query,
                                             std::shared_ptr<KOZPaginationProtocol> pagination,
                                             CityTouchHandler cityTouchHandler);

private:
    // Shows one page: `firstPage` replaces every row and starts paging again
    // from it, a further page appends.
    void showPage(const Offers& offers, const std::shared_ptr<KOZPaginationProtocol>& responsePagination,
                  bool firstPage);

    KOZPaging paging_;
};
