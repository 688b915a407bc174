/*
 * Defines the contracts between the paging controller and the code that embeds it: two alternative
 * ways to supply pages, and one set of callbacks for reporting progress and asking for widths.
 * Each call passes the controller first, so one implementing object can serve several controllers
 * and tell them apart. The indexed source expresses its end through a count, while the
 * neighbour-based source expresses it by answering nullopt. Pages travel as shared pointers and
 * menu entries as AnyPagingItem values.
 */
#pragma once

#include "platform/foundation/Geometry.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <memory>
#include <optional>

// Forward declarations are enough, as only references and shared pointers to these types appear
// here; the controller's own header includes this one, so including it back would form a cycle.
class PagingViewController;
class UIViewController;

// A finite list of pages addressed by index. The count must not be negative.
class PagingViewControllerDataSource {
public:
    virtual ~PagingViewControllerDataSource() = default;
    virtual int numberOfViewControllers(PagingViewController& pagingViewController) = 0;
    virtual std::shared_ptr<UIViewController> viewControllerForIndex(PagingViewController& pagingViewController,
                                                                     int index) = 0;
    // Must describe the same entry as viewControllerForIndex does for that index, or a menu cell
    // and its page disagree. The return type has no empty answer, so an empty list can only be
    // told through the count.
    virtual AnyPagingItem pagingItemForIndex(PagingViewController& pagingViewController, int index) = 0;
};

// Pages addressed by item and navigated by neighbours.
class PagingViewControllerInfiniteDataSource {
public:
    virtual ~PagingViewControllerInfiniteDataSource() = default;
    virtual std::shared_ptr<UIViewController> viewControllerForPagingItem(PagingViewController& pagingViewController,
                                                                          const AnyPagingItem& pagingItem) = 0;
    // The two neighbour answers should mirror each other: if the item after A is B, the item
    // before B is A. Otherwise stepping forward and back ends on a different item.
    virtual std::optional<AnyPagingItem> pagingItemBefore(PagingViewController& pagingViewController,
                                                          const AnyPagingItem& pagingItem) = 0;
    virtual std::optional<AnyPagingItem> pagingItemAfter(PagingViewController& pagingViewController,
                                                         const AnyPagingItem& pagingItem) = 0;
};

// What the paging view controller tells and asks its delegate; each member
// has a default that does nothing or answers none, so a delegate implements
// only what it needs. Without a width answer, menu widths come from the
// options.
class PagingViewControllerDelegate {
public:
    virtual ~PagingViewControllerDelegate() = default;
    // The upcoming item may be nullopt, so an override must test it before use.
    virtual void isScrollingFromItem(PagingViewController& pagingViewController, const AnyPagingItem& currentPagingItem,
                                     const std::optional<AnyPagingItem>& upcomingPagingItem,
                                     const std::shared_ptr<UIViewController>& startingViewController,
                                     const std::shared_ptr<UIViewController>& destinationViewController,
                                     CGFloat progress) {
        (void)pagingViewController, (void)currentPagingItem, (void)upcomingPagingItem, (void)startingViewController,
            (void)destinationViewController, (void)progress;
    }
    virtual void willScrollToItem(PagingViewController& pagingViewController, const AnyPagingItem& pagingItem,
                                  const std::shared_ptr<UIViewController>& startingViewController,
                                  const std::shared_ptr<UIViewController>& destinationViewController) {
        (void)pagingViewController, (void)pagingItem, (void)startingViewController, (void)destinationViewController;
    }
    virtual void didScrollToItem(PagingViewController& pagingViewController, const AnyPagingItem& pagingItem,
                                 const std::shared_ptr<UIViewController>& startingViewController,
                                 const std::shared_ptr<UIViewController>& destinationViewController,
                                 bool transitionSuccessful) {
        (void)pagingViewController, (void)pagingItem, (void)startingViewController, (void)destinationViewController,
            (void)transitionSuccessful;
    }
    // An optional holding 0 is an answer of zero width, unlike nullopt. The flag allows one item
    // two widths.
    virtual std::optional<CGFloat> widthForPagingItem(PagingViewController& pagingViewController,
                                                      const AnyPagingItem& pagingItem, bool isSelected) {
        (void)pagingViewController, (void)pagingItem, (void)isSelected;
        return std::nullopt;
    }
    virtual void selectedItem(PagingViewController& pagingViewController, const AnyPagingItem& pagingItem) {
        (void)pagingViewController, (void)pagingItem;
    }
    // An override must match this signature exactly; without the override keyword, a mismatch
    // compiles and the empty default keeps running.
    virtual void collectionViewWillShowItem(PagingViewController& pagingViewController, const AnyPagingItem& pagingItem,
                                            bool isSelected) {
        (void)pagingViewController, (void)pagingItem, (void)isSelected;
    }
};
