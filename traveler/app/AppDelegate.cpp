#include "traveler/app/AppDelegate.h"

#include "traveler/app/KOZAuthScreensWiring.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/config/Storyboard.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/json/KeyedArchiver.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/sdk/LaunchServices.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/sdk/Tallyra.h"
#include "platform/text/PercentEncoding.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/animation/CATransaction.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/app/KOZRemoteConfig.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KeyboardNotification.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/app/routes/NavigationMap.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZLaunchDefaults.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/foundation/UUIDClass.h"
#include "traveler/features/account/KOZVerifyMultiViewController.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"
#include "traveler/features/onboarding/KOZTutorialViewController.h"
#include "traveler/features/screens/KOZSplashViewController.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/ToastView.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/services/KOZStartupFeed.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr CGFloat kToastGap = 30;
constexpr std::string_view kStagingBundleName = "KozunaTraveler-staging";
constexpr std::string_view kStagingServiceFile = "GoogleService-Info-Staging";
constexpr std::string_view kTallyraService = "ios/traveler";
constexpr std::string_view kNaverAppName = "코주나";
const std::string kRule(63, '*');

CGFloat screenHeight() { return UIWindow::screenBounds().size.height; }

void moveCurrentToastBottomTo(CGFloat bottomFromScreenBottom) {
    auto toast = ToastCenter::default_().currentToast();
    if (!toast || !toast->view()) return;
    auto view = toast->view();
    CGRect frame = view->frame();
    frame.origin.y = screenHeight() - frame.size.height - bottomFromScreenBottom;
    view->setFrame(frame);
}

// Whether a secret is there, for the log: never the secret, nor its length,
// which is part of it. Worded so that the log's own masking keeps it.
std::string presence(const std::optional<std::string>& secret) {
    return secret && !secret->empty() ? std::string(" is set") : std::string(" is not set");
}

bool flagIn(const Variant::Map& info, const char* key) {
    auto it = info.find(key);
    return it != info.end() && it->second.optBool() == std::optional<bool>(true);
}

std::shared_ptr<KOZTabBarController> rootTabBar() {
    auto window = UIApplication::shared().keyWindow();
    return std::dynamic_pointer_cast<KOZTabBarController>(window ? window->rootViewController() : nullptr);
}

void openWithNavigator(const URL& url) { navigator().openURL(URLConvertible(url)); }

// What the failed registration's alert says. A phone without a network
// (nothing reached, or the answer lost by time-out) is told so in the
// request layer's own words, not that the service is down; a refusal, or
// an answer that could not be read, is the service's.
bool failedByTheNetwork(const std::optional<KOZErrorData>& error) {
    using Internal = KOZNetworkError::Internal;
    return error && (error->statusCode == Internal::notReachable || error->statusCode == Internal::timeout ||
                     error->statusCode == Internal::unconfirmed);
}

std::string registrationFailureMessage(const std::optional<KOZErrorData>& error) {
    return failedByTheNetwork(error) ? "네트워크가 원활하지 않습니다.\n잠시 후 다시 시도해 주세요."
                                     : "현재 서비스가 원할하지 않습니다.\n잠시 후 다시 시도해 주세요.";
}

