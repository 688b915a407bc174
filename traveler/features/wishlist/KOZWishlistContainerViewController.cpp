/*
 * Runs the wish-list tab, from loading the city groups page by page to turning them into menu tabs
 * and city pages. The view model reports through two handlers: updateCitiesHandler either asks for
 * the next page or rebuilds the tabs, and loadEndedHandler settles a load that ended, including
 * one that failed. A rebuild copies the model's groups into items, which the paging data source
 * methods then read by index. Whether the empty table is hidden also decides whether the
 * navigation bar shows, so the table is switched before the bars are updated. A reload that cannot
 * start during the first load is remembered in refreshAfterLoad_ and sent afterwards.
 */
#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/text/TextMeasurer.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerTabCell.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/ui/paging_menu/controller/PagingViewController.h"
#include "traveler/ui/paging_menu/controller/PagingView.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <cmath>
#include <limits>

namespace {

using Tab = KOZWishlistContainerViewController;

// Pins `view` under the status bar and to the other three edges of
// `container`; the frame is set at once to what they give.
void attachBelowStatusBar(const std::shared_ptr<UIView>& container, const std::shared_ptr<UIView>& view) {
    using A = NSLayoutAttribute;
    // With a container of 390 by 844 and a status bar of 47, the view gets y 47 and height 797.
    // The constraints give the same result later, when the container changes its size.
    const CGRect bounds = container->bounds();
    const CGFloat top = statusBarHeight();
    view->setFrame(CGRect{0, top, bounds.size.width, bounds.size.height - top});
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    pinConstraint(view, A::top, container, A::top, statusBarHeight());
    pinConstraint(view, A::left, container, A::left);
    // The container is the first item here, so that any inset would be counted inwards from its
    // bottom and right edges.
    pinConstraint(container, A::bottom, view, A::bottom);
    pinConstraint(container, A::right, view, A::right);
}

CGFloat tabTextWidth(const std::string& text, CGFloat height) {
    NSAttributes attributes{{std::string(NSAttributedStringKey::font), ext::font::bold(22)}};
    return std::ceil(
        TextMeasurer::boundingRect(text, CGSize{std::numeric_limits<CGFloat>::max(), height}, attributes).size.width);
}

}  // namespace

KOZWishlistContainerViewController::KOZWishlistContainerViewController()
    : KOZViewController(std::string("KOZWishlistContainerViewController")),
      pagingViewController(std::make_shared<PagingViewController>()),
      refreshControl_(std::make_shared<UIRefreshControl>()) {
    loadFailureView_ = KOZLoadFailureView::make("wishlist.loadFailure");
}

KOZWishlistContainerViewController::~KOZWishlistContainerViewController() {
    // The observer exists only once the view has loaded; a screen released before that has nothing
    // to remove.
    if (wishObserver_) NotificationCenter::defaultCenter().removeObserver(*wishObserver_);
}

void KOZWishlistContainerViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    viewParam = std::make_shared<KOZWishlistContainerViewParam>();
    std::weak_ptr<Tab> weak = std::dynamic_pointer_cast<Tab>(sharedController());
    wishObserver_ = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::wishResult,
                                                                    [weak](const Notification&) {
                                                                        if (auto screen = weak.lock())
                                                                            screen->updateWish();
                                                                    });
    // Unlike the wish notification, which only marks the screen for its next appearance, this
    // reloads at once. It may be registered before the model exists, because refresh() returns
    // when there is none.
    outboxWatch_.watch({"wishes"}, [weak] {
        if (auto screen = weak.lock()) screen->refresh();
    });
    // The model must exist before the request below. The empty table is added after the paging
    // view, so it lies on top of the tabs and covers them whenever it is not hidden.
    initialize();
    startIndicator();
    viewModel->requestWishlistCities(false, false);
    initializeEmptyTable();
    updateNavigation(std::optional<std::string>("위시리스트"));
}

void KOZWishlistContainerViewController::initialize() {
    initializeViewModel();
    initializePageView();
}

void KOZWishlistContainerViewController::initializeViewModel() {
    // The model is built from viewParam, so without it there is none, and the methods that can run
    // in that state check for it.
    if (!viewParam) return;
    viewModel = std::make_shared<KOZWishlistContainerViewModel>(*viewParam);
    // The screen owns the model and the model owns these handlers; a strong capture would close a
    // cycle and neither would be released.
    std::weak_ptr<Tab> weak = std::dynamic_pointer_cast<Tab>(sharedController());
    viewModel->updateCitiesHandler = [weak] {
        if (auto screen = weak.lock()) screen->updateCityTab();
    };
    viewModel->loadEndedHandler = [weak] {
        if (auto screen = weak.lock()) screen->loadEnded();
    };
}

