/*
 * Keeps a menu and a pager of view controllers in step through a state machine. Taps, swipes,
 * pager scrolling and calls to select become events passed to fire; the machine answers through
 * the callbacks set in configureStateMachine, and handleStateUpdate stores the new state before it
 * moves the menu. The menu holds only a window of items, chosen by generateItems, stored by
 * install and moved by reloadItems. Until the first layout pass a selection is merely recorded;
 * viewDidLayoutSubviews then loads the page and the menu and attaches the pager's delegate.
 */
#include "traveler/ui/paging_menu/controller/PagingViewController.h"

#include "platform/ui/controls/UISwipeGestureRecognizer.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "traveler/ui/paging_menu/PagingProgrammingError.h"
#include "traveler/ui/paging_menu/cells/PagingCell.h"
#include "traveler/ui/paging_menu/controller/IndexedPagingDataSource.h"
#include "traveler/ui/paging_menu/controller/PagingView.h"
#include "traveler/ui/paging_menu/items/PagingDiff.h"
#include "traveler/ui/paging_menu/layout/PagingDistance.h"
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"
#include "traveler/ui/paging_menu/layout/ScrollViewEdge.h"
#include "traveler/ui/paging_menu/state/PagingStateMachine.h"

#include <algorithm>
#include <cmath>

// The size cache and the layout are built on the same shared options object, so a setter that
// changes it in place reaches both. Members are initialised in declaration order, so options_ must
// be declared ahead of the members built from it.
PagingViewController::PagingViewController()
    : options_(std::make_shared<PagingOptions>()), sizeCache_(std::make_shared<PagingSizeCache>(options_)),
      stateMachine_(std::make_unique<PagingStateMachine>(PagingState::empty())),
      pageViewController_(std::make_shared<TrioPageViewController>(TrioPageViewControllerNavigationOrientation::horizontal)),
      collectionViewLayout_(createLayout(nullptr, options_)),
      collectionView_(std::make_shared<UICollectionView>(CGRect{}, collectionViewLayout_)) {
    configureCollectionViewLayout();
}

// Defined here, where PagingStateMachine is a complete type, because the unique_ptr has to delete
// it.
PagingViewController::~PagingViewController() = default;

// Wires the callbacks on first use instead of in the constructor, since they need a weak pointer
// to this controller and none can be had before a shared pointer owns it. Events should therefore
// go through fire or this accessor, not straight to stateMachine_.
PagingStateMachine& PagingViewController::stateMachine() {
    if (!stateMachineConfigured_) {
        // Set before the wiring, so that a nested call does not wire the machine a second time.
        stateMachineConfigured_ = true;
        configureStateMachine();
    }
    return *stateMachine_;
}

void PagingViewController::fire(const PagingEvent& event) { stateMachine().fire(event); }

// The cast is unchecked: it relies on loadView having installed a PagingView, and an override of
// loadView must do the same.
std::shared_ptr<PagingView> PagingViewController::pagingView() { return std::static_pointer_cast<PagingView>(view()); }

// --- configuration

void PagingViewController::setMenuLayoutClass(PagingLayoutFactory factory) {
    collectionViewLayout_ = createLayout(factory, options_);
    // The new layout gets the items, sizes and state before the collection view sees it, so it is
    // never asked to lay out an empty model.
    configureCollectionViewLayout();
    collectionView_->setCollectionViewLayout(collectionViewLayout_, false);
}

void PagingViewController::setMenuInteraction(PagingMenuInteraction interaction) {
    options_->menuInteraction = interaction;
    configureMenuInteraction();
}

void PagingViewController::setContentInteraction(PagingContentInteraction interaction) {
    options_->contentInteraction = interaction;
    configureContentInteraction();
}

void PagingViewController::setIndicatorClass(PagingOptions::IndicatorFactory factory) {
    // The factory has to be in the options first, because the registration call carries no
    // argument.
    options_->indicatorClass = std::move(factory);
    collectionViewLayout_->registerIndicatorClass();
}

void PagingViewController::setBorderClass(PagingOptions::BorderFactory factory) {
    options_->borderClass = std::move(factory);
    collectionViewLayout_->registerBorderClass();
}

void PagingViewController::setDataSource(std::weak_ptr<PagingViewControllerDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    configureDataSource();
}

