#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/reviews/KOZLintraChild.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string>

class KOZReviewGYGListViewModel;
class KOZReviewMenuViewController;

// The name of the page's nib (its class name).
extern const std::string kKOZReviewGYGListViewController;

// The page of an outside partner's reviews under the review menu's tab bar:
// an explanation, then the reviews the menu handed to the view model before
// the view loaded, read once then. It loads nothing, has no paging and no
// actions: a tap only takes the highlight off. The list starts 40 points
// down (64 as the menu's only page), 4 more on an iPhone X; before iOS 11
// 70 points either way. Each appearance shows the navigation bar, opaque,
// with its bottom line hidden when the menu asks so (shown without a menu).
//
// The menu owns the page and sets `tabContainerVC` and `delegate`; the page
// owns its view model and holds the menu only weakly. Made with
// std::make_shared. Main thread only.
class KOZReviewGYGListViewController : public KOZViewController, public KOZLintraChild, public UITableViewDelegate {
public:
    KOZReviewGYGListViewController();

    std::weak_ptr<KOZReviewMenuViewController> tabContainerVC;
    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<KOZReviewGYGListViewModel> viewModel;
    std::weak_ptr<KOZReviewMenuViewController> delegate;

    virtual void setup(const std::shared_ptr<UITableView>& tableView);
    virtual void setupViewModel();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
};
