/*
 * Runs the home screen by tying feed requests, device positions, the launch splash and the
 * scroll-driven banner to one controller. A stored BehaviorState logs itself and runs its action:
 * asking for the main feed turns it into a waiting state and calls refresh(), while a position
 * wraps the state it found and acts on what that one was waiting for. Notifications of login,
 * logout, account reads and registration failures feed this machine or the failure view.
 * viewDidLoad builds the views first, then initialize() wires observers, view model and location
 * manager, and only then may a request start, since refresh() does nothing without a view model.
 * The session last asked for and the registration's failure are kept between calls, to avoid a
 * second request and to choose the failure's words.
 */
#include "traveler/features/home/KOZMainV2ViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/features/home/rows/KOZMainV2JoinTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"

// Built on first use and kept for the life of the process. Its hooks can be empty, so callers here
// test showSplash and finishSplash before calling them.
KOZMainV2Screens& KOZMainV2Screens::shared() {
    static KOZMainV2Screens screens;
    return screens;
}

// ---- BehaviorState ----------------------------------------------------------

using BehaviorState = KOZMainV2ViewController::BehaviorState;

// A marker to be stored before a position is expected: its own action does nothing, and the next
// getLocation finds it as lastState_ and asks the view model for nearby offers.
BehaviorState BehaviorState::willRequestNearby(std::weak_ptr<KOZMainV2ViewController> viewController) {
    BehaviorState state;
    state.kind_ = Kind::willRequestNearby;
    state.viewController_ = std::move(viewController);
    return state;
}

// Short-lived: storing it runs action(), which swaps it for waitingGetLocation(loadingMain) and
// requests the feed.
BehaviorState BehaviorState::willRequestMain(std::weak_ptr<KOZMainV2ViewController> viewController) {
    BehaviorState state;
    state.kind_ = Kind::willRequestMain;
    state.viewController_ = std::move(viewController);
    return state;
}

// The situation decides what a later position does: whenPushNearbyOfferList opens the nearby list,
// while loadingMain lets the position pass without effect.
BehaviorState BehaviorState::waitingGetLocation(Situation situation,
                                                std::weak_ptr<KOZMainV2ViewController> viewController) {
    BehaviorState state;
    state.kind_ = Kind::waitingGetLocation;
    state.situation_ = situation;
    state.viewController_ = std::move(viewController);
    return state;
}

// Takes the previous state by value, because the caller's copy is about to be overwritten by this
// one.
BehaviorState BehaviorState::getLocation(double lat, double lng, std::weak_ptr<KOZMainV2ViewController> viewController,
                                         BehaviorState lastState) {
    BehaviorState state;
    state.kind_ = Kind::getLocation;
    state.lat_ = lat;
    state.lng_ = lng;
    state.viewController_ = std::move(viewController);
    // Held through a pointer since a class cannot contain itself by value; being const, it can be
    // shared by copies of the state.
    state.lastState_ = std::make_shared<const BehaviorState>(std::move(lastState));
    return state;
}

// Nested states are written recursively, for example "getLocation(lastState:
// waitingGetLocation(whenPushNearbyOfferList))".
std::string BehaviorState::description() const {
    switch (kind_) {
    case Kind::willRequestNearby: return "willRequestNearby";
    case Kind::willRequestMain: return "willRequestMain";
    case Kind::waitingGetLocation: {
        const char* situation = situation_ == Situation::whenPushNearbyOfferList ? "whenPushNearbyOfferList"
                                : situation_ == Situation::loadingMain           ? "loadingMain"
                                                                                 : "none";
        return std::string("waitingGetLocation(") + situation + ")";
    }
    // The position stays out of the log.
    case Kind::getLocation: return "getLocation(lastState: " + (lastState_ ? lastState_->description() : "none") + ")";
    case Kind::none: break;
    }
    return "none";
}