void KOZWishlistContainerViewController::initializePageView() {
    auto self = std::dynamic_pointer_cast<Tab>(sharedController());
    pagingViewController->options()->menuItemClass = [] { return KOZWishlistContainerTabCell::make(); };
    pagingViewController->setDataSource(std::static_pointer_cast<PagingViewControllerDataSource>(self));
    pagingViewController->setDelegate(std::static_pointer_cast<PagingViewControllerDelegate>(self));
    // Containment has a fixed order: add the child, insert its view, then tell the child that it
    // has moved to its parent.
    addChild(pagingViewController);
    view()->addSubview(pagingViewController->view());
    attachBelowStatusBar(view(), pagingViewController->view());
    pagingViewController->didMove(self);
    showCategoryTabView();
}

// Sets up the table that stands in for the tabs when there are no cities. It has no rows and
// serves to carry the background, the failure view and the pull-to-refresh spinner. It starts
// hidden, so the first load shows the indicator and not an empty wish list.
void KOZWishlistContainerViewController::initializeEmptyTable() {
    tableView_ = std::make_shared<UITableView>(view()->bounds());
    tableView_->setAccessibilityIdentifier("wishlist.empty");
    tableView_->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
    view()->addSubview(tableView_);
    std::weak_ptr<Tab> weak = std::dynamic_pointer_cast<Tab>(sharedController());
    (void)refreshControl_->addTarget(
        [weak](UIControl&) {
            if (auto screen = weak.lock()) screen->refresh();
        },
        UIControlEvents::valueChanged);
    tableView_->addSubview(refreshControl_);
    backgroundView_ = KOZEmptyBackgroundView::make();
    tableView_->setBackgroundView(backgroundView_);
    tableView_->separatorStyle = UITableViewCellSeparatorStyle::none;
    backgroundView_->setType(KOZEmptyBackgroundView::ListType::wishList);
    backgroundView_->setHidden(false);
    tableView_->setHidden(true);
    attachBelowStatusBar(view(), tableView_);
    std::weak_ptr<Tab> again = std::dynamic_pointer_cast<Tab>(sharedController());
    // The failure view's way to ask again is the ordinary refresh, so a retry during the first
    // load is deferred like any other reload.
    loadFailureView_->attach(tableView_, [again] {
        if (auto screen = again.lock()) screen->refresh();
    });
}

// Sets the look of the menu. It runs after initializePageView has already asked for the paging
// view, so the constraints are removed and added again once the options have changed.
void KOZWishlistContainerViewController::showCategoryTabView() {
    auto& options = *pagingViewController->options();
    options.menuItemSize = PagingMenuItemSize::sizeToFit(25, 62);
    options.menuItemSpacing = 24;
    options.menuInsets = UIEdgeInsets{0, 16, 0, 16};
    options.borderColor = UIColor(224 / 255.0, 224 / 255.0, 224 / 255.0, 1);
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    // The negative side insets extend the border line by 180 points on the left and on the right
    // instead of shortening it.
    options.borderOptions = PagingBorderOptions::visible(1, largest - 1, UIEdgeInsets{0, -180, 0, -180});
    options.indicatorColor = ColorName::blue500.color();
    options.indicatorOptions = PagingIndicatorOptions::hidden();
    auto pagingView = pagingViewController->pagingView();
    pagingView->removeViewConstraints();
    pagingView->addViewConstraints();
}

// The bar follows the table: with tabs on screen the table is hidden and so is the bar, and with
// the empty or failed state both show. Callers must therefore set the table's visibility first.
// Before the view has loaded, or outside a navigation controller, nothing changes.
void KOZWishlistContainerViewController::showBarsForEmptyState(bool animated) {
    auto navigation = navigationController();
    if (!navigation || !tableView_) return;
    const bool hidden = tableView_->isHidden();
    navigation->setNavigationBarHidden(hidden, animated);
    if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, hidden);
}

void KOZWishlistContainerViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // The navigation bar is shared with the other screens of the stack, so its state is set again
    // on each appearance.
    showBarsForEmptyState(animated);
    if (auto navigation = navigationController()) {
        if (auto bar = navigation->navigationBar()) ext::makeOpaque(*bar);
    }
    // A retry already reads the cities anew, so it also uses up a pending needRefresh; otherwise
    // one appearance would ask for two loads.
    const bool retried = loadFailureView_->retry();
    if (retried) needRefresh = false;
    if (!needRefresh) return;
    needRefresh = false;
    refresh();
}

void KOZWishlistContainerViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.wishlist().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::wishlist.identifier()));
}

// Only marks the screen. Three wishes changed elsewhere set the same flag three times and cost one
// reload on the next appearance.
void KOZWishlistContainerViewController::updateWish() { needRefresh = true; }

void KOZWishlistContainerViewController::refresh() {
    if (!viewModel) return;
    // The first load refuses other requests; the reload follows it instead
    // of being lost.
    if (viewModel->requestState == RequestState::isLoading) {
        refreshAfterLoad_ = true;
        return;
    }
    viewModel->requestWishlistCities(true, false);
}

// Settles a load that has ended. With at least one page in, the groups received so far become the
// tabs, even when a later page failed. With none, the spinner and indicator stop, and the empty
// table appears only if there are no earlier tabs to keep.
void KOZWishlistContainerViewController::loadEnded() {
    // A later page that failed: the groups already in make the tabs, and
    // the page heals.
    if (viewModel->shownPage() > 0) {
        if (viewModel->furtherPageFailed()) {
            pageHeal_.watch(view());
            pageHeal_.failed("wishlistGroups.nextPage", [this] {
                if (viewModel) viewModel->resumePaging();
            });
        }
        applyCities();
        return;
    }
    refreshControl_->endRefreshing();
    stopIndicator();
    if (items.empty() && tableView_) {
        // A failed load says so, never that the wish list is empty.
        const auto& failure = viewModel->loadFailure;
        backgroundView_->setHidden(failure.has_value());
        if (failure) {
            loadFailureView_->show(*failure);
        } else {
            loadFailureView_->hide();
        }
        // The table is unhidden before the bars are updated, because showBarsForEmptyState reads
        // its visibility.
        tableView_->setHidden(false);
        showBarsForEmptyState(false);
    }
    if (refreshAfterLoad_) {
        // The flag is cleared before the call, since refresh() sets it again if it has to wait
        // once more.
        refreshAfterLoad_ = false;
        refresh();
    }
}

// Called when groups have come in. With three pages, the first two calls each ask for the next
// page and the third builds the tabs. When a reload is waiting, the remaining pages are skipped,
// because that reload starts again from the first page; applyCities shows what is in and then
// sends it.
void KOZWishlistContainerViewController::updateCityTab() {
    // No cities to build tabs from before the view loads and makes the model.
    if (!viewModel) return;
    // The tabs are rebuilt once the last page of groups is in; the paging
    // rule ends on a page that repeats one or adds nothing.
    if (viewModel->canAskNextPage() && !refreshAfterLoad_) {
        viewModel->requestWishlistCities(false, true);
        return;
    }
    applyCities();
}

// Rebuilds the tabs from all groups in the model, selects the first one and sends a waiting
// reload. It needs the model and the views made by viewDidLoad.
void KOZWishlistContainerViewController::applyCities() {
    if (!viewModel->furtherPageFailed()) pageHeal_.answered("wishlistGroups.nextPage");
    refreshControl_->endRefreshing();
    // One item is made for each group, even for a group without a city, which gets an empty title.
    // This keeps items and the model's groups at the same indexes, as viewControllerForIndex
    // relies on. The code is the index plus 100 for each earlier rebuild: the second tab has code
    // 1 after the first build and 201 after the third.
    items.clear();
    for (const auto& group : viewModel->items) {
        auto city = group ? group->city() : nullptr;
        items.emplace_back(static_cast<int>(items.size()) + 100 * retryCount,
                           city ? city->name().value_or("") : std::string(), group ? group->wishlistsCount() : 0,
                           city ? city->keyName() : std::string());
    }
    // With one city or none there is no page to swipe to, so swiping is turned off.
    pagingViewController->setContentInteraction(viewModel->items.size() <= 1 ? PagingContentInteraction::none
                                                                             : PagingContentInteraction::scrolling);
    if (tableView_) tableView_->setHidden(!viewModel->items.empty());
    loadFailureView_->hide();
    // A failed load may have hidden the empty background; it is restored here for the next time
    // the table shows.
    backgroundView_->setHidden(false);
    showBarsForEmptyState(false);
    stopIndicator();
    pagingViewController->reloadData();
    pagingViewController->setDelegate(
        std::static_pointer_cast<PagingViewControllerDelegate>(std::dynamic_pointer_cast<Tab>(sharedController())));
    // The selection follows reloadData, so it is made among the new tabs. Without cities there is
    // no front item to select.
    if (!items.empty()) {
        pagingViewController->select(AnyPagingItem(items.front()), false);
        if (auto menu = pagingViewController->collectionView())
            menu->scrollToItem(IndexPath(0, 0), UICollectionViewScrollPosition::centeredHorizontally, false);
    }
    // Raised only after the codes above were built, so the next rebuild gives its tabs new codes.
    ++retryCount;
    if (refreshAfterLoad_) {
        refreshAfterLoad_ = false;
        refresh();
    }
}

