#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedGuidesTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedLocationsTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedReviewTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionSeparatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/SearchResultPriority.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// The list shows at most this many review hits; the reviews tab has them all.
constexpr std::size_t kUnifiedReviewRowLimit = 2;

// Kinds the answer's priority list leaves out go after every kind it names,
// in this order.
constexpr std::int64_t kUnlistedSectionBase = 1000;

}  // namespace

std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> KOZNewSearchUnifiedTotallyResultsViewModel::make(
    const std::shared_ptr<UITableView>& tableView, SelectLocationHandler selectLocationHandler,
    SelectGuideHandler selectGuideHandler, SelectRecommendedHandler selectRecommendedHandler) {
    std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> made(new KOZNewSearchUnifiedTotallyResultsViewModel());
    made->selectLocationHandler = std::move(selectLocationHandler);
    made->selectGuideHandler = std::move(selectGuideHandler);
    made->selectRecommendedHandler = std::move(selectRecommendedHandler);
    made->tableView_ = tableView;
    made->dataSource_ = TableViewDataSource::make(tableView);
    made->updateDataSourceForUnified();
    return made;
}

void KOZNewSearchUnifiedTotallyResultsViewModel::setQuery(std::optional<std::string> query) {
    isChangedQuery_ = !(query_ && *query_ == query.value_or(std::string()));
    query_ = std::move(query);
}

void KOZNewSearchUnifiedTotallyResultsViewModel::updateData(std::shared_ptr<KOZSearch> results) {
    setQuery(results ? std::optional<std::string>(results->query()) : std::nullopt);
    if (!results && !results_) return;
    if (!isChangedQuery_) return;
    results_ = std::move(results);
    updateDataSourceForUnified();
}

void KOZNewSearchUnifiedTotallyResultsViewModel::updateDataSourceForUnified() {
    if (!dataSource_) return;
    dataSource_->removeAllSections();
    auto table = tableView_.lock();

    if (!results_) {
        dataSource_->addSection(std::make_shared<TableViewSection>(
            0, std::vector<std::shared_ptr<TableViewCellModel>>{
                   std::make_shared<KOZNewSearchUnifiedLocationsLoaderTableViewCellModel>()}));
        dataSource_->addSection(std::make_shared<TableViewSection>(
            1, std::vector<std::shared_ptr<TableViewCellModel>>{
                   std::make_shared<KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel>(),
                   std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>(),
                   std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>()}));
        if (table) {
            table->reloadData();
            table->scrollRectToVisible(CGRect{}, false);
        }
        return;
    }

    const KOZSearch& answer = *results_;
    const auto positions = answer.position();
    std::weak_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> weak = weak_from_this();
    int unlisted = 0;
    // Every section has its rows, then the separator that closes it.
    auto addSection = [&](SearchResultPriority kind, std::vector<std::shared_ptr<TableViewCellModel>> items) {
        const auto found = positions.find(std::string(kind.rawValue()));
        const std::int64_t order = found != positions.end() ? found->second : kUnlistedSectionBase + unlisted;
        ++unlisted;
        if (items.empty()) return;
        items.push_back(std::make_shared<KOZNewSearchUnifiedSectionSeparatorTableViewCellModel>());
        dataSource_->addSection(std::make_shared<TableViewSection>(
            static_cast<int>(std::clamp<std::int64_t>(order, 0, kUnlistedSectionBase * 2)), std::move(items)));
    };
    auto titled = [](const char* title) {
        return std::vector<std::shared_ptr<TableViewCellModel>>{
            std::make_shared<KOZNewSearchUnifiedSectionTitleTableViewCellModel>(title)};
    };

    std::vector<std::shared_ptr<TableViewCellModel>> places;
    std::vector<std::shared_ptr<KOZSearchLocationProtocol>> locations;
    for (const auto& location : answer.locations())
        if (location) locations.push_back(location);
    if (!locations.empty())
        places.push_back(std::make_shared<KOZNewSearchUnifiedLocationsTableViewCellModel>(
            std::move(locations), [weak](const KOZLocationType& location) {
                auto self = weak.lock();
                if (self && self->selectLocationHandler) self->selectLocationHandler(location);
            }));
    addSection(SearchResultPriority::locations, std::move(places));

    std::vector<std::shared_ptr<TableViewCellModel>> offers;
    for (const auto& offer : answer.offers()) {
        if (!offer) continue;
        if (offers.empty()) offers = titled("여행 상품");
        offers.push_back(std::make_shared<KOZNewSearchOfferTableViewCellModel>(offer));
    }
    addSection(SearchResultPriority::offers, std::move(offers));

    std::vector<std::shared_ptr<TableViewCellModel>> guideRows;
    std::vector<std::shared_ptr<KOZSearchGuideProtocol>> guides;
    for (const auto& guide : answer.guides())
        if (guide) guides.push_back(guide);
    if (!guides.empty()) {
        guideRows = titled("가이드");
        guideRows.push_back(std::make_shared<KOZNewSearchUnifiedGuidesTableViewCellModel>(
            std::move(guides), [weak](const std::shared_ptr<KOZSearchGuideProtocol>& guide) {
                auto self = weak.lock();
                if (self && self->selectGuideHandler) self->selectGuideHandler(guide);
            }));
    }
    addSection(SearchResultPriority::guides, std::move(guideRows));

    std::vector<std::shared_ptr<TableViewCellModel>> reviews;
    std::size_t shownReviews = 0;
    for (const auto& review : answer.reviews()) {
        if (!review) continue;
        if (shownReviews == kUnifiedReviewRowLimit) break;
        if (reviews.empty()) reviews = titled("여행 후기");
        reviews.push_back(std::make_shared<KOZNewSearchUnifiedReviewTableViewCellModel>(review));
        ++shownReviews;
    }
    addSection(SearchResultPriority::reviews, std::move(reviews));

    std::vector<std::shared_ptr<TableViewCellModel>> suggestions;
    if (auto queries = answer.suggestedQueries(); !queries.empty()) {
        suggestions = titled("연관 검색어");
        suggestions.push_back(std::make_shared<KOZNewSearchUnifiedSuggestQueryTableViewCellModel>(
            std::move(queries), [weak](const std::string& query) {
                auto self = weak.lock();
                if (self && self->selectRecommendedHandler) self->selectRecommendedHandler(query);
            }));
    }
    addSection(SearchResultPriority::suggested_queries, std::move(suggestions));

    if (!table) return;
    table->reloadData();
    std::weak_ptr<UITableView> weakTable = table;
    std::weak_ptr<TableViewDataSource> weakData = dataSource_;
    DispatchQueue::main().async([weakTable, weakData] {
        auto list = weakTable.lock();
        auto data = weakData.lock();
        // Only when the first row still exists: a reload in between may have
        // emptied the list.
        if (list && data && data->item(IndexPath(0, 0)) && list->numberOfRows(0) > 0)
            list->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
    });
}
