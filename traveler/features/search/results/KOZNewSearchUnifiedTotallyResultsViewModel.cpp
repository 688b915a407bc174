/*
 * Lays out one search answer as the rows of a mixed list, and swaps that list for single pages of
 * offers. An answer enters through updateData, which settles the query, the generation and the
 * pagination before updateDataSourceForUnified builds the sections. Taps on the pager row enter
 * through prevPage and nextPage, pass through requestOffers and processResponse, and end in
 * updateDataSource, except that going back to page 1 rebuilds the mixed list. Both layouts clear
 * and refill the same data source. results_ stays while pages come and go, whereas
 * paginationForOffer_ follows the page on show.
 */
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedPagingTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSatisfactionTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/SearchResultPriority.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

using TotallyRows = std::vector<std::shared_ptr<TableViewCellModel>>;

// The list shows at most this many review hits; the reviews tab has them all.
constexpr std::size_t kTotallyReviewRowLimit = 2;
// The satisfaction row leaves the list's end this far above the bottom edge.
constexpr CGFloat kTotallySatisfactionBottomGap = 10;

std::shared_ptr<TableViewCellModel> totallySectionTitle(const char* title) {
    return std::make_shared<KOZNewSearchUnifiedSectionTitleTableViewCellModel>(
        KOZNewSearchUnifiedSectionTitleTableViewCellModel::TitleType::default_{title});
}

std::shared_ptr<TableViewCellModel> totallySeparator() {
    return std::make_shared<KOZNewSearchUnifiedSectionSeparatorTableViewCellModel>();
}

// Sort order per section name: the answer's priority list, each known
// content kind at its first mention; the kinds it leaves out after those it
// names; then the satisfaction question and the pager. Under a well-formed
// list (the five kinds once each) this is the answer's own position map.
std::map<std::string, int> totallySectionOrders(const KOZSearch& answer) {
    // updateDataSourceForUnified looks its sections up with orders.at, which throws for a missing
    // key, so each content kind it adds has to be in this array.
    static constexpr std::array kContentKinds{
        SearchResultPriority::offers, SearchResultPriority::locations, SearchResultPriority::guides,
        SearchResultPriority::reviews, SearchResultPriority::suggested_queries};
    std::map<std::string, int> orders;
    int next = 0;
    // The position moves on only when emplace takes the name, so a repeated or unknown name leaves
    // no gap and the content kinds fill 0 to 4.
    auto place = [&](std::string_view name) {
        for (const auto kind : kContentKinds)
            if (kind.rawValue() == name && orders.emplace(std::string(name), next).second) ++next;
    };
    // A list naming reviews, reviews, an unknown kind and offers gives reviews 0 and offers 1; the
    // second loop then adds locations 2, guides 3 and suggested queries 4.
    for (const auto& name : answer.priority()) place(name);
    for (const auto kind : kContentKinds) place(kind.rawValue());
    // These two are not content kinds, so the loops above skip them even when the answer names
    // them, and they end up at 5 and 6.
    orders.emplace(std::string(SearchResultPriority::satisfaction.rawValue()), next++);
    orders.emplace(std::string(SearchResultPriority::paging.rawValue()), next++);
    return orders;
}

// Page 2 of 3 has a next page; page 3 of 3 has none, and neither has page 1 when the total is 0.
bool totallyHasNextPage(const KOZPaginationProtocol& pagination) {
    return pagination.currentPage() < pagination.totalPages();
}

}  // namespace

