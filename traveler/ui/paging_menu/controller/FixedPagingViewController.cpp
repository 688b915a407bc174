/*
 * Serves count, pages and titles by index from one array that is fixed at construction, so the
 * three answers agree.
 */
#include "traveler/ui/paging_menu/controller/FixedPagingViewController.h"

#include "traveler/ui/paging_menu/items/PagingIndexItem.h"

std::shared_ptr<FixedPagingViewController> FixedPagingViewController::create(
    std::vector<std::shared_ptr<UIViewController>> pages) {
    // A shared pointer must own the controller before it can be its own data source; the link is
    // weak, so it does not keep itself alive.
    auto controller = std::make_shared<FixedPagingViewController>(std::move(pages));
    controller->setDataSource(std::weak_ptr<PagingViewControllerDataSource>(controller));
    return controller;
}

int FixedPagingViewController::numberOfViewControllers(PagingViewController&) {
    return static_cast<int>(viewControllers.size());
}

std::shared_ptr<UIViewController> FixedPagingViewController::viewControllerForIndex(PagingViewController&, int index) {
    if (index < 0 || index >= static_cast<int>(viewControllers.size())) return nullptr;
    return viewControllers[static_cast<std::size_t>(index)];
}

AnyPagingItem FixedPagingViewController::pagingItemForIndex(PagingViewController&, int index) {
    // An index outside the array still yields an item, with an empty title.
    std::string title;
    if (index >= 0 && index < static_cast<int>(viewControllers.size()))
        title = viewControllers[static_cast<std::size_t>(index)]->title().value_or("");
    return PagingIndexItem(index, title);
}
