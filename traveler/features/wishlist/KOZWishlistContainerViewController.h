#pragma once

#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/wishlist/KOZWishlistTitleItem.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/paging_menu/controller/PagingViewControllerProtocols.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KOZEmptyBackgroundView;
class KOZLoadFailureView;
class KOZWishlistContainerViewModel;
class PagingViewController;
class UIRefreshControl;
struct KOZWishlistContainerViewParam;

// The wish-list tab: a menu of city tabs (name and number of wished offers)
// over one page per city, or the empty background with pull-to-refresh when
// nothing is wished. Made anew by the tab shell for a signed-in traveller.
//
// A load asks for every page of city groups and then rebuilds all tabs,
// ending on the first. The indicator of the first load and a pull's spinner
// stop with every answer, a failure included (the earlier tabs or the empty
// state stay). A wish changed anywhere reloads once on the next appearance;
// one asked for while the first load runs is sent when it ends. A page's
// delete-all reloads at once. Main thread only; the closures it hands out
// hold it weakly.
class KOZWishlistContainerViewController : public KOZViewController,
                                           public PagingViewControllerDataSource,
                                           public PagingViewControllerDelegate,
                                           public UITableViewDataSource {
public:
    KOZWishlistContainerViewController();
    ~KOZWishlistContainerViewController() override;

    std::shared_ptr<KOZWishlistContainerViewParam> viewParam;
    std::shared_ptr<KOZWishlistContainerViewModel> viewModel;
    const std::shared_ptr<PagingViewController> pagingViewController;
    std::vector<KOZWishlistTitleItem> items;
    bool needRefresh = false;
    int retryCount = 0;

    std::shared_ptr<UITableView> tableView() const { return tableView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
    std::shared_ptr<KOZEmptyBackgroundView> backgroundView() const { return backgroundView_; }
    // Over the empty table: the words of a first load of the cities that
    // failed, in place of the empty wish list's; the tab asks again when it
    // is shown again or pulled.
    std::shared_ptr<KOZLoadFailureView> loadFailureView() const { return loadFailureView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void updateWish();
    // A page listed `count` wishes of the city: its tab says so.
    void showListedCount(std::int64_t cityID, std::int64_t count);
    void updateCityTab();
    void showCategoryTabView();
    void refresh();

    int numberOfViewControllers(PagingViewController& pagingViewController) override;
    std::shared_ptr<UIViewController> viewControllerForIndex(PagingViewController& pagingViewController,
                                                             int index) override;
    AnyPagingItem pagingItemForIndex(PagingViewController& pagingViewController, int index) override;
    std::optional<CGFloat> widthForPagingItem(PagingViewController& pagingViewController,
                                              const AnyPagingItem& pagingItem, bool isSelected) override;

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void initialize();
    void initializeViewModel();
    void initializePageView();
    void initializeEmptyTable();
    void loadEnded();
    void applyCities();
    void showBarsForEmptyState(bool animated);

    std::shared_ptr<UITableView> tableView_;
    const std::shared_ptr<UIRefreshControl> refreshControl_;
    std::shared_ptr<KOZEmptyBackgroundView> backgroundView_;
    std::shared_ptr<KOZLoadFailureView> loadFailureView_;
    // A reload asked for while the first load ran, which refuses it.
    bool refreshAfterLoad_ = false;
    // A later page of groups that failed: the tabs show the groups in, and
    // the page is asked again when the network answers again.
    KOZLoadHeal pageHeal_;
    std::optional<NotificationToken> wishObserver_;
    // The wishes: a change the outbox settled reads the cities again.
    KOZOutboxWatch outboxWatch_;
};
