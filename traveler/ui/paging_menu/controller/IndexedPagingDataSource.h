#pragma once

#include "traveler/ui/paging_menu/controller/PagingViewControllerProtocols.h"

#include <functional>
#include <vector>

// Turns a fixed, ordered list of items and a page factory keyed by position
// into neighbours and pages by item. An item is found at its first equal
// position; asking for the page of an item the list does not hold, or one
// the factory cannot make, is a programming error of the caller.
class IndexedPagingDataSource : public PagingViewControllerInfiniteDataSource {
public:
    std::vector<AnyPagingItem> items;
    std::function<std::shared_ptr<UIViewController>(int index)> viewControllerForIndex;

    std::shared_ptr<UIViewController> viewControllerForPagingItem(PagingViewController& pagingViewController,
                                                                  const AnyPagingItem& pagingItem) override;
    std::optional<AnyPagingItem> pagingItemBefore(PagingViewController& pagingViewController,
                                                  const AnyPagingItem& pagingItem) override;
    std::optional<AnyPagingItem> pagingItemAfter(PagingViewController& pagingViewController,
                                                 const AnyPagingItem& pagingItem) override;

private:
    std::optional<std::size_t> position(const AnyPagingItem& item) const;
};
