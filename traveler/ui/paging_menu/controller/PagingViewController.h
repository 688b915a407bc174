#pragma once

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIViewController.h"
#include "traveler/ui/paging_menu/controller/PagingViewControllerProtocols.h"
#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"
#include "traveler/ui/paging_menu/items/PagingItems.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"
#include "traveler/ui/paging_menu/state/PagingEvent.h"
#include "traveler/ui/paging_menu/state/PagingState.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

class IndexedPagingDataSource;
class PagingSizeCache;
class PagingStateMachine;
class PagingView;
class UISwipeGestureRecognizer;

// A container screen with one page per item and, above the pages, a
// scrolling menu of item cells with an indicator and a border. The
// embedding screen makes one, sets its options (the menu cell factory
// before the view loads), gives it a data source (a finite list, wrapped
// into the neighbour-based data source the controller runs on) or an
// infinite data source, and a delegate, adds it as a child and places its
// view. It calls reloadData() when its list changes and select() to choose
// the shown item.
//
// Every input (a menu tap or swipe, a page drag and its progress, the end
// of a page transition, a size change, a reload) becomes an event of the
// state machine; the controller stores the state the machine reports and
// moves the menu, its offset and the pages from it. The menu holds only a
// window of about two menu widths of items around the selection and moves
// that window as the selection changes or the menu is scrolled to an end,
// keeping the shared items in place. Until the first layout pass a
// selection is only recorded; that pass shows it.
//
// Data sources and delegate are weak; the controller owns its options,
// layout, menu, pager, size cache and state machine, and every closure it
// installs on them holds it weakly. Main thread only; calls re-enter
// synchronously (a state report may reload the menu, whose offset change
// may reload it again) and complete before the outermost call returns.
class PagingViewController : public UIViewController,
                             public UICollectionViewDataSource,
                             public UICollectionViewDelegate,
                             public TrioPageViewControllerDataSource,
                             public TrioPageViewControllerDelegate {
public:
    static constexpr const char* PagingCellReuseIdentifier = "PagingCellReuseIdentifier";

    PagingViewController();
    ~PagingViewController() override;

    // --- configuration
    const std::shared_ptr<PagingOptions>& options() const { return options_; }
    // Makes a new menu layout with this factory and switches the menu to it.
    virtual void setMenuLayoutClass(PagingLayoutFactory factory);
    virtual void setMenuInteraction(PagingMenuInteraction interaction);
    virtual void setContentInteraction(PagingContentInteraction interaction);
    virtual void setIndicatorClass(PagingOptions::IndicatorFactory factory);
    virtual void setBorderClass(PagingOptions::BorderFactory factory);

    std::shared_ptr<PagingViewControllerDataSource> dataSource() const { return dataSource_.lock(); }
    virtual void setDataSource(std::weak_ptr<PagingViewControllerDataSource> dataSource);
    std::shared_ptr<PagingViewControllerInfiniteDataSource> infiniteDataSource() const {
        return infiniteDataSource_.lock();
    }
    virtual void setInfiniteDataSource(std::weak_ptr<PagingViewControllerInfiniteDataSource> dataSource) {
        infiniteDataSource_ = std::move(dataSource);
    }
    std::shared_ptr<PagingViewControllerDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(std::weak_ptr<PagingViewControllerDelegate> delegate);

    // --- state and parts
    const PagingState& state() const { return state_; }
    const PagingItems& visibleItems() const { return visibleItems_; }
    const std::shared_ptr<PagingCollectionViewLayout>& collectionViewLayout() const { return collectionViewLayout_; }
    const std::shared_ptr<UICollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<TrioPageViewController>& pageViewController() const { return pageViewController_; }
    std::shared_ptr<PagingView> pagingView();
    const std::shared_ptr<PagingSizeCache>& sizeCache() const { return sizeCache_; }
    // When set, the next reset of the items keeps the pages as they are.
    bool passRefresh = false;

    // --- operations
    virtual void reloadData();
    virtual void reloadData(const AnyPagingItem& around);
    virtual void select(const AnyPagingItem& pagingItem, bool animated = false);
    virtual void select(int index, bool animated);

    // --- view life cycle
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) override;

    // --- menu collection view
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // --- pages
    std::shared_ptr<UIViewController> viewControllerBefore(TrioPageViewController& pager,
                                                           const std::shared_ptr<UIViewController>& shown) override;
    std::shared_ptr<UIViewController> viewControllerAfter(TrioPageViewController& pager,
                                                          const std::shared_ptr<UIViewController>& shown) override;
    void willStartScrollingFrom(TrioPageViewController& pager, const std::shared_ptr<UIViewController>& starting,
                                const std::shared_ptr<UIViewController>& destination) override;
    void isScrollingFrom(TrioPageViewController& pager, const std::shared_ptr<UIViewController>& starting,
                         const std::shared_ptr<UIViewController>& destination, CGFloat progress) override;
    void didFinishScrollingFrom(TrioPageViewController& pager, const std::shared_ptr<UIViewController>& starting,
                                const std::shared_ptr<UIViewController>& destination, bool transitionSuccessful) override;

    // --- handlers, open to subclasses and tests
    virtual void handleSwipeGestureRecognizer(UISwipeGestureRecognizer& recognizer);
    virtual void handlePagingItemSelect(const AnyPagingItem& pagingItem, PagingDirection direction, bool animated);
    virtual void handleStateUpdate(const PagingState& oldState, const PagingState& state, const PagingEvent* event);
    virtual void selectViewController(const AnyPagingItem& pagingItem, PagingDirection direction, bool animated = true);
    virtual void selectCollectionViewItem(const AnyPagingItem& pagingItem, bool animated = false);
    virtual void updateContentOffset();
    virtual void removeAll();
    virtual std::set<AnyPagingItem, std::less<>> generateItems(const AnyPagingItem& around);
    virtual void resetItems(const AnyPagingItem& around);
    virtual void reloadItems(const AnyPagingItem& around, bool keepExisting = false);
    virtual CGFloat itemWidth(const AnyPagingItem& pagingItem);
    virtual bool hasItemBefore(const std::optional<AnyPagingItem>& pagingItem);
    virtual bool hasItemAfter(const std::optional<AnyPagingItem>& pagingItem);

