#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCountry;
class KOZCity;
class KOZKoreanLodgeChoiceRegionView;
class KOZKoreanLodgeViewModel;
class KOZNoDataEmptyView;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIRefreshControl;

// The input of the guesthouse list.
struct KOZKoreanLodgeViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The list of Korean-run guesthouses ("한인민박") of a country or city. Its
// rows and request belong to KOZKoreanLodgeViewModel; the screen owns the
// table, the pull-to-refresh control, the empty view behind the rows, the
// region chooser laid over the table (`lodge.region`: it moves up with the
// list and stays pinned once the list has scrolled more than 51 points, when
// the bar takes the title "한인민박"), the navigation bar (hidden by a fast
// upward fling, shown after any other drag and on every appearance), the
// three filters (region picker, date sheet, sort sheet: each result changes
// the query and reloads from page 1) and the taps on guesthouse rows, which
// push the guesthouse's offer page.
//
// `viewParam` is read once, when the view loads. Every handler the screen
// hands out holds it weakly, but for the 0.01 s scroll after an empty load.
// The date sheet belongs to the offer lists: the application fills
// calendarSheetFactory(); without it the date chip opens nothing. Main
// thread only.
class KOZKoreanLodgeViewController : public KOZViewController, public UITableViewDelegate {
public:
    using DateRange = Parameters::OfferList::DateRange;
    using DateHandler = std::function<void(const std::optional<DateRange>&)>;
    // Makes the date sheet of the offer lists showing `range`; it calls the
    // handler with the chosen range (or none) and closes itself.
    using CalendarSheetFactory =
        std::function<std::shared_ptr<UIViewController>(const std::optional<DateRange>& range, DateHandler handler)>;
    static CalendarSheetFactory& calendarSheetFactory();

    static constexpr CGFloat defaultRegionChoiceViewPosY = 51;

    KOZKoreanLodgeViewController();
    ~KOZKoreanLodgeViewController() override;

    std::optional<KOZKoreanLodgeViewParam> viewParam;
    std::shared_ptr<KOZKoreanLodgeViewModel> viewModel;
    std::weak_ptr<KOZKoreanLodgeChoiceRegionView> regionChoiceView;
    std::weak_ptr<NSLayoutConstraint> regionChoiceViewConstraintTop;
    std::string currentTitle;
    CGFloat regionChoiceViewPosY = defaultRegionChoiceViewPosY;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<ModalTransitionAnimator> animator;

    RequestState state() const { return state_; }
    // Every assignment runs the state handling, the same value again too.
    void setState(RequestState state);
    bool isShowNavigationBar() const { return isShowNavigationBar_; }
    const std::shared_ptr<KOZNoDataEmptyView>& emptyView() const { return emptyView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void setupViewModel();
    void setupRegionChoiceView();
    void updateRegionChoiceView();
    void updateTableView();
    void refresh();
    void showSortingView();
    void showCalendarView();
    void showSelectRegion();

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

private:
    std::weak_ptr<KOZKoreanLodgeViewController> weakSelf();
    void setupTableView();
    void updateNavigationBarWithScroll();
    void presentAsSheet(const std::shared_ptr<UIViewController>& sheet, const std::shared_ptr<UIScrollView>& content);

    bool isShowNavigationBar_ = true;
    std::shared_ptr<KOZNoDataEmptyView> emptyView_;
    RequestState state_ = RequestState::notLoaded;
    std::shared_ptr<UIRefreshControl> refreshControl_;
};
