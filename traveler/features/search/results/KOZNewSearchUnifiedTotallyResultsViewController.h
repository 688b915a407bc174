#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>

class KOZCityProtocol;
class KOZLocationType;
class KOZMainV2SearchUnifiedResultsViewController;
class KOZNewSearchUnifiedTotallyResultsViewModel;
class KOZSearch;
class KOZSearchGuideProtocol;
class UILabel;

// The first tab ("전체") of the unified results pager: every kind of hit of
// one search in one list, built by KOZNewSearchUnifiedTotallyResultsViewModel.
// The pager makes it once, sets `tabContainerVC` and hands it its outcome
// with updateData(result:) each time it shows the page, also before the
// view has loaded (the outcome is kept and replayed when it loads).
//
// A failure shows the failure's own message, wrapped whole, in the view over
// the list, never "no results", and the network answering again asks the
// failed search again (the pager's askAgainFailedSearch()); an answer without a model shows "검색 결과가 없습니다." (the
// list would otherwise wait on its placeholders for ever); an answer hides
// the view; no outcome brings back the placeholders. Taps on offers,
// reviews, guides, places and an offer's city open their pages through the
// navigator (on the pager's navigation controller when there is one; a city
// on the top-most one); a more row moves the pager to the offers or reviews
// tab; a suggested query is searched through "SearchChangeQuery". Those taps
// but the city's, and the end of a drag, store the query shown among the
// recent searches, once per answer. Owned by the pager; the view model's
// handlers hold it weakly. Main thread only.
class KOZNewSearchUnifiedTotallyResultsViewController : public KOZViewController, public UITableViewDelegate {
public:
    // The pager's outcome: none while there is no answer yet.
    using SearchResult = std::optional<KOZRequestResult<KOZSearch>>;

    explicit KOZNewSearchUnifiedTotallyResultsViewController(
        std::optional<std::string> nibName = std::string("KOZNewSearchUnifiedTotallyResultsViewController"));

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIView> noResultsView;
    std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> tabContainerVC;

    const SearchResult& result() const { return result_; }
    const std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel>& viewModel() const { return viewModel_; }

    virtual void setupTableView();
    virtual void updateData(const SearchResult& result);
    virtual void setupViewModel();
    virtual void select(const KOZLocationType& location);
    virtual void select(const std::shared_ptr<KOZSearchGuideProtocol>& guide);
    // A suggested query: stored among the recent searches and posted as
    // "SearchChangeQuery" for the search screen to search.
    virtual void search(const std::string& query);
    virtual void storeRecentlySearch();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // What a row that sizes itself comes to: the height its cell's layout is
    // made for.
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

private:
    void buildViews();
    // The view over the list, showing `message`.
    // The view over the list with a failure's words (asked again on the
    // heal), or none: "검색 결과가 없습니다.".
    void showNoResults(const std::optional<KOZErrorData>& failure);
    void hideNoResults();
    // The pager's navigation controller, none without a pager.
    std::shared_ptr<UINavigationController> naviController() const;

    SearchResult result_;
    bool isSaveQuery_ = false;
    std::weak_ptr<UILabel> noResultsLabel_;
    std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> viewModel_;
};