protected:
    virtual void configureCollectionViewLayout();
    virtual void configureStateMachine();
    virtual void configureSizeCache(const AnyPagingItem& pagingItem);
    virtual std::vector<AnyPagingItem> generateItemsForIndexedDataSource();
    virtual void configureDataSource();
    virtual void configureMenuInteraction();
    virtual void configureContentInteraction();
    virtual void setupGestureRecognizers();
    PagingTransition transitionFromItem(const AnyPagingItem& current, const std::optional<AnyPagingItem>& upcoming);

private:
    // The state machine, with its callbacks installed on first use (they
    // need a weak reference to this controller, which a constructor
    // cannot hand out).
    PagingStateMachine& stateMachine();
    void fire(const PagingEvent& event);
    void install(std::vector<AnyPagingItem> items);
    std::shared_ptr<UIViewController> pageNextTo(bool after);

    std::weak_ptr<PagingViewControllerDataSource> dataSource_;
    std::weak_ptr<PagingViewControllerInfiniteDataSource> infiniteDataSource_;
    std::weak_ptr<PagingViewControllerDelegate> delegate_;
    std::shared_ptr<PagingOptions> options_;
    PagingState state_;
    PagingItems visibleItems_;
    std::shared_ptr<PagingSizeCache> sizeCache_;
    std::unique_ptr<PagingStateMachine> stateMachine_;
    bool stateMachineConfigured_ = false;
    std::shared_ptr<TrioPageViewController> pageViewController_;
    std::shared_ptr<PagingCollectionViewLayout> collectionViewLayout_;
    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<UISwipeGestureRecognizer> swipeGestureRecognizerLeft_;
    std::shared_ptr<UISwipeGestureRecognizer> swipeGestureRecognizerRight_;
    std::shared_ptr<IndexedPagingDataSource> indexedDataSource_;
    bool didLayoutSubviews_ = false;
    bool loadingAtEdge_ = false;
};
