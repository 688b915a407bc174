#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/reviews/KOZLintraChild.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string>

class KOZReviewListViewModel;
class KOZReviewMenuViewController;

// The name of the page's interface file (its class name).
const std::string& kKOZReviewListViewController();

// The page of the marketplace's own reviews of one offer or one guide inside
// the review menu, as its first tab or its only page: a table whose rows
// and further pages come from its view model. The menu makes it, sets the
// view model's first page, offer and ids, and `isSolo` when it is the only
// page, all before the view loads. The view then prepares the table (rows
// size themselves from a 120-point estimate; the list starts 64 points
// lower as the only page on iOS 11 and later, 80 points before, 20 more on
// an iPhone X) and hands it to the view model, which shows the first page.
// Selecting a row only removes its highlight. On every appearance the
// navigation bar is shown, opaque, with its bottom line as the menu asks
// (shown once the menu is gone).
//
// The menu owns the page; the page owns its view model and holds the menu
// weakly, twice: `tabContainerVC` for the bar, `delegate` for presenting
// the gallery. Made with std::make_shared. Main thread only.
class KOZReviewListViewController : public KOZViewController, public KOZLintraChild, public UITableViewDelegate {
public:
    KOZReviewListViewController();
    ~KOZReviewListViewController() override;

    // The interface file's table; made when the view loads.
    std::shared_ptr<UITableView> tableView;
    const std::shared_ptr<KOZReviewListViewModel> viewModel;
    std::weak_ptr<KOZReviewMenuViewController> tabContainerVC;
    std::weak_ptr<KOZReviewMenuViewController> delegate;

    // The list's top inset, from `isSolo`, the system version and the model.
    CGFloat topMargin() const;

    virtual void setup(const std::shared_ptr<UITableView>& tableView);
    virtual void setupViewModel();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
};
