#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZCoverViewController.h"

#include <memory>
#include <optional>

class KOZLoadFailureView;
class KOZLongBottomSearchHeaderView;
class KOZTourTicketViewModel;
class NSLayoutConstraint;
class UIButton;

// The tour-and-ticket home: its view model's table under a tall cover
// header carried above the rows. While it loads it shows one loader row,
// the table under the status bar and no cover; once loaded the cover is
// 274 minus the status bar high. While the cover is in view there is no bar
// and a light status bar; scrolled past y -176 (from the second position
// seen after loading) a compact navigation view fades in over 0.35 s and the
// status bar turns dark. Leaving restores nothing: the navigation
// controller's bar stays hidden and translucent for the next screen.
//
// Its right buttons open the search, the cover's search button too; rows
// open themes, the theme list, offers and a city's offer list through the
// navigator. Posts the home's load event once and its screen view on every
// appearance. A wish changed anywhere reloads the table. Made by the
// experiences route and pushed. Main thread only.
class KOZTourTicketViewController : public KOZCoverViewController, public UITableViewDelegate {
public:
    KOZTourTicketViewController();
    ~KOZTourTicketViewController() override;

    // What the table carries above its rows; the view model's table scrolls
    // under it. The header's height is the table's top content inset.
    struct ParallaxHeader {
        std::shared_ptr<UIView> view;
        CGFloat height = 0;
        CGFloat minimumHeight = 0;
        int mode = 0;
    };

    std::shared_ptr<KOZTourTicketViewModel> viewModel;
    std::weak_ptr<NSLayoutConstraint> tableViewConstraintTop;
    std::shared_ptr<UITableView> tableView;
    // Over the table: why the home failed to load while none shows; the
    // page asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::shared_ptr<UIView> navigationView;
    std::weak_ptr<NSLayoutConstraint> navigationViewHeightConstraint;
    std::weak_ptr<UIButton> navigationViewLeftButton;
    std::weak_ptr<UIButton> navigationViewRightButton;
    std::shared_ptr<KOZLongBottomSearchHeaderView> headerView;

    RequestState state() const { return state_; }
    void setState(RequestState state);
    const ParallaxHeader& parallaxHeader() const { return parallaxHeader_; }

    void navigationViewLeftButtonAction(UIButton& sender);
    void navigationViewRightButtonAction(UIButton& sender);
    void initialize();
    void updateWish();
    void initializeViewModel();
    void initializeHeaderView();
    void showSearch();
    void rightButtonAction() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    // Once the home has been answered: says a failure while no home shows.
    void showLoadFailure();
    void buildInterface();
    void registerCells();
    void updateNavigationView();
    void updateHeaderView();
    std::shared_ptr<UIView> coverView() const override;
    void setCoverHeight(CGFloat height) override;
    void presentSearch();
    std::shared_ptr<UIView> fadingNavigationView() const override { return navigationView; }

    RequestState state_ = RequestState::notLoaded;
    ParallaxHeader parallaxHeader_;
    NotificationToken wishObserver_;
};
