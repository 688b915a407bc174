/*
 * Loads, stores and refreshes the traveller's trip lists and turns an outcome into one of three
 * table states: no rows, the empty trips cell or trip cards. request() hands the newest answer to
 * processRequest, which settles isLoaded, the failure flag and the lists before it reloads,
 * because the data source reads all of them. Notifications and the outbox either lead back into
 * refresh() or edit the lists directly. loadView has to come first, since the table and failure
 * view are held weakly; viewDidLoad then connects the pull control, observers, data source and
 * first loads.
 */
#include "traveler/features/trips/KOZTravelerReadyViewController.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/config/vocabulary/TabBarMenu.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/internal/KOZPastTripLists.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/catalogue/KOZPopulars.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

namespace {
constexpr std::string_view kTravelerReadyScreen = "mytrip";
// The loads of the screen's own heal, by their names.
constexpr std::string_view kTripsLoad = "trips";
// The two loads fail and recover independently, so each has its own name. The same name has to be
// given to failed() and answered(), or an answer would not settle the failure it belongs to.
constexpr std::string_view kPopularCitiesLoad = "trips.popularCities";
}  // namespace

KOZTravelerReadyViewController::KOZTravelerReadyViewController()
    : KOZViewController(std::string("KOZTravelerReadyViewController")),
      refreshControl(std::make_shared<UIRefreshControl>()) {}

KOZTravelerReadyViewController::~KOZTravelerReadyViewController() {
    // The tokens are the handles by which registerNotification's observers are taken back; the
    // weak captures alone would leave dead entries in the notification center.
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

std::weak_ptr<KOZTravelerReadyViewController> KOZTravelerReadyViewController::weakSelf() {
    // static_pointer_cast makes no run-time check; it relies on sharedController() yielding this
    // very object. The temporary shared pointer is gone on return, so the caller holds no
    // ownership and has to lock before use.
    return std::static_pointer_cast<KOZTravelerReadyViewController>(sharedController());
}

// ---- life cycle

void KOZTravelerReadyViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    // It and the failure view fill the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    // The table goes in before the failure view, so the failure view lies above it when it is
    // unhidden.
    root->addSubview(table);
    auto failure = KOZNoDataEmptyView::make(root->bounds());
    failure->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    failure->setHidden(true);
    root->addSubview(failure);
    // The members set below are weak: the view tree owns both views. Once the local pointers go
    // out of scope, the root stored here is what keeps them alive.
    setView(root);
    tableView = table;
    failureView = failure;
}

void KOZTravelerReadyViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The controller owns refreshControl, and the control owns this action. A strong capture would
    // close that ring and the controller would never be destroyed.
    auto weak = weakSelf();
    (void)refreshControl->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->request();
        },
        UIControlEvents::valueChanged);
    if (auto table = tableView.lock()) {
        table->addSubview(refreshControl);
        heal_.watch(table);
    }
    registerNotification();
    setupTableView();
    if (popularCities().empty()) requestGetPopularCities();
    // With isLoaded still false the table has no rows, so the indicator is what the traveller sees
    // until processRequest stops it, whether the trips arrive or fail.
    if (!isLoaded) {
        startIndicator();
        request();
    }
}

void KOZTravelerReadyViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, animated, {.hidesBottomLine = true});
    if (auto tabs = tabBarController())
        if (auto bar = tabs->tabBar()) bar->setHidden(false);
    if (auto window = UIApplication::shared().keyWindow()) {
        KOZLog("mytrip keyWindow: " + std::string(window ? "present" : "none"));
        KOZLog("mytrip keyWindow subviews: " + std::to_string(window->subviews().size()));
        KOZLog("mytrip screen: " + logName());
    }
    // The title is rebuilt at each appearance from the current lists, so it also picks up changes
    // made while another screen was in front.
    updateNavigationBar();
    updateRightBarButton();
    // Shown again: what failed while the tab was away is asked now, once.
    if (auto failure = failureView.lock()) (void)failure->retry();
    (void)heal_.shown();
    showTabBarBadge(TabBarMenu::reservation, false);
    setStatusBarStyleDefault();
}

void KOZTravelerReadyViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::mytrip().post();
    ext::setCurrentScreenName(*this, std::string(kTravelerReadyScreen));
}

void KOZTravelerReadyViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    if (auto table = tableView.lock()) table->scrollsToTop = false;
}

void KOZTravelerReadyViewController::registerNotification() {
    using Self = KOZTravelerReadyViewController;
    namespace names = ext::NotificationName;
    // One weak reference serves every observer and the outbox watch. The tokens collect in
    // observers_, which the destructor walks; calling this method twice would register each
    // handler twice and double the requests a login triggers.
    const auto weak = weakSelf();
    koz_past_trips::observe(observers_, weak, names::successLogin, &Self::loginSuccess);
    koz_past_trips::observe(observers_, weak, names::successGetAuth, &Self::loginSuccess);
    koz_past_trips::observe(observers_, weak, names::successLogout, &Self::logoutSuccess);
    // The rows name the signed-in traveller: a changed name shows at once.
    koz_past_trips::observe(observers_, weak, names::successPutUsers, &Self::reloadTable);
    koz_past_trips::observe(observers_, weak, names::reservationsPresentForm, &Self::presentConfirmationForm);
    koz_past_trips::observe(observers_, weak, names::reservationsFinishedPurchase, &Self::didSuccessPurchase);
    koz_past_trips::observe(observers_, weak, names::reservationsFinishedCancel, &Self::didCancelReservation);
    koz_past_trips::observe(observers_, weak, names::reservationsUpdateList, &Self::refresh);
    outboxWatch_.watch({"reservation:", "review:"}, [weak] {
        if (auto self = weak.lock()) self->refresh();
    });
}

// ---- requests

void KOZTravelerReadyViewController::request() {
    // Only the newest request speaks for the list: an older answer arriving
    // after it would put back trips the newer one no longer has.
    const auto ticket = latestRequest_.begin();
    auto weak = weakSelf();
    KOZRequest::traveler::reservations::ongoing([weak, ticket](const TripsResult& result) {
        auto self = weak.lock();
        // With a pull followed by a login there are two tickets; the first answer fails finish()
        // and stops here. It leaves the indicator and the pull spinner running too, so they end
        // with the answer that fills the list.
        if (!self || !self->latestRequest_.finish(ticket)) return;
        self->processRequest(result);
    });
}

void KOZTravelerReadyViewController::refresh() {
    // processRequest sets this again on success and on failure alike. A pull calls request()
    // directly and so leaves isLoaded as it was.
    isLoaded = false;
    request();
}

void KOZTravelerReadyViewController::processRequest(const TripsResult& result) {
    stopIndicator();
    refreshControl->endRefreshing();
    // Set before the result is looked at, because a failure also ends the loading. It has to
    // precede the reloads below: numberOfRowsInSection gives zero rows while it is false, which
    // would hide trips kept from an earlier answer.
    isLoaded = true;
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Before any trips have loaded, an empty list would say "no trips":
        // the failure is shown instead, and its placeholder heals it; a
        // failure under the rows heals through the screen's own heal.
        if (!hasLoadedTrips_) {
            // The pointer refers into the caller's result. That is enough, as setShowsFailure
            // reads the status code during the call and its retry closure does not capture the
            // error.
            setShowsFailure(true, &result.error());
        } else {
            heal_.failed(std::string(kTripsLoad), [this] { refresh(); });
        }
        reloadTable();
        return;
    }
    heal_.answered(std::string(kTripsLoad));
    hasLoadedTrips_ = true;
    setShowsFailure(false);
    if (const auto& answer = *result) {
        // Each list is emptied first and filled only from a list that is present and not empty.
        // With 2 ongoing and 1 upcoming trips held, an answer with no ongoing list and 3 upcoming
        // ones leaves 0 and 3, not the stale 2.
        ongoingReservations.clear();
        if (auto list = answer->ongoingReservations(); list && !list->empty()) ongoingReservations = std::move(*list);
        upcommingTravels.clear();
        if (auto list = answer->upcommingTravels(); list && !list->empty()) upcommingTravels = std::move(*list);
        // Follows both assignments because the title counts the two lists together; called between
        // them it would mix new and old trips.
        updateNavigationBar();
    }
    // An answer without trips data still ends the loading: the list shows
    // what it has (the empty trips cell on a first load) rather than nothing.
    reloadTable();
}

