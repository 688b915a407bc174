/*
 * Drives a tab bar alongside a paging container: it builds the bar from the stored configuration,
 * places it, and feeds it positions, items and taps. Container events and layout passes come in
 * through the overrides and mostly end in the position form of updateBar, which moves whichever
 * bar is active. Configuration writes arrive through the configDidUpdate overloads and rebuild,
 * move, refill or restyle. The bar's frame has to be set before the required insets are computed,
 * because the insets are read from that frame, and the page is inset after both.
 */
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraProgrammingError.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kTabPagerBarAnimationDuration = 0.3;

}  // namespace

LintraViewController::LintraViewController()
    : barTransitionStore(std::make_shared<LintraBarTransitionStore>()) {}

LintraViewController::LintraViewController(std::optional<std::string> nibName)
    : SorvikViewController(std::move(nibName)), barTransitionStore(std::make_shared<LintraBarTransitionStore>()) {}

LintraViewController::~LintraViewController() = default;

std::shared_ptr<LintraViewController> LintraViewController::lintraSelf() {
    return std::static_pointer_cast<LintraViewController>(sharedController());
}

// Reduces a two-dimensional page position to the axis being paged: (1.5, 0) gives 1.5 when
// horizontal and 0 when vertical.
CGFloat LintraViewController::pagingCoordinate(CGPoint point) const {
    return navigationOrientation() == Orientation::horizontal ? point.x : point.y;
}

// MARK: life cycle

void LintraViewController::viewDidLoad() {
    SorvikViewController::viewDidLoad();
    automaticallyAdjustsScrollViewInsets = false;
    auto self = lintraSelf();
    setDelegate(self);
    // Configuration writes made before this point were only stored, so the two calls below read
    // the stored style and location. The bar is built first because placing returns early when
    // there is none.
    bar->handler = self;
    reloadBar(bar->style());
    updateBar(bar->location());
}

void LintraViewController::viewDidLayoutSubviews() {
    SorvikViewController::viewDidLayoutSubviews();
    // The order matters: the frame gives the bar height, the height gives the required insets, and
    // the page is then inset by them. The indicator is moved last, once the bar has its new width.
    layOutManagedBar();
    reloadRequiredBarInsets();
    insetChildViewControllerIfNeeded(currentViewController());
    reloadBarWithCurrentPosition();
    auto appearance = bar->appearance() ? bar->appearance() : LintraBarAppearance::defaultAppearance();
    if (auto active = activeLintraBar()) active->extendBackgroundForSystemAreasIfNeeded(bar->location(), *this, *appearance);
}

void LintraViewController::viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) {
    SorvikViewController::viewWillTransition(size, coordinator);
    // The animation block holds the controller weakly, so a transition does not keep it alive, and
    // the block does nothing if the controller is gone by then.
    std::weak_ptr<LintraViewController> weak = lintraSelf();
    coordinator.animate([weak, size] {
        auto self = weak.lock();
        if (!self) return;
        if (auto active = self->activeLintraBar()) active->updateForCurrentPosition(CGRect{{0, 0}, size});
    });
}

// MARK: building and placing the managed bar

void LintraViewController::reloadBar(const LintraBarStyle& style) {
    auto type = style.rawType();
    // An empty style, or one that makes no bar, leaves the managed bar as it is. After a style
    // change that means no bar at all, since the previous one was already dropped.
    if (type.isEmpty()) return;
    auto made = type.make();
    if (!made) return;
    auto self = lintraSelf();
    // The store goes in ahead of the data source, so it is already present when the bar asks for
    // its items. That request reaches itemsFor before the new bar is stored in lintraBar, which
    // works because itemsFor uses the bar passed to it.
    made->transitionStore = barTransitionStore;
    // Setting the data source makes the bar ask for its items at once.
    made->setDataSource(self);
    made->setResponder(self);
    made->setHidden(!made->items() || made->items()->empty());
    if (bar->appearance()) made->setAppearance(bar->appearance());
    lintraBar = std::move(made);
}

void LintraViewController::updateBar(LintraBarLocation location) {
    // Embedding wins over location: while a client view holds the bar, a location change just
    // embeds it there again.
    if (embeddingView) {
        embedBar(embeddingView);
        return;
    }
    if (!lintraBar) return;
    auto root = view();
    // A bar the client moved elsewhere by hand stays where it was put.
    if (auto holder = lintraBar->superview(); holder && holder != root) return;
    if (location == LintraBarLocation::preferred) location = bar->style().preferredLocation();

    // The highest layer position keeps the bar drawn above the page views that share this root
    // view.
    lintraBar->layer().zPosition = std::numeric_limits<float>::max();
    lintraBar->removeFromSuperview();
    root->addSubview(lintraBar);
    if (location == LintraBarLocation::bottom)
        (void)lintraBar->barAutoPinToBotton(bottomLayoutGuide());
    else
        (void)lintraBar->barAutoPinToTop(topLayoutGuide());
    root->layoutIfNeeded();
    layOutManagedBar();

    // Before the container has reported a position, the indicator starts at the first page.
    const CGFloat position = currentPosition ? pagingCoordinate(*currentPosition) : 0;
    updateBar(position, SorvikNavigationDirection::neutral);
    insetChildViewControllerIfNeeded(currentViewController());
}