void PagingViewController::setDelegate(std::weak_ptr<PagingViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The size cache is wired with an item to try the delegate on. With no current item yet, this
    // is left to select, which does it for the item it is given.
    if (auto current = state_.currentPagingItem()) configureSizeCache(*current);
}

// Hands the layout the controller's present items and state. Later changes have to be assigned to
// the layout again, as install, removeAll and handleStateUpdate do; a new place that changes
// visibleItems_ or state_ must do so too.
void PagingViewController::configureCollectionViewLayout() {
    collectionViewLayout_->visibleItems = visibleItems_;
    collectionViewLayout_->sizeCache = sizeCache_;
    collectionViewLayout_->state = state_;
    collectionViewLayout_->registerIndicatorClass();
    collectionViewLayout_->registerBorderClass();
}

void PagingViewController::configureStateMachine() {
    // The controller owns the machine, so a strong pointer in these callbacks would form a cycle
    // and neither would be freed. When the controller is gone, each callback does nothing or
    // returns an empty answer.
    std::weak_ptr<PagingViewController> weak = std::static_pointer_cast<PagingViewController>(sharedController());
    auto& machine = *stateMachine_;
    machine.onPagingItemSelect = [weak](const AnyPagingItem& item, PagingDirection direction, bool animated) {
        auto self = weak.lock();
        if (!self) return;
        // The pager is set moving before the delegate hears of the selection.
        self->handlePagingItemSelect(item, direction, animated);
        if (auto d = self->delegate()) d->selectedItem(*self, item);
    };
    machine.onStateChange = [weak](const PagingState& old, const PagingState& state, const PagingEvent* event) {
        if (auto self = weak.lock()) self->handleStateUpdate(old, state, event);
    };
    machine.pagingItemBeforeItem = [weak](const AnyPagingItem& item) -> std::optional<AnyPagingItem> {
        auto self = weak.lock();
        auto source = self ? self->infiniteDataSource() : nullptr;
        return source ? source->pagingItemBefore(*self, item) : std::nullopt;
    };
    machine.pagingItemAfterItem = [weak](const AnyPagingItem& item) -> std::optional<AnyPagingItem> {
        auto self = weak.lock();
        auto source = self ? self->infiniteDataSource() : nullptr;
        return source ? source->pagingItemAfter(*self, item) : std::nullopt;
    };
    machine.transitionFromItem = [weak](const AnyPagingItem& current, const std::optional<AnyPagingItem>& upcoming) {
        auto self = weak.lock();
        return self ? self->transitionFromItem(current, upcoming) : PagingTransition{};
    };
}

// Tells the state machine where the menu stands and how far it must travel to bring the upcoming
// item to its selected position. updateContentOffset later works from these two values.
PagingTransition PagingViewController::transitionFromItem(const AnyPagingItem& current,
                                                          const std::optional<AnyPagingItem>& upcoming) {
    if (!upcoming) return {};
    // The distance is worked out from layout attributes, so an upcoming item outside the window is
    // loaded first. Existing items are kept, because the current item's attributes are needed as
    // well. The reload can move the menu, so the content offset is read only after it.
    if (!visibleItems_.itemsCache().contains(*upcoming)) reloadItems(*upcoming, true);
    const PagingDistance distance(collectionView_, current, *upcoming, visibleItems_, sizeCache_,
                                  options_->selectedScrollPosition, collectionViewLayout_->layoutAttributes());
    return {collectionView_->contentOffset(), distance.calculate()};
}

void PagingViewController::configureSizeCache(const AnyPagingItem& pagingItem) {
    auto d = delegate();
    if (!d) return;
    std::weak_ptr<PagingViewController> weak = std::static_pointer_cast<PagingViewController>(sharedController());
    // The delegate is looked up on each call rather than captured, so the cache follows a delegate
    // that is replaced or goes away.
    sizeCache_->widthForPagingItem = [weak](const AnyPagingItem& item, bool selected) -> std::optional<CGFloat> {
        auto self = weak.lock();
        auto delegate = self ? self->delegate() : nullptr;
        return delegate ? delegate->widthForPagingItem(*self, item, selected) : std::nullopt;
    };
    // A delegate counts as supplying widths only if it returns one for this item in its unselected
    // form; an empty answer leaves the flag untouched.
    if (d->widthForPagingItem(*this, pagingItem, false)) sizeCache_->implementsWidthDelegate = true;
}

