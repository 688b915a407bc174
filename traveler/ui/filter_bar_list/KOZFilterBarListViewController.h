#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZOffer;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIRefreshControl;
class UITableViewCell;

// What tells one list under a pinned filter bar from another.
struct KOZFilterBarListSettings {
    // Where the bar rests while the list is at its top.
    CGFloat defaultBarPosY = 0;
    // The navigation title while the bar is pinned.
    std::string_view pinnedTitle = {};
    KOZNoDataEmptyView::ViewType emptyViewType = KOZNoDataEmptyView::ViewType::offerlistNoData;
    // The screen and section names of the list's analytics.
    std::string_view statisticsScreen = {};
    std::string_view offerSection = {};
    // The section of the offer rows.
    int contentsSection = 0;
    // The screen's date-sheet factory, filled by the application.
    const KOZDateSheetFactory* dateSheetFactory = nullptr;
    // Every loaded answer puts the bar back at its resting place.
    bool resetsBarOnLoad = false;
    // A single chosen day is sent as a one-day range.
    bool singleDayIsRange = false;
};

// The offer list under a filter bar that lies over the table (hot deals,
// guesthouses): the bar moves up with the list and stays pinned at the top
// once the list has scrolled past its resting place, when the navigation
// title becomes the settings' pinned title (and empty again below it). The
// screen owns the table, pull to refresh, the empty view behind the rows
// (shown with scrolling off and the list back at its top 0.01 s later), the
// opaque navigation bar (hidden by a fast upward fling, shown after any other
// drag and on every appearance), the order and date flows (each result
// changes the query and reloads from page 1) and taps on offer rows, which
// push the offer.
//
// A subclass makes the bar, the view model and the sheets of its own, and
// answers the hooks below. Every handler hands out the screen weakly, but
// for the 0.01 s scroll after an empty load. Main thread only.
class KOZFilterBarListViewController : public KOZViewController, public UITableViewDelegate {
public:
    using DateRange = Parameters::OfferList::DateRange;
    using DateHandler = KOZDateSheetHandler;
    using CalendarSheetFactory = KOZDateSheetFactory;

    ~KOZFilterBarListViewController() override;

    std::shared_ptr<UITableView> tableView;
    std::weak_ptr<UIView> filterBar;
    std::weak_ptr<NSLayoutConstraint> filterBarConstraintTop;
    CGFloat filterBarPosY = 0;
    std::string currentTitle;
    std::shared_ptr<ModalTransitionAnimator> animator;

    RequestState state() const { return state_; }
    // Every assignment runs the state handling, the same value again too.
    void setState(RequestState state);
    const std::shared_ptr<KOZNoDataEmptyView>& emptyView() const { return emptyView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The view model, made for `tableView`, with the screen's handlers.
    virtual void setupViewModel() = 0;
    // Page 1 again with the whole query.
    virtual void refresh() = 0;
    void updateTableView();
    void showCalendarView();

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

protected:
    KOZFilterBarListViewController(std::string name, KOZFilterBarListSettings settings);

    // The bar, at `frame`, made once when the view loads.
    virtual std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) = 0;
    // The bar's handlers, once the view model is there.
    virtual void setupFilterBar() = 0;
    // The bar's texts from the view model, on every loaded answer.
    virtual void updateFilterBar() = 0;
    // The rows the table shows, registered once.
    virtual void registerRows(UITableView& table) = 0;
    // The view model's first request, when the view loads.
    virtual void requestFirstPage() = 0;
    // The query the flows change; null before the view model.
    virtual Parameters::OfferList* listQuery() const = 0;
    // The offer a row of the offer section shows, if any.
    virtual std::shared_ptr<KOZOffer> offerIn(const std::shared_ptr<UITableViewCell>& cell) const = 0;
    // The traveller dragged the list (a failed next page may be asked again).
    virtual void listDragged() = 0;
    // The empty view's button.
    virtual void resetFilters() = 0;
    // After the pushed offer's analytics.
    virtual void offerOpened(const KOZOffer&) {}

    // `sheet` presented from the bottom; `content` is the list it drags by.
    void presentAsSheet(const std::shared_ptr<UIViewController>& sheet, const std::shared_ptr<UIScrollView>& content);
    // presentAsSheet(), then presented from this screen.
    void presentSheet(const std::shared_ptr<UIViewController>& sheet, const std::shared_ptr<UIScrollView>& content);
    // For the order sheet, holding the screen weakly: both generations'
    // analytics, the order set, page 1 again.
    std::function<void(Parameters::OfferList::OrderType)> orderChosenHandler();
    // The bar's constraint and frame follow filterBarPosY.
    void updateNavigationBarWithScroll();

    const KOZFilterBarListSettings settings_;
    bool isShowNavigationBar_ = true;

private:
    std::weak_ptr<KOZFilterBarListViewController> weakBase();
    void applyOrder(Parameters::OfferList::OrderType order);
    void setupTableView();

    std::shared_ptr<KOZNoDataEmptyView> emptyView_;
    RequestState state_ = RequestState::notLoaded;
    std::shared_ptr<UIRefreshControl> refreshControl_;
};
