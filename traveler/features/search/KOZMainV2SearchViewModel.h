#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/models/core/Requestable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZSearch;
class TableViewDataSource;
class UISearchController;
class UITableView;
class UITextField;

// The search screen's model: the empty state of its table and the typed
// searches.
//
// Empty state, all sections of sort order 0 in the order added: the near-me
// row, then either the recommended keywords (no recent searches stored) or
// the recent searches' title, one row per stored search as stored, and the
// delete-all row. It is built at creation and on refresh(), never by a
// search.
//
// Searching: a query is logged masked, cleaned (ext::validSearchQuery) and
// sent as one unified search unless it is empty, cleans to nothing, or
// equals the last query sent; a failed request forgets that query so it
// can be retried. The answer, success or failure, goes to the search
// controller's results pager (when it is one) while this model exists; the
// failure alert and, with a channel, the first-generation search event
// follow whether it exists or not. Requests and the keyword row hold it
// weakly. Owned by the screen; main thread only.
class KOZMainV2SearchViewModel : public Object {
public:
    using SearchResult = KOZRequestResult<KOZSearch>;

    static std::shared_ptr<KOZMainV2SearchViewModel> make(const std::shared_ptr<UITableView>& tableView,
                                                          std::shared_ptr<UISearchController> resultSearchController,
                                                          std::shared_ptr<UITextField> searchTextField);
    ~KOZMainV2SearchViewModel() override;

    const std::shared_ptr<TableViewDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<UISearchController>& resultSearchController() const { return resultSearchController_; }
    const std::shared_ptr<UITextField>& searchTextField() const { return searchTextField_; }
    // Called before a tapped recommended keyword is searched.
    std::function<void()> searchRecommendTextHandler;

    // Forgets the last query, empties the results pager, rebuilds the empty
    // state and reloads the table.
    virtual void refresh();
    // Rebuilds the empty state from the stored recent searches; no reload.
    virtual void updateDataSourceForEmptyResults();
    // The stored recent searches as stored; none when absent or malformed.
    virtual std::vector<std::string> recentlySearches();

    // The text field's current text, without a channel.
    void search();
    void search(const std::string& query, std::optional<std::string> channel = std::nullopt);
    // Shows the query, reveals the results and searches it with "N/A".
    void searchForClick(const std::string& query);

    // Hands the answer (none empties it) to the results pager.
    void processSearch(const SearchResult& result);
    void reloadResultSearchController(const std::optional<SearchResult>& result);

    KOZMainV2SearchViewModel(const std::shared_ptr<UITableView>& tableView,
                             std::shared_ptr<UISearchController> resultSearchController,
                             std::shared_ptr<UITextField> searchTextField);

private:
    std::shared_ptr<TableViewDataSource> dataSource_;
    std::vector<std::string> recentlySearchWords_;
    std::shared_ptr<UISearchController> resultSearchController_;
    std::shared_ptr<UITextField> searchTextField_;
    std::optional<std::string> requestedQuery_;
};
