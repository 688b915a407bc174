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

class KOZFilterBarListViewModel;
class KOZLoadFailureView;
class KOZOffer;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIRefreshControl;

// What tells one list under a pinned filter bar from another.
struct KOZFilterBarListSettings {
    // Where the bar rests while the list is at its top.
    CGFloat defaultBarPosY = 0;
    // The bar's height: at rest it stands in the list's title row, below
    // the title, and ends where the row ends, over none of the rows after.
    CGFloat barHeight = 48;
    // Where the bar's position stands until the first scroll or answer.
    std::optional<CGFloat> barPosYBeforeLoad = std::nullopt;
    // The navigation title while the bar is pinned.
    std::string_view pinnedTitle = {};
    KOZNoDataEmptyView::ViewType emptyViewType = KOZNoDataEmptyView::ViewType::offerlistNoData;
    // The screen and section names of the list's analytics.
    std::string_view statisticsScreen = {};
    std::string_view offerSection = {};
    // Every loaded answer puts the bar back at its resting place.
    bool resetsBarOnLoad = false;
    // A single chosen day is sent as a one-day range.
    bool singleDayIsRange = false;
    // The identifier of the words a failed load shows.
    std::string_view loadFailureIdentifier = "offerList.loadFailure";
};

// The offer list under a filter bar that lies over the table (hot deals,
// guesthouses): the bar moves up with the list and stays pinned at the top
// once the list has scrolled past its resting place, when the navigation
// title becomes the settings' pinned title (and empty again below it). The
// screen owns the table with the rows of both lists, its view model
// (KOZFilterBarListViewModel, which it follows: the indicator while
// loading, bar and rows once loaded), pull to refresh and the list's first
// page (both ask for page 1 with the whole query), the empty view behind
// the rows (shown with scrolling off and the list back at its top 0.01 s
// later), the opaque navigation bar (hidden by a fast upward fling, shown
// after any other drag and on every appearance), the order and date flows
// (each result changes the query and reloads from page 1: the date sheet is
// the application's, KOZDateSheetPurpose::offerList), and taps on offer
// rows, which push the offer. A drag lets a failed next page be asked again.
// A failed load with no offer shown says why over the list, in place of the
// empty view, and the list asks for page 1 again when it is shown again.
//
// A subclass makes the bar, the view model and the sheets of its own, and
// answers the hooks below. Every handler hands out the screen weakly, but
// for the 0.01 s scroll after an empty load. Main thread only.
class KOZFilterBarListViewController : public KOZViewController, public UITableViewDelegate {
public:
    using DateRange = Parameters::OfferList::DateRange;
    using DateHandler = KOZDateSheetHandler;

    ~KOZFilterBarListViewController() override;

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    std::shared_ptr<UIView> filterBar() const { return filterBar_.lock(); }
    std::shared_ptr<NSLayoutConstraint> filterBarConstraintTop() const { return filterBarConstraintTop_.lock(); }
    CGFloat filterBarPosY() const { return filterBarPosY_; }
    // The navigation title now given: the pinned title or empty.
    const std::string& currentTitle() const { return currentTitle_; }
    const std::shared_ptr<ModalTransitionAnimator>& animator() const { return animator_; }
    bool isShowNavigationBar() const { return isShowNavigationBar_; }

    RequestState state() const { return state_; }
    // Every assignment runs the state handling, the same value again too.
    void setState(RequestState state);
    const std::shared_ptr<KOZNoDataEmptyView>& emptyView() const { return emptyView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
    const std::shared_ptr<KOZLoadFailureView>& loadFailureView() const { return loadFailureView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Page 1 again with the whole query.
    void refresh();
    void updateTableView();
    void showCalendarView();
    // The order sheet: both generations' analytics, the order set, page 1 again.
    void showSortingView();

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

protected:
    KOZFilterBarListViewController(std::string name, KOZFilterBarListSettings settings);

    // The view model, made for `table` when the view loads; the screen
    // fills its state, date and sort handlers.
    virtual std::shared_ptr<KOZFilterBarListViewModel> makeViewModel(const std::shared_ptr<UITableView>& table) = 0;
    // The bar, at `frame`, made once when the view loads.
    virtual std::shared_ptr<UIView> makeFilterBar(const CGRect& frame) = 0;
    // The bar's handlers, once the view model is there.
    virtual void setupFilterBar() = 0;
    // The bar's texts from the view model, on every loaded answer.
    virtual void updateFilterBar() = 0;
    // Rows of its own beside those of both lists, registered once.
    virtual void registerOwnRows(UITableView&) {}
    // The empty view's button.
    virtual void resetFilters() = 0;
    // After the pushed offer's analytics.
    virtual void offerOpened(const KOZOffer&) {}

    // `sheet` presented from the bottom; `content` is the list it drags by.
    void presentAsSheet(const std::shared_ptr<UIViewController>& sheet, const std::shared_ptr<UIScrollView>& content);
    // presentAsSheet(), then presented from this screen.
    void presentSheet(const std::shared_ptr<UIViewController>& sheet, const std::shared_ptr<UIScrollView>& content);
    // The bar's constraint and frame follow filterBarPosY().
    void updateNavigationBarWithScroll();

    const KOZFilterBarListSettings settings_;

private:
    std::weak_ptr<KOZFilterBarListViewController> weakBase();
    void setupViewModel();
    void applyOrder(Parameters::OfferList::OrderType order);
    void setupTableView();
    Parameters::OfferList* listQuery() const;

    std::shared_ptr<UITableView> tableView_;
    std::weak_ptr<UIView> filterBar_;
    std::weak_ptr<NSLayoutConstraint> filterBarConstraintTop_;
    CGFloat filterBarPosY_ = 0;
    std::string currentTitle_;
    std::shared_ptr<ModalTransitionAnimator> animator_;
    bool isShowNavigationBar_ = true;
    std::shared_ptr<KOZFilterBarListViewModel> viewModel_;
    std::shared_ptr<KOZNoDataEmptyView> emptyView_;
    RequestState state_ = RequestState::notLoaded;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    std::shared_ptr<KOZLoadFailureView> loadFailureView_;
};
