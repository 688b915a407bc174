#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"

#include <memory>
#include <vector>

class KOZEmptyBackgroundView;
class KOZErrorData;
class KOZLoadFailureView;
class KOZReservationProtocol;
class KOZTravelerFinishedTripViewModel;
class UIRefreshControl;

// The past trips screen, "지난 여행 · 후기": the traveller's finished trips
// as cards, those awaiting a review first, then the reviewed ones under
// their count, with an invitation to review above them. The cards open the
// reservation, the review writer and the traveller's own review; a tap on a
// card elsewhere opens the trip's offer.
//
// It reloads on a login or a refreshed authentication (with the indicator,
// `isLoaded` back to false), on a written review (with the indicator), on a
// pull or "ReservationsUpdateList" (without it); a logout empties it, shows
// the empty background and turns the pull off until the next login
// (`isLoaded` true). "ReservationsWriteReview" opens the review writer for
// its "reservationID" (a whole number) or "reservation". A failed load
// keeps the rows it had; with none it shows the failure, never the empty
// text. Owned by its navigation stack; its view model and the row closures
// hold it weakly. Main thread only.
class KOZTravelerFinishedTripViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZTravelerFinishedTripViewController();
    ~KOZTravelerFinishedTripViewController() override;

    std::weak_ptr<UITableView> tableView;
    std::shared_ptr<KOZTravelerFinishedTripViewModel> viewModel;
    const std::shared_ptr<UIRefreshControl> refreshControl;
    const std::shared_ptr<KOZEmptyBackgroundView> backgroundView;
    bool isLoaded = false;
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    virtual void setupTableView();
    virtual void setupViewModel();
    virtual void registerNotification();
    virtual void loginSuccess(const Notification& notification);
    virtual void logoutSuccess(const Notification& notification);
    virtual void presentRegistReview(const Notification& notification);
    virtual void didFinishRegistReview();
    virtual void refresh();
    virtual void goToReservationDetail(const std::shared_ptr<KOZReservationProtocol>& reservation);
    virtual void goToWriteReview(const std::shared_ptr<KOZReservationProtocol>& reservation);
    virtual void goToReviewDetail(const std::shared_ptr<KOZReservationProtocol>& reservation);
    // Shows the empty background exactly when a load has been handled and
    // there is no trip; the table scrolls only while it is hidden.
    void updateBackgroundViewInTableView();
    // A failed load with no trip to show: why, in place of the list. Shown
    // again while it says so, the screen asks again.
    void showLoadFailure(const KOZErrorData& error);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void buildViews();
    // The pull: nothing more is asked while a load is on its way.
    void pullToRefresh();
    void presentReviewWriter(std::optional<std::int64_t> reservationID,
                             std::shared_ptr<KOZReservationProtocol> reservation);

    std::vector<NotificationToken> observers_;
    // Every trip's reservation and review: a cancellation or a review
    // the outbox settled reads the list again.
    KOZOutboxWatch outboxWatch_;
};