// Asks the data source for every item up front, in index order, so an item's place in the list
// equals its page index. No data source means an empty list.
std::vector<AnyPagingItem> PagingViewController::generateItemsForIndexedDataSource() {
    auto source = dataSource();
    const int count = source ? source->numberOfViewControllers(*this) : 0;
    if (count < 0) paging_menu::programmingError("numberOfViewControllers(in:): a data source cannot have fewer than 0 pages");
    std::vector<AnyPagingItem> items;
    for (int index = 0; index < count; ++index)
        if (auto s = dataSource()) items.push_back(s->pagingItemForIndex(*this, index));
    return items;
}

// Puts an indexed source between the data source, which answers by index, and the rest of the
// controller, which asks by item. The list must be filled and the source installed before the
// select at the end, because selecting may already ask for neighbours and pages.
void PagingViewController::configureDataSource() {
    indexedDataSource_ = std::make_shared<IndexedPagingDataSource>();
    indexedDataSource_->items = generateItemsForIndexedDataSource();
    std::weak_ptr<PagingViewController> weak = std::static_pointer_cast<PagingViewController>(sharedController());
    indexedDataSource_->viewControllerForIndex = [weak](int index) -> std::shared_ptr<UIViewController> {
        auto self = weak.lock();
        auto source = self ? self->dataSource() : nullptr;
        return source ? source->viewControllerForIndex(*self, index) : nullptr;
    };
    infiniteDataSource_ = indexedDataSource_;
    // An empty data source selects nothing, which leaves the state as it was.
    if (!indexedDataSource_->items.empty()) select(indexedDataSource_->items.front(), false);
}

void PagingViewController::configureMenuInteraction() {
    // Starts from a menu that neither scrolls nor listens for swipes, then adds what the chosen
    // mode needs. Removing the earlier recognizers keeps repeated calls from stacking them, which
    // would make one swipe move several items.
    collectionView_->isScrollEnabled = false;
    collectionView_->alwaysBounceHorizontal = false;
    if (swipeGestureRecognizerLeft_) collectionView_->removeGestureRecognizer(swipeGestureRecognizerLeft_);
    if (swipeGestureRecognizerRight_) collectionView_->removeGestureRecognizer(swipeGestureRecognizerRight_);
    switch (options_->menuInteraction) {
    case PagingMenuInteraction::scrolling:
        collectionView_->isScrollEnabled = true;
        collectionView_->alwaysBounceHorizontal = true;
        break;
    case PagingMenuInteraction::swipe: setupGestureRecognizers(); break;
    case PagingMenuInteraction::none: break;
    }
}

void PagingViewController::configureContentInteraction() {
    pageViewController_->scrollView()->isScrollEnabled =
        options_->contentInteraction == PagingContentInteraction::scrolling;
}

void PagingViewController::setupGestureRecognizers() {
    std::weak_ptr<PagingViewController> weak = std::static_pointer_cast<PagingViewController>(sharedController());
    const auto make = [&](unsigned direction) {
        // The collection view holds the recognizers and this controller holds the collection view,
        // hence the weak capture.
        auto recognizer = std::make_shared<UISwipeGestureRecognizer>([weak](UIGestureRecognizer& r) {
            if (auto self = weak.lock()) self->handleSwipeGestureRecognizer(static_cast<UISwipeGestureRecognizer&>(r));
        });
        recognizer->direction = direction;
        return recognizer;
    };
    auto left = make(UISwipeGestureRecognizer::left);
    auto right = make(UISwipeGestureRecognizer::right);
    collectionView_->addGestureRecognizer(left);
    collectionView_->addGestureRecognizer(right);
    swipeGestureRecognizerLeft_ = left;
    swipeGestureRecognizerRight_ = right;
}

// --- public operations

void PagingViewController::reloadData() {
    const auto remembered = state_.currentPagingItem();
    auto items = generateItemsForIndexedDataSource();
    // The stored list is replaced before resetItems runs, since that asks it for neighbours and
    // pages.
    if (indexedDataSource_) indexedDataSource_->items = items;
    std::optional<AnyPagingItem> target;
    // The equal item is taken from the new list, so anything that equality does not compare comes
    // from the fresh data.
    if (remembered)
        if (auto it = std::find(items.begin(), items.end(), *remembered); it != items.end()) target = *it;
    if (!target && !items.empty()) target = items.front();
    if (target) resetItems(*target);
    else fire(PagingEvent::removeAll());
}

