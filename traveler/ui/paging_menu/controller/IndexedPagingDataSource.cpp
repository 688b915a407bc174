/*
 * Answers questions about an item by first finding its position in items, then stepping to a
 * neighbour or asking the page factory. The search is linear and relies on the items' equality.
 */
#include "traveler/ui/paging_menu/controller/IndexedPagingDataSource.h"

#include "traveler/ui/paging_menu/PagingProgrammingError.h"

std::optional<std::size_t> IndexedPagingDataSource::position(const AnyPagingItem& item) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return i;
    return std::nullopt;
}

std::shared_ptr<UIViewController> IndexedPagingDataSource::viewControllerForPagingItem(PagingViewController&,
                                                                                       const AnyPagingItem& pagingItem) {
    const auto index = position(pagingItem);
    // A missing item stops the program here, whereas the neighbour lookups below just answer none.
    if (!index) paging_menu::programmingError("pagingViewController:viewControllerForPagingItem: PagingItem does not exist");
    std::shared_ptr<UIViewController> page;
    // An unset factory leaves page null and ends in the same stop as a factory that returns null.
    if (viewControllerForIndex) page = viewControllerForIndex(static_cast<int>(*index));
    if (!page)
        paging_menu::programmingError(
            "pagingViewController:viewControllerForPagingItem: No view controller exist for PagingItem");
    return page;
}

std::optional<AnyPagingItem> IndexedPagingDataSource::pagingItemBefore(PagingViewController&,
                                                                      const AnyPagingItem& pagingItem) {
    const auto index = position(pagingItem);
    if (!index || *index == 0) return std::nullopt;
    return items[*index - 1];
}

std::optional<AnyPagingItem> IndexedPagingDataSource::pagingItemAfter(PagingViewController&,
                                                                     const AnyPagingItem& pagingItem) {
    const auto index = position(pagingItem);
    // Adding to the index avoids subtracting from an unsigned size: with 3 items, index 2 gives 3
    // >= 3 and no neighbour.
    if (!index || *index + 1 >= items.size()) return std::nullopt;
    return items[*index + 1];
}