// Runs on the controller's stored member, so assigning to *this changes the controller's current
// state without another log line or another action.
void BehaviorState::action() {
    // The strong reference keeps the controller, and with it the member this runs on, alive until
    // the action returns.
    auto viewController = viewController_.lock();
    switch (kind_) {
    case Kind::willRequestNearby:
    case Kind::none: return;
    case Kind::willRequestMain:
        *this = waitingGetLocation(Situation::loadingMain, viewController_);
        // The state is replaced before the request starts, so whatever the request triggers
        // already sees waitingGetLocation and not willRequestMain.
        if (viewController) viewController->refresh();
        return;
    case Kind::waitingGetLocation:
        // Without permission no position is expected, so the wait is dropped. This check runs only
        // when the waiting state is itself stored; the one put in place by willRequestMain skips
        // it.
        if (!viewController || !viewController->isAgreeGetAuthorizationLocation()) *this = none();
        return;
    case Kind::getLocation: {
        // The position serves the request that was pending when it arrived. Afterwards the current
        // state is getLocation, so a further position finds neither waiting kind in lastState_ and
        // does nothing until a new request is stored.
        if (!lastState_) return;
        auto owner = lastState_->viewController_.lock();
        if (!owner) return;
        if (lastState_->kind_ == Kind::willRequestNearby) {
            if (owner->viewModel) owner->viewModel->getNearby(lat_, lng_);
        } else if (lastState_->kind_ == Kind::waitingGetLocation &&
                   lastState_->situation_ == Situation::whenPushNearbyOfferList) {
            owner->pushNearbyOfferList(lat_, lng_);
        }
        return;
    }
    }
}

// ---- controller -------------------------------------------------------------

KOZMainV2ViewController::KOZMainV2ViewController() : locationManager_(CLLocationManager::make()) {
    // Made here and not with the other views, because the registration handler and viewWillAppear
    // use it without a null check. buildViews() attaches it to the table later.
    loadFailureView = KOZLoadFailureView::make("home.loadFailure");
}

// The notification centre outlives the screen, so each registration is taken back here; the
// handlers' weak references cover only the screen's absence, not the leftover entries.
KOZMainV2ViewController::~KOZMainV2ViewController() {
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

std::shared_ptr<KOZMainV2ViewController> KOZMainV2ViewController::sharedSelf() {
    return std::dynamic_pointer_cast<KOZMainV2ViewController>(sharedController());
}

CGFloat KOZMainV2ViewController::MAIN_BANNER_HEIGHT() const { return SCREEN_WIDTH() * 0.75; }

// The table's content starts where the banner ends, less the status bar: at a width of 400 and a
// status bar of 20 the banner is 300 high and the top inset 280.
UIEdgeInsets KOZMainV2ViewController::tableInset(CGFloat bottom) const {
    return UIEdgeInsets{MAIN_BANNER_HEIGHT() - statusBarHeight(), 0, bottom, 0};
}

// Stores first and acts second, since action() must work on the stored member. The log therefore
// names the state that was asked for: "willRequestMain" is logged although
// waitingGetLocation(loadingMain) is what remains.
void KOZMainV2ViewController::setCurrentBehaviorState(BehaviorState state) {
    currentBehaviorState_ = std::move(state);
    KOZLog("state: " + currentBehaviorState_.description());
    // The action may replace the value in place; that change is not a new store.
    currentBehaviorState_.action();
}

// Needs both the device-wide location switch and a grant to this app; a permission not yet decided
// counts as no.
bool KOZMainV2ViewController::isAgreeGetAuthorizationLocation() const {
    if (!CLLocationManager::locationServicesEnabled()) return false;
    const auto status = CLLocationManager::authorizationStatus();
    return status == CLAuthorizationStatus::authorizedAlways || status == CLAuthorizationStatus::authorizedWhenInUse;
}

void KOZMainV2ViewController::setDefaultStatusBar(bool isDefault) {
    defaultStatusBar_ = isDefault;
    if (isDefault) {
        setStatusBarStyleDefault();
    } else {
        setStatusBarStyleLight();
    }
    // Comes after the style change because the background is chosen from the style just set.
    applyStatusBarBackground();
}

// White lies under the default style so that rows scrolling beneath stay apart from the bar; with
// the light style the colour is cleared and the banner shows through.
void KOZMainV2ViewController::applyStatusBarBackground() {
    auto statusBar = ext::statusBarView(UIApplication::shared());
    if (!statusBar) return;
    statusBar->setBackgroundColor(isStatusBarStyleDefault ? std::optional<UIColor>(ColorName::white.color())
                                                          : std::nullopt);
}

void KOZMainV2ViewController::buildViews() {
    auto root = view();
    const CGRect bounds = root->bounds();
    const CGFloat width = SCREEN_WIDTH();

    bannerView = std::make_shared<UIView>(CGRect{0, 0, width, MAIN_BANNER_HEIGHT()});
    bannerView->setAccessibilityIdentifier("home.banner");
    auto pager = InfiniteCollectionView::make(CGRect{0, 0, width, MAIN_BANNER_HEIGHT()});
    // The tags come from the view model's own enum. It is handed bannerView alone, so the pager
    // and the page label are not passed to it separately.
    pager->setTag(static_cast<std::int64_t>(KOZMainV2ViewModel::BannerViewTag::mainBannerCollectionView));
    bannerView->addSubview(pager);
    mainBannerLayout = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(pager->collectionViewLayout());
    auto pageLabel = std::make_shared<UILabel>(CGRect{width - 64, MAIN_BANNER_HEIGHT() - 36, 48, 20});
    pageLabel->setTag(static_cast<std::int64_t>(KOZMainV2ViewModel::BannerViewTag::mainBannerPageLabel));
    bannerView->addSubview(pageLabel);

    auto table = std::make_shared<UITableView>(bounds);
    table->setAccessibilityIdentifier("home.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    // A weak outlet: the root view owns the table, so it must be added there before the local
    // pointer goes out of scope.
    tableView = table;
    std::weak_ptr<KOZMainV2ViewController> again = sharedSelf();
    // The failure view's reload goes straight to refresh() and leaves the behaviour state as it
    // is. The weak capture avoids a cycle, as the controller owns this view.
    loadFailureView->attach(table, [again] {
        if (auto self = again.lock()) self->refresh();
    });
    // The banner sits behind the table, under its top inset, and follows
    // the table up as it scrolls.
    auto bannerTop = bannerView->topAnchor().constraintEqualTo(root->topAnchor());
    bannerTop->setActive(true);
    mainBannerViewTopSpaceConstraint = bannerTop;

    auto search = std::make_shared<UIButton>(CGRect{16, 20, width - 32, 44});
    search->setTitle(std::string("어디로 떠나세요?"), UIControlState::normal);
    search->setAccessibilityIdentifier("home.search");
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    search->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->searchButtonAction();
        },
        UIControlEvents::touchUpInside);
    root->addSubview(search);
    searchButton = search;
    // Starts 20 points below the root's top; initialize() later adds the status bar's height to
    // this constant.
    auto searchTop = search->topAnchor().constraintEqualTo(root->topAnchor(), 20);
    searchTop->setActive(true);
    searchButtonTopSpaceConstraint = searchTop;

    auto spinner = std::make_shared<UIActivityIndicatorView>(CGRect{width / 2 - 10, bounds.size.height / 2 - 10, 20, 20});
    spinner->startAnimating();
    root->addSubview(spinner);
    loadingIndicatorView = spinner;

    // Table set-up, as the table outlet arrives.
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(sharedSelf()));
    table->estimatedRowHeight = 200;
    // Rows size themselves unless heightForRowAt returns a fixed height; the estimate of 200
    // stands in until a row is measured.
    table->rowHeight = UITableViewAutomaticDimension;
    table->setContentInset(tableInset(10));
    table->setBackgroundView(bannerView);
    registerHomeRows(*table);

    buildDeveloperControls();
}

