#pragma once

#include "platform/ui/views/UIView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarItem.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarKinds.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"
#include "traveler/ui/tab_paging/sorvik/SorvikTypes.h"

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class LintraBar;
class LintraBarAppearance;
class LintraBarBackgroundView;
class LintraBarConfig;
class LintraBarTransitionStore;
class NSLayoutConstraint;
class Separator;
class UILayoutSupport;
class UIViewController;
struct LintraBarInsets;

// The items a bar shows; the tab pager answers for its pages.
class LintraBarDataSource {
public:
    virtual ~LintraBarDataSource() = default;
    virtual std::optional<std::vector<LintraBarItem>> itemsFor(LintraBar& bar) = 0;
};

// Hears the items the user picks on a bar.
class LintraBarResponder {
public:
    virtual ~LintraBarResponder() = default;
    virtual bool barShouldSelectItemAt(LintraBar& bar, int index) = 0;
    virtual void barDidSelectItemAt(LintraBar& bar, int index) = 0;
};

// The indices of a bar's items as the transitions read them: from the
// first item to the last one, both included.
struct LintraIndexRange {
    int lowerBound = 0;
    int upperBound = 0;
    friend bool operator==(const LintraIndexRange&, const LintraIndexRange&) = default;
};

// The tab bar above (or below) the pages of a tabbed screen: a background,
// a bottom separator and a content view holding the items and the
// indicator that marks the current page.
//
// A bar style is a subclass overriding a fixed set of members, which the
// base runs in a fixed order: `clearAndConstructBar()` deactivates the
// indicator's two position constraints, empties the content view, calls
// `construct` with the items, `add(indicator, contentView)` with the
// indicator, `updateCore` with the appearance (ending in
// `updateForAppearance`, which subclasses extend, calling the base first),
// then `updateForCurrentPosition()`. Position updates run the bar's
// indicator transition, then its indicator's item transition, both found in
// the transition store.
//
// Made with `LintraBar::make<T>()`, which builds the view tree once the
// bar is owned (as the phone's initialisers do). The data source,
// responder and transition store are held weakly; the bar is its
// indicator's delegate. Subviews go into `contentView()`, never onto the
// bar itself. Main thread only.
class LintraBar : public UIView, public LintraIndicatorDelegate {
public:
    using Item = LintraBarItem;
    using Height = LintraBarHeight;
    using Location = LintraBarLocation;
    using Style = LintraBarStyle;
    using Appearance = LintraBarAppearance;
    using BackgroundView = LintraBarBackgroundView;
    using NavigationDirection = SorvikNavigationDirection;
    using Config = LintraBarConfig;
    using Insets = LintraBarInsets;

    template <class T>
    static std::shared_ptr<T> make(const CGRect& frame = {}) {
        auto bar = std::make_shared<T>(frame);
        bar->initTabBar();
        return bar;
    }

    // The stored state at its initial values; `make()` then builds the tree.
    explicit LintraBar(const CGRect& frame = {});
    ~LintraBar() override;

    // --- items and position
    const std::optional<std::vector<Item>>& items() const { return items_; }
    // Hides the bar exactly when the list is absent or empty.
    void setItems(std::optional<std::vector<Item>> items);
    CGFloat currentPosition() const { return currentPosition_; }
    // How many items the bar can show; none: no limit.
    virtual std::optional<int> itemCountLimit() const { return std::nullopt; }

    std::weak_ptr<LintraBarTransitionStore> transitionStore;
    std::shared_ptr<LintraBarResponder> responder() const { return responder_.lock(); }
    void setResponder(std::weak_ptr<LintraBarResponder> responder) { responder_ = std::move(responder); }
    std::shared_ptr<LintraBarDataSource> dataSource() const { return dataSource_.lock(); }
    // Reloads the items from the new data source.
    void setDataSource(std::weak_ptr<LintraBarDataSource> dataSource);

    // --- appearance
    const std::shared_ptr<Appearance>& appearance() const { return appearance_; }
    // Applies it (`updateCore`), the same object again included.
    void setAppearance(std::shared_ptr<Appearance> appearance);
    const Height& height() const { return height_; }
    // An explicit 0 collapses the bar: every subview is removed. A later
    // height other than 0 brings the background, separator and content view
    // back, pinned as at first, so a bar that collapsed while it had a single
    // item shows again once it has more. Any height lays the superview out
    // again.
    void setHeight(const Height& height);

    // --- the view tree
    const std::shared_ptr<BackgroundView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    const std::shared_ptr<Separator>& bottomSeparator() const { return bottomSeparator_; }
    // A plain black view the block tab bar masks its selected items with;
    // the item mask transition moves it onto the indicator.
    const std::shared_ptr<UIView>& indicatorMaskView() const { return indicatorMaskView_; }

    // --- the indicator
    const std::shared_ptr<LintraIndicator>& indicator() const { return indicator_; }
    // The bar becomes the new indicator's delegate; the replaced one is
    // cleared (`clearIndicator`).
    void setIndicator(std::shared_ptr<LintraIndicator> indicator);
    // Made by a style's `add(indicator, view)`; the transitions move the
    // indicator by their constants.
    std::shared_ptr<NSLayoutConstraint> indicatorLeftMargin;
    std::shared_ptr<NSLayoutConstraint> indicatorWidth;
    bool indicatorIsProgressive() const { return indicatorIsProgressive_; }
    // A change animates the indicator to its new geometry over 0.3 s.
    void setIndicatorIsProgressive(bool progressive);
    bool indicatorBounces = false;
    bool indicatorCompresses = false;
    const std::optional<LintraIndicatorStyle>& preferredIndicatorStyle() const { return preferredIndicatorStyle_; }
    // Then `updateIndicator(style)`.
    void setPreferredIndicatorStyle(std::optional<LintraIndicatorStyle> style);