std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> KOZNewSearchUnifiedTotallyResultsViewModel::make(
    const std::shared_ptr<UITableView>& tableView, SelectLocationHandler selectLocationHandler,
    SelectGuideHandler selectGuideHandler, SelectRecommendedHandler selectRecommendedHandler,
    CityTouchHandler cityTouchHandler, ResultsResponseHandler resultsResponseHandler) {
    // The constructor is protected, so std::make_shared cannot reach it. Ownership by a shared_ptr
    // is still required, because the row handlers use weak_from_this and the deferred scrolls
    // shared_from_this.
    std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> made(new KOZNewSearchUnifiedTotallyResultsViewModel());
    made->paginationForOffer_ = KOZPagination::make();
    made->selectLocationHandler = std::move(selectLocationHandler);
    made->selectGuideHandler = std::move(selectGuideHandler);
    made->selectRecommendedHandler = std::move(selectRecommendedHandler);
    made->cityTouchHandler = std::move(cityTouchHandler);
    made->resultsResponseHandler = std::move(resultsResponseHandler);
    made->tableView_ = tableView;
    // Has to come before the first layout, which returns at once without a data source.
    made->dataSource_ = TableViewDataSource::make(tableView);
    made->updateDataSourceForUnified();
    return made;
}

void KOZNewSearchUnifiedTotallyResultsViewModel::setQuery(std::optional<std::string> query) {
    // Compared before the new query is moved in. With nothing held, whatever comes counts as
    // changed; with "제주" held, "제주" again is unchanged, while "부산" or none is changed.
    isChangedQuery_ = !(query_ && *query_ == query.value_or(std::string()));
    query_ = std::move(query);
}

void KOZNewSearchUnifiedTotallyResultsViewModel::setResults(std::shared_ptr<KOZSearch> results) {
    // Taken by value so that prevPage can pass results_ itself. The parameter is empty after the
    // move, which is why the pagination is read from the member.
    results_ = std::move(results);
    paginationForOffer_ = results_ ? std::shared_ptr<KOZPaginationProtocol>(results_->pagination())
                                   : std::shared_ptr<KOZPaginationProtocol>(KOZPagination::make());
}

void KOZNewSearchUnifiedTotallyResultsViewModel::updateData(std::shared_ptr<KOZSearch> results) {
    // Runs ahead of the early returns, so none also forgets the held query: an answer for that
    // same query arriving afterwards counts as changed and replaces the placeholders.
    setQuery(results ? std::optional<std::string>(results->query()) : std::nullopt);
    if (!results && !results_) return;
    // Leaving here, before the generation moves, keeps the page on show and a page request on its
    // way. The same answer handed in again while page 3 shows does not send the traveller back to
    // page 1.
    if (!isChangedQuery_) return;
    // A page still on its way belongs to the answer being replaced.
    ++generation_;
    loadingPage_.reset();
    setResults(std::move(results));
    updateDataSourceForUnified();
}

