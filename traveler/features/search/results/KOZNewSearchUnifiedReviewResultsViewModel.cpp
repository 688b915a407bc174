/*
 * Turns search answers into the rows of the reviews list and decides when the next request goes
 * out. A request passes from requestReviews() through send() to finishRequest(), which lets
 * paging_ judge the answer before showAnswer() hands its hits to updateDataSource(). Reloading can
 * show the indicator row, whose callback leads back to requestReviews(), so the list pages itself.
 * pendingRefresh_ holds at most one first page, which sendPendingRefresh() sends once the answer
 * on its way has been dropped.
 */
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewModel.h"

#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchPhotoForReviewTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewLoaderTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewPhotoTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

namespace {

using ReviewSection = KOZNewSearchUnifiedReviewResultsViewModel::Section;

constexpr int kReviewResultsPlaceholderCount = 3;

std::vector<std::shared_ptr<KOZSearchReviewProtocol>> reviewHits(const std::vector<std::shared_ptr<KOZSearchReview>>& hits) {
    return {hits.begin(), hits.end()};
}

}  // namespace

// Builds the object in two steps. The constructor is protected, so std::make_shared can't reach
// it, and initializeDataSource() is virtual and needs dataSource_, so it runs here, after both are
// in place.
std::shared_ptr<KOZNewSearchUnifiedReviewResultsViewModel> KOZNewSearchUnifiedReviewResultsViewModel::make(
    const std::shared_ptr<UITableView>& tableView, std::string query, PushOfferHandler pushOfferHandler,
    PushLocationHandler pushLocationHandler) {
    std::shared_ptr<KOZNewSearchUnifiedReviewResultsViewModel> made(new KOZNewSearchUnifiedReviewResultsViewModel(
        std::move(query), std::move(pushOfferHandler), std::move(pushLocationHandler)));
    made->dataSource_ = TableViewDataSource::make(tableView);
    made->initializeDataSource();
    return made;
}

KOZNewSearchUnifiedReviewResultsViewModel::KOZNewSearchUnifiedReviewResultsViewModel(
    std::string query, PushOfferHandler pushOfferHandler, PushLocationHandler pushLocationHandler)
    : query(std::move(query)), pushOfferHandler_(std::move(pushOfferHandler)),
      pushLocationHandler_(std::move(pushLocationHandler)), pagination_(KOZPagination::make()) {}

// Puts only the rows back: paging_, pagination_, state and a request on its way stay as they are.
void KOZNewSearchUnifiedReviewResultsViewModel::initializeDataSource() {
    dataSource_->removeAllSections();
    dataSource_->addSection(static_cast<int>(Section::photos));
    auto reviews = dataSource_->addSection(static_cast<int>(Section::reviews));
    for (int i = 0; i < kReviewResultsPlaceholderCount; ++i)
        reviews->append(std::make_shared<KOZNewSearchReviewLoaderTableViewCellModel>());
    dataSource_->addSection(static_cast<int>(Section::more));
    dataSource_->reloadData();
}

void KOZNewSearchUnifiedReviewResultsViewModel::updateDataSource(
    const std::vector<std::shared_ptr<KOZSearchReviewProtocol>>& reviews,
    const std::vector<std::shared_ptr<KOZSearchReviewProtocol>>& photoReviews,
    const KOZPaginationProtocol& responsePagination, bool firstPage) {
    auto photos = dataSource_->section(static_cast<int>(Section::photos));
    auto list = dataSource_->section(static_cast<int>(Section::reviews));
    auto more = dataSource_->section(static_cast<int>(Section::more));
    if (!photos || !list || !more) return;
    if (firstPage) {
        photos->removeAll();
        list->removeAll();
        more->removeAll();
    }
    // With 3 photo reviews nothing is added; with 4 the strip and its separator are. A further
    // page's photo reviews are left out.
    if (firstPage && photoReviews.size() > MINIMUM_SHOW_PHOTOREVIEW_COUNT) {
        photos->append(std::make_shared<KOZNewSearchReviewPhotoTableViewCellModel>(
            query, std::vector<std::shared_ptr<KOZReviewProtocol>>(photoReviews.begin(), photoReviews.end())));
        photos->append(std::make_shared<KOZNewSearchUnifiedSectionSeparatorTableViewCellModel>());
    }

    std::weak_ptr<KOZNewSearchUnifiedReviewResultsViewModel> weak = weak_from_this();
    // Stays empty when no location handler was given. Otherwise the city key arrives as a filled
    // optional, even when the string in it is empty.
    KOZNewSearchReviewTableViewCellModel::LocationTouchHandler location;
    if (pushLocationHandler_)
        location = [handler = pushLocationHandler_](const std::string& countryKeyName, const std::string& cityKeyName) {
            handler(countryKeyName, cityKeyName);
        };
    // Row positions don't match review positions: hits A with a photo, B without and C with one
    // give five rows, A, A's photo, B, C, C's photo.
    for (const auto& review : reviews) {
        list->append(std::make_shared<KOZNewSearchReviewTableViewCellModel>(
            review,
            [weak](std::int64_t offerID) {
                auto self = weak.lock();
                if (self && self->pushOfferHandler_) self->pushOfferHandler_(offerID);
            },
            location));
        if (auto photo = review ? review->photo() : nullptr)
            list->append(std::make_shared<KOZNewSearchPhotoForReviewTableViewCellModel>(photo));
    }

    // Rows handed in without a request follow their own counters.
    if (responsePagination.currentPage() < responsePagination.totalPages() &&
        (!paging_.hasStarted() || paging_.hasMore())) {
        if (more->items.empty())
            more->append(std::make_shared<KOZNewSearchMoreIndicatorTableViewCellModel>(
                [weak] {
                    if (auto self = weak.lock()) self->requestReviews(true, false);
                },
                [weak] {
                    auto self = weak.lock();
                    return self && self->paging_.hasFailedNext();
                }));
    } else {
        // Page 3 of 3 ends here, and so does a requested page after which paging_ expects no more,
        // whatever its counters say.
        more->removeAll();
    }
    dataSource_->reloadData();
}