// The development aids (the launch's warning about the server, the
// notification view test) are a setting every run reads: KOZ_DEVELOPMENT=0
// leaves them out and any other value puts them in, whatever the build;
// unset or empty, a debug build has them and a release build does not.
bool isDevelopmentBuild() {
    if (const char* setting = std::getenv("KOZ_DEVELOPMENT"); setting && *setting)
        return std::string_view(setting) != "0";
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace

AppDelegate::AppDelegate() : noticeViewController(std::make_shared<KOZRemoteNotificationNoticeViewController>()) {}

std::shared_ptr<AppDelegate> AppDelegate::shared() {
    return std::dynamic_pointer_cast<AppDelegate>(UIApplication::shared().delegate());
}

std::shared_ptr<AppDelegate> AppDelegate::self() {
    return std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
}

std::function<std::shared_ptr<UIViewController>()>& AppDelegate::mainInterface() {
    static std::function<std::shared_ptr<UIViewController>()> make = [] {
        return std::make_shared<KOZTabBarController>();
    };
    return make;
}

// ---- Launch ----------------------------------------------------------------------------

bool AppDelegate::didFinishLaunchingWithOptions(const std::optional<Variant::Map>& launchOptions) {
    KOZLog("didFinishLaunchingWithOptions");
    _launchOptions = launchOptions;
    netManager().set(KOZUserDefault::string(KOZKeys::token));

    auto& center = NotificationCenter::defaultCenter();
    std::weak_ptr<AppDelegate> weak = self();
    auto onKeyboard = [weak](bool show) {
        return [weak, show](const Notification& note) {
            auto delegate = weak.lock();
            if (!delegate) return;
            if (show) delegate->keyboardWillShow(note);
            else delegate->keyboardWillHide(note);
        };
    };
    // The delegate lives as long as the process: the tokens are never removed.
    (void)center.addObserver(UIKeyboardWillShowNotification, onKeyboard(true));
    (void)center.addObserver(UIKeyboardWillHideNotification, onKeyboard(false));
    (void)center.addObserver(UIKeyboardWillChangeFrameNotification, onKeyboard(true));

    userDefaultSettings();
    NavigationMap::initialize(navigator());
    customSettings();

    // The archived record: none (or an empty one) clears the local
    // authentication and the token, so the device registers anew; bytes that
    // do not unarchive leave everything as it is.
    if (auto bytes = KOZUserDefault::data(KOZKeys::authJSON)) {
        if (auto json = KeyedArchiver::unarchive(*bytes)) KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(*json));
    } else {
        KOZAuthManager::updateLocalAuth(nullptr);
    }

    if (KOZUserDefault::boolean(KOZKeys::showedTutorial) == std::optional<bool>(false) && shouldUseTutorial()) {
        changeApplicationWindowToTutorial();
    }

    if (KOZUserDefault::string(KOZKeys::token)) {
        automaticLoginProcess();
    } else {
        registerDevice();
    }
    // Who is signed in is known: what the last run left not known yet is
    // sent again with its keys, and from now on the outbox settles by itself
    // while the application is in front; a change of the account it settles
    // is stored for every screen that shows the account.
    NotificationCenter::defaultCenter().removeObserver(settledAccountChanges_);
    settledAccountChanges_ = KOZAuthManager::storeSettledAccountChanges();
    netManager().settleUnsettledWrites();
    netManager().settleOnItsOwn();

    const std::int64_t launchCount = KOZUserDefault::integer(KOZKeys::launchCount).value_or(0);
    if (launchCount == 0) KOZStatistics2::Event::make.first_open().post();
    KOZUserDefault::setInteger(KOZKeys::launchCount, launchCount + 1);
    KOZStatistics2::Event::make.app_start().post();
    KOZStatistics::event(KOZStatistics::event::startApp{}).post();

    if (_launchOptions && _launchOptions->contains(std::string(UIApplicationLaunchOptionsRemoteNotificationKey))) {
        updateTabBarIconForNotification();
    }

    if (isDevelopmentBuild() && getAPIUrlHost().find("staging") == std::string::npos) {
        DispatchQueue::main().asyncAfter(1.0, [] {
            showAlert(std::nullopt, "테스트버전이지만 실서버를 바라보고 있습니다. 구매테스트 등을 진행 시 유의해주세요.",
                      {std::make_shared<UIAlertAction>(std::string("확인"), UIAlertActionStyle::default_)});
        });
    }
    return true;
}

void AppDelegate::registerDevice() {
    deviceRegistration_ = DeviceRegistration::underWay;
    launchToken_.reset();
    auto delegate = self();
    KOZAuthManager::postAuth([delegate](bool success, const std::optional<KOZErrorData>& error) {
        if (success) {
            delegate->endStart();
            delegate->followWaitingLink();
            delegate->requestMain();
            return;
        }
        std::weak_ptr<AppDelegate> weak = delegate;
        delegate->startFailed(error, [weak] {
            auto self = weak.lock();
            // A registration that succeeded since keeps its login.
            if (!self || self->deviceRegistration_ == DeviceRegistration::done) return;
            KOZAuthManager::updateLocalAuth(nullptr);
        });
    });
}

void AppDelegate::reportLaunch() {
    deviceRegistration_ = DeviceRegistration::underWay;
    launchToken_ = KOZUserDefault::string(KOZKeys::token);
    auto delegate = self();
    KOZAuthManager::launch([delegate](bool success, const std::optional<KOZErrorData>& error) {
        if (success || !failedByTheNetwork(error)) {
            // A refusal is the server's answer, said by the request layer in
            // its words: asking again would only be refused again.
            delegate->endStart();
            return;
        }
        // The member stays signed in: the button only closes the alert. The
        // report is no registration: the home hears the account read again
        // (SuccessGetAuth, posted whatever the answer), not a registration
        // failed.
        delegate->startFailed(error, nullptr);
    });
}

