/*
 * Builds a table of canceled reservations in code and keeps it in step with the session and with
 * changes made elsewhere. Appearing, a pull, notifications and the outbox lead to request(), whose
 * answer must pass the ticket check of latestRequest_ before processGet refills
 * canceledReservations and reloads the table. isLoaded and the emptiness of that vector together
 * decide whether the empty background shows. The table exists only once viewDidLoad has run and is
 * held weakly, so the handlers lock tableView before they touch it.
 */
#include "traveler/features/trips/KOZTravelerCanceledTripViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/rows/KOZCanceledTripTableViewCell.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

// The refresh control, the background and the failure view exist from construction on, so the
// methods here dereference them without a null check. The table has to wait for viewDidLoad.
KOZTravelerCanceledTripViewController::KOZTravelerCanceledTripViewController()
    : refreshControl(std::make_shared<UIRefreshControl>()), backgroundView(KOZEmptyBackgroundView::make()) {
    loadFailureView = KOZLoadFailureView::make("canceledTrips.loadFailure");
}

// registerNotification() collects its tokens in observers_, and they are given back here. The
// observers were handed a weak pointer to the screen, so their registration does not keep it
// alive.
KOZTravelerCanceledTripViewController::~KOZTravelerCanceledTripViewController() {
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

// No nib stands behind this cell, so the factory calls awakeFromNib() itself, after
// buildInterface() has made the views that such a hook expects to find. The reuse identifier comes
// from the cell type, as it does in cellForRowAt, so the two cannot drift apart.
void KOZTravelerCanceledTripViewController::registerCanceledTripCard(UITableView& table) {
    table.registerCell(
        [] {
            auto cell = std::make_shared<KOZCanceledTripTableViewCell>();
            cell->buildInterface();
            cell->awakeFromNib();
            return cell;
        },
        ext::reuseIdentifier<KOZCanceledTripTableViewCell>());
}

void KOZTravelerCanceledTripViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("canceledTrips.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    // Both casts give the same controller seen through another base and share its reference count.
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    registerCanceledTripCard(*table);
    view()->addSubview(table);
    // tableView is weak: from here on the view hierarchy is what keeps the table alive.
    // setupTableView() locks this pointer, so it must be set before that call.
    tableView = table;

    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    updateNavigation(std::optional<std::string>("취소된 여행"));
    // Registered once with the view. Doing this at each appearance would add another set of
    // observers, and one login would then refresh the list several times.
    registerNotification();
    setupTableView();
    // The controller owns the refresh control, which holds the closure, so a strong pointer in it
    // would form a cycle and the screen would not be destroyed.
    std::weak_ptr<KOZTravelerCanceledTripViewController> weak =
        std::dynamic_pointer_cast<KOZTravelerCanceledTripViewController>(sharedController());
    (void)refreshControl->addTarget(
        [weak](UIControl&) {
            // A pull calls request() and not refresh(): a load already on its way is kept, and its
            // processGet ends the spinner.
            if (auto self = weak.lock()) self->request();
        },
        UIControlEvents::valueChanged);
    table->addSubview(refreshControl);
}

void KOZTravelerCanceledTripViewController::setupTableView() {
    if (auto table = tableView.lock()) {
        table->rowHeight = UITableViewAutomaticDimension;
        // Only the guess the table uses for cards it has not measured yet; the automatic height
        // above decides the real size.
        table->estimatedRowHeight = 222;
        table->setBackgroundView(backgroundView);
        // The values run top, left, bottom, right, so the first card starts 10 points lower.
        table->setContentInset(UIEdgeInsets{10, 0, 0, 0});
        koz_past_trips::attachFailure(*loadFailureView, table,
                                      std::weak_ptr<KOZTravelerCanceledTripViewController>(
                                          std::dynamic_pointer_cast<KOZTravelerCanceledTripViewController>(sharedController())));
    }
    // A failure said before the view loaded stands over the list it made.
    if (!loadFailureView->isShowing()) updateBackgroundViewInTableView();
}

void KOZTravelerCanceledTripViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
    // Until an answer has been handled, each appearance starts the indicator and asks; request()
    // ignores the ask if one is in flight. Afterwards a return to the screen leaves asking again
    // to the failure view's retry().
    if (!isLoaded) {
        startIndicator();
        request();
        return;
    }
    (void)loadFailureView->retry();
}

// Runs at each appearance, so coming back from a reservation's detail posts the screen again.
void KOZTravelerCanceledTripViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.cancel_trip().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::cancel_trip.identifier()));
}

void KOZTravelerCanceledTripViewController::registerNotification() {
    using Self = KOZTravelerCanceledTripViewController;
    std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(sharedController());
    namespace N = ext::NotificationName;
    using koz_past_trips::observe;
    // Login and refreshed authentication share one handler. If both arrive for one sign-in, the
    // second refresh() cancels the first request and asks anew.
    observe(observers_, weak, N::successLogin, &Self::loginSuccess);
    observe(observers_, weak, N::successGetAuth, &Self::loginSuccess);
    observe(observers_, weak, N::successLogout, &Self::logoutSuccess);
    // The rows name the signed-in traveller: a changed name shows at once.
    observe(observers_, weak, N::successPutUsers, &Self::reloadRows);
    observe(observers_, weak, N::reservationsFinishedCancel, &Self::didCancelReservation);
    observe(observers_, weak, N::reservationsUpdateList, &Self::refresh);
    outboxWatch_.watch({"reservation:", "review:"}, [weak] {
        if (auto self = weak.lock()) self->refresh();
    });
}