void KOZTravelerReadyViewController::requestGetPopularCities() {
    auto weak = weakSelf();
    KOZRequest::cities::popular([weak](const PopularsResult& result) {
        if (auto self = weak.lock()) self->processGetPopularCities(result);
    });
}

void KOZTravelerReadyViewController::processGetPopularCities(const PopularsResult& result) {
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Asked again only while the list is still without them.
        heal_.failed(std::string(kPopularCitiesLoad), [this] {
            if (popularCities().empty()) requestGetPopularCities();
        });
        reloadTable();
        return;
    }
    heal_.answered(std::string(kPopularCitiesLoad));
    const auto& answer = *result;
    // A successful answer without a model ends the load but leaves the shared list alone, posts
    // nothing and reloads nothing.
    if (!answer) return;
    // Works on a copy of the shared list, appends the answer's cities in their order and stores
    // the whole back. Nothing here removes duplicates, which is why the callers check that the
    // list is empty before asking.
    auto cities = popularCities();
    for (auto& city : answer->cities()) cities.push_back(city);
    setPopularCities(std::move(cities));
    Variant::Map info;
    info["populars"] = Variant(std::dynamic_pointer_cast<Object>(answer));
    // Posted after setPopularCities, so an observer that reads the shared list instead of the
    // payload already finds the new cities.
    NotificationCenter::defaultCenter().post(ext::NotificationName::didReceivePopulars, nullptr, std::move(info));
    reloadTable();
}

void KOZTravelerReadyViewController::setShowsFailure(bool shows, const KOZErrorData* error) {
    // The flag is set even if the view is gone, because the row count depends on the flag and not
    // on the view. Callers reload the table afterwards; this method does not.
    showsFailure_ = shows;
    auto failure = failureView.lock();
    if (!failure) return;
    if (shows) {
        // Without an error the failure counts as an API failure; only the not-reachable status
        // selects the network wording.
        const bool offline = error && error->statusCode == KOZNetworkError::Internal::notReachable;
        auto weak = weakSelf();
        failure->updateView(offline ? KOZNoDataEmptyView::ViewType::networkError
                                    : KOZNoDataEmptyView::ViewType::apiRequestError,
                            -1.0f, [weak] {
                                auto self = weak.lock();
                                if (!self) return;
                                // The retry brings the indicator back before asking. The failure
                                // view stays up meanwhile, until processRequest hides it on
                                // success or updates it on another failure.
                                self->startIndicator();
                                self->refresh();
                            });
    } else {
        failure->answered();
    }
    failure->setHidden(!shows);
}

void KOZTravelerReadyViewController::reloadTable() {
    if (auto table = tableView.lock()) table->reloadData();
}

// ---- bar

void KOZTravelerReadyViewController::updateNavigationBar() {
    TextStyle title;
    title.font = ext::font::semiBold(17);
    title.color = ColorName::gray800.color();
    std::vector<std::pair<std::string_view, TextStyle>> pieces{{"예약내역", title}};
    // The pieces hold string views, so this string has to be a named local that outlives the join
    // below; a temporary passed straight to emplace_back would leave a dangling view. With 2
    // ongoing and 1 upcoming trips it is " 3", the leading space parting it from the title. With
    // no trips the piece is left out, so no zero appears.
    const std::string count = " " + std::to_string(total());
    TextStyle countStyle = title;
    countStyle.color = ColorName::blue500.color();
    if (total() > 0) pieces.emplace_back(count, countStyle);
    auto label = std::make_shared<UILabel>(CGRect{});
    label->setAttributedText(TextStyle::join(pieces));
    // The label starts with an empty frame, so it needs its size from the text before it becomes
    // the title view.
    label->sizeToFit();
    navigationItem()->setTitleView(label);
}

