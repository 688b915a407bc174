#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZMainV2SearchUnifiedResultsViewController;
class KOZNewSearchUnifiedReviewResultsViewModel;
class UINavigationController;

// The third tab ("여행 후기") of the unified results pager: the reviews of
// the query the pager hands it, in the list its view model builds (a strip
// of photo reviews, the reviews with their photos, further pages as the end
// comes into view), and a no-reviews view shown only when the query's first
// page holds no review at all, or with a failed search's words or those of
// the reviews' own first page that failed (asked again on the heal).
//
// The pager makes it once, sets `tabContainerVC`, and before each
// updateData() writes `isHaveReviews` (kept, not acted on) and the query;
// updateData() reloads from page 1 only while the last written query
// differed from the one before it, and only once the view has loaded (the
// first load takes the query held then). A review's offer (the row or its
// title) opens the offer detail, its location the city page (the country
// page without a city), pushed on the pager's navigation controller (the
// router's choice without one), each reported to analytics under the
// reviews channel. Owned by the pager; the view model's callbacks hold it
// weakly. Main thread only.
class KOZNewSearchUnifiedReviewResultsViewController : public UIViewController, public UITableViewDelegate {
public:
    explicit KOZNewSearchUnifiedReviewResultsViewController(
        std::optional<std::string> nibName = std::string("KOZNewSearchUnifiedReviewResultsViewController"));
    ~KOZNewSearchUnifiedReviewResultsViewController() override;

    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIView> emptyView;
    std::weak_ptr<KOZMainV2SearchUnifiedResultsViewController> tabContainerVC;
    bool isHaveReviews = false;

    const std::string& query() const { return query_; }
    // Marks the query as changed when it differs from the one held, and as
    // unchanged when it is the same.
    void setQuery(std::string query);
    bool isChangedQuery() const { return isChangedQuery_; }
    // The search's failure (none: an answer, or none yet), said in the empty
    // view over whatever the list holds, and asked again on the heal through
    // the pager's askAgainFailedSearch().
    void setFailure(std::optional<KOZErrorData> failure);
    const std::optional<KOZErrorData>& failure() const { return failure_; }

    const std::shared_ptr<KOZNewSearchUnifiedReviewResultsViewModel>& viewModel() const { return viewModel_; }

    virtual void setupTableView();
    // Reloads a changed query from page 1; nothing otherwise.
    virtual void updateData();

    void viewDidLoad() override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // What a row that sizes itself comes to: the height its cell's layout is
    // made for.
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

protected:
    virtual void pushOffer(std::int64_t offerID);
    virtual void pushLocation(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName);

private:
    void buildViews();
    void showEmptyView(bool isEmpty);
    // The pager's navigation controller, none without a pager.
    std::shared_ptr<UINavigationController> naviController() const;

    void sayFailure();
    // A page of the reviews' own that failed: the first says so where the
    // reviews would show and is asked again on the heal; a further one is
    // asked again on the heal or the next drag.
    void reviewsFailed(const KOZErrorData& failure, bool firstPage);
    void askFirstPageAgain();
    std::function<void(bool)> emptyHandler();

    std::string query_;
    bool isChangedQuery_ = true;
    std::optional<KOZErrorData> failure_;
    bool firstPageFailed_ = false;
    KOZLoadHeal heal_;
    std::shared_ptr<KOZNewSearchUnifiedReviewResultsViewModel> viewModel_;
};