void AppDelegate::startFailed(const std::optional<KOZErrorData>& error, std::function<void()> confirmed) {
    deviceRegistration_ = DeviceRegistration::failed;
    registrationFailureWords_ = registrationFailureMessage(error);
    // Until the start's request succeeds the screens have nothing to ask
    // with (signed out) or an account the server has not confirmed: the
    // start asks again once the network answers, and only then. Asked at
    // the alert's button, with the network still gone, it would only fail
    // again and bring the alert back over the home.
    if (!registrationRetry_) {
        std::weak_ptr<AppDelegate> weak = self();
        registrationRetry_ = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::networkAnswersAgain, [weak](const Notification&) {
                if (auto self = weak.lock()) self->registerDeviceAgain();
            });
    }
    // Said once a run: a start asked again that fails too is left to the
    // home, which says its own failure, unless a link waits for it.
    if (std::exchange(registrationFailureSaid_, true)) {
        if (deferredDeeplinkURL) tellWaitingLink();
        return;
    }
    linkTold_ = true;
    // The loads the launch's screens make meet the same network: their
    // alert and this one are one, answered once.
    showAlertUnlessShown(std::nullopt, registrationFailureWords_,
                         {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                          UIAlertActionStyle::cancel,
                                                          [confirmed = std::move(confirmed)](UIAlertAction&) {
                                                              if (confirmed) confirmed();
                                                          })});
}

void AppDelegate::endStart() {
    deviceRegistration_ = DeviceRegistration::done;
    NotificationCenter::defaultCenter().removeObserver(std::exchange(registrationRetry_, {}));
}

void AppDelegate::registerDeviceAgain() {
    // One request at a time, and none once one succeeded.
    if (deviceRegistration_ != DeviceRegistration::failed) return;
    const auto token = KOZUserDefault::string(KOZKeys::token);
    if (launchToken_) {
        // The login the launch reported for has ended (a log-out, another
        // member): its report has nobody left to tell.
        if (token != launchToken_) {
            endStart();
            return;
        }
        reportLaunch();
        return;
    }
    // A token stored since (a login, or a screen that registered the device
    // on its own way) ends the start's registration: asked again, its answer
    // would replace that login with the device's own record. The link that
    // waited is of a moment the traveller has left.
    if (token) {
        endStart();
        deferredDeeplinkURL.reset();
        return;
    }
    registerDevice();
}

void AppDelegate::automaticLoginProcess() {
    const auto& client = apiClient();
    KOZLog(kRule);
    KOZLog("********* apiClient.token" + presence(client ? client->token() : std::nullopt));
    KOZLog("********* local token" + presence(KOZUserDefault::string(KOZKeys::token)));
    KOZLog("********* apiClient.pushToken" + presence(client ? client->pushToken() : std::nullopt));
    KOZLog(kRule);
    if (client) {
        registRemoteNotification();
        // The kept record is the last run's account: its points and coupons
        // may have ended since. The launch's answer is the account as the
        // server holds it today; stored, it posts SuccessGetAuth, so every
        // screen showing the account reads it again.
        reportLaunch();
        return;
    }
    auto delegate = self();
    auto then = [delegate](bool success, const std::optional<KOZErrorData>&) {
        if (success) delegate->registRemoteNotification();
    };
    if (KOZUserDefault::string(KOZKeys::token)) KOZAuthManager::launch(then);
    else KOZAuthManager::postAuth(then);
}

std::shared_ptr<KOZMainV2Protocol>& AppDelegate::mainV2Protocol() { return startupMainV2Protocol(); }

// The home feed for the home's first build, asked after every successful
// registration; a home already asking for it hears the same answer.
void AppDelegate::requestMain() { askStartupFeed(); }

void AppDelegate::showSplashView() {
    window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    window->setRootViewController(std::make_shared<KOZSplashViewController>());
    window->makeKeyAndVisible();
}

void AppDelegate::changeApplicationWindowToTutorial() {
    window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    // Key before the tutorial loads: it lays the launch splash over the key window.
    window->makeKeyAndVisible();
    window->setRootViewController(std::make_shared<KOZNavigationController>(std::make_shared<KOZTutorialViewController>()));
}

