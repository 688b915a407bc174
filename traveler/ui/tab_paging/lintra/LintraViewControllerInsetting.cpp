// The tab pager's insetting: the room its bar needs, and the content insets
// of the page shown so that its lists clear the bar and the system areas.
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include "platform/ui/controllers/UICollectionViewController.h"
#include "platform/ui/controllers/UITableViewController.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"

#include <algorithm>

namespace {

// The scroll views of a page that follow the bar: a table or collection
// screen's own list, else the page's direct scroll subviews (its root view
// itself is never one, nor anything deeper).
std::vector<std::shared_ptr<UIScrollView>> insettableScrollViews(UIViewController& page) {
    if (auto table = dynamic_cast<UITableViewController*>(&page)) return {table->tableView()};
    if (auto collection = dynamic_cast<UICollectionViewController*>(&page)) return {collection->collectionView()};
    std::vector<std::shared_ptr<UIScrollView>> found;
    auto root = page.viewIfLoaded();
    if (!root) return found;
    for (const auto& subview : root->subviews()) {
        if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(subview)) found.push_back(scroll);
    }
    return found;
}

bool isTabPageListScreen(const UIViewController& page) {
    return dynamic_cast<const UITableViewController*>(&page) || dynamic_cast<const UICollectionViewController*>(&page);
}

}  // namespace

void LintraViewController::setAutomaticallyAdjustsChildScrollViewInsets(bool value) {
    automaticallyAdjustsChildScrollViewInsets_ = value;
    if (automaticallyAdjustsScrollViewInsets) automaticallyAdjustsScrollViewInsets = false;
}

void LintraViewController::reloadRequiredBarInsets() {
    auto root = viewIfLoaded();
    UIEdgeInsets safeArea = root ? root->safeAreaInsets() : UIEdgeInsets{};
    // A bar the screen holds at its top stands at the top layout guide (below
    // a navigation bar), so its pages start below that as well as below it.
    if (!embeddingView && !attachedLintraBar && bar->resolvedLocation() != LintraBarLocation::bottom)
        safeArea.top = std::max(safeArea.top, topLayoutGuide()->length());
    bar->requiredInsets = LintraBarInsets(safeArea, calculateRequiredBarInsets());
}

UIEdgeInsets LintraViewController::calculateRequiredBarInsets() const {
    if (embeddingView || attachedLintraBar) return {};
    auto active = activeLintraBar();
    const CGFloat height = active ? active->frame().size.height : 0;
    if (bar->resolvedLocation() == LintraBarLocation::bottom) return {0, 0, height, 0};
    return {height, 0, 0, 0};
}

void LintraViewController::insetChildViewControllerIfNeeded(const std::shared_ptr<UIViewController>& viewController) {
    if (!viewController || !automaticallyAdjustsChildScrollViewInsets_) return;
    const bool listScreen = isTabPageListScreen(*viewController);
    for (const auto& scroll : insettableScrollViews(*viewController)) {
        if (!scroll || ext::isBeingInteracted(*scroll)) continue;
        scroll->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;

        UIEdgeInsets required = bar->requiredInsets.all();
        const UIEdgeInsets* recorded = viewControllerInsets_.find(*scroll);
        const UIEdgeInsets previous = recorded ? *recorded : UIEdgeInsets{};
        viewControllerInsets_.set(scroll, required);

        // What the page added to its insets itself stays on top of ours.
        const UIEdgeInsets current = scroll->contentInset();
        if (current.top != previous.top) required.top += current.top - previous.top;
        if (current.bottom != previous.bottom) required.bottom += current.bottom - previous.bottom;
        required.left = previous.left;
        required.right = previous.right;

        // A plain page's scroll view is inset only where it meets the edge
        // the bar covers; the bottom test, when it runs, decides alone.
        bool apply = true;
        if (!listScreen) {
            if (required.top > 0) apply = scroll->frame().minY() == 0;
            if (auto holder = scroll->superview(); required.bottom > 0 && holder)
                apply = holder->bounds().maxY() - scroll->frame().maxY() == 0;
        }
        if (!apply || scroll->contentInset() == required) continue;
        scroll->setContentInset(required);
        scroll->scrollIndicatorInsets = required;
        scroll->setContentOffset({scroll->contentOffset().x, -required.top});
    }
}

namespace ext {

void setNeedsScrollViewInsetUpdate(UIViewController& viewController) {
    auto parent = viewController.parent();
    auto pager = parent ? std::dynamic_pointer_cast<LintraViewController>(parent->parent()) : nullptr;
    if (pager) pager->insetChildViewControllerIfNeeded(viewController.sharedController());
}

}  // namespace ext
