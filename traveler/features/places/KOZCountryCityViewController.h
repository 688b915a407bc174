#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/places/KOZCountryCityPageProtocol.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"
#include "traveler/ui/base/KOZCoverViewController.h"

#include <memory>
#include <optional>

class KOZCountry;
class KOZCity;
class KOZCityNew;
class KOZCountryCityHandler;
class KOZCountryCityViewModel;
class KOZNoDataEmptyView;
class NSLayoutConstraint;
class UIButton;
class UIImageView;

// The input of a country or city page.
struct KOZCountryCityViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The page of a country or a city: the rows its view model builds under a
// stretchable cover header, and a navigation bar of its own ("place.back",
// the title "place.city", "place.search") that fades in over 0.35 s once
// less than 64 points of the cover remain and out again below that. The
// first load shows placeholder rows and no header; a refresh without the
// placeholder shows the loading indicator. A failed load shows the
// network-error view, whose button ("place.retry") loads again with the
// placeholder. On a city page the title opens the city selector; a city
// chosen there replaces the page's content in place (on a country page it
// is pushed as a new page). Every appearance reports "new_country" or
// "new_city" (from the input while nothing has loaded yet). The page holds
// its view model, router and header; every callback it hands out holds it
// weakly. Main thread only.
class KOZCountryCityViewController : public KOZCoverViewController,
                                     public KOZCountryCityPageProtocol,
                                     public UITableViewDelegate,
                                     public ParallaxHeaderDelegate {
public:
    KOZCountryCityViewController();
    ~KOZCountryCityViewController() override;

    // Set before the view loads.
    std::optional<KOZCountryCityViewParam> viewParam;
    std::shared_ptr<KOZCountryCityViewModel> viewModel;
    std::shared_ptr<KOZCountryCityHandler> viewModelHandler;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<KOZNoDataEmptyView> emptyView;
    std::shared_ptr<UIView> navigationView;
    std::shared_ptr<UIButton> navigationViewLeftButton;
    std::shared_ptr<UIButton> navigationViewRightButton;
    std::shared_ptr<UIButton> navigationViewTitleButton;
    std::shared_ptr<UIImageView> navigationViewDropdownArrow;
    std::shared_ptr<KOZCountryCityHeaderView> header;
    // The constraints the layout reads (kept by the views they join): the
    // table's top, the own bar's height (its 44 points and the status bar)
    // and the title button's width.
    std::weak_ptr<NSLayoutConstraint> tableViewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> navigationViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> navigationViewTitleButtonConstraintWidth;
    bool shouldReloadTableView = true;

    RequestState state() const { return state_; }
    void setState(RequestState state);
    // The parallax area's height; the table's top inset follows it.
    CGFloat parallaxHeight() const;
    void setCoverHeight(CGFloat height) override;

    void viewDidLoad() override;
    // The table, the own bar and its buttons and the network-error view take
    // the frames their constraints give for the view's size and safe area;
    // the cover header follows the table's width.
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The placeholder says the network error, with its retry, and joins the
    // heal again: a page failed again while healing heals at the next heal.
    void showNetworkError();
    void rightButtonAction() override;
    void tappedInCountry(const std::shared_ptr<Object>& sender) override;
    void navigationViewTitleButtonAction();
    void updateNavigationView();
    void updateHeaderView();
    void updateNavigationTitle();

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void parallaxHeaderDidScroll(ParallaxHeader& header) override { (void)header; }

    // The page's side of the router.
    void setShouldReloadTableView(bool value) override { shouldReloadTableView = value; }
    void showSelectCity(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) override;
    void showSelectCityForSearchingHotel(const std::shared_ptr<KOZCountry>& country, const std::string& ufi) override;
    void showReservationLodgeCalendarView(const std::shared_ptr<KOZExternalHotelInfo>& externalHotelInfo) override;
    void refresh(bool isNeedLoadingPlaceHolder = true) override;
    std::shared_ptr<KOZCountryCityHeaderView> headerView() const override { return header; }
    std::shared_ptr<UINavigationController> pageNavigationController() const override {
        return navigationController();
    }
    // Switches to the chosen place: in place on a city page, a new page
    // pushed over a country page; nothing before the first answer.
    void moveToCountryCity(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city);
    // Writes a chosen range into a hotel search: its start as check-in, its
    // end as check-out, or without an end the day after the start (a start
    // that is not a "yyyy-MM-dd" day leaves check-out as it was).
    static void applyLodgeDates(KOZExternalHotelInfo& info, const Parameters::OfferList::DateRange& range);

    // Full height of the cover once loaded, on a phone without a notch.
    static constexpr CGFloat kHeaderHeight = 176;
    // The cover's height for a status bar: a notched phone's taller status
    // bar is taken off the full height.
    static CGFloat headerHeight(CGFloat statusBarHeight);

private:
    void sayNetworkError();
    std::shared_ptr<UIView> fadingNavigationView() const override { return navigationView; }
    std::shared_ptr<UIView> coverView() const override;
    void initialize();
    void initializeViewModel();
    void initializeHeaderView();
    void initializeNavigationView();
    std::shared_ptr<KOZCountryCityViewController> self();
    void keepCityHotelDestination(const std::shared_ptr<KOZCityNew>& city, const std::shared_ptr<KOZCity>& chosen);

    // Keeps the date sheet's transition while the sheet is up.
    std::shared_ptr<void> animator_;
    RequestState state_ = RequestState::notLoaded;
    // The travel dates: a save or removal the outbox settled reads the page
    // again, so the city's plan is the one the server holds.
    KOZOutboxWatch outboxWatch_;
};