void AppDelegate::changeApplicationWindowToEvent() {
    window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    window->setRootViewController(std::make_shared<KOZTutorialAgreeNotificationViewController>());
    window->makeKeyAndVisible();
}

void AppDelegate::changeApplicationWindowToNewSearch() {
    window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    // No search scene registered: a window without a root, as the phone leaves it.
    if (auto search = UIStoryboard(std::string(Storyboard::newSearch.filename())).instantiateInitialViewController()) {
        window->setRootViewController(search);
    }
    window->makeKeyAndVisible();
}

void AppDelegate::userDefaultSettings() { writeKOZLaunchDefaults(); }

bool AppDelegate::isStagingBundle() {
    const Variant& name = Bundle::main().object("CFBundleName");
    const std::string* text = name.text();
    return Util::equalsIgnoreCase(text ? std::optional<std::string>(*text) : std::nullopt, kStagingBundleName);
}

void AppDelegate::customSettings() {
    noticeViewController->delegate = self();
    ToastView::appearance().font = ext::font::regular(14);
    UNUserNotificationCenter::setDelegatePresent(true);

    std::weak_ptr<AppDelegate> weak = self();
    // Like the keyboard observers, kept for the life of the process; it holds the delegate weakly.
    (void)NotificationCenter::defaultCenter().addObserver(ext::NotificationName::successLogin,
                                                    [weak](const Notification& note) {
                                                        if (auto delegate = weak.lock()) delegate->didSuccessLogin(note);
                                                    });

    const bool staging = isStagingBundle();
    if (staging) {
        FIRApp::configure(std::string(kStagingServiceFile) + ".plist");
        KOZLog("Your instance ID token is " +
               (FIRApp::instanceIDToken() ? std::to_string(FIRApp::instanceIDToken()->size()) : std::string("n/a")));
    } else {
        FIRApp::configure();
    }
    KOZRemoteConfig::sharedInstance();
    GMSServices::provideAPIKey(kGoogleMapsAPI());
    Fabric::setDebug(true);
    if (staging) Fabric::with({"Crashlytics", "Answers"});

    const auto deviceId = UUIDClass::getUUID();
    Tallyra::setup(std::string(kTallyraService), deviceId);
    Tallyra::setEnabled(true);

    auto& tracker = AppsFlyerTracker::sharedTracker();
    tracker.appsFlyerDevKey = kAppsFlyerDevKey();
    tracker.appleAppID = kAppsFlyerKOZAppID();
    tracker.customerUserID = deviceId;
    tracker.delegate = self();
    tracker.isDebug = true;

    if (!_launchOptions || !_launchOptions->contains(std::string(UIApplicationLaunchOptionsURLKey))) {
        FBSDKAppLinkUtility::fetchDeferredAppLink([](const std::optional<URL>& url, const std::optional<std::string>& error) {
            if (error) {
                KOZLog("Received error while fetching deferred app link " + *error);
                return;
            }
            if (!url) return;
            KOZLog("Facebook SDK: Received fetching deferred app link " + koz_log::redactedLink(url->absoluteString()));
            if (auto delegate = AppDelegate::shared()) delegate->openURL(*url);
        });
    }
    FBSDKApplicationDelegate::didFinishLaunching(_launchOptions);

    if (auto naver = NaverThirdPartyLoginConnection::getSharedInstance()) {
        naver->isNaverAppOauthEnable = true;
        naver->isInAppOauthEnable = true;
        naver->onlyPortraitSupportInIphone = true;
        naver->appName = std::string(kNaverAppName);
        naver->serviceUrlScheme = std::string(kServiceAppUrlScheme);
        naver->consumerKey = kConsumerKey();
        naver->consumerSecret = kConsumerSecret();
    }
}

// ---- Main window and login observers ---------------------------------------------------

void AppDelegate::changeApplicationWindowToMain() {
    if (auto tabs = rootTabBar()) {
        if (auto top = Util::topViewController()) top->dismiss(true);
        updateTabBarIconForNotification();
        tabs->moveRootViewController(0);
        if (auto top = Util::topViewController()) {
            if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(top)) {
                navigation->popToRootViewController(false);
            } else if (auto stack = top->navigationController()) {
                stack->popToRootViewController(false);
            }
        }
    } else if (window) {
        if (auto main = mainInterface() ? mainInterface()() : nullptr) window->setRootViewController(main);
        window->makeKeyAndVisible();
    }
    registRemoteNotification();
}

