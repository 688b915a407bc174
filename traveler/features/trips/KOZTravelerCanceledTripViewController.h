#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/trips/internal/KOZPastTripLists.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"

#include <memory>
#include <vector>

class KOZEmptyBackgroundView;
class KOZLoadFailureView;
class KOZReservationProtocol;
class KOZReservationsProtocol;
class UIRefreshControl;

// The canceled trips screen, "취소된 여행": the first page of the
// traveller's canceled reservations (GET /traveler/reservations,
// status=cancel, page=1) as cards, in the server's order; no further page is
// ever asked. A card opens the reservation's detail.
//
// It loads when it appears until an answer has been handled (`isLoaded`),
// and again on a pull, a login or refreshed authentication, a changed
// reservation list (those three with `isLoaded` back to false) or a finished
// cancellation; a request already on its way is not asked again. A logout
// empties the list, hides the background (`isLoaded` false) and turns the
// pull off. A failed load keeps the cards it had; with none it shows the
// failure, never the empty text. Only the answer to the latest request is
// handled; answers after the screen has gone are dropped. Main thread only.
class KOZTravelerCanceledTripViewController : public KOZViewController,
                                              public UITableViewDataSource,
                                              public UITableViewDelegate,
                                              public KOZCommonTableViewCellDelegate {
public:
    KOZTravelerCanceledTripViewController();
    ~KOZTravelerCanceledTripViewController() override;

    std::weak_ptr<UITableView> tableView;
    std::vector<std::shared_ptr<KOZReservationProtocol>> canceledReservations;
    bool isLoaded = false;
    // Says why a load with no card to show failed; shown again while it
    // says so, the screen asks again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    const std::shared_ptr<UIRefreshControl> refreshControl;
    const std::shared_ptr<KOZEmptyBackgroundView> backgroundView;

    virtual void registerNotification();
    virtual void refresh();
    virtual void loginSuccess(const Notification& notification);
    virtual void logoutSuccess(const Notification& notification);
    // The rows configured afresh from the trips held, with no request.
    void reloadRows();
    virtual void didCancelReservation(const Notification& notification);
    virtual void processGet(const KOZRequestResult<KOZReservationsProtocol>& result);
    virtual void request();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDataSource
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // KOZCommonTableViewCellDelegate
    void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override;

private:
    void setupTableView();
    void updateBackgroundViewInTableView();
    // Registers the card with the screen's own table, as its scene would.
    static void registerCanceledTripCard(UITableView& tableView);

    koz_past_trips::LatestRequest latestRequest_;
    std::vector<NotificationToken> observers_;
    // Every trip's reservation and review: a cancellation or a review
    // the outbox settled reads the list again.
    KOZOutboxWatch outboxWatch_;
};