void PagingViewController::reloadData(const AnyPagingItem& around) {
    AnyPagingItem target = around;
    // With only an infinite source there is no list to check against, and the given item is used
    // as it is.
    if (indexedDataSource_) {
        auto items = generateItemsForIndexedDataSource();
        indexedDataSource_->items = items;
        // An item the list no longer holds has no page: reload around the
        // first item instead, or empty the controller.
        if (std::find(items.begin(), items.end(), around) == items.end()) {
            if (items.empty()) {
                fire(PagingEvent::removeAll());
                return;
            }
            target = items.front();
        }
    }
    resetItems(target);
}

void PagingViewController::select(const AnyPagingItem& pagingItem, bool animated) {
    // The pager's delegate is attached at the end of the first layout pass, so its absence means
    // nothing has been laid out yet. Only the item is recorded then; viewDidLayoutSubviews brings
    // up its page and menu.
    if (!pageViewController_->delegate.lock()) {
        fire(PagingEvent::initial(pagingItem));
        configureSizeCache(pagingItem);
        return;
    }
    // After layout but with nothing selected, there is no item to move from: the page is set
    // directly, without direction or animation.
    if (state_.isEmpty()) {
        fire(PagingEvent::select(pagingItem, PagingDirection::none, false));
        if (isViewLoaded()) {
            selectViewController(pagingItem, PagingDirection::none, false);
            // The menu is filled only in a window; the item must be loaded before it can be
            // selected, since its index path comes from the loaded items.
            if (view()->window()) {
                reloadItems(pagingItem, false);
                selectCollectionViewItem(pagingItem, false);
            }
        }
        configureSizeCache(pagingItem);
        return;
    }
    const auto current = state_.currentPagingItem();
    // The direction is judged from the loaded menu items, and the state machine's callbacks carry
    // out the move.
    const PagingDirection direction = current ? visibleItems_.direction(*current, pagingItem) : PagingDirection::none;
    fire(PagingEvent::select(pagingItem, direction, animated));
}

void PagingViewController::select(int index, bool animated) {
    auto source = dataSource();
    if (!source)
        paging_menu::programmingError(
            "select(index:animated:): You need to set the dataSource property to use this method");
    // The item comes from the data source itself, not from the stored list, and the index is
    // passed on unchecked.
    select(source->pagingItemForIndex(*this, index), animated);
}

// --- view life cycle

void PagingViewController::loadView() {
    setView(std::make_shared<PagingView>(options_, collectionView_, pageViewController_->view()));
}

void PagingViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = std::static_pointer_cast<PagingViewController>(sharedController());
    // The containment calls follow UIKit's order: addChild, then the child's view enters the
    // hierarchy in configure, then didMove.
    addChild(pageViewController_);
    pagingView()->configure();
    pageViewController_->didMove(self);
    pageViewController_->dataSource = std::weak_ptr<TrioPageViewControllerDataSource>(self);
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->setDelegate(std::weak_ptr<UICollectionViewDelegate>(self));
    collectionView_->setDataSource(std::weak_ptr<UICollectionViewDataSource>(self));
    // The closure keeps a copy of the factory as it is now, so a menuItemClass set later does not
    // reach this registration.
    auto factory = options_->menuItemClass;
    collectionView_->registerCell([factory]() -> std::shared_ptr<UICollectionViewCell> { return factory(); },
                                  PagingCellReuseIdentifier);
    configureMenuInteraction();
    configureContentInteraction();
    // UIKit would otherwise add safe-area insets of its own to both scroll views and shift the
    // offsets this controller works with.
    pageViewController_->scrollView()->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    collectionView_->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
}

void PagingViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // The pages lay out in the same pass as the view that frames them.
    pageViewController_->layoutView();
    // What follows belongs to the first pass only; later passes just lay out the pager.
    if (didLayoutSubviews_) return;
    if (auto current = state_.currentPagingItem()) {
        // The window is loaded first, because selecting the menu item needs its index path there.
        reloadItems(*current, false);
        selectViewController(*current, PagingDirection::none, false);
        selectCollectionViewItem(*current, false);
    }
    // Attached last, so the set-up above causes no scroll callbacks, and even without a current
    // item, so that select knows from now on that layout has happened.
    pageViewController_->delegate =
        std::weak_ptr<TrioPageViewControllerDelegate>(std::static_pointer_cast<PagingViewController>(sharedController()));
    didLayoutSubviews_ = true;
}