// Handles three holders. In the embedding view the bar fills the bounds, in the controller's own
// view its frame is computed, and in another view its frame is left alone.
void LintraViewController::layOutManagedBar() {
    if (!lintraBar) return;
    auto holder = lintraBar->superview();
    if (!holder) return;
    if (embeddingView && holder == embeddingView) {
        lintraBar->setFrame(embeddingView->bounds());
        return;
    }
    auto root = viewIfLoaded();
    if (holder != root) return;
    const CGRect area = root->bounds();
    CGFloat height = 0;
    // A fixed height from the bar is used as it is; otherwise the bar is measured for the full
    // width of the view.
    if (auto fixed = lintraBar->height().explicitValue()) {
        height = *fixed;
    } else {
        height = lintraBar->systemLayoutSizeFitting({area.size.width, 0}).height;
    }
    const bool atBottom = bar->resolvedLocation() == LintraBarLocation::bottom;
    // With a view 800 high, a bottom guide of 34 and a bar of 48, a bottom bar starts at 718. A
    // top bar starts right where the top guide ends.
    const CGFloat y = atBottom ? area.size.height - bottomLayoutGuide()->length() - height : topLayoutGuide()->length();
    lintraBar->setFrame({{0, y}, {area.size.width, height}});
}

// MARK: moving the bar

void LintraViewController::updateBar(CGFloat position, SorvikNavigationDirection direction) {
    // A position that is no number would spread through the bar's constants.
    if (!std::isfinite(position)) return;
    auto active = activeLintraBar();
    const int pages = pageCount().value_or(0);
    const int items = active && active->items() ? static_cast<int>(active->items()->size()) : 0;
    // While items and pages disagree the bar is not moved past its last item.
    if (position >= items - 1 && items != pages) return;
    if (active) active->updatePosition(position, direction);
}

void LintraViewController::reloadBarWithCurrentPosition() {
    // During an animated page change a layout pass would otherwise set the indicator to the
    // container's current position and disturb the running animation.
    if (!currentPosition || isBarAnimating_) return;
    updateBar(pagingCoordinate(*currentPosition), SorvikNavigationDirection::neutral);
}

// MARK: container events

void LintraViewController::willScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                                              SorvikNavigationDirection direction, bool animated) {
    (void)sorvikViewController;
    auto source = dataSource();
    // The target page is inset before it scrolls in, so its content does not jump on arrival.
    // Without a data source the call gets null and does nothing.
    insetChildViewControllerIfNeeded(source ? source->viewController(*this, index) : nullptr);
    if (!animated) return;
    // Set before the animation starts, so that layout passes from here on leave the indicator
    // alone until didScrollToPageAt clears the flag.
    isBarAnimating_ = true;
    std::weak_ptr<LintraViewController> weak = lintraSelf();
    UIView::animate(kTabPagerBarAnimationDuration, [weak, index, direction] {
        auto self = weak.lock();
        if (!self) return;
        auto active = self->activeLintraBar();
        if (!active) return;
        active->updatePosition(static_cast<CGFloat>(index), direction);
        // Laying out inside the block makes the frame changes part of the animation instead of
        // leaving them for a later pass.
        active->layoutIfNeeded();
    });
}

void LintraViewController::didScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                                             SorvikNavigationDirection direction, bool animated) {
    (void)sorvikViewController, (void)animated;
    // Cleared on arrival, after which the indicator is put exactly on the landed page, whether or
    // not the change was animated.
    isBarAnimating_ = false;
    updateBar(static_cast<CGFloat>(index), direction);
}

void LintraViewController::didScrollTo(SorvikViewController& sorvikViewController, CGPoint position,
                                       SorvikNavigationDirection direction, bool animated) {
    (void)sorvikViewController;
    // An animated change is drawn by its own 0.3 s animation.
    if (animated) return;
    updateBar(pagingCoordinate(position), direction);
}

void LintraViewController::didReloadWith(SorvikViewController& sorvikViewController,
                                         const std::shared_ptr<UIViewController>& viewController,
                                         int currentPageIndex) {
    (void)sorvikViewController, (void)currentPageIndex;
    // A reload after the screen showed (pages that came with an answer, a
    // bar height the screen set for them) places the bar at once: no layout
    // pass of the screen comes to give it its frame.
    layOutManagedBar();
    // Reads the frame set just above, so the page passed in is inset by the bar's current height.
    reloadRequiredBarInsets();
    insetChildViewControllerIfNeeded(viewController);
}

// MARK: the bars' data source and responder

std::optional<std::vector<LintraBarItem>> LintraViewController::itemsFor(LintraBar& asking) {
    const std::size_t count = bar->items() ? bar->items()->size() : 0;
    // With a limit of 5, six items are refused as a whole rather than cut to five. A negative
    // limit counts as 0, and a bar without a limit gets the full list.
    if (auto limit = asking.itemCountLimit(); limit && count > static_cast<std::size_t>(std::max(*limit, 0))) {
        KOZLog("LintraBar Error:\nItems in bar.items exceed the available count for the current bar style: (" +
               std::to_string(*limit) + ").");
        KOZLog("Either reduce the number of items or use a different style. Escaping now.");
        return std::nullopt;
    }
    return bar->items();
}