void KOZMainV2ViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildViews();
    // For a signed-in user the feed kept from the start is dropped, and this must happen before
    // initialize() creates the view model.
    if (isLogin() && startupMainV2Protocol()) startupMainV2Protocol() = nullptr;
    initialize();
    // The first request needs a stored token. Without one the home waits for a login or account
    // notification to ask for the feed.
    if (KOZUserDefault::string(KOZKeys::token)) setCurrentBehaviorState(BehaviorState::willRequestMain(sharedSelf()));
    if (shouldShowSplashImage()) {
        setShouldShowSplashImage(false);
        // Without a splash to end, the status bar would stay hidden for good.
        const auto& show = KOZMainV2Screens::shared().showSplash;
        // With no splash to show, neither the hidden status bar nor the time-out below is needed.
        if (!show) return;
        show();
        setStatusBarHidden(true);
        // The time-out asks the splash to end whatever a load asked before;
        // the splash decides. The run loop keeps the timer until it fires,
        // so the splash always ends, and the timer holds the screen weakly:
        // a strong hold would keep a screen its window let go alive until
        // then, still hearing the login's notifications. The splash is the
        // window's, so it ends without the screen too.
        std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
        (void)Timer::scheduledTimer(kSplashTimeout, false, [weak](Timer&) {
            if (auto self = weak.lock()) {
                self->hideSplashView();
            } else if (const auto& finish = KOZMainV2Screens::shared().finishSplash) {
                // The screen is gone, so there is no status bar of its own to bring back and the
                // continuation is empty.
                finish([] {});
            }
        });
    }
}