void PagingViewController::viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) {
    UIViewController::viewWillTransition(size, coordinator);
    auto self = std::static_pointer_cast<PagingViewController>(sharedController());
    // Runs alongside the transition rather than ahead of it: generateItems measures the menu's
    // bounds to decide how many items to hold, and these change with the size.
    coordinator.animate([self] {
        self->fire(PagingEvent::transitionSize());
        if (auto current = self->state_.currentPagingItem()) {
            self->reloadItems(*current, false);
            self->selectCollectionViewItem(*current, false);
        }
    });
}

// --- selection and state updates

void PagingViewController::handleSwipeGestureRecognizer(UISwipeGestureRecognizer& recognizer) {
    const auto current = state_.currentPagingItem();
    if (!current) return;
    auto source = infiniteDataSource();
    std::optional<AnyPagingItem> target;
    if (source) {
        // A left swipe pulls the following item in, a right swipe the preceding one. At either end
        // of the items target stays empty and the swipe does nothing.
        if (recognizer.direction & UISwipeGestureRecognizer::left) target = source->pagingItemAfter(*this, *current);
        else if (recognizer.direction & UISwipeGestureRecognizer::right)
            target = source->pagingItemBefore(*this, *current);
    }
    if (target) select(*target, true);
}

void PagingViewController::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    (void)collectionView;
    const auto current = state_.currentPagingItem();
    if (!current) return;
    const auto tapped = visibleItems_.pagingItem(indexPath);
    // A path that the loaded items no longer cover is ignored.
    if (!tapped) return;
    fire(PagingEvent::select(*tapped, visibleItems_.direction(*current, *tapped), true));
}

// Moves the pager to the selected item. With item 2 current, item 3 scrolls forward, item 1
// scrolls in reverse, item 4 is set directly through selectViewController, and item 2 itself does
// nothing.
void PagingViewController::handlePagingItemSelect(const AnyPagingItem& pagingItem, PagingDirection direction,
                                                  bool animated) {
    const auto current = state_.currentPagingItem();
    if (!current) return;
    auto source = infiniteDataSource();
    if (source) {
        // The following item is tried first, so an item that is both neighbours, as in a cycle of
        // two, is reached by going forward.
        if (auto after = source->pagingItemAfter(*this, *current); after && *after == pagingItem) {
            pageViewController_->scrollForward(animated);
            pageViewController_->view()->layoutIfNeeded();
            return;
        }
        if (auto before = source->pagingItemBefore(*this, *current); before && *before == pagingItem) {
            pageViewController_->scrollReverse(animated);
            pageViewController_->view()->layoutIfNeeded();
            return;
        }
    }
    if (pagingItem != *current) selectViewController(pagingItem, direction);
}

void PagingViewController::selectViewController(const AnyPagingItem& pagingItem, PagingDirection direction,
                                                bool animated) {
    auto source = infiniteDataSource();
    if (!source) return;
    // With the indexed source, an item that has no page stops the program here.
    auto page = source->viewControllerForPagingItem(*this, pagingItem);
    pageViewController_->selectViewController(page, pageViewControllerNavigationDirection(direction), animated);
}

void PagingViewController::selectCollectionViewItem(const AnyPagingItem& pagingItem, bool animated) {
    collectionView_->selectItem(visibleItems_.indexPath(pagingItem), animated, options_->scrollPosition());
}

void PagingViewController::handleStateUpdate(const PagingState& oldState, const PagingState& state,
                                             const PagingEvent* event) {
    (void)oldState;
    // Both copies are replaced before anything else, because the steps below, and the events they
    // fire, read the state from here and from the layout.
    state_ = state;
    collectionViewLayout_->state = state;
    if (auto selected = state.asSelected()) {
        if (!event) return;
        // A reload event matches neither test, so the one that reloadItems fires at its end does
        // not set off another reload.
        if (event->is<PagingEvent::FinishScrolling>() || event->is<PagingEvent::TransitionSize>()) {
            // While a finger is dragging the menu, recentring it would pull it away from the user.
            if (collectionView_->isDragging()) return;
            const bool animated = options_->menuTransition == PagingMenuTransition::animateAfter;
            // Copied out, because reloadItems fires an event of its own that may replace the state
            // this was read from.
            const AnyPagingItem item = selected->pagingItem;
            reloadItems(item, false);
            selectCollectionViewItem(item, animated);
        } else if (event->is<PagingEvent::Reset>()) {
            collectionViewLayout_->invalidateLayout();
        }
    } else if (state.asScrolling()) {
        PagingInvalidationContext context;
        if (state.upcomingPagingItem()) {
            updateContentOffset();
            // Widths from a delegate may differ between the selected and the plain form, so the
            // sizes are worked out anew while scrolling.
            if (sizeCache_->implementsWidthDelegate) context.invalidateSizes = true;
        }
        collectionViewLayout_->invalidateLayout(context);
    } else {
        // Neither selected nor scrolling leaves the empty state.
        removeAll();
    }
}