bool LintraViewController::barShouldSelectItemAt(LintraBar& asking, int index) {
    (void)asking;
    auto listener = bar->delegate.lock();
    // Without a living delegate, taps are allowed.
    return listener ? listener->barShouldSelectItemAt(index) : true;
}

void LintraViewController::barDidSelectItemAt(LintraBar& asking, int index) {
    (void)asking;
    // The delegate hears of the tap before the page change is requested, so it can still see the
    // old page as current.
    if (auto listener = bar->delegate.lock()) listener->barDidSelectItemAt(index);
    (void)scrollToPage(Page::at(index), true);
}

// MARK: configuration changes

void LintraViewController::configDidUpdate(LintraBarConfig& config, const LintraBarStyle& style) {
    (void)config;
    if (attachedLintraBar) return;
    if (lintraBar) lintraBar->removeFromSuperview();
    // The old bar is released before the new one is built. The new bar has no superview yet, so
    // updateBar does not mistake it for one the client moved.
    lintraBar.reset();
    reloadBar(style);
    updateBar(bar->location());
}

void LintraViewController::configDidUpdate(LintraBarConfig& config, LintraBarLocation location) {
    (void)config;
    if (attachedLintraBar) return;
    updateBar(location);
}

void LintraViewController::configDidUpdate(LintraBarConfig& config,
                                           const std::optional<std::vector<LintraBarItem>>& items) {
    (void)config, (void)items;
    // Reloading makes the active bar ask for its items again through itemsFor. The layout steps
    // follow because a measured bar height can change with the items, and the insets depend on
    // that height.
    if (auto active = activeLintraBar()) active->reloadData();
    if (auto root = viewIfLoaded()) root->layoutIfNeeded();
    layOutManagedBar();
    reloadRequiredBarInsets();
}

void LintraViewController::configDidUpdate(LintraBarConfig& config,
                                           const std::shared_ptr<LintraBarAppearance>& appearance) {
    (void)config;
    if (auto active = activeLintraBar()) active->setAppearance(appearance);
}

// MARK: bars placed by the client

void LintraViewController::attach(const std::shared_ptr<LintraBar>& client) {
    if (attachedLintraBar) {
        lintra::programmingError(
            "Lintra - You must detach the currently attached bar before attempting to attach a new bar.");
    }
    // The check above comes first, so passing null while a bar is attached still stops the
    // process; otherwise null is ignored.
    if (!client) return;
    if (lintraBar) lintraBar->setHidden(true);
    reloadRequiredBarInsets();
    auto self = lintraSelf();
    client->setDataSource(self);
    client->setResponder(self);
    client->transitionStore = barTransitionStore;
    if (bar->appearance()) client->setAppearance(bar->appearance());
    client->setHidden(true);
    attachedLintraBar = client;
    // Its items show it again when there are any.
    client->reloadData();
}

std::shared_ptr<LintraBar> LintraViewController::detachAttachedBar() {
    // Emptying the member first makes the managed bar the active one for the reload, layout and
    // inset steps below.
    auto detached = std::exchange(attachedLintraBar, nullptr);
    if (!detached) return nullptr;
    detached->setDataSource({});
    detached->setResponder({});
    detached->transitionStore.reset();
    detached->setHidden(false);
    // attach hid the managed bar; refilling it lets its items show it again.
    if (lintraBar) lintraBar->reloadData();
    if (auto root = viewIfLoaded()) root->layoutIfNeeded();
    layOutManagedBar();
    reloadRequiredBarInsets();
    return detached;
}

void LintraViewController::embedBar(const std::shared_ptr<UIView>& view) {
    // Before the managed bar exists the request is dropped and the view is not remembered, so a
    // call made before the view loads has no effect.
    if (!lintraBar || !view) return;
    if (embeddingView && embeddingView != view) {
        lintra::programmingError(
            "Lintra - The bar must be disembedded from the view it is currently embedded in first. Use disembedBar().");
    }
    // Recorded before the layout and inset steps, since both test it: the bar then fills this
    // view, and its share of the required insets becomes zero.
    embeddingView = view;
    lintraBar->removeFromSuperview();
    view->addSubview(lintraBar);
    (void)ext::pinToEdges(*lintraBar, *view);
    layOutManagedBar();
    reloadRequiredBarInsets();
    view->layoutIfNeeded();
}

void LintraViewController::embedBar(UIView& inView) { embedBar(inView.sharedView()); }

void LintraViewController::disembedBar() {
    if (!lintraBar || !embeddingView) return;
    lintraBar->removeFromSuperview();
    // Both steps above updateBar are needed. With embeddingView still set the bar would be
    // embedded again, and with its old superview it would be taken for a bar the client moved and
    // left there.
    embeddingView.reset();
    updateBar(bar->location());
    // The bar's height counts toward the insets again now that it is back in the controller's own
    // view.
    reloadRequiredBarInsets();
}