// The tab of a city says the count of the page that lists its wishes: a page
// read later than the tabs (the tabs' and the page's answers on either side
// of a wish the server took meanwhile) never shows more or fewer rows than
// its tab counts. The pages stay as they are.
void KOZWishlistContainerViewController::showListedCount(std::int64_t cityID, std::int64_t count) {
    if (!viewModel) return;
    // Both lengths are checked because the model's groups can change while a load is running,
    // before items is rebuilt from them.
    for (std::size_t index = 0; index < items.size() && index < viewModel->items.size(); ++index) {
        const auto& group = viewModel->items[index];
        auto city = group ? group->city() : nullptr;
        if (!city || city->ID() != cityID) continue;
        // An unchanged count ends here, sparing the menu a reload each time a page lists its
        // wishes again.
        if (items[index].count == count) return;
        // Only the tab's item changes. The group in the model keeps its own count, which the next
        // rebuild copies again.
        items[index].count = count;
        pagingViewController->passRefresh = true;
        pagingViewController->reloadData();
        return;
    }
}

int KOZWishlistContainerViewController::numberOfViewControllers(PagingViewController&) {
    return static_cast<int>(items.size());
}

// Makes a new page for the index and gives it the model's group at that place; an index out of
// range yields a page without a city. The page reports back through two handlers: deleting all its
// wishes reloads the cities, and listing them corrects the tab's count.
std::shared_ptr<UIViewController> KOZWishlistContainerViewController::viewControllerForIndex(PagingViewController&,
                                                                                            int index) {
    auto page = std::make_shared<KOZWishListViewController>();
    if (viewModel && index >= 0 && index < static_cast<int>(viewModel->items.size()))
        page->city = viewModel->items[static_cast<std::size_t>(index)];
    page->hidesBottomBarWhenPushed = true;
    std::weak_ptr<Tab> weak = std::dynamic_pointer_cast<Tab>(sharedController());
    page->deleteAllWishlistsHandler = [weak](const std::shared_ptr<KOZWishListViewModel>&) {
        if (auto screen = weak.lock()) screen->refresh();
    };
    page->listedHandler = [weak](std::int64_t cityID, std::int64_t count) {
        if (auto screen = weak.lock()) screen->showListedCount(cityID, count);
    };
    return page;
}

AnyPagingItem KOZWishlistContainerViewController::pagingItemForIndex(PagingViewController&, int index) {
    // An index out of range gets a blank item with a count of 0 instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(items.size())) return KOZWishlistTitleItem(index, "", 0, "");
    return items[static_cast<std::size_t>(index)];
}

// Looks the tab up by code in items and measures what is found there, so a count corrected by
// showListedCount is the one measured. A title of 61 and a count of 13 give 79: the 4 points the
// cell leaves between its labels, and 1 to spare. An unknown code gets the width of a lone 0 plus
// 5. Selection is ignored, as it changes only the colours.
std::optional<CGFloat> KOZWishlistContainerViewController::widthForPagingItem(PagingViewController& paging,
                                                                              const AnyPagingItem& pagingItem, bool) {
    const auto* asked = pagingItem.as<KOZWishlistTitleItem>();
    const KOZWishlistTitleItem* tab = nullptr;
    for (const auto& item : items) {
        if (asked && item.code == asked->code) {
            tab = &item;
            break;
        }
    }
    const CGFloat height = paging.options()->menuItemSize.height();
    const CGFloat title = tab ? tabTextWidth(tab->title, height) : 0;
    const CGFloat count = tabTextWidth(std::to_string(tab ? tab->count : 0), height);
    return title + count + 5;
}

// The table never has rows, so its background view is all it shows; cellForRowAt is there to
// complete the data source.
int KOZWishlistContainerViewController::numberOfRowsInSection(UITableView&, int) { return 0; }

std::shared_ptr<UITableViewCell> KOZWishlistContainerViewController::cellForRowAt(UITableView&, const IndexPath&) {
    return std::make_shared<UITableViewCell>();
}
