/*
 * Shows finished trips in a table whose rows come from a view model, and turns card buttons, row
 * taps and notifications into navigation. The controller keeps the table, the refresh control and
 * isLoaded; the view model keeps the two reservation lists, sends the requests and reports back
 * through a weak delegate. viewDidLoad sets the order: table, observers, table setup, view model,
 * and last the first request. Reloads pass through the view model's request(), where false shows
 * the indicator and true leaves it out.
 */
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewModel.h"
#include "traveler/features/trips/internal/KOZPastTripLists.h"
#include "traveler/features/trips/rows/KOZFinishedTripRowNibs.h"
#include "traveler/features/trips/rows/KOZFinishedTripTableViewCell.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

// The view model exists from construction on, but it learns of this screen only in
// setupViewModel().
KOZTravelerFinishedTripViewController::KOZTravelerFinishedTripViewController()
    : viewModel(std::make_shared<KOZTravelerFinishedTripViewModel>()),
      refreshControl(std::make_shared<UIRefreshControl>()), backgroundView(KOZEmptyBackgroundView::make()) {
    loadFailureView = KOZLoadFailureView::make("pastTrips.loadFailure");
}

// Gives back the tokens gathered by registerNotification(). The closures of the pull and the
// outbox watch have no token in this vector; they lock a weak pointer and do nothing once the
// screen is gone.
KOZTravelerFinishedTripViewController::~KOZTravelerFinishedTripViewController() {
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

// The table leaves here without a delegate or a data source. setupTableView() sets the delegate,
// and setupViewModel() passes the table to the view model, which makes its data source.
void KOZTravelerFinishedTripViewController::buildViews() {
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("finishedTrips.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;
}

void KOZTravelerFinishedTripViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildViews();
    updateNavigation(std::optional<std::string>("지난 여행 · 후기"));
    // Registered once with the view, so one notification runs its handler once however often the
    // screen appears.
    registerNotification();
    std::weak_ptr<KOZTravelerFinishedTripViewController> weak =
        std::dynamic_pointer_cast<KOZTravelerFinishedTripViewController>(sharedController());
    (void)refreshControl->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->pullToRefresh();
        },
        UIControlEvents::valueChanged);
    if (auto table = tableView.lock()) table->addSubview(refreshControl);
    setupTableView();
    setupViewModel();
    // The first load belongs to the view's loading and not to its appearance, so a return to the
    // screen asks again only through retry(). It must follow setupViewModel(), because the
    // indicator is started through the delegate set there.
    viewModel->request(false);
}

void KOZTravelerFinishedTripViewController::setupTableView() {
    if (auto table = tableView.lock()) {
        table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
        table->rowHeight = UITableViewAutomaticDimension;
        // An estimate for rows not measured yet; the real height comes from each row's own layout.
        table->estimatedRowHeight = 310;
        table->setBackgroundView(backgroundView);
        // The third value is the bottom, so 10 points stay free under the last card.
        table->setContentInset(UIEdgeInsets{0, 0, 10, 0});
        koz_past_trips::attachFailure(*loadFailureView, table,
                                      std::weak_ptr<KOZTravelerFinishedTripViewController>(
                                          std::dynamic_pointer_cast<KOZTravelerFinishedTripViewController>(sharedController())));
        // The row types must be known before setupViewModel() runs, since that ends in a reload
        // which may already ask for cells.
        registerFinishedTripRows(*table);
    }
    // A failure said before the view loaded stands over the list it made.
    if (!loadFailureView->isShowing()) updateBackgroundViewInTableView();
}

// The screen owns the view model, and the model locks its delegate before each use, so neither
// keeps the other alive in a cycle.
void KOZTravelerFinishedTripViewController::setupViewModel() {
    viewModel->delegate = std::dynamic_pointer_cast<KOZTravelerFinishedTripViewController>(sharedController());
    viewModel->setupTableViewSection(tableView.lock());
}

void KOZTravelerFinishedTripViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, true);
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    }
    (void)loadFailureView->retry();
}

// Posted at each appearance, which includes coming back from a pushed detail.
void KOZTravelerFinishedTripViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.last_trip().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::last_trip.identifier()));
}

void KOZTravelerFinishedTripViewController::updateBackgroundViewInTableView() {
    // Both lists count. With 0 unreviewed and 2 reviewed trips this is false and the background
    // stays hidden; with none in either, isLoaded decides.
    const bool empty = viewModel->unreviewedReservations.empty() && viewModel->reviewedReservations.empty();
    using koz_past_trips::BackgroundState;
    koz_past_trips::updateBackground(*backgroundView, KOZEmptyBackgroundView::ListType::reservationPastTrip,
                                     isLoaded && empty ? BackgroundState::empty : BackgroundState::hidden,
                                     tableView.lock().get(), loadFailureView.get());
}

// Checks nothing itself. processGET calls it only when both lists are empty, so the failure does
// not cover cards.
void KOZTravelerFinishedTripViewController::showLoadFailure(const KOZErrorData& error) {
    koz_past_trips::updateBackground(*backgroundView, KOZEmptyBackgroundView::ListType::reservationPastTrip,
                                     koz_past_trips::BackgroundState::failure, tableView.lock().get(),
                                     loadFailureView.get(), &error);
}

void KOZTravelerFinishedTripViewController::registerNotification() {
    using Self = KOZTravelerFinishedTripViewController;
    std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(sharedController());
    namespace N = ext::NotificationName;
    using koz_past_trips::observe;
    observe(observers_, weak, N::successLogin, &Self::loginSuccess);
    observe(observers_, weak, N::successGetAuth, &Self::loginSuccess);
    observe(observers_, weak, N::successLogout, &Self::logoutSuccess);
    // Two similar names with different jobs: this one reports a written review and reloads the
    // list, while reservationsWriteReview below asks for the writer to be opened.
    observe(observers_, weak, N::reservationsFinishedWriteReview, &Self::didFinishRegistReview);
    observe(observers_, weak, N::reservationsUpdateList, &Self::refresh);
    outboxWatch_.watch({"reservation:", "review:"}, [weak] {
        if (auto self = weak.lock()) self->refresh();
    });
    observe(observers_, weak, N::reservationsWriteReview, &Self::presentRegistReview);
}

void KOZTravelerFinishedTripViewController::loginSuccess(const Notification&) {
    isLoaded = false;
    // Undoes the logout, which turned the pull off and left isLoaded true.
    refreshControl->setEnabled(true);
    // Until the new answer, the list shows no empty text of the old session.
    updateBackgroundViewInTableView();
    viewModel->request(false);
}

void KOZTravelerFinishedTripViewController::logoutSuccess(const Notification&) {
    // The trips of the session that ended must not come back with a late answer.
    viewModel->cancelRequest();
    // The canceled answer will not reach processGET, so the indicator and the spinner are ended
    // here.
    stopIndicator();
    refreshControl->endRefreshing();
    // True although nothing was loaded: with both lists cleared below, this is what makes
    // updateBackgroundViewInTableView() choose the empty state.
    isLoaded = true;
    refreshControl->setEnabled(false);
    viewModel->reviewedReservations.clear();
    viewModel->unreviewedReservations.clear();
    // Rebuilds the sections from the cleared lists. Without trips the banner is left out as well,
    // so the table has no rows.
    viewModel->updateNewValue();
    updateBackgroundViewInTableView();
}

void KOZTravelerFinishedTripViewController::didFinishRegistReview() { viewModel->request(false); }

// Serves the pull, the list notification and the outbox. It does not look for a load in flight,
// because that one may have been asked before the change being reported.
void KOZTravelerFinishedTripViewController::refresh() { viewModel->request(true); }

void KOZTravelerFinishedTripViewController::pullToRefresh() {
    // The load on its way answers the pull too, and ends its spinner.
    if (viewModel->isRequesting()) return;
    refresh();
}

