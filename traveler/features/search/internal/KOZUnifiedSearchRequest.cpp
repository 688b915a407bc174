#include "traveler/features/search/internal/KOZUnifiedSearchRequest.h"

#include "platform/ui/controllers/UISearchController.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"

namespace koz_search {

bool send(std::optional<std::string>& lastQuery, const std::string& query, const std::optional<std::string>& channel,
          std::function<void(const std::string& cleaned, const SearchResult& result)> deliver) {
    // What a traveller types is theirs: the log learns only that a query came.
    KOZLog(koz_log::masked(query));
    if (query.empty()) return false;
    const auto cleaned = ext::validSearchQuery(query);
    if (!cleaned || cleaned->empty()) return false;
    if (lastQuery == cleaned) return false;
    lastQuery = cleaned;
    KOZRequest::search::get(SearchType::all(*cleaned),
                            [cleaned = *cleaned, query, channel, deliver = std::move(deliver)](const SearchResult& result) {
                                if (deliver) deliver(cleaned, result);
                                if (!result) (void)KOZNetManager::showErrorAlertIfNeeded(&result.error());
                                if (!channel) return;
                                using event = KOZStatistics::event;
                                event(event::searchQx{event::SearchTypeQx::search{query, hasResults(result), *channel}})
                                    .post();
                            });
    return true;
}

bool hasResults(const SearchResult& result) {
    if (!result || !*result) return false;
    const auto& search = **result;
    return search.locations().size() + search.offers().size() + search.reviews().size() +
               search.photoReviews().size() + search.guides().size() >
           0;
}

void deliver(const UISearchController* searchController, const std::optional<SearchResult>& result) {
    if (!searchController) return;
    auto pager =
        std::dynamic_pointer_cast<KOZMainV2SearchUnifiedResultsViewController>(searchController->searchResultsController());
    if (!pager) return;
    pager->result = result;
    if (!result || *result) pager->askAgain = nullptr;
    pager->reloadPages();
}

void armAskAgain(const UISearchController* searchController, std::function<void()> askAgain) {
    if (!searchController) return;
    auto pager =
        std::dynamic_pointer_cast<KOZMainV2SearchUnifiedResultsViewController>(searchController->searchResultsController());
    if (pager) pager->askAgain = std::move(askAgain);
}

}  // namespace koz_search