// Moves the menu along with the pages, measured from where it stood when the scroll began, so
// rounding does not build up. With initial x 100, distance 80 and progress -0.5 the menu goes to
// 140. Only the size of progress counts; the way the menu moves comes from the sign of distance.
void PagingViewController::updateContentOffset() {
    if (options_->menuTransition != PagingMenuTransition::scrollAlongside) return;
    const auto scrolling = state_.asScrolling();
    if (!scrolling) return;
    // A menu narrower than its view has nowhere to scroll.
    if (collectionView_->contentSize().width < collectionView_->bounds().width()) return;
    if (scrolling->progress == 0) return;
    collectionView_->setContentOffset(
        {scrolling->initialContentOffset.x + scrolling->distance * std::abs(scrolling->progress),
         scrolling->initialContentOffset.y});
}

void PagingViewController::removeAll() {
    visibleItems_ = PagingItems();
    // The layout and the controller must both be empty before reloadData, which asks
    // numberOfItemsInSection for the new count.
    collectionViewLayout_->visibleItems = visibleItems_;
    pageViewController_->removeAllViewControllers();
    collectionView_->reloadData();
}

// --- pages

std::shared_ptr<UIViewController> PagingViewController::pageNextTo(bool after) {
    // The pager's own argument is not used: the neighbours are those of the
    // current item, asked afresh on every call.
    auto source = infiniteDataSource();
    const auto current = state_.currentPagingItem();
    // With no source or nothing selected there is no neighbour, and the pager gets null, as it
    // does at either end.
    if (!source || !current) return nullptr;
    const auto next = after ? source->pagingItemAfter(*this, *current) : source->pagingItemBefore(*this, *current);
    return next ? source->viewControllerForPagingItem(*this, *next) : nullptr;
}

std::shared_ptr<UIViewController> PagingViewController::viewControllerBefore(TrioPageViewController&,
                                                                             const std::shared_ptr<UIViewController>&) {
    return pageNextTo(false);
}

std::shared_ptr<UIViewController> PagingViewController::viewControllerAfter(TrioPageViewController&,
                                                                            const std::shared_ptr<UIViewController>&) {
    return pageNextTo(true);
}

void PagingViewController::willStartScrollingFrom(TrioPageViewController&,
                                                  const std::shared_ptr<UIViewController>& starting,
                                                  const std::shared_ptr<UIViewController>& destination) {
    // The delegate hears this only if the state already names an upcoming item; otherwise
    // isScrollingFrom announces the scroll.
    if (auto upcoming = state_.upcomingPagingItem())
        if (auto d = delegate()) d->willScrollToItem(*this, *upcoming, starting, destination);
}

void PagingViewController::isScrollingFrom(TrioPageViewController&, const std::shared_ptr<UIViewController>& starting,
                                           const std::shared_ptr<UIViewController>& destination, CGFloat progress) {
    const auto current = state_.currentPagingItem();
    if (!current) return;
    // Copied before the event, since fire leads to handleStateUpdate, which overwrites state_. The
    // old state tells the first step of a scroll from the later ones.
    const PagingState old = state_;
    // Scroll callbacks that come while the view is in no window are dropped.
    if (!view()->window()) return;
    fire(PagingEvent::scroll(progress));
    auto d = delegate();
    // The step that leaves the selected state is reported as a scroll about to start, and those
    // after it as progress. So for progress 0.1 then 0.2, the delegate gets willScrollToItem and
    // then isScrollingFromItem.
    if (old.asSelected()) {
        if (auto upcoming = state_.upcomingPagingItem(); upcoming && destination && d)
            d->willScrollToItem(*this, *upcoming, starting, destination);
    } else if (d) {
        d->isScrollingFromItem(*this, *current, state_.upcomingPagingItem(), starting, destination, progress);
    }
}

