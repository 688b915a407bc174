/*
 * Plays the system's side of an application: it keeps the windows, flags and opened addresses that
 * screens read, and lets a harness change them while posting the matching notifications. Most of
 * the state sits in the one shared object, but the keyboard's frame is kept by Keyboard. The key
 * window and the delegate are held weakly, so both read as null once their owners let go. In the
 * simulate methods the order of assigning state and posting matters, as it settles what an
 * observer reads from inside a notification.
 */
#include "platform/ui/app/UIApplication.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>
#include <functional>

namespace {

std::set<std::string> defaultSchemes() { return {"http", "https", "tel", "mailto", "app-settings"}; }

// A keyboard notice's user information; the curve is the keyboard's own (7).
Variant::Map keyboardUserInfo(const CGRect& endFrame, double duration) {
    return {{std::string(UIKeyboardFrameEndUserInfoKey), endFrame},
            {std::string(UIKeyboardAnimationDurationUserInfoKey), duration},
            {std::string(UIKeyboardAnimationCurveUserInfoKey), 7}};
}

}  // namespace

UIApplication::UIApplication() : schemes_(defaultSchemes()) {}

UIApplication& UIApplication::shared() {
    static const std::shared_ptr<UIApplication> application = std::make_shared<UIApplication>();
    return *application;
}

// Only the address's scheme is lowered, so HTTPS finds the entry https, while the entries
// themselves are compared as they were installed. An address without a scheme can't be opened.
bool UIApplication::canOpenURL(const URL& url) const {
    const auto& scheme = url.scheme();
    if (!scheme) return false;
    std::string lower = *scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return schemes_.contains(lower);
}

void UIApplication::open(const URL& url, std::function<void(bool)> completion) {
    opened_.push_back(url);
    // Settled before queuing: changing the installed schemes afterwards doesn't alter what the
    // completion is told. The address is recorded above even when the answer is no.
    const bool ok = canOpenURL(url);
    if (completion) DispatchQueue::main().async([completion = std::move(completion), ok] { completion(ok); });
}

void UIApplication::setStatusBarStyle(UIStatusBarStyle style, bool animated) {
    (void)animated;
    statusBarStyle_ = style;
}

void UIApplication::setStatusBarHidden(bool hidden, UIStatusBarAnimation animation) {
    // Stored ahead of the early return, so a call that leaves the bar as it was still updates the
    // last animation.
    statusBarAnimation_ = animation;
    if (hidden == statusBarHidden_) return;
    // The bar's room is the windows' safe area: the lists resting at their
    // tops follow it, and what is laid out by it is laid out again.
    std::function<void(std::size_t)> change = [&](std::size_t i) {
        // The recursion nests one wrapper per window around a single change of the flag. With two
        // windows, change(0) wraps change(1), which wraps change(2), where the flag is set; with
        // no windows change(0) sets it at once.
        if (i == windows_.size()) {
            statusBarHidden_ = hidden;
            return;
        }
        UIScrollView::keepingListsAtTop(*windows_[i], [&] { change(i + 1); });
    };
    change(0);
    for (const auto& window : windows_) window->setNeedsLayout();
    simulateStatusBarFrameChange();
}

void UIApplication::simulateStatusBarFrameChange() {
    auto& center = NotificationCenter::defaultCenter();
    center.post(UIApplicationWillChangeStatusBarFrameNotification);
    center.post(UIApplicationDidChangeStatusBarFrameNotification);
}

CGRect UIApplication::statusBarFrame() const {
    if (statusBarHidden_) return {};
    return {0, 0, UIWindow::screenBounds().size.width, 20};
}

std::shared_ptr<UIWindow> UIApplication::delegateWindow() const {
    // The cast gives null both for a delegate that is gone and for one that doesn't adopt the
    // protocol.
    auto answering = std::dynamic_pointer_cast<UIApplicationDelegate>(delegate());
    return answering ? answering->delegateWindow() : nullptr;
}

std::shared_ptr<UIViewController> UIApplication::topMost(std::shared_ptr<UIViewController> from) {
    auto current = std::move(from);
    // The bound ends the walk if controllers lead back to one another in a ring; it then returns
    // wherever it stands after 1000 steps.
    for (int guard = 0; current && guard < 1000; ++guard) {
        // Asked at every turn of a console's run loop: the containers name
        // their shown child themselves rather than being told by casts.
        if (auto presented = current->presentedViewController(); presented && presented != current) {
            // Presented screens are followed before a container's shown child, since they lie over
            // it. A controller naming itself as presented is passed over, so its shown child still
            // gets its turn.
            current = presented;
        } else if (auto shown = current->shownChild()) {
            current = std::move(shown);
        } else {
            break;
        }
    }
    return current;
}

std::shared_ptr<UIViewController> UIApplication::topMostViewController() {
    auto key = shared().keyWindow();
    if (!key) return nullptr;
    return topMost(key->rootViewController());
}