// Reached from both the feed's completion and the time-out, so it can run more than once. The
// status bar returns only when the splash calls back.
void KOZMainV2ViewController::hideSplashView() {
    const auto& finish = KOZMainV2Screens::shared().finishSplash;
    if (!finish) return;
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    finish([weak] {
        if (auto self = weak.lock()) self->setStatusBarHidden(false);
    });
}

// Meant to run once, after buildViews(): it needs the table and banner to exist, and a second run
// would register the observers again and add the status bar's height to the search button again.
void KOZMainV2ViewController::initialize() {
    registNotification();
    initializeViewModel();
    initializeLocationManager();
    if (auto layout = mainBannerLayout.lock()) {
        // One item fills the whole banner, so each page of the pager shows exactly one.
        layout->itemSize = CGSize{SCREEN_WIDTH(), MAIN_BANNER_HEIGHT()};
        layout->invalidateLayout();
    }
    definesPresentationContext = true;
    if (auto constraint = searchButtonTopSpaceConstraint)
        constraint->setConstant(constraint->constant() + statusBarHeight());
    // Warms the server's search paths; the answer is the search's.
    KOZRequest::search::pathTemplate([](const auto&) {});
}

void KOZMainV2ViewController::registNotification() {
    auto& center = NotificationCenter::defaultCenter();
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    // Captures by reference because it is used only within this method; the observer it registers
    // copies the weak pointer and the handler, which must outlast the call.
    auto on = [&](std::string_view name, void (KOZMainV2ViewController::*handler)()) {
        observers_.push_back(center.addObserver(name, [weak, handler](const Notification&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        }));
    };
    namespace N = ext::NotificationName;
    on(N::successLogin, &KOZMainV2ViewController::login);
    on(N::successLogout, &KOZMainV2ViewController::logout);
    on(N::successPostAuth, &KOZMainV2ViewController::accountRead);
    on(N::successGetAuth, &KOZMainV2ViewController::accountRead);
    observers_.push_back(center.addObserver(N::failurePostAuth, [weak](const Notification& notification) {
        // A notification without "statusCode" is passed on as an empty value, which later gives
        // the general failure and not the network one.
        const auto found = notification.userInfo.find("statusCode");
        if (auto self = weak.lock())
            self->deviceRegistrationFailed(found == notification.userInfo.end() ? std::nullopt : found->second.optInt());
    }));
    on(UIApplicationDidBecomeActiveNotification, &KOZMainV2ViewController::updateLocation);
    on(N::homeRefreshForVisited, &KOZMainV2ViewController::setNeededRefresh);
    observers_.push_back(center.addObserver(N::scrollToTopFromTabBar, [weak](const Notification&) {
        if (auto self = weak.lock()) ext::scrollToTop(*self);
    }));
}

void KOZMainV2ViewController::setupNavigationBar() {
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}

void KOZMainV2ViewController::initializeLocationManager() {
    locationManager_->delegate = std::static_pointer_cast<CLLocationManagerDelegate>(sharedSelf());
}

// The controller owns the view model and the view model owns these handlers, so a strong capture
// would keep both alive for good.
void KOZMainV2ViewController::initializeViewModel() {
    viewModel = std::make_shared<KOZMainV2ViewModel>(tableView.lock(), bannerView);
    viewModel->isHaveHistory = true;
    // A snapshot taken at set-up; the authorization callback updates it when the permission
    // changes.
    viewModel->isAgreeGetAuthorizationLocation = isAgreeGetAuthorizationLocation();
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    viewModel->selectItemHandler = [weak](std::shared_ptr<KOZMainV2SelectableItem> item) {
        if (auto self = weak.lock()) self->select(item);
    };
    viewModel->selectCFBannerItemHandler = [](std::shared_ptr<KOZMainV2SelectableItem> item) {
        selectCFBannerItem(item);
    };
    viewModel->openRegistScorePopupHandler = [weak](std::shared_ptr<KOZReviewPopupReservationProtocol> reservation) {
        auto self = weak.lock();
        if (self && reservation) self->openRegistScorePopupViewController(std::move(reservation));
    };
    viewModel->showAllNearbyOffersHandler = [weak] {
        if (auto self = weak.lock()) self->showAllNearbyOffers();
    };
}

