#pragma once

#include "traveler/ui/tab_paging/lintra/LintraBarConfig.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include <memory>
#include <optional>
#include <vector>

class LintraBarTransitionStore;
class UIScrollView;
class UIView;

// The kit's tab pager: the page container with a tab bar showing one item
// per page. A tabbed screen derives from it, makes itself the container's
// data source and sets `bar` (style, location, items, appearance); this
// class builds the bar of the style when its view loads (again when the
// style names another bar class), places it at the top or bottom of its
// view, in a client view (`embedBar`) or lets a bar the client placed
// elsewhere take its role (`attach`), moves the bar's indicator with every
// position the container reports, turns item taps into page changes and
// insets the scroll views of the page shown so that they clear the bar.
//
// The bar's state: none before the view loads; in its own view; embedded
// (`embeddingView`); attached (the client's bar is the active one, the
// managed bar hidden). While a bar is attached, style and location changes
// wait for the next change after detaching.
//
// An animated page change moves the indicator in one 0.3 s view animation;
// positions reported meanwhile and layout passes do not move it. Items
// beyond what the bar style can show leave the bar empty with two
// "LintraBar Error:" console lines. Attaching a second bar and embedding a
// bar that is embedded elsewhere are programming errors that stop the
// process ("Lintra - ..."). Bars hold this controller weakly (data source,
// responder), so does the configuration (handler). Made with
// std::make_shared. Main thread only.
class LintraViewController : public SorvikViewController,
                             public SorvikViewControllerDelegate,
                             public LintraBarDataSource,
                             public LintraBarResponder,
                             public LintraBarConfigHandler {
public:
    LintraViewController();
    explicit LintraViewController(std::optional<std::string> nibName);
    ~LintraViewController() override;

    // --- the bars
    // The bar made for the configured style.
    std::shared_ptr<LintraBar> lintraBar;
    // A bar the client placed in its own views (`attach`).
    std::shared_ptr<LintraBar> attachedLintraBar;
    // The client view holding the managed bar (`embedBar`).
    std::shared_ptr<UIView> embeddingView;
    // The attached bar when there is one, else the managed bar.
    std::shared_ptr<LintraBar> activeLintraBar() const { return attachedLintraBar ? attachedLintraBar : lintraBar; }
    // What the client chooses of the bar; this controller is its handler.
    const std::shared_ptr<LintraBarConfig> bar = std::make_shared<LintraBarConfig>();
    // Handed to every bar this controller drives.
    const std::shared_ptr<LintraBarTransitionStore> barTransitionStore;

    // --- bars placed by the client
    // The given bar becomes the active one; the managed bar hides. Stops
    // the process while another bar is attached.
    void attach(const std::shared_ptr<LintraBar>& bar);
    // The managed bar is active again; returns the bar it detached, none
    // when nothing was attached.
    std::shared_ptr<LintraBar> detachAttachedBar();
    // Moves the managed bar into `view`, filling it. Stops the process when
    // the bar is embedded in another view.
    void embedBar(const std::shared_ptr<UIView>& view);
    void embedBar(UIView& inView);
    // Brings the managed bar back into this controller's view.
    void disembedBar();

    // --- insetting the pages
    // The insets last given to each handled page scroll view.
    const LintraScrollViewInsetRecords& viewControllerInsets() const { return viewControllerInsets_; }
    bool automaticallyAdjustsChildScrollViewInsets() const { return automaticallyAdjustsChildScrollViewInsets_; }
    // Every write also turns the platform's own adjustment off.
    void setAutomaticallyAdjustsChildScrollViewInsets(bool value);
    // Stores the bar's share and the safe area in `bar->requiredInsets`.
    void reloadRequiredBarInsets();
    // Insets the page's table, collection or direct scroll subviews by
    // `bar->requiredInsets.all()`, keeping what the page added itself.
    void insetChildViewControllerIfNeeded(const std::shared_ptr<UIViewController>& viewController);

    // --- container events (overridable; overrides call these first)
    void willScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                            SorvikNavigationDirection direction, bool animated) override;
    void didScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                           SorvikNavigationDirection direction, bool animated) override;
    void didScrollTo(SorvikViewController& sorvikViewController, CGPoint position,
                     SorvikNavigationDirection direction, bool animated) override;
    void didReloadWith(SorvikViewController& sorvikViewController,
                       const std::shared_ptr<UIViewController>& viewController, int currentPageIndex) override;

    // --- what the bars and the configuration call
    std::optional<std::vector<LintraBarItem>> itemsFor(LintraBar& bar) final;
    bool barShouldSelectItemAt(LintraBar& bar, int index) final;
    void barDidSelectItemAt(LintraBar& bar, int index) final;
    void configDidUpdate(LintraBarConfig& config, const LintraBarStyle& style) final;
    void configDidUpdate(LintraBarConfig& config, LintraBarLocation location) final;
    void configDidUpdate(LintraBarConfig& config, const std::optional<std::vector<LintraBarItem>>& items) final;
    void configDidUpdate(LintraBarConfig& config, const std::shared_ptr<LintraBarAppearance>& appearance) final;

    // --- life cycle
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) override;

private:
    std::shared_ptr<LintraViewController> lintraSelf();
    void reloadBar(const LintraBarStyle& style);
    void updateBar(LintraBarLocation location);
    void updateBar(CGFloat position, SorvikNavigationDirection direction);
    void reloadBarWithCurrentPosition();
    // Gives the managed bar the frame its pins describe (the platform
    // records constraints without solving them).
    void layOutManagedBar();
    UIEdgeInsets calculateRequiredBarInsets() const;
    CGFloat pagingCoordinate(CGPoint point) const;

    LintraScrollViewInsetRecords viewControllerInsets_;
    bool automaticallyAdjustsChildScrollViewInsets_ = true;
    // From an animated page change's start to the page it lands on.
    bool isBarAnimating_ = false;
};

namespace ext {
// A page asks the tab pager it sits in (its parent's parent) to inset its
// scroll views again; nothing happens outside a tab pager.
void setNeedsScrollViewInsetUpdate(UIViewController& viewController);
}  // namespace ext
