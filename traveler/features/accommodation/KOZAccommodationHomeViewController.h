#pragma once

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"
#include "traveler/models/search/KOZSearchHotelModel.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "traveler/ui/base/KOZCoverViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KOZAccommodationHomeHeaderView;
class KOZCity;
class KOZLoadFailureView;
class KOZCountry;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIButton;

// The accommodation home: the view model's table under the tall header
// (388 points) with the hotel and guesthouse tabs, and a navigation strip
// (`accommodation.strip.left` / `.right`) that fades in over 0.35 s once the
// table is scrolled past y -399 (from the second position seen), turning the
// status bar dark, and fades out again above it.
//
// It owns no content: it joins the header's and the view model's handlers
// to the screens it opens. The header's destination opens the destination
// search (from "Main_v2"), whose choice is kept among the three recent
// destinations and becomes the header's; dates open the offer lists'
// calendar sheet (the application's date sheet, KOZDateSheetPurpose::hotelStay);
// people open the people-and-room sheet (KOZAccommodationScreens::makePeopleRoomSheet); the region button opens the
// region picker, whose choice opens that place's guesthouse list 0.5 s
// later. Hotel rows and the header's search open the partner's pages in the
// in-app web view, only for http and https addresses. Posts the tab's screen
// record on every tab change and appearance.
//
// Made by the accommodations route; the header restores its own tab. Every
// handler it hands out holds it weakly. Main thread only.
class KOZAccommodationHomeViewController : public KOZCoverViewController,
                                           public UITableViewDelegate,
                                           public ParallaxHeaderDelegate {
public:
    using DateRange = Parameters::OfferList::DateRange;
    using DateHandler = KOZDateSheetHandler;
    static constexpr CGFloat headerHeight = 388;
    static constexpr CGFloat navigationOffset = -399;
    static constexpr int recentlySearchQueriesLimit = 3;

    KOZAccommodationHomeViewController();
    ~KOZAccommodationHomeViewController() override;

    KOZAccommodationHomeViewParam viewParam;
    std::shared_ptr<KOZAccommodationHomeViewModel> viewModel;
    std::weak_ptr<UIView> navigationView;
    std::weak_ptr<NSLayoutConstraint> navigationViewHeightConstraint;
    std::weak_ptr<UIButton> navigationViewLeftButton;
    std::weak_ptr<UIButton> navigationViewRightButton;
    std::shared_ptr<KOZAccommodationHomeHeaderView> headerView;
    std::shared_ptr<ModalTransitionAnimator> animator;

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    // Over the table: why the home failed to load while none shows; the
    // page asks again when it is shown again.
    const std::shared_ptr<KOZLoadFailureView>& loadFailureView() const { return loadFailureView_; }
    // Assigning a table registers the home's cells on it.
    void setTableView(std::shared_ptr<UITableView> table);
    RequestState state() const { return state_; }
    // Every assignment runs the state handling, the same value again too.
    void setState(RequestState state);

    void navigationViewLeftButtonAction(UIButton& sender);
    void initialize();
    void initializeViewModel();
    void initializeHeaderView();
    void showSearch();
    // Puts the destination first among the recent ones (same name and label
    // once), keeping three.
    void storeRecentlySearchQuery(const KOZSearchHotelModel& item);
    void showReservationLodgeCalendarView();
    void showSelectAccommodationPeopleRoomCountView();
    void showSelectRegion();
    void showKoreanLodgeVC(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city);
    void updateNavigationView();
    void updateHeaderView();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void parallaxHeaderDidScroll(ParallaxHeader& header) override;

private:
    std::shared_ptr<UIView> fadingNavigationView() const override { return navigationView.lock(); }
    // Once the home has been answered: says a failure while no home shows.
    void showLoadFailure();
    std::weak_ptr<KOZAccommodationHomeViewController> weakSelf();
    void registerCells(UITableView& table);
    std::shared_ptr<UIView> coverView() const override;
    void setCoverHeight(CGFloat height) override;
    void tabSelected(KOZAccommodationHomeViewModel::TabInfo tab);
    void postScreen(KOZAccommodationHomeViewModel::TabInfo tab);
    void presentAsSheet(const std::shared_ptr<UIViewController>& sheet);

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<KOZLoadFailureView> loadFailureView_;
    RequestState state_ = RequestState::notLoaded;
};