// Completion isn't called on every path: a load-more dropped during a request, a query that cleans
// to nothing and a page the paging rule refuses all return without it. A second refresh during one
// request overwrites the first, completion included.
void KOZNewSearchUnifiedReviewResultsViewModel::requestReviews(bool isMore, bool isRefresh, Completion completion) {
    if (paging_.isLoading()) {
        // A new query's first page replaces the page on its way, which is
        // dropped unseen when it arrives; only then does the new one go out.
        if (isRefresh) pendingRefresh_ = PendingRefresh{paging_.first(), std::move(completion)};
        return;
    }
    // Checked before paging_ is asked, so a query with nothing to search for doesn't open a page
    // there that no answer would close.
    const auto cleaned = ext::validSearchQuery(query);
    if (!cleaned || cleaned->empty()) {
        state = State::loaded;
        return;
    }
    // A further page goes out when the paging rule lets it.
    const auto ask = paging_.ask(isMore && !isRefresh);
    if (!ask) return;
    send(*cleaned, *ask, std::move(completion));
}

// Expects a page already granted by paging_. The callback keeps its own copy of ask, so the answer
// is matched with the page it was sent for even if paging has moved on.
void KOZNewSearchUnifiedReviewResultsViewModel::send(const std::string& cleanedQuery, const KOZPaging::Ask& ask,
                                                     Completion completion) {
    state = State::loading;
    std::weak_ptr<KOZNewSearchUnifiedReviewResultsViewModel> weak = weak_from_this();
    KOZRequest::search::get(SearchType::reviews(cleanedQuery, ask.page),
                            [weak, ask, completion](const KOZRequestResult<KOZSearch>& result) {
                                auto self = weak.lock();
                                if (!self) {
                                    if (completion) completion(true);
                                    return;
                                }
                                self->finishRequest(ask, result, completion);
                            });
}

// The slot is emptied before sending, so the refresh goes out once. The query is read now, not
// when the refresh was remembered, so the latest text is the one asked.
void KOZNewSearchUnifiedReviewResultsViewModel::sendPendingRefresh() {
    auto pending = std::exchange(pendingRefresh_, std::nullopt);
    if (!pending) return;
    const auto cleaned = ext::validSearchQuery(query);
    if (cleaned && !cleaned->empty()) return send(*cleaned, pending->ask, std::move(pending->completion));
    // The query cleans to nothing now: nothing goes out, and paging stands
    // where the rows shown stand.
    (void)paging_.answeredNothing(pending->ask);
    state = State::loaded;
}

// The request goes before the reload: if the redrawn indicator row asks for a page too,
// requestReviews() finds one loading and drops that call.
void KOZNewSearchUnifiedReviewResultsViewModel::resumePaging() {
    if (!paging_.resume()) return;
    requestReviews(true, false);
    // The list's end spins again while the page is on its way.
    dataSource_->reloadData();
}

// Only an answer that admitAnswer() lets through reaches the rows. A dropped page's completion
// isn't called; the refresh that replaced it carries its own.
void KOZNewSearchUnifiedReviewResultsViewModel::finishRequest(const KOZPaging::Ask& ask,
                                                              const KOZRequestResult<KOZSearch>& result,
                                                              const Completion& completion) {
    const auto read = [](const KOZSearch& search) {
        return pagingAnswer(search.pagination(), search.reviews().size());
    };
    const auto ended = [&] {
        // Not the page asked: the rows stay and the indicator goes.
        state = State::loaded;
        if (auto more = dataSource_->section(static_cast<int>(Section::more))) more->removeAll();
        dataSource_->reloadData();
        if (completion) completion(false);
    };
    // A page of an earlier query: the new query's first page goes out now.
    const auto dropped = [&] { sendPendingRefresh(); };
    if (!admitAnswer(paging_, ask, result, read, ended, dropped)) return;
    showAnswer(result, ask.isFirst());
    if (completion) {
        // Only an answer of this query that holds no review at all is empty: a
        // failure, or a success without a search, says nothing about the query.
        const auto* search = result ? result->get() : nullptr;
        // No hits with a total of 0 gives true; no hits with a total of 12 gives false, since the
        // query does have reviews.
        completion(search && search->reviews().empty() && search->pagination()->totalCount() == 0);
    }
    if (!result && failedHandler) failedHandler(result.error(), ask.isFirst());
}

void KOZNewSearchUnifiedReviewResultsViewModel::showAnswer(const KOZRequestResult<KOZSearch>& result, bool firstPage) {
    // Counters and state are settled before the rows are: the reload may show
    // the indicator row, which asks for the page after this one at once.
    state = State::loaded;
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // A further page's end says it failed until it is asked again.
        if (!firstPage) dataSource_->reloadData();
    } else if (const auto& search = *result) {
        // Reached only with a search in hand: a success without one leaves the rows and the last
        // counters alone.
        pagination_ = search->pagination();
        updateDataSource(reviewHits(search->reviews()), reviewHits(search->photoReviews()), *pagination_, firstPage);
    }
}
