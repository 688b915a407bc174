#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZMainV2SearchUnifiedResultsViewController;
class KOZNewSearchUnifiedOfferResultsViewModel;
class KOZPaginationProtocol;
class KOZSearchOffer;

// The offers tab of the search results ("여행 상품"): the offer rows of the
// answer the results pager hands in, paged on by the view model as the list
// end shows. A tapped row opens its offer, a tapped city the offer list of
// that city and its country, both pushed on the pager's navigation
// controller. The empty view shows on appearing when the pager's answer
// holds no offers; without an answer yet it stays hidden; a failed search
// says its failure's words there instead, never "nothing found".
//
// The pager writes `offers`, `setQuery()` and `pagination`, then calls
// updateData(), which hands them to the view model only when the query
// changed: the same query again leaves the list, its pages and its scroll
// position alone. Values handed in before the view loads are shown when it
// loads. Holds the pager weakly; main thread only.
class KOZNewSearchUnifiedOfferResultsViewController : public UIViewController, public UITableViewDelegate {
public:
    explicit KOZNewSearchUnifiedOfferResultsViewController(
        std::optional<std::string> nibName = std::string("KOZNewSearchUnifiedOfferResultsViewController"));
    ~KOZNewSearchUnifiedOfferResultsViewController() override;

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIView> emptyView;
    std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> tabContainerVC;
    std::shared_ptr<KOZPaginationProtocol> pagination;
    std::vector<std::shared_ptr<KOZSearchOffer>> offers;
    std::shared_ptr<KOZNewSearchUnifiedOfferResultsViewModel> viewModel;

    const std::string& query() const { return query_; }
    // Marks the query changed when it differs from the one held, unchanged
    // otherwise.
    void setQuery(std::string query);
    bool isChangedQuery() const { return isChangedQuery_; }
    // The search's failure (none: an answer, or none yet), said in the empty
    // view over whatever the list holds, and asked again on the heal through
    // the pager's askAgainFailedSearch().
    void setFailure(std::optional<KOZErrorData> failure);
    const std::optional<KOZErrorData>& failure() const { return failure_; }

    virtual void setupTableView();
    virtual void updateData();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

private:
    void buildViews();
    void openOffers(const std::shared_ptr<KOZCityProtocol>& city);

    void sayFailure();

    std::string query_;
    bool isChangedQuery_ = true;
    std::optional<KOZErrorData> failure_;
    // A failed further page, asked again on the heal or the next drag.
    KOZLoadHeal heal_;
};
