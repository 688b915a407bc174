#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>
#include <vector>

class KOZEmptyBackgroundView;
class KOZWishlistCitiesViewModel;
class UIRefreshControl;

inline constexpr std::string_view kKOZWishlistCitiesViewController = "KOZWishlistCitiesViewController";

// The whole wish list on one page, "위시리스트": the count row with the
// ordering switch, one row per wished city or per wished offer, and a
// load-more row while pages remain. Pull to refresh; an empty view when
// nothing is wished. A city opens its own wish list (which makes this page
// reload when its travel dates were sent), an offer its detail page.
//
// The indicator shows during the first load only; it and the pull's
// spinner stop with every answer, failures included. A wish changed
// anywhere reloads once at the next appearance. On logout the page empties
// and leaves its navigation stack. Main thread only; the handlers it hands
// out hold it weakly.
class KOZWishlistCitiesViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZWishlistCitiesViewController();
    ~KOZWishlistCitiesViewController() override;

    std::shared_ptr<KOZWishlistCitiesViewModel> viewModel;
    RequestState state() const { return state_; }
    void setState(RequestState state);
    bool isNeedRefresh = false;
    std::shared_ptr<UITableView> tableView() const { return tableView_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
    std::shared_ptr<KOZEmptyBackgroundView> backgroundView() const { return backgroundView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Names the ordering switch "wishlist.order".
    void willDisplay(UITableView& tableView, UITableViewCell& cell, const IndexPath& indexPath) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    void updateWish();
    void login();
    void logout();
    void refresh();

private:
    void setupNotification();
    void setupTableView();
    void setupViewModel();

    RequestState state_ = RequestState::notLoaded;
    std::shared_ptr<UITableView> tableView_;
    const std::shared_ptr<UIRefreshControl> refreshControl_;
    std::shared_ptr<KOZEmptyBackgroundView> backgroundView_;
    std::vector<NotificationToken> observers_;
    // The wishes: a change the outbox settled reads the page again.
    KOZOutboxWatch outboxWatch_;
};