void KOZNewSearchUnifiedTotallyResultsViewModel::updateDataSourceForUnified() {
    if (!dataSource_) return;
    dataSource_->removeAllSections();
    auto table = tableView_.lock();

    if (!results_) {
        dataSource_->addSection(std::make_shared<TableViewSection>(
            0, TotallyRows{std::make_shared<KOZNewSearchUnifiedLocationsLoaderTableViewCellModel>()}));
        dataSource_->addSection(std::make_shared<TableViewSection>(
            1, TotallyRows{std::make_shared<KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel>(),
                           std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>(),
                           std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>()}));
        if (table) {
            table->reloadData();
            table->scrollRectToVisible(CGRect{}, false);
        }
        return;
    }

    const KOZSearch& answer = *results_;
    const auto orders = totallySectionOrders(answer);
    // Called with empty row lists too, so a kind without hits keeps its section and the number of
    // sections does not depend on the answer.
    auto addSection = [&](SearchResultPriority kind, TotallyRows items) {
        return dataSource_->addSection(
            std::make_shared<TableViewSection>(orders.at(std::string(kind.rawValue())), std::move(items)));
    };
    std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> weak = weak_from_this();

    // Places have a row of their own, but this list shows none.
    addSection(SearchResultPriority::locations, {});

    TotallyRows offers;
    if (const auto hits = answer.offers(); !hits.empty()) {
        offers.push_back(totallySectionTitle("여행 상품"));
        for (const auto& offer : hits)
            offers.push_back(std::make_shared<KOZNewSearchOfferTableViewCellModel>(offer, cityTouchHandler));
        offers.push_back(std::make_shared<KOZNewSearchUnifiedMoreTableViewCellModel>(
            KOZNewSearchUnifiedMoreTableViewCellModel::MoreType::offer));
        offers.push_back(totallySeparator());
    }
    addSection(SearchResultPriority::offers, std::move(offers));

    TotallyRows guides;
    if (auto hits = answer.guides(); !hits.empty()) {
        guides.push_back(totallySectionTitle("가이드"));
        // All guides share one row. The copy through iterators turns the hits into the protocol
        // pointers the row takes, and the handler is looked up at the tap, not when the row is
        // built.
        guides.push_back(std::make_shared<KOZNewSearchUnifiedGuidesTableViewCellModel>(
            std::vector<std::shared_ptr<KOZSearchGuideProtocol>>(hits.begin(), hits.end()),
            [weak](const std::shared_ptr<KOZSearchGuideProtocol>& guide) {
                auto self = weak.lock();
                if (self && self->selectGuideHandler) self->selectGuideHandler(guide);
            }));
        guides.push_back(totallySeparator());
    }
    addSection(SearchResultPriority::guides, std::move(guides));

    TotallyRows reviews;
    if (const auto hits = answer.reviews(); !hits.empty()) {
        reviews.push_back(totallySectionTitle("여행 후기"));
        // One hit gives one row and five give two; the smaller bound keeps the index inside the
        // hits.
        for (std::size_t i = 0; i < std::min(hits.size(), kTotallyReviewRowLimit); ++i)
            reviews.push_back(std::make_shared<KOZNewSearchUnifiedReviewTableViewCellModel>(hits[i]));
        reviews.push_back(std::make_shared<KOZNewSearchUnifiedMoreTableViewCellModel>(
            KOZNewSearchUnifiedMoreTableViewCellModel::MoreType::review));
        reviews.push_back(totallySeparator());
    }
    addSection(SearchResultPriority::reviews, std::move(reviews));

    // The literal keys here and for the pager must match the raw values used to fill the map, or
    // at throws.
    dataSource_->addSection(relatedQueriesSection(orders.at("suggested_queries")));

    const bool hasNextPage = totallyHasNextPage(*answer.pagination());
    // Added empty first, so that its pointer can go into the callback of its own row. That pointer
    // is weak because the section holds the row and the row its callback; a strong one would close
    // a cycle.
    auto satisfaction = addSection(SearchResultPriority::satisfaction, {});
    if (!didFinishedSearchEvaluate_) {
        std::weak_ptr<TableViewSection> weakSection = satisfaction;
        satisfaction->append(std::make_shared<KOZNewSearchUnifiedSatisfactionTableViewCellModel>(
            query_.value_or(std::string()), [weak, weakSection] {
                if (auto self = weak.lock()) self->removeSatisfaction(weakSection);
            }));
        // Kept in the question's own section, so removeSatisfaction takes the separator out
        // together with the question.
        if (hasNextPage) satisfaction->append(totallySeparator());
    }

    dataSource_->addSection(hasNextPage ? pagerSection(orders.at("paging"), answer.pagination())
                                        : std::make_shared<TableViewSection>(orders.at("paging")));

    if (!table) return;
    table->reloadData();
    auto self = shared_from_this();
    DispatchQueue::main().async([self] { self->scrollToFirstRow(); });
}

