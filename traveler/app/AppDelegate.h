#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Geometry.h"
#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/views/UIResponder.h"
#include "traveler/ui/kit/KOZKeyboardFrameSource.h"
#include "platform/foundation/values/Data.h"
#include "platform/foundation/url/URL.h"
#include "platform/foundation/values/Variant.h"
#include "platform/sdk/AppsFlyerTracker.h"
#include "traveler/features/screens/KOZRemoteNotificationNoticeViewController.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct Notification;
class KOZErrorData;
class KOZMainV2Protocol;
class UIWindow;

// Launch-option keys the application reads.
inline constexpr std::string_view UIApplicationLaunchOptionsURLKey = "UIApplicationLaunchOptionsURLKey";
inline constexpr std::string_view UIApplicationLaunchOptionsRemoteNotificationKey =
    "UIApplicationLaunchOptionsRemoteNotificationKey";

// The notification kinds the user granted, as older systems report them.
struct UIUserNotificationSettings {
    bool badge = false;
    bool sound = false;
    bool alert = false;
};

// What the application tells the platform about a background fetch.
enum class UIBackgroundFetchResult { newData, noData, failed };

// The application delegate: the one object the platform reports launch,
// links, pushes and life-cycle changes to, and the holder of the state these
// share. One instance, made with std::make_shared and set as
// UIApplication::shared()'s delegate before the launch; others reach it by
// casting that delegate (AppDelegate::shared()). Main thread only.
//
// Launch (didFinishLaunchingWithOptions), in order: the stored client token
// into the request headers; keyboard observers; missing key-value defaults;
// the thirty routes; the observers and outside services; the archived
// authentication restored (none stored, or empty: the local authentication
// and the token are cleared, so the device is registered anew); the
// tutorial window on a first start; automatic login with a token (the
// launch reported, a restored record refreshed by its answer), else
// device registration (success opens a waiting deep link, then prefetches
// the home content; failure shows its alert once and is asked again when the
// network answers, registerDevice()); the launch
// counted ("first_open" whenever the stored count reads 0), "app_start" and
// startApp posted; badges refreshed when a push started the application.
//
// Entries from outside: an opened URL reaches the attribution service and
// the payment-return check first; "koznaver" goes to the Naver login, the
// Facebook SDK may claim it, anything else is a deep link, opened at once
// when a client token is stored, else kept until the registration succeeds
// (the last one wins). A payment application's return goes only to the
// in-app web view on top of the selected tab while it waits for one. A push
// opens its "aps" → "path" link at once when the application is not in
// front (restoring the authentication first when no API client is set), or
// shows the in-app banner. Push tokens are logged only by length.
//
// Keyboard: keyboardWillShow for will-show and will-change-frame,
// keyboardWillHide for will-hide. They keep keyboardFrameHeight and keep
// toasts 30 points above the keyboard: the offset for toasts shown later,
// and the position of the toast on screen now.
class AppDelegate : public UIResponder,
                    public UIApplicationDelegate,
                    public KOZKeyboardFrameSource,
                    public AppsFlyerTrackerDelegate,
                    public KOZRemoteNotificationNoticeViewControllerDelegate {
public:
    AppDelegate();

    // The instance set as the shared application's delegate, or null.
    static std::shared_ptr<AppDelegate> shared();

    // ---- State shared by the entries -------------------------------------------
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIWindow> delegateWindow() const override { return window; }
    std::shared_ptr<KOZRemoteNotificationNoticeViewController> noticeViewController;
    std::optional<Variant::Map> _launchOptions;
    bool isAPNSregistration = false;
    bool isOnConversionDataReceived = false;
    bool isRegistRemoteNotification = false;
    std::optional<URL> deferredDeeplinkURL;
    // Home content fetched ahead of the home screen, kept in the one store
    // the home screen takes it from (startupMainV2Protocol()); a link opened
    // through a route's default handler drops it. It is data handed over at
    // start, not a screen another area opens, so no screens struct holds it.
    static std::shared_ptr<KOZMainV2Protocol>& mainV2Protocol();

    // ---- Launch ------------------------------------------------------------------
    virtual bool didFinishLaunchingWithOptions(const std::optional<Variant::Map>& launchOptions);
    virtual void automaticLoginProcess();
    virtual void requestMain();
    virtual void showSplashView();
    void changeApplicationWindowToTutorial();
    void changeApplicationWindowToEvent();
    // A new key window whose root is the unified search (the initial scene
    // of "NewSearch"); without that scene the window has no root.
    void changeApplicationWindowToNewSearch();

    // Writes every missing key-value default; the launch count always.
    void userDefaultSettings();
    // Observers, delegates and the outside services, in their fixed order.
    void customSettings();
    // The staging build is told apart by its bundle name, whatever its case.
    static bool isStagingBundle();

    // ---- Main window and login observers -----------------------------------------
    // Brings the main tab bar back on top: with the tab bar as the key
    // window's root, what it presents is dismissed, the badges refreshed and
    // the home tab shown at its root; otherwise a new tab bar becomes the
    // window's root. Either way push registration is asked for.
    virtual void changeApplicationWindowToMain();
    // A sign-up login opens the phone verification (after the pop to the
    // root, 0.5 s then 1 s later); another login proposes it 1.5 s later
    // unless the caller or an invitation link said not to. The logout's
    // observer comes with the account screens (wireAuthScreens, which
    // the application's wiring runs).
    void didSuccessLogin(const Notification& notification);

    // ---- URLs ----------------------------------------------------------------------
    virtual bool openURL(const URL& url, const Variant::Map& options = {});
    virtual bool handleOpenURL(const URL& url);
    bool continueUserActivity(const NSUserActivity& activity,
                              const std::function<void(const std::optional<std::vector<AnyObject>>&)>& restoration);
    void callByNicePaymentApp(const URL& url);
    void onConversionDataReceived(const Variant::Map& installData) override;
    void onAppOpenAttribution(const Variant::Map& attributionData) override;

    // ---- Push --------------------------------------------------------------------
    void registRemoteNotification();
    void didRegisterForRemoteNotificationsWithDeviceToken(const Data& deviceToken);
    void didFailToRegisterForRemoteNotificationsWithError(const std::string& error);
    // The notification settings the user granted (older systems): logged only.
    void didRegister(const UIUserNotificationSettings& settings);
    // Development aid: the in-app banner asked to show an empty payload.
    void showNotificationsViewTest();
    void didReceiveRemoteNotification(const Variant::Map& userInfo,
                                      const std::function<void(UIBackgroundFetchResult)>& completionHandler);
    void processRemoteNotification(const std::optional<std::string>& alert, const std::string& urlString);
    void processRemoteNotificationInForeground(const Variant::Map& aps);
    void didTouchView(const URL& url) override;

    // ---- Life cycle and keyboard ---------------------------------------------------
    virtual void applicationWillResignActive();
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
    virtual void applicationDidBecomeActive();
    virtual void applicationWillTerminate();
    virtual void keyboardWillShow(const Notification& notification);
    virtual void keyboardWillHide(const Notification& notification);

    // How the main tab bar is made for the window (the application's main
    // interface); replaceable by the application's wiring.
    static std::function<std::shared_ptr<class UIViewController>()>& mainInterface();

    // The device registration of a launch without a token (postAuth): its
    // success opens a waiting deep link and prefetches the home content; its
    // first failure shows the alert (the network's words when the phone
    // reached nothing or lost the answer by time-out, else the service's),
    // whose "확인" clears the local authentication and asks nothing; the
    // registration is asked again, once each time, when the network answers
    // again (ext::NotificationName::networkAnswersAgain), until one succeeds
    // or a token is stored some other way (a login), which ends it.
    void registerDevice();
    void registerDeviceAgain();
    // The signed-in start's report (KOZAuthManager::launch) under the same
    // rule: one that the network failed (nothing reached, a closed port, a
    // time-out) says the registration's network words once, whose "확인"
    // asks nothing and keeps the login, and is asked again when the network
    // answers, while the same login stands. A refusal says nothing more.
    void reportLaunch();

private:
    std::shared_ptr<AppDelegate> self();
    enum class DeviceRegistration { none, underWay, failed, done };
    DeviceRegistration deviceRegistration_ = DeviceRegistration::none;
    // The token the signed-in start reports with; none for a registration.
    std::optional<std::string> launchToken_;
    // Hears the network answering again while a registration has failed.
    NotificationToken registrationRetry_;
    // The failed registration's alert has been shown in this run.
    bool registrationFailureSaid_ = false;
    // What the start's last failure said, which a waiting link says too.
    std::string registrationFailureWords_;
    void startFailed(const std::optional<KOZErrorData>& error, std::function<void()> confirmed);
    void endStart();

    // The link that waits for the registration (deferredDeeplinkURL) is
    // followed only while what was in sight when it came still is, not
    // gone out of sight and back: the screen and how many times it had
    // appeared. Nothing in sight then (a link that starts the application)
    // asks nothing of the screen.
    std::weak_ptr<UIViewController> linkSight_;
    bool linkSightKept_ = false;
    std::size_t linkSightAppearances_ = 0;
    bool linkTold_ = false;
    void keepLinkSight();
    bool linkSightStands() const;
    void tellWaitingLink();
    void followWaitingLink();
    // Stores the account a change the outbox settled done answers with.
    NotificationToken settledAccountChanges_;
};
