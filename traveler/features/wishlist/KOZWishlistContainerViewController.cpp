#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"

#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerTabCell.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/paging_menu/controller/PagingViewController.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

KOZWishlistContainerViewController::KOZWishlistContainerViewController()
    : KOZViewController(std::string("KOZWishlistContainerViewController")),
      pagingViewController(std::make_shared<PagingViewController>()) {}

KOZWishlistContainerViewController::~KOZWishlistContainerViewController() {
    if (wishObserver_) NotificationCenter::defaultCenter().removeObserver(*wishObserver_);
}

void KOZWishlistContainerViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<KOZWishlistContainerViewController>(sharedController());
    std::weak_ptr<KOZWishlistContainerViewController> weak = self;
    wishObserver_ = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::wishResult,
                                                                    [weak](const Notification&) {
                                                                        if (auto screen = weak.lock())
                                                                            screen->needRefresh = true;
                                                                    });
    viewModel = std::make_shared<KOZWishlistContainerViewModel>(KOZWishlistContainerViewParam{});
    viewModel->updateCitiesHandler = [weak] {
        if (auto screen = weak.lock()) screen->updateCityTab();
    };
    pagingViewController->options()->menuItemClass = [] { return KOZWishlistContainerTabCell::make(); };
    pagingViewController->setDataSource(std::static_pointer_cast<PagingViewControllerDataSource>(self));
    addChild(pagingViewController);
    addFilling(view(), pagingViewController->view());
    pagingViewController->didMove(self);
    updateNavigation(std::optional<std::string>("위시리스트"));
    viewModel->requestWishlistCities(false, false);
}

void KOZWishlistContainerViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (!needRefresh) return;
    needRefresh = false;
    refresh();
}

void KOZWishlistContainerViewController::refresh() {
    if (viewModel) viewModel->requestWishlistCities(true, false);
}

void KOZWishlistContainerViewController::updateCityTab() {
    items.clear();
    for (const auto& group : viewModel->items) {
        auto city = group ? group->city() : nullptr;
        items.emplace_back(static_cast<int>(items.size()) + 100 * retryCount,
                           city ? city->name().value_or("") : std::string(), group ? group->wishlistsCount() : 0,
                           city ? city->keyName() : std::string());
    }
    pagingViewController->setContentInteraction(items.size() <= 1 ? PagingContentInteraction::none
                                                                   : PagingContentInteraction::scrolling);
    pagingViewController->reloadData();
    if (!items.empty()) pagingViewController->select(AnyPagingItem(items.front()), false);
    ++retryCount;
}

int KOZWishlistContainerViewController::numberOfViewControllers(PagingViewController&) {
    return static_cast<int>(items.size());
}

std::shared_ptr<UIViewController> KOZWishlistContainerViewController::viewControllerForIndex(PagingViewController&,
                                                                                            int index) {
    auto page = std::make_shared<KOZWishListViewController>();
    if (index >= 0 && index < static_cast<int>(viewModel->items.size()))
        page->city = viewModel->items[static_cast<std::size_t>(index)];
    page->hidesBottomBarWhenPushed = true;
    std::weak_ptr<KOZWishlistContainerViewController> weak =
        std::dynamic_pointer_cast<KOZWishlistContainerViewController>(sharedController());
    page->deleteAllWishlistsHandler = [weak](const std::shared_ptr<KOZWishListViewModel>&) {
        if (auto screen = weak.lock()) screen->refresh();
    };
    return page;
}

AnyPagingItem KOZWishlistContainerViewController::pagingItemForIndex(PagingViewController&, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return KOZWishlistTitleItem(index, "", 0, "");
    return items[static_cast<std::size_t>(index)];
}