void AppDelegate::didSuccessLogin(const Notification& notification) {
    const Variant::Map info = notification.userInfo;
    if (flagIn(info, "signup")) {
        DispatchQueue::main().asyncAfter(0.5, [info] {
            if (!rootTabBar()) return;
            updateTabBarIconForNotification();
            CATransaction::begin();
            CATransaction::setCompletionBlock([info] {
                DispatchQueue::main().asyncAfter(1.0, [info] {
                    auto screen = std::make_shared<KOZVerifyMultiViewController>();
                    auto typeEntry = info.find("signupType");
                    const std::string* typeText = typeEntry == info.end() ? nullptr : typeEntry->second.text();
                    const SignUpType type =
                        SignUpType::fromRawValue(typeText ? *typeText : std::string("email")).value_or(SignUpType::email);
                    const auto& user = loginUser();
                    screen->viewParam = KOZVerifyMultiViewParam{KOZVerifyMultiViewModel::Mode::phoneNumberSingle,
                                                                user ? user->email().value_or("") : std::string(),
                                                                std::nullopt, std::nullopt, type, std::nullopt};
                    if (auto top = Util::topViewControllerB()) {
                        KOZPresenter::present(std::make_shared<UINavigationController>(screen), top, true);
                    }
                });
            });
            if (auto top = Util::topViewController()) {
                // Only the sign-up's own screens go: the page below asked for it.
                if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(top)) popLoginScreens(*navigation);
            }
            CATransaction::commit();
        });
        return;
    }
    if (flagIn(info, "noVerifyPhoneNumber")) return;
    if (isDeeplinkFromInviteFriend()) return;
    DispatchQueue::main().asyncAfter(1.5, [] { showPhoneVerification(); });
}

// ---- URLs --------------------------------------------------------------------------------

bool AppDelegate::openURL(const URL& url, const Variant::Map& options) {
    AppsFlyerTracker::sharedTracker().handleOpenUrl(url, options);
    callByNicePaymentApp(url);
    if (url.scheme() && Util::equalsIgnoreCase(*url.scheme(), kServiceAppUrlScheme)) {
        if (auto naver = NaverThirdPartyLoginConnection::getSharedInstance()) {
            const std::uint32_t code = naver->receiveAccessToken(url.absoluteString());
            const bool retry = code == 7 || code == 10 || code == 11;
            const bool failed = code == 2 || (code >= 4 && code <= 11);
            if (retry) std::make_shared<KOZToast>(std::string("다시 시도해주세요."))->show();
            if (failed) KOZSNSAuthorizeNaver::sharedInstance()->canceled();
        }
        return true;
    }
    if (FBSDKApplicationDelegate::openURL(url, options)) return true;
    return handleOpenURL(url);
}

bool AppDelegate::handleOpenURL(const URL& url) {
    KOZLog("installData in handleOpen : " + koz_log::redactedLink(url.absoluteString()));
    if (KOZUserDefault::string(KOZKeys::token)) {
        openWithNavigator(url);
        return true;
    }
    deferredDeeplinkURL = url;
    keepLinkSight();
    linkTold_ = false;
    // A registration that stands failed is said again for the link, so the
    // traveller knows why nothing opens; one under way may still succeed,
    // and says its failure itself.
    if (deviceRegistration_ == DeviceRegistration::failed) tellWaitingLink();
    return true;
}

bool AppDelegate::continueUserActivity(
    const NSUserActivity& activity,
    const std::function<void(const std::optional<std::vector<AnyObject>>&)>& restoration) {
    AppsFlyerTracker::sharedTracker().continueUserActivity(
        activity, [restoration](const std::optional<std::vector<AnyObject>>& objects) {
            if (restoration) restoration(objects);
        });
    return true;
}