void KOZMainV2ViewController::refresh() {
    if (!viewModel) return;
    // Noted before the request goes out, so an account read that arrives while it is still under
    // way is recognised as the same session and does not ask twice.
    feedAskedFor_ = KOZSession::current();
    std::weak_ptr<KOZMainV2ViewController> weak = sharedSelf();
    // The completion serves success and failure alike: showLoadFailure() reads the outcome from
    // the view model, and the splash ends either way.
    viewModel->request(std::nullopt, std::nullopt, false, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto spinner = self->loadingIndicatorView.lock()) spinner->setHidden(true);
        self->stopIndicator();
        self->showLoadFailure();
        self->hideSplashView();
        if (self->checkAddBottomBanner()) self->addBottomBannerIfAllowed();
    });
}

void KOZMainV2ViewController::showLoadFailure() {
    if (!loadFailureView || !viewModel) return;
    const auto& source = viewModel->dataSource();
    auto failure = viewModel->loadFailure();
    // While the start stands failed by the network, the feed lost on that
    // network (a connection refused, a time-out) says the start's words,
    // not the transfer's.
    using Internal = KOZNetworkError::Internal;
    if (failure && startFailedByTheNetwork() &&
        (failure->statusCode == Internal::unknown || failure->statusCode == Internal::timeout))
        failure = networkFailure();
    // The second argument is true when there is no data source or it has no sections, so a failed
    // reload can be told apart from a home that still shows an earlier feed.
    loadFailureView->update(failure, !source || source->sections().empty());
}

KOZErrorData KOZMainV2ViewController::networkFailure() {
    return KOZErrorData(KOZNetworkError::Internal::notReachable, "네트워크가 원활하지 않습니다.");
}

bool KOZMainV2ViewController::startFailedByTheNetwork() const {
    // A phone that reached nothing, or lost the answer on the way, is told
    // that its network failed, not that the server did.
    using Internal = KOZNetworkError::Internal;
    // The outer optional says whether a failure is recorded, the inner one whether it carried a
    // code. Both empty cases collapse here to "not the network".
    const auto status = registrationFailure_ ? *registrationFailure_ : std::nullopt;
    return status && (*status == Internal::notReachable || *status == Internal::timeout ||
                      *status == Internal::unconfirmed);
}

// The earlier registration failure is cleared before the request, so a failure of the new feed is
// told in its own words.
void KOZMainV2ViewController::login() {
    registrationFailure_.reset();
    setCurrentBehaviorState(BehaviorState::willRequestMain(sharedSelf()));
    removeBottomBanner();
    showTutorial();
}

void KOZMainV2ViewController::accountRead() {
    registrationFailure_.reset();
    // After a login, refresh() has noted the new session, so the SuccessPostAuth that follows in
    // that session stops here. A session that differs from the noted one, or no request so far,
    // goes on as a login.
    if (feedAskedFor_ && KOZSession::isCurrent(*feedAskedFor_)) return;
    login();
}

void KOZMainV2ViewController::deviceRegistrationFailed(std::optional<std::int64_t> statusCode) {
    // Recorded even when a feed is showing, because showLoadFailure() consults it on later loads.
    // A missing code still marks a failure as recorded.
    registrationFailure_ = statusCode;
    const auto& source = viewModel ? viewModel->dataSource() : nullptr;
    // Rows already on screen stay; the failure is shown only over an empty home.
    if (source && !source->sections().empty()) return;
    if (auto spinner = loadingIndicatorView.lock()) spinner->setHidden(true);
    loadFailureView->show(startFailedByTheNetwork() ? networkFailure()
                                                    : KOZErrorData(KOZNetworkError::Internal::unknown, std::nullopt));
}

void KOZMainV2ViewController::logout() { setCurrentBehaviorState(BehaviorState::willRequestMain(sharedSelf())); }

// Only marks the need; the refetch waits for the next viewWillAppear.
void KOZMainV2ViewController::setNeededRefresh() { isNeededUpdateMainData = true; }

void KOZMainV2ViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    setupNavigationBar();
    if (viewModel) {
        viewModel->initializeBannerScroll();
        viewModel->startAutoScroll();
    }
    // Runs before the flag is looked at: a retry already asks for the feed through refresh(), so
    // the flag is cleared to keep one appearance from sending two requests.
    const bool retried = loadFailureView->retry();
    // One visit elsewhere asks for one refetch, not one on every appearance after it.
    if (retried) isNeededUpdateMainData = false;
    if (isNeededUpdateMainData) {
        isNeededUpdateMainData = false;
        setCurrentBehaviorState(BehaviorState::willRequestMain(sharedSelf()));
    }
    // Sets style and background again from the scroll position, since viewWillDisappear cleared
    // the background.
    if (auto table = tableView.lock()) setDefaultStatusBar(table->contentOffset().y >= 0);
    if (checkAddBottomBanner()) {
        addBottomBannerIfAllowed();
    } else {
        removeBottomBanner();
    }
}