    // --- what bar styles override
    // The indicator a bar kind shows when no style is preferred.
    virtual LintraIndicatorStyle defaultIndicatorStyle() const;
    // Whether a bar kind honours a preferred indicator style.
    virtual bool usePreferredIndicatorStyle() const { return true; }
    // The transition that moves this bar's indicator; none in the base.
    virtual std::optional<std::type_index> indicatorTransitionType() const { return std::nullopt; }
    // Builds the item views inside the content view.
    virtual void construct(UIView& contentView, const std::vector<Item>& items) { (void)contentView, (void)items; }
    // Places the indicator in `view` and makes `indicatorLeftMargin` and
    // `indicatorWidth`.
    virtual void add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) { (void)indicator, (void)view; }
    // The bar's reaction to a position: its indicator transition, then the
    // indicator's item transition. Overrides call the base.
    virtual void updateForPosition(CGFloat position, NavigationDirection direction, LintraIndexRange indexRange,
                                   const CGRect& bounds);
    // The bar-wide settings of an appearance, then `updateForAppearance`.
    virtual void updateCore(const std::shared_ptr<Appearance>& appearance);
    // The indicator settings of an appearance, each from `defaults` when
    // unset. Overrides call the base first.
    virtual void updateForAppearance(const Appearance& appearance, const Appearance& defaults);

    // --- driving the bar
    // Items from the data source, then a rebuild.
    virtual void reloadData();
    // Moves the bar to a page position (none: the bar's own bounds). Does
    // nothing without items or for a position that is not a finite number.
    virtual void updatePosition(CGFloat position, NavigationDirection direction,
                                std::optional<CGRect> bounds = std::nullopt);
    // `updatePosition(currentPosition(), neutral, bounds)`.
    virtual void updateForCurrentPosition(std::optional<CGRect> bounds = std::nullopt);
    // A style reports the item the user tapped; the responder hears it.
    virtual void itemSelected(int index);
    void clearAndConstructBar();
    void clearBar();

    // --- indicator management
    // Zeroes the mask's frame and takes `indicator` (when given) out of its
    // superview with every constraint it holds.
    void clearIndicator(const std::shared_ptr<LintraIndicator>& indicator);
    // A new indicator of the style's class; none for a style without one.
    std::shared_ptr<LintraIndicator> createIndicator(const LintraIndicatorStyle& style) const;
    // No preferred style: always a new indicator of the bar's default style.
    // A preferred style the bar kind honours, unless the indicator is
    // already exactly of its class: a new indicator of that style, and
    // progressive mode off when it cannot grow. Otherwise nothing. A new
    // indicator is placed in the content view and moved to the position.
    void updateIndicator(const std::optional<LintraIndicatorStyle>& preferredStyle);

    // --- placement over the pages
    // Spans the superview and sits right under the top guide (above the
    // bottom guide); the constraints are added to the superview and
    // returned, horizontal first. None without a superview.
    std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> barAutoPinToTop(
        const std::shared_ptr<UILayoutSupport>& topLayoutGuide);
    std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> barAutoPinToBotton(
        const std::shared_ptr<UILayoutSupport>& bottomLayoutGuide);
    // Stretches the background behind the status bar (top) or into the
    // bottom safe area (bottom) when the appearance asks for it, through the
    // constants of the background view's top and bottom constraints.
    void extendBackgroundForSystemAreasIfNeeded(Location location, UIViewController& viewController,
                                                const Appearance& appearance);

    // --- platform
    void indicatorRequiresLayoutInvalidation(LintraIndicator& indicator) override;
    void layoutSubviews() override;
    // The bar's views (its background, separator, content view, and the
    // buttons and indicator inside) stand by their pins to one another, so
    // each lays them out at its size whenever it lays out.
    bool placesContentByConstraints() const override { return true; }
    CGSize intrinsicContentSize() const override;
    // Only the background, the separator and the content view belong on the
    // bar; any other view added to it stops the program, as adding item
    // views outside the content view would escape every rebuild.
    void didAddSubview(const std::shared_ptr<UIView>& subview) override;

protected:
    // Builds the view tree; `make()` runs it once.
    virtual void initTabBar();

private:
    // Adds the background, the separator and the content view and pins
    // them: the tree a new bar starts with, and the one a collapsed bar gets
    // back.
    void addViewTree();
    void extendBackgroundForStatusBarIfNeeded(Location location, const UIEdgeInsets& safeAreaInsets,
                                              const Appearance& appearance);
    void extendBackgroundForBottomSafeAreaIfNeeded(Location location, UIViewController& viewController,
                                                   const UIEdgeInsets& safeAreaInsets, const Appearance& appearance);

    std::optional<std::vector<Item>> items_;
    CGFloat currentPosition_ = 0;
    std::weak_ptr<LintraBarResponder> responder_;
    std::weak_ptr<LintraBarDataSource> dataSource_;
    std::shared_ptr<Appearance> appearance_;
    Height height_ = Height::auto_();
    std::shared_ptr<BackgroundView> backgroundView_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<Separator> bottomSeparator_;
    std::shared_ptr<LintraIndicator> indicator_;
    std::shared_ptr<UIView> indicatorMaskView_;
    bool indicatorIsProgressive_ = false;
    std::optional<LintraIndicatorStyle> preferredIndicatorStyle_;
};
