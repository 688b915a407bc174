#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZHotdealCategoryView;
class KOZHotdealsViewModel;
class KOZNoDataEmptyView;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIRefreshControl;

// The hot-deal list ("koz://hotdeals?area=..&classification=.."). Its rows,
// query and requests belong to KOZHotdealsViewModel; the screen owns the
// table, pull to refresh, the empty view behind the rows (its button clears
// both areas, the category and the dates, keeping the order), the two-level
// area bar laid over the table (40 points down at rest, pinned at 0 once the
// list scrolled past it, when the bar takes the title "에어텔"), the
// navigation bar (hidden by a fast upward fling), the four sheets (areas,
// category, dates, order: every answer asks for page 1 with the whole
// query) and taps on offer rows, which push the offer.
//
// `area` and `classification` are read once, when the view loads. Every
// handler the screen hands out holds it weakly. The date sheet belongs to
// the offer lists: the application fills calendarSheetFactory(); without it
// the date chip only records its click. Main thread only.
class KOZHotdealsViewController : public KOZViewController, public UITableViewDelegate {
public:
    using DateRange = Parameters::OfferList::DateRange;
    using DateHandler = std::function<void(const std::optional<DateRange>&)>;
    // Makes the date sheet of the offer lists showing `range`; it calls the
    // handler with the chosen range (or none) and closes itself.
    using CalendarSheetFactory =
        std::function<std::shared_ptr<UIViewController>(const std::optional<DateRange>& range, DateHandler handler)>;
    static CalendarSheetFactory& calendarSheetFactory();

    // The two levels of the area bar.
    enum class SubType { parent, child };

    static constexpr CGFloat defaultCategoryViewPosY = 40;
    static constexpr std::string_view DEFAULT_TITLE = "에어텔";

    KOZHotdealsViewController();
    ~KOZHotdealsViewController() override;

    // Empty when unset; set before the list is shown.
    std::string area;
    std::string classification;

    std::shared_ptr<KOZHotdealsViewModel> viewModel;
    std::shared_ptr<UITableView> tableView;
    std::weak_ptr<KOZHotdealCategoryView> categoryView;
    std::weak_ptr<NSLayoutConstraint> categoryViewConstraintTop;
    std::string currentTitle;
    CGFloat categoryViewPosY = 0;
    std::shared_ptr<ModalTransitionAnimator> animator;

    RequestState state() const { return state_; }
    // Every assignment runs the state handling, the same value again too.
    void setState(RequestState state);
    const std::shared_ptr<KOZNoDataEmptyView>& emptyView() const { return emptyView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void setupViewModel();
    void setupCategoryView();
    void setupTableView();
    void presentSubs(SubType type);
    // `index` 0 is the whole level, k the area at k - 1; an index past the
    // list is taken as the whole level.
    void completeCategoryHandler(SubType type, int index);
    void updateCategoryView();
    void updateTableView();
    void updateNavigationBarWithScroll();
    void refresh();
    void showSortingView();
    void showCalendarView();
    void presentCategory();

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

private:
    std::weak_ptr<KOZHotdealsViewController> weakSelf();
    void presentAsSheet(const std::shared_ptr<UIViewController>& sheet, const std::shared_ptr<UIScrollView>& content);
    void resetFilters();

    std::shared_ptr<KOZNoDataEmptyView> emptyView_;
    RequestState state_ = RequestState::notLoaded;
    std::shared_ptr<UIRefreshControl> refreshControl_;
};