void PagingViewController::didFinishScrollingFrom(TrioPageViewController&,
                                                  const std::shared_ptr<UIViewController>& starting,
                                                  const std::shared_ptr<UIViewController>& destination,
                                                  bool transitionSuccessful) {
    // An unsuccessful end fires no event, but the delegate is still told of it below.
    if (transitionSuccessful) {
        // A finished move without an upcoming item has nothing to arrive at, so the scroll is
        // cancelled instead.
        if (!state_.upcomingPagingItem()) fire(PagingEvent::cancelScrolling());
        else fire(PagingEvent::finishScrolling());
    }
    // Read after the event, so the delegate is given the current item as the event left it.
    if (auto current = state_.currentPagingItem())
        if (auto d = delegate()) d->didScrollToItem(*this, *current, starting, destination, transitionSuccessful);
}

// --- menu items

std::set<AnyPagingItem, std::less<>> PagingViewController::generateItems(const AnyPagingItem& around) {
    std::set<AnyPagingItem, std::less<>> items{around};
    auto source = infiniteDataSource();
    AnyPagingItem front = around, back = around;
    // Before the menu has been given a width the budget is 0 and the window is just the one item.
    const CGFloat width = collectionView_->bounds().width();
    const CGFloat spacing = options_->menuItemSpacing;
    // Walks from cursor until the budget is spent or the source ends, and returns what is left.
    // The last item may overshoot, making the rest negative: 250 with items 100 wide and no
    // spacing leaves -50, which the next pass gets less.
    const auto pass = [&](CGFloat budget, AnyPagingItem& cursor, bool before) {
        while (budget > 0) {
            std::optional<AnyPagingItem> next;
            if (source) next = before ? source->pagingItemBefore(*this, cursor) : source->pagingItemAfter(*this, cursor);
            if (!next) break;
            budget -= itemWidth(*next);
            budget -= spacing;
            cursor = *next;
            items.insert(*next);
        }
        return budget;
    };
    const CGFloat frontLeft = pass(width, front, true);
    const CGFloat backLeft = pass(width + frontLeft, back, false);
    // Goes on from where the first pass stopped, as front was moved along by reference. With width
    // 300, items 100 wide, no spacing, and item 9 the last: the first pass takes 8, 7 and 6, the
    // second finds nothing and returns 300, and this one adds 5, 4 and 3.
    pass(backLeft, front, true);
    return items;
}

CGFloat PagingViewController::itemWidth(const AnyPagingItem& pagingItem) {
    const auto current = state_.currentPagingItem();
    // The size cache is asked only once there is a current item, as its widths depend on which
    // item is selected.
    if (!current) return options_->estimatedItemWidth();
    if (*current == pagingItem) return sizeCache_->itemWidthSelected(pagingItem);
    return sizeCache_->itemWidth(pagingItem);
}

// An absent item counts as having no neighbour, which is the answer install needs for an empty
// window.
bool PagingViewController::hasItemBefore(const std::optional<AnyPagingItem>& pagingItem) {
    auto source = infiniteDataSource();
    return pagingItem && source && source->pagingItemBefore(*this, *pagingItem).has_value();
}

bool PagingViewController::hasItemAfter(const std::optional<AnyPagingItem>& pagingItem) {
    auto source = infiniteDataSource();
    return pagingItem && source && source->pagingItemAfter(*this, *pagingItem).has_value();
}

void PagingViewController::install(std::vector<AnyPagingItem> items) {
    std::optional<AnyPagingItem> first, last;
    // The ends are copied out because items is moved from in the next statement.
    if (!items.empty()) first = items.front(), last = items.back();
    visibleItems_ = PagingItems(std::move(items), hasItemBefore(first), hasItemAfter(last));
    // The layout keeps the same items as the controller; if they differed, its index paths would
    // point at other items.
    collectionViewLayout_->visibleItems = visibleItems_;
}

// Rebuilds the menu and, unless passRefresh is set, the pages as well. The window is installed
// before the reset event, so that whatever reacts to it finds the new items.
void PagingViewController::resetItems(const AnyPagingItem& around) {
    const auto window = generateItems(around);
    install({window.begin(), window.end()});
    fire(PagingEvent::reset(around));
    collectionView_->reloadData();
    if (!passRefresh) {
        pageViewController_->removeAllViewControllers();
        selectViewController(around, PagingDirection::none, false);
        // Changing the pages can call back into this controller and fire scroll events, so the
        // reset is repeated once they are in place.
        fire(PagingEvent::reset(around));
    }
    // The flag spares the pages for one reset only.
    passRefresh = false;
}

