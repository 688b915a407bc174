#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/search/results/KOZSearchResultListSupport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KOZMainV2SearchUnifiedResultsViewController;
class KOZSearchReview;

// The reviews page of the search results: the first page of review hits
// for the query the results pager hands it, asked of the search endpoint,
// one row each (title, then the review's text). The pager writes
// `isHaveReviews` and `query`, then calls `updateData()`, which asks again
// only when the query changed. An empty query, or an answer with no review
// hits, empties the list without a request. An answer for an older query
// than the one asked last is dropped; a failure empties the list. Holds the
// pager weakly. Main thread only.
class KOZNewSearchUnifiedReviewResultsViewController : public UIViewController,
                                                      public UITableViewDataSource,
                                                      public UITableViewDelegate {
public:
    KOZNewSearchUnifiedReviewResultsViewController();
    ~KOZNewSearchUnifiedReviewResultsViewController() override;

    std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> tabContainerVC;
    bool isHaveReviews = false;

    const std::string& query() const { return query_.value(); }
    // Marks the query as changed when it differs; clears the mark otherwise.
    void setQuery(std::string query) { query_.set(std::move(query)); }
    bool isQueryChanged() const { return query_.isChanged(); }

    // Asks for the reviews of a changed query; nothing otherwise.
    void updateData();

    const std::vector<std::shared_ptr<KOZSearchReview>>& reviews() const { return reviews_; }
    bool isLoading() const { return loading_; }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void showReviews(std::vector<std::shared_ptr<KOZSearchReview>> reviews);

    KOZSearchResultQuery query_;
    std::vector<std::shared_ptr<KOZSearchReview>> reviews_;
    bool loading_ = false;
    // Counts the requests sent, so an older answer is told from the newest.
    std::uint64_t requestNumber_ = 0;
    const std::shared_ptr<UITableView> tableView_;
};