void AppDelegate::callByNicePaymentApp(const URL& url) {
    // The web view the traveller sees: on top of the selected tab, or
    // presented over everything in its own navigation controller, as the
    // booking pages are (the selected tab's visible screen would then be
    // that navigation controller, and the return would be lost).
    auto web = std::dynamic_pointer_cast<KOZWebViewController>(UIApplication::topMostViewController());
    // Only a payment page that is waiting for a return takes one.
    if (!web || !web->isPurchasing) return;
    if (url.scheme() != std::optional<std::string>(std::string(KOZUNA_SCHEME))) return;
    if (url.query() && url.query()->find("bankpaycode") != std::string::npos) {
        web->requestBankPayResult(*url.query());
        return;
    }
    // The URL keeps its host in lower case, so the card application's cancel is
    // recognised in any letter case.
    if (url.host() && text::lowercased(*url.host()).find("ispcancel") != std::string::npos) {
        KOZLog("결제 취소");
        web->dismiss(true);
        return;
    }
    const std::string& text = url.absoluteString();
    if (text.find("ispResult") == std::string::npos) return;
    const auto start = text.find("https://");
    if (start == std::string::npos) return;
    const std::string key = text.substr(start);
    KOZLog("urlKeyString :" + koz_log::redactedLink(key));
    web->requestIspPayResult(key);
}

void AppDelegate::onConversionDataReceived(const Variant::Map& installData) {
    KOZLog("installData in onConversionDataReceived : " + koz_log::redactedValue(Variant(installData)).describe());
    const std::int64_t launchCount = KOZUserDefault::integer(KOZKeys::launchCount).value_or(0);
    KOZLog("onConversionDataReceived : " + std::to_string(launchCount));
    if (!isOnConversionDataReceived && launchCount <= 1) {
        auto status = installData.find("af_status");
        auto link = installData.find("af_sub1");
        const std::string* linkText = link == installData.end() ? nullptr : link->second.text();
        if (status != installData.end() && status->second.text() && linkText) {
            if (auto decoded = text::removingPercentEncoding(*linkText)) {
                if (auto url = URL::fromString(*decoded)) {
                    DispatchQueue::main().async([url = *url] { openWithNavigator(url); });
                }
            }
        }
    }
    isOnConversionDataReceived = true;
}

void AppDelegate::onAppOpenAttribution(const Variant::Map&) {}

// ---- Push --------------------------------------------------------------------------------

void AppDelegate::registRemoteNotification() {
    isRegistRemoteNotification = true;
    UNUserNotificationCenter::requestAuthorization(true, true, true);
    UNUserNotificationCenter::registerForRemoteNotifications();
    _launchOptions.reset();
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const Data& deviceToken) {
    const std::string token = ext::hexadecimalString(deviceToken);
    const auto& client = apiClient();
    const auto stored = KOZUserDefault::string(KOZKeys::pushToken);
    // The token is a device secret: the log says only whether one is there.
    KOZLog("APNS registration OK in didRegisterForRemoteNotificationsWithDeviceToken. deviceToken" +
           presence(token));
    KOZLog(kRule);
    KOZLog("********* apiClient.pushToken" + presence(client ? client->pushToken() : std::nullopt));
    KOZLog("********* deviceToken" + presence(token));
    KOZLog("********* local Token" + presence(stored));
    KOZLog(kRule);
    if (isAPNSregistration) return;
    isAPNSregistration = true;
    auto upload = [&token] {
        KOZUserDefault::setValue(KOZKeys::pushToken, Variant(token));
        KOZAuthManager::putAuth(KOZAuthManager::Parameters{{"push_token", Variant(token)}});
    };
    if (!stored) {
        upload();
        return;
    }
    const std::string known = client ? client->pushToken().value_or("") : std::string();
    if (token != known) upload();
}

void AppDelegate::didRegister(const UIUserNotificationSettings&) { KOZLog("didRegisterUserNotificationSettings"); }

void AppDelegate::showNotificationsViewTest() {
    if (isDevelopmentBuild()) noticeViewController->updateView({});
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(const std::string& error) {
    KOZLog("APNS registration Failed in didFailToRegisterForRemoteNotificationsWithError. error = " + error);
    NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefresh);
}