void KOZTravelerFinishedTripViewController::presentRegistReview(const Notification& notification) {
    // The ID wins when both entries are present: a reservationID of 42 opens the writer with 42
    // and no object. An entry that gives no integer falls through to the reservation object.
    const auto& reservationID = notification.userInfo.find("reservationID");
    if (reservationID != notification.userInfo.end()) {
        if (auto id = reservationID->second.optInt()) {
            presentReviewWriter(*id, nullptr);
            return;
        }
    }
    const auto& reservation = notification.userInfo.find("reservation");
    if (reservation == notification.userInfo.end()) return;
    // An entry that does not hold a reservation gives null here and opens nothing.
    if (auto trip = reservation->second.objectAs<KOZReservationProtocol>()) presentReviewWriter(std::nullopt, trip);
}

// Takes either an ID or a reservation; presentRegistReview() fills in one and leaves the other
// empty.
void KOZTravelerFinishedTripViewController::presentReviewWriter(std::optional<std::int64_t> reservationID,
                                                                std::shared_ptr<KOZReservationProtocol> reservation) {
    using KOZStatistics::click;
    // The click is posted on this path, which starts from a notification. goToWriteReview(),
    // reached from a card, presents the writer without posting one.
    click(click::review{click::ReviewType(click::ReviewType::write{click::WriteReviewType(
              click::WriteReviewType::Case::mytrip)})})
        .post();
    // The writer comes from a factory that may be unset or may return null; in both cases nothing
    // is presented.
    const auto& make = KOZTripsScreens::shared().makeRegistReview;
    auto writer = make ? make(reservationID, std::move(reservation)) : nullptr;
    if (writer) KOZPresenter::present(writer, sharedController());
}

// Called by a card's closure. The detail screen receives the ID and not the reservation object,
// and the bottom bar flag must be set before the push that reads it.
void KOZTravelerFinishedTripViewController::goToReservationDetail(
    const std::shared_ptr<KOZReservationProtocol>& reservation) {
    if (!reservation) return;
    auto detail = std::make_shared<KOZReservationDetailViewController>();
    detail->reservationID = reservation->ID();
    detail->hidesBottomBarWhenPushed = true;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// The card's way to the writer. It passes the ID alone, with null in place of the object.
void KOZTravelerFinishedTripViewController::goToWriteReview(
    const std::shared_ptr<KOZReservationProtocol>& reservation) {
    if (!reservation) return;
    const auto& make = KOZTripsScreens::shared().makeRegistReview;
    auto writer = make ? make(reservation->ID(), nullptr) : nullptr;
    if (writer) KOZPresenter::present(writer, sharedController());
}

// Card closures lead here for reviewed trips only; tripModel() gives the others a handler that
// does nothing.
void KOZTravelerFinishedTripViewController::goToReviewDetail(
    const std::shared_ptr<KOZReservationProtocol>& reservation) {
    const auto& make = KOZTripsScreens::shared().makeReviewDetail;
    auto review = make ? make(reservation) : nullptr;
    if (!review) return;
    review->hidesBottomBarWhenPushed = true;
    if (auto navigation = navigationController()) navigation->pushViewController(review, true);
}

void KOZTravelerFinishedTripViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    // Done before the checks, so the highlight fades even when the tap opens nothing.
    table.deselectRow(indexPath, true);
    // Read from the rows themselves, so a stale position opens nothing.
    auto source = viewModel->tableViewDataSource;
    // The cast also sorts out the banner and the count header: their models are of other types, so
    // a tap on them ends at the next line.
    auto trip = source ? std::dynamic_pointer_cast<KOZFinishedTripModel>(source->item(indexPath)) : nullptr;
    if (!trip || !trip->reservation) return;
    navigator().pushURL(URLConvertible("koz://offers/" + std::to_string(trip->reservation->offerID())));
}

std::optional<CGFloat> KOZTravelerFinishedTripViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}
