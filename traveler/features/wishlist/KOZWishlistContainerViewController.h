#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/features/wishlist/KOZWishlistTitleItem.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/paging_menu/controller/PagingViewControllerProtocols.h"

#include <memory>
#include <optional>
#include <vector>

class KOZWishlistContainerViewModel;
class PagingViewController;

// The wish-list tab: one tab per wished city over that city's page. Least
// form: it loads the wished cities, makes one tab and one city page per
// group (ending on the first tab after every load), reloads when a page
// deleted all its wishes, and after a wish changed elsewhere on its next
// appearance. It shows no loading indicator, so a failed load never leaves
// it blocked. Main thread only.
class KOZWishlistContainerViewController : public KOZViewController, public PagingViewControllerDataSource {
public:
    KOZWishlistContainerViewController();
    ~KOZWishlistContainerViewController() override;

    std::shared_ptr<KOZWishlistContainerViewModel> viewModel;
    const std::shared_ptr<PagingViewController> pagingViewController;
    std::vector<KOZWishlistTitleItem> items;
    bool needRefresh = false;
    int retryCount = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void updateCityTab();
    void refresh();

    int numberOfViewControllers(PagingViewController& pagingViewController) override;
    std::shared_ptr<UIViewController> viewControllerForIndex(PagingViewController& pagingViewController,
                                                             int index) override;
    AnyPagingItem pagingItemForIndex(PagingViewController& pagingViewController, int index) override;

private:
    std::optional<NotificationToken> wishObserver_;
};
