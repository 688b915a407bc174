#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/views/UIResponder.h"
#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class UIWindow;

enum class UIApplicationState { active, inactive, background };
// How the status bar goes when it is shown or hidden.
enum class UIStatusBarAnimation { none = 0, fade = 1, slide = 2 };

// Keyboard notifications, with the phone's names; user information carries
// the end (and begin) frame as a CGRect and the duration in seconds.
inline constexpr std::string_view UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr std::string_view UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr std::string_view UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr std::string_view UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline constexpr std::string_view UIKeyboardWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
inline constexpr std::string_view UIKeyboardDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";
inline constexpr std::string_view UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr std::string_view UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr std::string_view UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr std::string_view UIKeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";

// Application life-cycle notifications, posted by the state harness.
// The address of the application's own page in the device settings.
inline constexpr std::string_view UIApplicationOpenSettingsURLString = "app-settings:";
inline constexpr std::string_view UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
inline constexpr std::string_view UIApplicationWillResignActiveNotification =
    "UIApplicationWillResignActiveNotification";
inline constexpr std::string_view UIApplicationDidEnterBackgroundNotification =
    "UIApplicationDidEnterBackgroundNotification";
inline constexpr std::string_view UIApplicationWillEnterForegroundNotification =
    "UIApplicationWillEnterForegroundNotification";
inline constexpr std::string_view UIApplicationDidReceiveMemoryWarningNotification =
    "UIApplicationDidReceiveMemoryWarningNotification";

// The notification kinds the user lets this application show, as the
// device's settings hold them.
struct UIUserNotificationTypes {
    bool badge = false;
    bool sound = false;
    bool alert = false;
    bool isEmpty() const { return !badge && !sound && !alert; }
};

// The running application: its windows and key window, its delegate, the
// addresses it asked the system to open, and process-wide flags (icon
// badge, network activity, status bar). One per process, made on first use.
//
// Opening an address is recorded; it succeeds when canOpenURL says so,
// which is true exactly for schemes in the installed set (by default http,
// https, tel, mailto and app-settings; the harness sets it). The completion
// runs on the main queue, never inside the call.
//
// The status-bar style follows the top-most screen's preferred style each
// time a screen asks for an appearance update or the screens on top change;
// setStatusBarStyle sets it until then.
//
// Main thread only. resetForTesting() puts everything back as at launch.
class UIApplication : public UIResponder {
public:
    static UIApplication& shared();

    // Visible windows, in the order they were shown.
    std::vector<std::shared_ptr<UIWindow>> windows() const { return windows_; }
    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }

    void setDelegate(const AnyObject& delegate) { delegate_ = delegate; }
    AnyObject delegate() const { return delegate_.lock(); }
    // The delegate's window: none without a delegate, or when it does not
    // answer the window property (UIApplicationDelegate).
    std::shared_ptr<UIWindow> delegateWindow() const;

    bool canOpenURL(const URL& url) const;
    void open(const URL& url, std::function<void(bool success)> completion = nullptr);
    const std::vector<URL>& openedURLs() const { return opened_; }
    void setInstalledSchemes(std::set<std::string> schemes) { schemes_ = std::move(schemes); }
    void addInstalledScheme(std::string scheme) { schemes_.insert(std::move(scheme)); }

    // The notification kinds allowed, as the system reports them: none until
    // the application has asked for permission (the harness sets what the
    // user answered and later changed in the settings).
    const std::optional<UIUserNotificationTypes>& currentUserNotificationTypes() const { return notificationTypes_; }
    void setCurrentUserNotificationTypes(std::optional<UIUserNotificationTypes> types) {
        notificationTypes_ = types;
    }

    int applicationIconBadgeNumber = 0;
    bool isNetworkActivityIndicatorVisible = false;
    UIApplicationState applicationState() const { return state_; }

    UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(UIStatusBarStyle style, bool animated = false);
    bool isStatusBarHidden() const { return statusBarHidden_; }
    // Shows or hides the status bar. A change of state changes the bar's
    // frame, so UIApplicationWillChangeStatusBarFrameNotification and then
    // ...DidChange... are posted (no object), as on the phone. The animation
    // asked for is kept for tests.
    void setStatusBarHidden(bool hidden, UIStatusBarAnimation animation = UIStatusBarAnimation::none);
    UIStatusBarAnimation lastStatusBarAnimation() const { return statusBarAnimation_; }
    CGRect statusBarFrame() const;

    // The screen on top: from the key window's root, through whatever is
    // presented, a tab bar controller's selected tab and a navigation
    // controller's top screen, until none of these leads further.
    static std::shared_ptr<UIViewController> topMostViewController();
    // The same walk from any controller.
    static std::shared_ptr<UIViewController> topMost(std::shared_ptr<UIViewController> from);

    // --- harness
    // Posts will-show (or will-hide) then did-show (did-hide) with the
    // keyboard's end frame and animation duration; a keyboard shown, or
    // given another frame, then has the text input in focus scrolled into
    // sight above it (Keyboard.h, which keeps the frame and the heights a
    // phone shows).
    void simulateKeyboardShow(const CGRect& endFrame, double duration = 0.25);
    void simulateKeyboardHide(double duration = 0.25);
    // A keyboard already up takes another frame (another input mode, the
    // suggestion bar): posts will-change-frame then did-change-frame only.
    void simulateKeyboardFrameChange(const CGRect& endFrame, double duration = 0.25);
    // The status bar's frame changed for a reason of the system's (a call,
    // a rotation): posts the will- and did-change-frame notifications.
    void simulateStatusBarFrameChange();
    // Moves the application to `state`, posting the notifications the phone
    // posts on the way.
    void simulateState(UIApplicationState state);
    void resetForTesting();

    // Called by windows and controllers.
    void setKeyWindow(const std::shared_ptr<UIWindow>& window);
    void windowDidShow(const std::shared_ptr<UIWindow>& window);
    void windowDidHide(const std::shared_ptr<UIWindow>& window);
    void statusBarAppearanceMayHaveChanged();

    UIApplication();

private:
    std::vector<std::shared_ptr<UIWindow>> windows_;
    std::weak_ptr<UIWindow> keyWindow_;
    WeakObject delegate_;
    std::set<std::string> schemes_;
    std::vector<URL> opened_;
    std::optional<UIUserNotificationTypes> notificationTypes_;
    UIApplicationState state_ = UIApplicationState::active;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyle::default_;
    bool statusBarHidden_ = false;
    UIStatusBarAnimation statusBarAnimation_ = UIStatusBarAnimation::none;
};
