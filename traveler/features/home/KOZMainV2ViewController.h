#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/location/CLLocationManager.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBanner;
class KOZErrorData;
class KOZLoadFailureView;
class KOZMainV2SelectableItem;
class KOZMainV2ViewModel;
class KOZReviewPopupReservationProtocol;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIActivityIndicatorView;
class UIButton;
class UICollectionViewFlowLayout;

// The home tab's screen. It owns the home view model (which fills the table
// and runs the top banner pager) and decides when the home feed is
// requested, follows the location permission and the device's position
// through `BehaviorState`, reacts to login, logout, device registration and
// "HomeRefreshForVisited", hides the launch splash, moves the top banner and
// switches the status-bar style as the table scrolls, shows the bottom
// banner and the pop-ups, and routes every home tap through the navigator
// with its analytics.
//
// Made by the application's home-tab factory inside a navigation controller
// and kept by the tab bar; its views are built in viewDidLoad. Handlers it
// gives the view model, the location manager and the notification centre
// hold it weakly. Main thread only; location callbacks arrive on the main
// queue.
class KOZMainV2ViewController : public KOZViewController,
                                public UITableViewDelegate,
                                public CLLocationManagerDelegate {
public:
    // The location and request state; every store logs it and runs its action.
    class BehaviorState {
    public:
        enum class Situation { whenPushNearbyOfferList, loadingMain, none };
        enum class Kind { willRequestNearby, willRequestMain, waitingGetLocation, getLocation, none };

        static BehaviorState willRequestNearby(std::weak_ptr<KOZMainV2ViewController> viewController);
        static BehaviorState willRequestMain(std::weak_ptr<KOZMainV2ViewController> viewController);
        static BehaviorState waitingGetLocation(Situation situation,
                                                std::weak_ptr<KOZMainV2ViewController> viewController);
        static BehaviorState getLocation(double lat, double lng, std::weak_ptr<KOZMainV2ViewController> viewController,
                                         BehaviorState lastState);
        static BehaviorState none() { return BehaviorState(); }

        Kind kind() const { return kind_; }
        Situation situation() const { return situation_; }
        const BehaviorState* lastState() const { return lastState_.get(); }
        // The state's name and situation; a position is never written out.
        std::string description() const;
        // What the state asks of its controller; may replace the value.
        void action();

    private:
        Kind kind_ = Kind::none;
        Situation situation_ = Situation::none;
        double lat_ = 0, lng_ = 0;
        std::weak_ptr<KOZMainV2ViewController> viewController_;
        std::shared_ptr<const BehaviorState> lastState_;
    };

    static constexpr double kSplashTimeout = 5.0;
    static constexpr double kTestLatitude = 37.785834;
    static constexpr double kTestLongitude = -122.406417;

    KOZMainV2ViewController();
    ~KOZMainV2ViewController() override;

    // --- state
    const BehaviorState& currentBehaviorState() const { return currentBehaviorState_; }
    void setCurrentBehaviorState(BehaviorState state);
    // Set by "HomeRefreshForVisited"; the next appearance refetches and clears it.
    bool isNeededUpdateMainData = false;
    bool isShowTutorial = false;
    bool didFindLocation = false;
    bool isAgreeGetAuthorizationLocation() const;
    bool defaultStatusBar() const { return defaultStatusBar_; }
    void setDefaultStatusBar(bool isDefault);
    CGFloat MAIN_BANNER_HEIGHT() const;

    // --- outlets, made in viewDidLoad
    std::weak_ptr<UIActivityIndicatorView> loadingIndicatorView;
    std::weak_ptr<UITableView> tableView;
    // Over the table: why the feed failed while the home shows nothing of
    // it; the home asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::shared_ptr<UIView> bannerView;
    // Held here: the banner lives as the table's background, outside the
    // root view's tree, so no common ancestor keeps its constraint.
    std::shared_ptr<NSLayoutConstraint> mainBannerViewTopSpaceConstraint;
    std::shared_ptr<NSLayoutConstraint> searchButtonTopSpaceConstraint;
    std::weak_ptr<UICollectionViewFlowLayout> mainBannerLayout;
    std::weak_ptr<UIButton> searchButton;
    std::weak_ptr<UIButton> locationAgreeButton;
    // Development builds only; empty otherwise.
    std::weak_ptr<UIButton> modeToggleButton;
    std::weak_ptr<UIButton> historyToggleButton;
    std::weak_ptr<UIButton> deeplinkWebViewButton;

    std::shared_ptr<KOZMainV2ViewModel> viewModel;
    const std::shared_ptr<CLLocationManager>& locationManager() const { return locationManager_; }
    std::shared_ptr<ModalTransitionAnimator> animator;

    // --- life cycle
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // --- set-up
    virtual void initialize();
    virtual void registNotification();
    virtual void setupNavigationBar();
    virtual void initializeLocationManager();
    virtual void initializeViewModel();
    virtual void hideSplashView();

    // --- notification handlers
    void login();
    void logout();
    // The account read again (SuccessGetAuth, SuccessPostAuth): a session
    // started since the feed was asked (a kept login read at launch) asks
    // the feed as a log-in does; the same session's record read again asks
    // nothing, its feed and review prompt already its own.
    void accountRead();
    // The session the feed was last asked for.
    std::optional<std::uint64_t> feedAskedFor_;
    // Signed out, the home asks for its feed once the device is registered:
    // a registration that failed is said in the failure view while nothing
    // shows; a start failed by the network (signed in, the launch's report)
    // has the feed's own loss on that network said in the start's words.
    // Asked again as any failed load is: its reload asks for the feed, whose
    // answer tells the start the network answers again.
    // `statusCode`: the registration's failure, which picks the words.
    void deviceRegistrationFailed(std::optional<std::int64_t> statusCode);
    // The failure of the start's request (the registration, or signed in
    // the launch's report) the home waits for, while it waits.
    std::optional<std::optional<std::int64_t>> registrationFailure_;
    bool startFailedByTheNetwork() const;
    static KOZErrorData networkFailure();
    void setNeededRefresh();
    void updateLocation();

    // --- location and table delegates
    void locationManager(CLLocationManager& manager,
                         const std::vector<std::shared_ptr<CLLocation>>& didUpdateLocations) override;
    void locationManager(CLLocationManager& manager, CLAuthorizationStatus didChangeAuthorization) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // --- banners and pop-ups
    virtual void showTutorial();
    virtual void showEvent();
    void removeBottomBanner();

    // --- tap routing
    void select(const std::shared_ptr<KOZMainV2SelectableItem>& item);
    void loginOrJoin();
    void showAllNearbyOffers();
    virtual void searchButtonAction();
    // `query` is what a search notification carried under "query".
    virtual void presentSearchViewController(const std::optional<std::string>& query = std::nullopt);
    // The video banners' handler: holds nothing of the screen.
    static void selectCFBannerItem(const std::shared_ptr<KOZMainV2SelectableItem>& item);

#ifdef KOZ_DEVELOPER_MENU
    // --- developer controls (development builds)
    void toggleButtonAction(UIButton& sender);
    void deeplinkButtonAction();
#endif

private:
    std::shared_ptr<KOZMainV2ViewController> sharedSelf();
    void buildViews();
    void refresh();
    // Says the feed's failure while nothing of a feed shows, else nothing.
    void showLoadFailure();
    bool checkAddBottomBanner();
    void addBottomBannerIfAllowed();
    void addBottomBanner(const std::shared_ptr<KOZBanner>& banner);
    void pendingInviteFriend();
    void openRegistScorePopupViewController(std::shared_ptr<KOZReviewPopupReservationProtocol> reservation);
    void applyStatusBarBackground();
    void pushNearbyOfferList(double lat, double lng);
    void buildDeveloperControls();
    UIEdgeInsets tableInset(CGFloat bottom) const;

    BehaviorState currentBehaviorState_;
    bool defaultStatusBar_ = true;
    std::vector<NotificationToken> observers_;
    std::shared_ptr<CLLocationManager> locationManager_;
};
