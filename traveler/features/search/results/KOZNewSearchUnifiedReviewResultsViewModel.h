#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPaginationProtocol;
class KOZSearch;
class KOZSearchReviewProtocol;
class TableViewDataSource;
class UITableView;

// The reviews tab's list: asks the unified search for pages of review hits
// of its query and turns each answer into three sections, always present in
// this order: `photos` (the strip of photo reviews and a separator, on a
// first page that carries more than three photo reviews), `reviews` (one
// row per hit, followed by the hit's photo as a row of its own when it has
// one; three placeholders until the first answer) and `more` (one indicator
// row while a further page exists, which asks for the next page each time
// it is shown).
//
// One request at a time: a load-more asked while a page is on its way is
// dropped; a refresh (a new query) asked then is remembered and sent as
// soon as that page arrives, and the page itself, belonging to the earlier
// query, is dropped unseen. Further pages follow KOZPaging: never past the
// total, a page answering another page ends paging, an empty one is the
// last. A failure shows the request layer's alert, keeps the rows and is
// told `failedHandler`; a further page's failure is said at the list's end
// ("목록을 더 불러오지 못했습니다." in the indicator's place) and the page is
// asked again after resumePaging() (the screen calls it when the traveller
// drags, and on the heal), the end spinning again while it is on its way. A
// query that cleans to nothing asks nothing.
//
// Taps on a review's offer title and location reach the screen through the
// two handlers, held here; the callbacks given to rows and requests hold the
// view model weakly. It keeps the table weakly and reloads it itself. Main
// thread only.
class KOZNewSearchUnifiedReviewResultsViewModel
    : public std::enable_shared_from_this<KOZNewSearchUnifiedReviewResultsViewModel> {
public:
    using PushOfferHandler = std::function<void(std::int64_t offerID)>;
    using PushLocationHandler =
        std::function<void(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName)>;
    // Told, once the answer of a first-page request has been handled,
    // whether the query has no reviews at all.
    using Completion = std::function<void(bool isEmpty)>;

    enum class State { initialize, loading, loaded };
    // The sections' sort orders, which are also their positions.
    enum class Section { photos = 0, reviews = 1, more = 2 };

    // The placeholders show at once; nothing is asked yet.
    static std::shared_ptr<KOZNewSearchUnifiedReviewResultsViewModel> make(const std::shared_ptr<UITableView>& tableView,
                                                                           std::string query,
                                                                           PushOfferHandler pushOfferHandler,
                                                                           PushLocationHandler pushLocationHandler);
    virtual ~KOZNewSearchUnifiedReviewResultsViewModel() = default;

    // The strip shows only when a first page carries more photo reviews than this.
    static constexpr std::size_t MINIMUM_SHOW_PHOTOREVIEW_COUNT = 3;

    // The query as the screen handed it; cleaned only when a request is built.
    std::string query;
    // What the tab reports of itself; whether a page may go out is the
    // paging rule's alone.
    State state = State::initialize;

    const std::shared_ptr<TableViewDataSource>& dataSource() const { return dataSource_; }
    // The counters of the last answer taken (page 1 of nothing before one).
    const std::shared_ptr<KOZPaginationProtocol>& pagination() const { return pagination_; }

    // Back to the waiting look: three placeholders and nothing else.
    virtual void initializeDataSource();
    // Fills the sections from one answer's hits and counters: a first page
    // (`firstPage`) replaces the rows, a further page appends.
    virtual void updateDataSource(const std::vector<std::shared_ptr<KOZSearchReviewProtocol>>& reviews,
                                  const std::vector<std::shared_ptr<KOZSearchReviewProtocol>>& photoReviews,
                                  const KOZPaginationProtocol& responsePagination, bool firstPage);
    // Asks for the page after the last one (`isMore`), page 1 (`isRefresh`,
    // whatever `isMore` says) or the page last answered.
    virtual void requestReviews(bool isMore = false, bool isRefresh = false, Completion completion = nullptr);
    // Told of a page of this query that failed, after the alert: its
    // failure, and whether it was the first page.
    std::function<void(const KOZErrorData& failure, bool firstPage)> failedHandler;
    // The traveller moved the list: a failed page is asked again.
    void resumePaging();

protected:
    KOZNewSearchUnifiedReviewResultsViewModel(std::string query, PushOfferHandler pushOfferHandler,
                                              PushLocationHandler pushLocationHandler);

private:
    // Takes an answer in; `firstPage` replaces the rows.
    void showAnswer(const KOZRequestResult<KOZSearch>& result, bool firstPage);
    void send(const std::string& cleanedQuery, const KOZPaging::Ask& ask, Completion completion);
    void sendPendingRefresh();
    void finishRequest(const KOZPaging::Ask& ask, const KOZRequestResult<KOZSearch>& result,
                       const Completion& completion);

    std::shared_ptr<TableViewDataSource> dataSource_;
    PushOfferHandler pushOfferHandler_;
    PushLocationHandler pushLocationHandler_;
    std::shared_ptr<KOZPaginationProtocol> pagination_;
    KOZPaging paging_;
    // The rule lets a first page replace one on its way at once; this list
    // sends one request at a time, so the replacing first page waits here
    // for the dropped page's answer.
    struct PendingRefresh {
        KOZPaging::Ask ask;
        Completion completion;
    };
    std::optional<PendingRefresh> pendingRefresh_;
};