std::shared_ptr<TableViewSection> KOZNewSearchUnifiedTotallyResultsViewModel::relatedQueriesSection(int sortOrder) {
    auto section = std::make_shared<TableViewSection>(sortOrder);
    // Read from the kept answer, not from a page's answer, so each offers page shows the same
    // suggestions as the mixed list. Without queries the section has no rows, not even a title.
    auto queries = results_ ? results_->suggestedQueries() : std::vector<std::string>();
    if (queries.empty()) return section;
    std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> weak = weak_from_this();
    section->append(totallySectionTitle("연관 검색어"));
    section->append(std::make_shared<KOZNewSearchUnifiedSuggestQueryTableViewCellModel>(
        std::move(queries), [weak](const std::string& query) {
            auto self = weak.lock();
            if (self && self->selectRecommendedHandler) self->selectRecommendedHandler(query);
        }));
    section->append(totallySeparator());
    return section;
}

std::shared_ptr<TableViewSection> KOZNewSearchUnifiedTotallyResultsViewModel::pagerSection(
    int sortOrder, const std::shared_ptr<KOZPaginationProtocol>& pagination) {
    std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> weak = weak_from_this();
    using Paging = KOZNewSearchUnifiedPagingTableViewCellModel::Paging;
    return std::make_shared<TableViewSection>(
        sortOrder, TotallyRows{std::make_shared<KOZNewSearchUnifiedPagingTableViewCellModel>(
                       pagination, [weak](Paging paging) {
                           auto self = weak.lock();
                           if (!self) return;
                           if (paging == Paging::prev) self->prevPage();
                           else self->nextPage();
                       })});
}

// Asks both the data source and the table, since they can differ: updateDataSource fills the data
// source at once, but the table reloads a turn later.
void KOZNewSearchUnifiedTotallyResultsViewModel::scrollToFirstRow() const {
    auto table = tableView_.lock();
    // The table may have been reloaded with fewer rows in between.
    if (!table || !dataSource_ || !dataSource_->item(IndexPath(0, 0)) || table->numberOfSections() == 0 ||
        table->numberOfRows(0) == 0)
        return;
    table->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
}

void KOZNewSearchUnifiedTotallyResultsViewModel::removeSatisfaction(const std::weak_ptr<TableViewSection>& weakSection) {
    auto table = tableView_.lock();
    if (table) {
        // A content height of 1500 in a table 700 high gives an offset of 790. Content of 600
        // would give -110, which is raised to 0 so that the list does not move past its top.
        const CGFloat y = table->contentSize().height - table->bounds().size.height - kTotallySatisfactionBottomGap;
        table->setContentOffset(CGPoint{0, std::max<CGFloat>(0, y)}, false);
    }
    // Set before the section is looked for, so the question stays out of later layouts even when
    // its own list is already gone.
    didFinishedSearchEvaluate_ = true;
    // The section that holds the row, wherever the answer placed it; gone
    // when another list has been built since.
    auto section = weakSection.lock();
    if (!section || !dataSource_) return;
    const auto& sections = dataSource_->sections();
    const auto found = std::find(sections.begin(), sections.end(), section);
    if (found == sections.end()) return;
    const int index = static_cast<int>(found - sections.begin());
    std::vector<IndexPath> rows;
    for (int row = 0; row < static_cast<int>(section->items.size()); ++row) rows.emplace_back(row, index);
    // Measured before the section is emptied. Deleting rows needs a table that still counts the
    // old rows and a data source that already lacks them; if the table counts differently, a full
    // reload replaces the animation.
    const bool tableInStep = table && index < table->numberOfSections() &&
                             table->numberOfRows(index) == static_cast<int>(section->items.size());
    section->removeAll();
    if (!table) return;
    if (tableInStep) table->deleteRows(rows, UITableViewRowAnimation::bottom);
    else table->reloadData();
}

void KOZNewSearchUnifiedTotallyResultsViewModel::nextPage() {
    if (!paginationForOffer_) return;
    // Counts from the page last answered, not the one last asked for, so a second tap while page 2
    // is loading computes 2 again and requestOffers ignores it.
    requestOffers(paginationForOffer_->currentPage() + 1);
}

