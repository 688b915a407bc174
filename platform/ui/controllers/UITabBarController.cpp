/*
 * Switches between child controllers and keeps the tab bar, the child order and the selected index
 * in step. Taps enter through userSelect and selection from code through the two setters; both end
 * in select, which swaps the views inside an appearance transition. setViewControllers replaces
 * the whole set of tabs and does a similar swap when the selected controller changes. selected_ is
 * an index into children(), so the two must agree before anything asks for the selected
 * controller.
 */
#include "platform/ui/controllers/UITabBarController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>

UITabBarController::~UITabBarController() = default;

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    const auto& tabs = children();
    // Covers -1, the value without tabs, so callers get null instead of an out-of-range access.
    if (selected_ < 0 || selected_ >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[selected_];
}

std::vector<std::shared_ptr<UIViewController>> UITabBarController::childrenForAppearance() const {
    if (auto selected = selectedViewController()) return {selected};
    return {};
}

std::shared_ptr<UITabBar> UITabBarController::tabBar() {
    // Made on first use, not in loadView, because syncBar needs the bar even while the view is not
    // loaded. On a screen 800 high the bar's top is at 800 - 49 = 751.
    if (!tabBar_) {
        const CGRect screen = UIWindow::screenBounds();
        tabBar_ = std::make_shared<UITabBar>(
            CGRect{0, screen.size.height - UITabBar::defaultHeight, screen.size.width, UITabBar::defaultHeight});
    }
    return tabBar_;
}

void UITabBarController::loadView() {
    auto view = std::make_shared<UIView>(UIWindow::screenBounds());
    // The container is set first because layoutSelectedView reads it through viewIfLoaded and
    // returns early without it.
    setView(view);
    view->addSubview(tabBar());
    if (auto selected = selectedViewController()) insertChildView(*view, selected->view());
    layoutSelectedView();
}

void UITabBarController::layoutSelectedView() {
    auto container = viewIfLoaded();
    if (!container) return;
    auto bar = tabBar();
    // Room is measured from the bar's top edge to the container's bottom, not taken from the bar's
    // height. In a container 800 high, a bar at 751 takes 49, and one moved up to 700 takes 100. A
    // hidden bar takes 0.
    const CGFloat room = bar->isHidden() ? 0 : container->bounds().height() - bar->frame().minY();
    layoutChildBesideBar(*container, selectedViewController().get(), UIRectEdge::bottom, room,
                         !bar->isHidden() && !bar->isTranslucent);
}

void UITabBarController::viewWillLayoutSubviews() {
    UIViewController::viewWillLayoutSubviews();
    layoutSelectedView();
}

// Rebuilds the bar's items from the children, so call it after both the child order and selected_
// are final.
void UITabBarController::syncBar() {
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (auto& vc : children()) items.push_back(vc->tabBarItem());
    auto bar = tabBar();
    bar->setItems(std::move(items));
    auto selected = selectedViewController();
    bar->setSelectedItem(selected ? selected->tabBarItem() : nullptr);
}

void UITabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                            bool animated) {
    std::vector<std::shared_ptr<UIViewController>> tabs;
    // Drops nulls, this controller itself and repeats, keeping the first occurrence: A, null, B, A
    // becomes A, B.
    for (auto& vc : controllers)
        if (vc && vc.get() != this && std::find(tabs.begin(), tabs.end(), vc) == tabs.end()) tabs.push_back(vc);
    auto oldSelected = selectedViewController();
    // A copy, since attaching and detaching below change the children while the old list is still
    // needed for comparison.
    const auto old = children();
    auto self = sharedController();
    const bool onScreen = isOnScreen();

    auto keep = std::find(tabs.begin(), tabs.end(), oldSelected);
    // With B selected out of A, B, C, setting C, B gives index 1. If B is gone, or nothing was
    // selected, index 0 is taken.
    const int newIndex = tabs.empty() ? -1 : (keep != tabs.end() ? static_cast<int>(keep - tabs.begin()) : 0);
    auto newSelected = newIndex < 0 ? nullptr : tabs[newIndex];
    // Compares controllers, not indexes: a selected tab that just moves to another position gets
    // no view swap and no appearance calls.
    const bool changes = newSelected != oldSelected;

    for (auto& vc : old)
        if (std::find(tabs.begin(), tabs.end(), vc) == tabs.end()) vc->willMove(nullptr);
    for (auto& vc : tabs)
        if (std::find(old.begin(), old.end(), vc) == old.end()) {
            // A controller still held by another parent leaves it first, so it does not end up
            // with two.
            if (auto p = vc->parent(); p && p.get() != this) vc->removeFromParent();
            vc->willMove(self);
            attachChild(vc);
        }
    if (changes && newSelected) newSelected->loadViewIfNeeded();
    if (changes && onScreen && oldSelected) oldSelected->beginAppearanceTransition(false, animated);
    std::vector<std::shared_ptr<UIViewController>> removed;
    for (auto& vc : old)
        if (std::find(tabs.begin(), tabs.end(), vc) == tabs.end()) removed.push_back(vc);
    for (auto& vc : removed) detachChild(*vc);
    orderChildren(tabs);
    // Between the first detach and this line the old index may point at the wrong child, so
    // selectedViewController must not be called there.
    selected_ = newIndex;
    if (changes && onScreen && newSelected) newSelected->beginAppearanceTransition(true, animated);
    if (changes && isViewLoaded()) {
        auto container = viewIfLoaded();
        // The superview check leaves the old view alone if it has meanwhile been placed somewhere
        // else.
        if (oldSelected)
            if (auto v = oldSelected->viewIfLoaded(); v && v->superview() == container) v->removeFromSuperview();
        if (newSelected) insertChildView(*container, newSelected->view());
    }
    syncBar();
    if (changes) layoutSelectedView();
    // Transitions end and didMove is sent only now, when children, index, views and bar all show
    // the final state.
    if (changes && onScreen && oldSelected) oldSelected->endAppearanceTransition();
    if (changes && onScreen && newSelected) newSelected->endAppearanceTransition();
    for (auto& vc : removed) vc->didMove(nullptr);
    for (auto& vc : tabs)
        if (std::find(old.begin(), old.end(), vc) == old.end()) vc->didMove(self);
}

void UITabBarController::select(int index, bool animated) {
    const auto& tabs = children();
    if (index < 0 || index >= static_cast<int>(tabs.size()) || index == selected_) return;
    auto oldSelected = selectedViewController();
    auto newSelected = tabs[index];
    const bool onScreen = isOnScreen();
    // The view is loaded before either transition begins, so the new tab's loading is done before
    // its appearance calls start.
    newSelected->loadViewIfNeeded();
    if (onScreen && oldSelected) oldSelected->beginAppearanceTransition(false, animated);
    selected_ = index;
    if (onScreen) newSelected->beginAppearanceTransition(true, animated);
    if (isViewLoaded()) {
        auto container = viewIfLoaded();
        if (oldSelected)
            if (auto v = oldSelected->viewIfLoaded(); v && v->superview() == container) v->removeFromSuperview();
        insertChildView(*container, newSelected->view());
    }
    syncBar();
    layoutSelectedView();
    if (onScreen && oldSelected) oldSelected->endAppearanceTransition();
    if (onScreen) newSelected->endAppearanceTransition();
    // Told last, so that whoever asks for shownChild in response gets the new tab.
    UIApplication::shared().statusBarAppearanceMayHaveChanged();
}

void UITabBarController::setSelectedIndex(int index) { select(index, false); }

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller) {
    const auto& tabs = children();
    auto it = std::find(tabs.begin(), tabs.end(), controller);
    // A controller that is not one of the tabs leaves the selection as it is.
    if (it != tabs.end()) select(static_cast<int>(it - tabs.begin()), false);
}

bool UITabBarController::userSelect(int index) {
    // A copy, because the delegate is called below and may change the tabs; target likewise keeps
    // the tapped controller alive until didSelect has run.
    const auto tabs = children();
    if (index < 0 || index >= static_cast<int>(tabs.size())) return false;
    auto target = tabs[index];
    if (!target->tabBarItem()->isEnabled) return false;
    auto d = delegate();
    if (d && !d->shouldSelect(*this, *target)) return false;
    // select ignores the current index, so a repeated tap is handled here. It still reaches
    // didSelect and returns true, even when the tab holds no navigation stack.
    if (index == selected_) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(target)) nav->popToRootViewController(true);
    } else {
        select(index, true);
    }
    if (d) d->didSelect(*this, *target);
    return true;
}
