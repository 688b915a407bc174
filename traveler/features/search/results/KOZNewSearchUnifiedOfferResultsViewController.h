#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/search/results/KOZSearchResultListSupport.h"

#include <memory>
#include <string>
#include <vector>

class KOZMainV2SearchUnifiedResultsViewController;
class KOZPaginationProtocol;
class KOZSearchOffer;

// The offers page of the search results: the offer hits of the answer the
// results pager hands it, one row each (its title), a tap
// opening the offer on the pager's navigation controller. The pager writes
// `offers`, `query` and `pagination`, then calls `updateData()`, which
// rebuilds the list only when the query changed (writing the same query
// again clears the mark), so fetching the page again for the same answer
// does nothing. Holds the pager weakly. Main thread only.
class KOZNewSearchUnifiedOfferResultsViewController : public UIViewController,
                                                     public UITableViewDataSource,
                                                     public UITableViewDelegate {
public:
    KOZNewSearchUnifiedOfferResultsViewController();
    ~KOZNewSearchUnifiedOfferResultsViewController() override;

    std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> tabContainerVC;
    std::vector<std::shared_ptr<KOZSearchOffer>> offers;
    std::shared_ptr<KOZPaginationProtocol> pagination;

    const std::string& query() const { return query_.value(); }
    // Marks the query as changed when it differs; clears the mark otherwise.
    void setQuery(std::string query) { query_.set(std::move(query)); }
    bool isQueryChanged() const { return query_.isChanged(); }

    // Shows `offers` when the query changed; nothing otherwise.
    void updateData();

    // The offers the list shows.
    const std::vector<std::shared_ptr<KOZSearchOffer>>& shownOffers() const { return shown_; }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    KOZSearchResultQuery query_;
    std::vector<std::shared_ptr<KOZSearchOffer>> shown_;
    const std::shared_ptr<UITableView> tableView_;
};