void KOZNewSearchUnifiedTotallyResultsViewModel::prevPage() {
    if (!paginationForOffer_) return;
    // From page 3 this requests page 2, from page 2 it returns to the kept answer, and from page 1
    // it gives 0 and stops.
    const std::int64_t page = paginationForOffer_->currentPage() - 1;
    if (page < 1) return;
    if (page == 1) {
        // The first page is the kept answer itself; a page still on its way
        // would only cover it again.
        ++generation_;
        loadingPage_.reset();
        updateDataSourceForUnified();
        // Puts paginationForOffer_ back to the kept answer's. Left at page 2, the next tap would
        // ask for page 3.
        setResults(results_);
        return;
    }
    requestOffers(page);
}

void KOZNewSearchUnifiedTotallyResultsViewModel::requestOffers(std::int64_t page) {
    const auto cleaned = query_ ? ext::validSearchQuery(*query_) : std::nullopt;
    if (!cleaned || cleaned->empty()) return;
    // Stands before the generation moves; otherwise a repeated tap would outdate the very answer
    // it is waiting for.
    if (loadingPage_ == page) return;
    loadingPage_ = page;
    const std::uint64_t generation = ++generation_;
    std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> weak = weak_from_this();
    KOZRequest::search::get(KOZRequest::search::SearchType::offers(*cleaned, page),
                            [weak, generation](const KOZRequestResult<KOZSearch>& result) {
                                auto self = weak.lock();
                                // If page 4 is asked for as generation 7 and page 2 then as 8, the
                                // answer for page 4 finds 8 and is dropped, leaving loadingPage_
                                // at 2 for the request still running.
                                if (!self || self->generation_ != generation) return;
                                // Cleared before the outcome is handled, so after a failure the
                                // same page can be asked for again.
                                self->loadingPage_.reset();
                                self->processResponse(result);
                            });
}

void KOZNewSearchUnifiedTotallyResultsViewModel::processResponse(const KOZRequestResult<KOZSearch>& result) {
    if (!result) {
        // The rows and paginationForOffer_ stay as they were, so the list still shows the page it
        // had.
        KOZNetManager::showErrorAlertIfNeeded(&result.error(), nullptr);
        return;
    }
    const auto& page = *result;
    if (!page) return;
    auto pagination = std::shared_ptr<KOZPaginationProtocol>(page->pagination());
    updateDataSource(page->offers(), pagination);
    paginationForOffer_ = pagination;
}

void KOZNewSearchUnifiedTotallyResultsViewModel::updateDataSource(
    const std::vector<std::shared_ptr<KOZSearchOffer>>& offers,
    const std::shared_ptr<KOZPaginationProtocol>& responsePagination) {
    if (!dataSource_) return;
    dataSource_->removeAllSections();
    TotallyRows rows;
    for (const auto& offer : offers)
        rows.push_back(std::make_shared<KOZNewSearchOfferTableViewCellModel>(offer, cityTouchHandler));
    dataSource_->addSection(std::make_shared<TableViewSection>(static_cast<int>(OfferSection::offers), std::move(rows)));
    dataSource_->addSection(relatedQueriesSection(static_cast<int>(OfferSection::recommended)));
    // Added on the last page too, unlike in the mixed list, because the way back to earlier pages
    // is in this row.
    dataSource_->addSection(pagerSection(static_cast<int>(OfferSection::paging),
                                         responsePagination ? responsePagination
                                                            : std::shared_ptr<KOZPaginationProtocol>(KOZPagination::make())));
    auto self = shared_from_this();
    // The reload takes one main-queue turn and the scroll the next, so the scroll finds the new
    // rows. The table is locked inside the block because it may be gone by then.
    DispatchQueue::main().async([self] {
        auto table = self->tableView_.lock();
        if (!table) return;
        table->reloadData();
        DispatchQueue::main().async([self] { self->scrollToFirstRow(); });
    });
}