void KOZMainV2ViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::home().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::home.identifier()));
}

void KOZMainV2ViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    // The banner pager does not advance behind another screen.
    if (viewModel) viewModel->stopAutoScroll();
    // The status bar view belongs to the application, not to this screen, so the white background
    // would otherwise stay on over the next one.
    if (auto statusBar = ext::statusBarView(UIApplication::shared())) statusBar->setBackgroundColor(std::nullopt);
}

// ---- location ---------------------------------------------------------------

void KOZMainV2ViewController::updateLocation() {
    // Reset before updates start, or the next position would be ignored as already found.
    didFindLocation = false;
    locationManager_->startUpdatingLocation();
}

void KOZMainV2ViewController::locationManager(CLLocationManager& manager,
                                              const std::vector<std::shared_ptr<CLLocation>>& locations) {
    // Updates already queued can still arrive after stopUpdatingLocation(), so the flag lets one
    // delivery through for each updateLocation().
    if (didFindLocation || locations.empty()) return;
    didFindLocation = true;
    const auto coordinate = locations.front()->coordinate;
    manager.stopUpdatingLocation();
    setCurrentBehaviorState(
        BehaviorState::getLocation(coordinate.latitude, coordinate.longitude, sharedSelf(), currentBehaviorState_));
}

void KOZMainV2ViewController::locationManager(CLLocationManager& manager, CLAuthorizationStatus status) {
    // Either grant lets the home ask for positions.
    const bool granted =
        status == CLAuthorizationStatus::authorizedWhenInUse || status == CLAuthorizationStatus::authorizedAlways;
    // Updated on refusal too, so the view model learns of a permission that was withdrawn.
    if (viewModel) viewModel->isAgreeGetAuthorizationLocation = granted;
    if (!granted) return;
    manager.desiredAccuracy = kCLLocationAccuracyBest;
    updateLocation();
}

// ---- table ------------------------------------------------------------------

std::optional<CGFloat> KOZMainV2ViewController::heightForRowAt(UITableView& table, const IndexPath& indexPath) {
    if (!viewModel || tableView.lock().get() != &table) return UITableViewAutomaticDimension;
    const auto& sections = viewModel->dataSource()->sections();
    // An index outside the current sections or rows falls back to automatic height instead of
    // reading past the end.
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections.size()))
        return UITableViewAutomaticDimension;
    const auto& items = sections[static_cast<std::size_t>(indexPath.section)]->items;
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(items.size())) return UITableViewAutomaticDimension;
    if (auto heightable = std::dynamic_pointer_cast<TableViewHeightable>(items[static_cast<std::size_t>(indexPath.row)]))
        return heightable->height;
    return UITableViewAutomaticDimension;
}

// Acts on the kind of cell, not on the index, because sections can be absent and shift the
// numbering. Other rows do nothing here; a row without a live cell is ignored.
void KOZMainV2ViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    if (!cell) return;
    if (std::dynamic_pointer_cast<KOZMainV2NearbyForNotAgreeTableViewCell>(cell)) {
        showAllNearbyOffers();
    } else if (std::dynamic_pointer_cast<KOZMainV2JoinTableViewCell>(cell)) {
        loginOrJoin();
    }
}

void KOZMainV2ViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    auto table = tableView.lock();
    // Other scroll views that report here must not move the banner.
    if (table.get() != &scrollView) return;
    const CGFloat notch = UIDevice::current().modelName() == "iPhone X" ? statusBarHeight() : 0;
    // Distance scrolled from rest. With a top inset of 280 and no notch, an offset of -280 gives 0
    // and an offset of -180 gives 100, which moves the banner up by 100.
    const CGFloat y = table->contentOffset().y + table->contentInset().top + notch;
    if (auto constraint = mainBannerViewTopSpaceConstraint) {
        if (y > 0) {
            constraint->setConstant(-y);
            bannerView->layoutIfNeeded();
        } else if (constraint->constant() != 0) {
            // Pulling down past the top leaves the banner pinned; the test above avoids a new
            // layout pass on each scroll event while it is already at 0.
            constraint->setConstant(0);
            bannerView->layoutIfNeeded();
        }
    }
    // An offset of 0 means the rows have reached the table's top edge and cover the banner, so the
    // default style on white takes over; any negative offset keeps the light style.
    setDefaultStatusBar(table->contentOffset().y >= 0);
}