void AppDelegate::didReceiveRemoteNotification(const Variant::Map& userInfo,
                                               const std::function<void(UIBackgroundFetchResult)>& completionHandler) {
    auto complete = [&completionHandler](UIBackgroundFetchResult result) {
        if (completionHandler) completionHandler(result);
    };
    KOZLog("didReceiveRemoteNotification:fetchCompletionHandler:");
    KOZStatistics::event(KOZStatistics::event::openedPushNotification{}).post();
    updateTabBarIconForNotification();

    auto apsEntry = userInfo.find("aps");
    const Variant::Map* aps = apsEntry == userInfo.end() ? nullptr : apsEntry->second.map();
    auto pathEntry = aps ? aps->find("path") : Variant::Map::const_iterator{};
    const std::string* path = aps && pathEntry != aps->end() ? pathEntry->second.text() : nullptr;
    if (!aps || !path) {
        complete(UIBackgroundFetchResult::noData);
        return;
    }
    auto alertEntry = aps->find("alert");
    const std::string* alertText = alertEntry == aps->end() ? nullptr : alertEntry->second.text();
    const std::optional<std::string> alert = alertText ? std::optional<std::string>(*alertText) : std::nullopt;

    switch (UIApplication::shared().applicationState()) {
    case UIApplicationState::inactive:
        KOZLog("InActive");
        processRemoteNotification(alert, *path);
        complete(UIBackgroundFetchResult::newData);
        break;
    case UIApplicationState::background:
        KOZLog("Background");
        processRemoteNotification(alert, *path);
        complete(UIBackgroundFetchResult::newData);
        break;
    case UIApplicationState::active:
        KOZLog("Active");
        processRemoteNotificationInForeground(*aps);
        complete(UIBackgroundFetchResult::noData);
        break;
    }
}

void AppDelegate::processRemoteNotification(const std::optional<std::string>&, const std::string& urlString) {
    setShouldUseTutorial(false);
    KOZLog(koz_log::redactedLink(urlString));
    auto url = URL::fromString(urlString);
    // A push opens only the application's own links.
    if (!url || url->scheme() != std::optional<std::string>("koz") || !url->host() || url->host()->empty()) return;
    if (apiClient()) {
        openWithNavigator(*url);
        return;
    }
    KOZAuthManager::getAuth(false, [url = *url](bool, const std::optional<KOZErrorData>&) { openWithNavigator(url); });
}

void AppDelegate::processRemoteNotificationInForeground(const Variant::Map& aps) {
    if (loginUser()) {
        noticeViewController->updateView(aps);
        return;
    }
    auto banner = noticeViewController;
    KOZAuthManager::getAuth(false, [banner, aps](bool, const std::optional<KOZErrorData>&) { banner->updateView(aps); });
}

void AppDelegate::didTouchView(const URL& url) { openWithNavigator(url); }

// ---- Life cycle and keyboard -------------------------------------------------------------

void AppDelegate::applicationWillResignActive() { KOZLog("applicationWillResignActive"); }

void AppDelegate::applicationDidEnterBackground() {
    KOZLog("applicationDidEnterBackground");
    // A phone may end a run in the background unasked: what a full disk
    // refused is tried again while it still can be.
    KOZUserDefault::keepHeldChanges();
}

void AppDelegate::applicationWillEnterForeground() {
    KOZLog("applicationWillEnterForeground");
    if (!apiClient()) {
        auto bytes = KOZUserDefault::data(KOZKeys::authJSON);
        auto json = bytes ? KeyedArchiver::unarchive(*bytes) : std::nullopt;
        if (!json) return;
        auto auth = makeModel<KOZAuth>(*json);
        setLoginUser(auth ? auth->user() : nullptr);
        setApiClient(auth ? auth->apiClient() : nullptr);
        return;
    }
    if (!currentShowingRoomID()) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::messageUpdateRoomList);
    }
}

void AppDelegate::applicationDidBecomeActive() {
    KOZLog("applicationDidBecomeActive");
    UIApplication::shared().applicationIconBadgeNumber = 0;
    FBSDKAppEvents::activateApp();
    AppsFlyerTracker::sharedTracker().trackAppLaunch();
    if (apiClient()) updateTabBarIconForNotification();
}

void AppDelegate::applicationWillTerminate() {
    KOZLog("applicationWillTerminate");
    KOZStatistics::event(KOZStatistics::event::terminateApp{}).post();
    // The last try: what is still not kept is said lost.
    KOZUserDefault::keepHeldChanges(true);
}

void AppDelegate::keyboardWillShow(const Notification& notification) {
    const auto frame = ext::keyboardEndFrame(notification);
    if (!frame) return;
    keyboardFrameHeight = std::max<CGFloat>(0, frame->size.height);
    ToastView::appearance().bottomOffsetPortrait = keyboardFrameHeight + kToastGap;
    moveCurrentToastBottomTo(keyboardFrameHeight + kToastGap);
}

void AppDelegate::keyboardWillHide(const Notification&) {
    keyboardFrameHeight = 0;
    ToastView::appearance().bottomOffsetPortrait = kToastGap;
    moveCurrentToastBottomTo(kToastGap);
}