void KOZTravelerCanceledTripViewController::request() {
    // What is on its way answers this ask too.
    if (latestRequest_.inFlight()) return;
    // The ticket ties an answer to its request. If A is in flight when refresh() cancels it and B
    // is begun, finish(A) fails and that answer is dropped, while B's goes on to processGet.
    const auto ticket = latestRequest_.begin();
    std::weak_ptr<KOZTravelerCanceledTripViewController> weak =
        std::dynamic_pointer_cast<KOZTravelerCanceledTripViewController>(sharedController());
    KOZRequest::traveler::reservations::cancel([weak, ticket](const KOZRequestResult<KOZReservationsProtocol>& result) {
        auto self = weak.lock();
        if (!self || !self->latestRequest_.finish(ticket)) return;
        self->processGet(result);
    });
}

// The cards on hand stay in place until the new answer replaces them. The pull is enabled again
// because a logout turns it off.
void KOZTravelerCanceledTripViewController::refresh() {
    isLoaded = false;
    refreshControl->setEnabled(true);
    // The list changed since what is on its way was asked.
    latestRequest_.cancel();
    // This works only after the cancel: with the old request still in flight, request() would
    // return at its first check.
    request();
}

void KOZTravelerCanceledTripViewController::loginSuccess(const Notification&) { refresh(); }

void KOZTravelerCanceledTripViewController::reloadRows() {
    if (auto table = tableView.lock()) table->reloadData();
}

void KOZTravelerCanceledTripViewController::logoutSuccess(const Notification&) {
    // The trips of the session that ended must not come back with a late answer.
    latestRequest_.cancel();
    // The canceled request will not reach processGet, which would have ended the indicator and the
    // spinner, so both are stopped here.
    stopIndicator();
    refreshControl->endRefreshing();
    // With isLoaded false, the cleared list gives a hidden background below instead of the empty
    // text.
    isLoaded = false;
    refreshControl->setEnabled(false);
    canceledReservations.clear();
    if (auto table = tableView.lock()) table->reloadData();
    updateBackgroundViewInTableView();
}

// Unlike refresh(), this leaves isLoaded and the pull as they are, so an empty background already
// showing stays until the answer comes.
void KOZTravelerCanceledTripViewController::didCancelReservation(const Notification&) {
    latestRequest_.cancel();
    request();
}

void KOZTravelerCanceledTripViewController::processGet(const KOZRequestResult<KOZReservationsProtocol>& result) {
    stopIndicator();
    refreshControl->endRefreshing();
    // Set for a failed answer too, so the next appearance goes to retry() instead of starting a
    // full load.
    isLoaded = true;
    auto table = tableView.lock();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        if (table) table->reloadData();
        // Cards already shown stay; with none, the failure takes their place.
        if (canceledReservations.empty())
            koz_past_trips::updateBackground(*backgroundView, KOZEmptyBackgroundView::ListType::reservationCancelTrip,
                                             koz_past_trips::BackgroundState::failure, table.get(),
                                             loadFailureView.get(), &result.error());
        return;
    }
    // The result says whether the call succeeded, and the pointer inside it whether there is a
    // model. A success without a model leaves the cards as they were.
    if (*result) {
        canceledReservations = (*result)->reservations();
        updateBackgroundViewInTableView();
    }
    if (table) table->reloadData();
}

// Loaded with 0 cards gives empty; loaded with 3, or not loaded with 0, gives hidden. The failure
// state is set in processGet alone.
void KOZTravelerCanceledTripViewController::updateBackgroundViewInTableView() {
    using koz_past_trips::BackgroundState;
    koz_past_trips::updateBackground(*backgroundView, KOZEmptyBackgroundView::ListType::reservationCancelTrip,
                                     isLoaded && canceledReservations.empty() ? BackgroundState::empty
                                                                              : BackgroundState::hidden,
                                     tableView.lock().get(), loadFailureView.get());
}

int KOZTravelerCanceledTripViewController::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(canceledReservations.size());
}

std::shared_ptr<UITableViewCell> KOZTravelerCanceledTripViewController::cellForRowAt(UITableView& table,
                                                                                      const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<KOZCanceledTripTableViewCell>(
        table.dequeueReusableCell(ext::reuseIdentifier<KOZCanceledTripTableViewCell>(), indexPath));
    if (!cell) return nullptr;
    // Set on each dequeue, since the cell may be new or reused.
    cell->delegate = std::dynamic_pointer_cast<KOZCommonTableViewCellDelegate>(sharedController());
    // With 3 cards, rows 0 to 2 are filled and row 3 is not. The size is cast to int so that a
    // negative row is compared as a signed number.
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(canceledReservations.size()))
        cell->setReservation(canceledReservations[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> KOZTravelerCanceledTripViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

// The trip comes from the tapped card and not from a row number, so the detail matches what the
// card shows even if the list has changed since.
void KOZTravelerCanceledTripViewController::didSelectCell(const std::shared_ptr<UITableViewCell>& cell) {
    auto card = std::dynamic_pointer_cast<KOZCanceledTripTableViewCell>(cell);
    if (!card || !card->reservation()) return;
    const auto id = card->reservation()->ID();
    KOZLog("onGoing Reservation ID : " + std::to_string(id));
    auto detail = std::make_shared<KOZReservationDetailViewController>();
    detail->reservationID = id;
    // Must be set before the push, which is when the navigation controller reads it.
    detail->hidesBottomBarWhenPushed = true;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}