void UIApplication::statusBarAppearanceMayHaveChanged() {
    // Without a key window or a root controller the last style stays.
    if (auto top = topMostViewController()) statusBarStyle_ = top->preferredStatusBarStyle();
}

void UIApplication::setKeyWindow(const std::shared_ptr<UIWindow>& window) { keyWindow_ = window; }

void UIApplication::windowDidShow(const std::shared_ptr<UIWindow>& window) {
    // A window shown again keeps its first place in the order instead of being listed twice.
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) windows_.push_back(window);
}

void UIApplication::windowDidHide(const std::shared_ptr<UIWindow>& window) {
    std::erase(windows_, window);
    // Hiding any other window leaves the key window alone; no successor is picked when the key
    // window itself goes.
    if (keyWindow_.lock() == window) keyWindow_.reset();
}

void UIApplication::simulateKeyboardShow(const CGRect& endFrame, double duration) {
    // The keyboard starts at its full size just below the screen: on a screen 667 points high, an
    // end frame at y 451 with height 216 begins at y 667.
    const CGRect begin{endFrame.origin.x, UIWindow::screenBounds().size.height, endFrame.size.width,
                       endFrame.size.height};
    Variant::Map info = keyboardUserInfo(endFrame, duration);
    info.emplace(std::string(UIKeyboardFrameBeginUserInfoKey), begin);
    auto& center = NotificationCenter::defaultCenter();
    // Set before posting, so an observer that asks Keyboard for its frame already gets the new
    // one.
    Keyboard::setFrame(endFrame);
    center.post(UIKeyboardWillChangeFrameNotification, nullptr, info);
    center.post(UIKeyboardWillShowNotification, nullptr, info);
    center.post(UIKeyboardDidShowNotification, nullptr, info);
    Keyboard::scrollFirstResponderIntoSight();
}

void UIApplication::simulateKeyboardHide(double duration) {
    const CGRect screen = UIWindow::screenBounds();
    // A hidden keyboard ends as a strip of no height along the screen's bottom edge, so observers
    // that measure its overlap get zero.
    const CGRect end{0, screen.size.height, screen.size.width, 0};
    const Variant::Map info = keyboardUserInfo(end, duration);
    auto& center = NotificationCenter::defaultCenter();
    Keyboard::setFrame(std::nullopt);
    center.post(UIKeyboardWillChangeFrameNotification, nullptr, info);
    center.post(UIKeyboardWillHideNotification, nullptr, info);
    center.post(UIKeyboardDidHideNotification, nullptr, info);
}

void UIApplication::simulateKeyboardFrameChange(const CGRect& endFrame, double duration) {
    // Unlike a show, this sends no begin frame, so observers can't count on that key being
    // present.
    const Variant::Map info = keyboardUserInfo(endFrame, duration);
    auto& center = NotificationCenter::defaultCenter();
    Keyboard::setFrame(endFrame);
    center.post(UIKeyboardWillChangeFrameNotification, nullptr, info);
    center.post(UIKeyboardDidChangeFrameNotification, nullptr, info);
    Keyboard::scrollFirstResponderIntoSight();
}

void UIApplication::simulateState(UIApplicationState state) {
    auto& center = NotificationCenter::defaultCenter();
    using S = UIApplicationState;
    if (state == state_) return;
    // Posted while the state still reads active. Going from active to background thus gives
    // resign-active, then did-enter-background, without a stop at inactive.
    if (state_ == S::active) center.post(UIApplicationWillResignActiveNotification);
    if (state == S::background) {
        state_ = S::background;
        center.post(UIApplicationDidEnterBackgroundNotification);
        return;
    }
    // The state still reads background here and changes only afterwards. Going from background to
    // active gives will-enter-foreground, then did-become-active; going to inactive gives the
    // first alone.
    if (state_ == S::background) center.post(UIApplicationWillEnterForegroundNotification);
    state_ = state;
    if (state == S::active) center.post(UIApplicationDidBecomeActiveNotification);
}

void UIApplication::resetForTesting() {
    // Walks a copy, because a window being hidden can take itself out of the list through
    // windowDidHide, which would upset a loop over the list itself.
    auto windows = windows_;
    for (auto& w : windows) {
        w->setHidden(true);
        w->setRootViewController(nullptr);
    }
    windows_.clear();
    keyWindow_.reset();
    delegate_.reset();
    schemes_ = defaultSchemes();
    opened_.clear();
    notificationTypes_.reset();
    applicationIconBadgeNumber = 0;
    isNetworkActivityIndicatorVisible = false;
    // Assigned directly rather than through simulateState, so a reset posts no life-cycle
    // notifications; the status bar and keyboard below are put back just as quietly.
    state_ = UIApplicationState::active;
    statusBarStyle_ = UIStatusBarStyle::default_;
    statusBarHidden_ = false;
    statusBarAnimation_ = UIStatusBarAnimation::none;
    Keyboard::setFrame(std::nullopt);
}