// Swaps the window of items while the menu appears to stand still, by shifting the content offset
// by the width that was added or removed. keepExisting merges the old window into the new one
// instead of dropping it.
void PagingViewController::reloadItems(const AnyPagingItem& around, bool keepExisting) {
    auto window = generateItems(around);
    if (keepExisting) window.insert(visibleItems_.items.begin(), visibleItems_.items.end());
    // Attributes, offset and items are taken before install, as the widths of removed items can be
    // found only in the old layout.
    const auto oldAttributes = collectionViewLayout_->layoutAttributes();
    const CGPoint oldOffset = collectionView_->contentOffset();
    const PagingItems oldItems = visibleItems_;
    install({window.begin(), window.end()});
    collectionView_->reloadData();
    // Prepared at once, because the widths of the added items are read a few lines below.
    collectionViewLayout_->prepare();

    const PagingDiff diff(oldItems, visibleItems_);
    const CGFloat spacing = options_->menuItemSpacing;
    CGFloat offset = 0;
    // One removed item 90 wide with spacing 10 makes offset 100, so a menu at x 250 goes to 150.
    // Two added items 80 wide make it -180 and the menu goes to 430. An item without attributes
    // counts as spacing alone.
    for (auto& path : diff.removed()) {
        auto it = oldAttributes.find(path);
        offset += (it == oldAttributes.end() ? 0 : it->second->bounds().size.width) + spacing;
    }
    const auto& newAttributes = collectionViewLayout_->layoutAttributes();
    for (auto& path : diff.added()) {
        auto it = newAttributes.find(path);
        offset -= (it == newAttributes.end() ? 0 : it->second->bounds().size.width) + spacing;
    }
    collectionView_->setContentOffset({oldOffset.x - offset, oldOffset.y});
    collectionView_->layoutIfNeeded();
    // Sent after the shift and the layout, so the event carries the offset the menu really ended
    // at.
    fire(PagingEvent::reload(collectionView_->contentOffset()));
}

// --- menu collection view

int PagingViewController::numberOfItemsInSection(UICollectionView& collectionView, int section) {
    (void)collectionView, (void)section;
    return static_cast<int>(visibleItems_.items.size());
}

std::shared_ptr<UICollectionViewCell> PagingViewController::cellForItemAt(UICollectionView& collectionView,
                                                                          const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PagingCell>(
        collectionView.dequeueReusableCell(PagingCellReuseIdentifier, indexPath));
    if (!cell) paging_menu::programmingError("collectionView(_:cellForItemAt:): the menu cell is not a PagingCell");
    const auto item = visibleItems_.pagingItem(indexPath);
    // A path beyond the loaded items gets the cell back without an item.
    if (!item) return cell;
    const auto current = state_.currentPagingItem();
    // Selection is judged by the controller's current item, not by the collection view's own
    // selection.
    const bool selected = current && *current == *item;
    cell->setPagingItem(*item, selected, *options_);
    if (auto d = delegate()) d->collectionViewWillShowItem(*this, *item, selected);
    return cell;
}

void PagingViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // With no cells on screen there is no edge to speak of, and nothing is loaded.
    if (collectionView_->indexPathsForVisibleItems().empty()) return;
    // A reload moves the menu and lands here again; the window it installed
    // is not reloaded a second time from inside itself.
    if (loadingAtEdge_) return;
    const UIEdgeInsets insets = collectionViewLayout_->contentInsets();
    std::optional<AnyPagingItem> anchor;
    // Near an end of the loaded window, that end's item becomes the centre of a new one. With
    // items 3 to 9 loaded, reaching the left edge reloads around 3, provided the source has items
    // before it. A menu near both edges is treated as being at the left.
    if (ext::near(scrollView, Edge::left, insets.left)) {
        if (!visibleItems_.items.empty() && visibleItems_.hasItemsBefore()) anchor = visibleItems_.items.front();
    } else if (ext::near(scrollView, Edge::right, insets.right)) {
        if (!visibleItems_.items.empty() && visibleItems_.hasItemsAfter()) anchor = visibleItems_.items.back();
    }
    if (!anchor) return;
    // Raised only around the reload, whose setContentOffset would otherwise start another one.
    loadingAtEdge_ = true;
    reloadItems(*anchor, false);
    loadingAtEdge_ = false;
}