void KOZTravelerReadyViewController::updateRightBarButton() {
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 80, 44});
    (void)koz_trips::size(button, NSLayoutAttribute::width, NSLayoutRelation::equal, 80);
    (void)koz_trips::size(button, NSLayoutAttribute::height, NSLayoutRelation::equal, 44);
    button->setAccessibilityIdentifier("trips.flights");
    button->setTitle(std::string("항공예약내역"), UIControlState::normal);
    button->titleLabel()->setFont(ext::font::regular(14));
    button->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
    // The button's action would otherwise own the controller that, through its navigation item,
    // owns the button.
    auto weak = weakSelf();
    (void)button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->presentFlightReservationList();
        },
        UIControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

void KOZTravelerReadyViewController::presentFlightReservationList() {
    KOZStatistics2::Event::make.click_appbar(kTravelerReadyScreen, StatPropertyValue::flight_reservation).post();
    (void)navigator().present(KOZFlightsLink(FlightWebViewPage::list{}));
}

// ---- notifications

void KOZTravelerReadyViewController::loginSuccess() { refresh(); }

void KOZTravelerReadyViewController::logoutSuccess() {
    // No request follows a logout, so the loading is declared finished here. With both lists empty
    // and the failure flag cleared, the reload then gives one row, the empty trips cell; with
    // isLoaded false it would give none.
    isLoaded = true;
    // Nobody's trips are wanted any more.
    heal_.answered(std::string(kTripsLoad));
    ongoingReservations.clear();
    upcommingTravels.clear();
    setShowsFailure(false);
    reloadTable();
}

void KOZTravelerReadyViewController::presentConfirmationForm(const Notification& notification) {
    auto entry = notification.userInfo.find("cell");
    if (entry == notification.userInfo.end()) return;
    auto cell = entry->second.objectAs<UITableViewCell>();
    auto table = tableView.lock();
    if (!cell || !table) return;
    // The row is looked up from the cell at the time of the tap, not remembered from when the cell
    // was filled, so it follows reloads. A cell that is not in this table has no path and is
    // ignored.
    auto path = table->indexPath(*cell);
    // Only a card of this list's first section stands for an ongoing reservation.
    if (!path || path->section != 0 || !showsTrips()) return;
    const auto row = static_cast<std::size_t>(path->row);
    // Guards the index against a list that has become shorter: row 2 with 2 reservations left
    // stops here instead of reading past the end.
    if (row >= ongoingReservations.size()) return;
    auto form = std::make_shared<KOZTripConfirmationFormViewController>();
    form->data = KOZTripConfirmationFormViewController::Data{
        ongoingReservations[row], KOZTripConfirmationFormViewModel::FormType::invoice, false};
    form->automaticallyAdjustsScrollViewInsets = false;
    KOZPresenter::present(std::make_shared<KOZNavigationController>(form), sharedController());
}

void KOZTravelerReadyViewController::didSuccessPurchase() {
    std::make_shared<KOZToast>(std::string("예약을 성공하였습니다."))->show();
    refresh();
}

void KOZTravelerReadyViewController::didCancelReservation(const Notification& notification) {
    auto entry = notification.userInfo.find("reservationID");
    if (entry == notification.userInfo.end()) return;
    auto id = entry->second.optInt();
    if (!id) return;
    // Removes the cancelled card locally, without asking the server. Null entries are skipped, and
    // the loop ends at the first match because erase invalidates the iterator. An ID that is not
    // in the list changes nothing, though the table is still reloaded.
    for (auto it = ongoingReservations.begin(); it != ongoingReservations.end(); ++it) {
        if (*it && (*it)->ID() == *id) {
            ongoingReservations.erase(it);
            break;
        }
    }
    reloadTable();
}
