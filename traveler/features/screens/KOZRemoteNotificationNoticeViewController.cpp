/*
 * Shows a push as a banner that slides in at the top of the key window, waits and slides away.
 * updateView is the entry: it filters the link, places the view, lets handledWithoutBanner act on
 * the host, fills the labels and starts the countdown. A set timer_ means the banner is up, while
 * shown_ counts its slide-ins, so the end of an old closing animation leaves a newer showing
 * alone. The countdown, the close button and a tap on the panel all go through close(); the tap
 * also hands the link to the delegate.
 */
#include "traveler/features/screens/KOZRemoteNotificationNoticeViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/navigator/Host.h"
#include "traveler/services/KOZBadges.h"

#include <cctype>
#include <utility>

namespace {

const std::string* bannerText(const Variant::Map& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.text();
}

std::string upperCased(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The chat room a rooms link names: its path without the punctuation around
// it ("koz://rooms/123" names "123"); none for an empty path.
std::optional<std::string> roomID(const URL& link) {
    std::string path = link.path();
    auto isMark = [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; };
    std::size_t first = 0;
    while (first < path.size() && isMark(path[first])) ++first;
    // Works back from the end but not past `first`, so a path made of marks alone cannot run below
    // zero. For "/123" first is 1 and last is 4, which leaves "123".
    std::size_t last = path.size();
    while (last > first && isMark(path[last - 1])) --last;
    // Only a path with no characters counts as none; "/" gives an empty string.
    if (path.empty()) return std::nullopt;
    return path.substr(first, last - first);
}

// With a null `to` the constraint is a fixed size, as for the panel's height; otherwise it ties
// the same attribute of both views, `constant` points apart.
std::shared_ptr<NSLayoutConstraint> pinned(const std::shared_ptr<UIView>& item, NSLayoutAttribute attribute,
                                           const std::shared_ptr<UIView>& to, CGFloat constant) {
    auto constraint = std::make_shared<NSLayoutConstraint>(
        item, attribute, NSLayoutRelation::equal, to, to ? attribute : NSLayoutAttribute::notAnAttribute, 1, constant);
    constraint->setActive(true);
    return constraint;
}

}  // namespace

KOZRemoteNotificationNoticeViewController::KOZRemoteNotificationNoticeViewController()
    : UIViewController(std::string("KOZRemoteNotificationNoticeViewController")) {}

KOZRemoteNotificationNoticeViewController::~KOZRemoteNotificationNoticeViewController() {
    // A scheduled timer can outlive the banner, so it is stopped here.
    if (timer_) timer_->invalidate();
    KOZLog("KOZRemoteNotificationNoticeViewController deinit");
}

std::weak_ptr<KOZRemoteNotificationNoticeViewController> KOZRemoteNotificationNoticeViewController::weakSelf() {
    return std::static_pointer_cast<KOZRemoteNotificationNoticeViewController>(sharedController());
}

void KOZRemoteNotificationNoticeViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto root = view();
    root->setFrame(CGRect{0, 0, SCREEN_WIDTH(), frame_.size.height});

    // The panel starts above the top edge, so the first push slides it in.
    // White, so its texts stand on it and not over the screen's below.
    auto panel = std::make_shared<UIView>(CGRect{0, -bannerHeight, SCREEN_WIDTH(), bannerHeight});
    panel->setBackgroundColor(ColorName::white.color());
    panel->setAccessibilityIdentifier("pushBanner");
    root->addSubview(panel);
    // These two constraints are the handles that updateView and hidePanel move the panel by; they
    // exist once the view has loaded.
    top_ = pinned(panel, NSLayoutAttribute::top, root, -bannerHeight);
    height_ = pinned(panel, NSLayoutAttribute::height, nullptr, bannerHeight);
    panel_ = panel;

    auto sender = std::make_shared<UILabel>(CGRect{16, 20, 90, 45});
    // Both text columns end where the close button begins: on a 375-point screen 106 + 225 and 16
    // + 315 are both 331.
    auto message = std::make_shared<UILabel>(CGRect{106, 20, SCREEN_WIDTH() - 150, 45});
    // Covers the same area as the sender and message labels, so updateView fills one side and
    // clears the other.
    auto notice = std::make_shared<UILabel>(CGRect{16, 20, SCREEN_WIDTH() - 60, 45});
    notice->setNumberOfLines(2);
    message->setNumberOfLines(2);
    auto button = std::make_shared<UIButton>(CGRect{SCREEN_WIDTH() - 44, 20, 44, 45});
    button->setImage(UIImage::named("ic_close"), UIControlState::normal);
    button->setAccessibilityIdentifier("pushBanner.close");
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{sender, message, notice, button}) {
        panel->addSubview(part);
    }
    sender_ = sender;
    message_ = message;
    notice_ = notice;
    closeButton_ = button;

    auto weak = weakSelf();
    button->addTarget(
        [weak](UIControl&) {
            if (auto banner = weak.lock()) banner->closeButtonAction();
        },
        UIControlEvents::touchUpInside);
    panel->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto banner = weak.lock()) banner->tapped();
    }));
}

// Returns true when updateView should stop before changing link, texts or countdown. The link must
// have a host, which is dereferenced unchecked; updateView calls this only after testing for one.
bool KOZRemoteNotificationNoticeViewController::handledWithoutBanner(const URL& link) {
    const auto host = Host::fromRawValue(upperCased(*link.host()));
    if (!host) return true;
    if (*host == Host(Host::Case::rooms)) {
        // A rooms link without an id names no room, so it is never the one
        // on screen; with no chat open it simply shows.
        const auto room = roomID(link);
        const auto& onScreen = currentShowingRoomID();
        if (room && onScreen && *room == *onScreen) {
            // The user is already reading this room. updateView has put the view in the window by
            // now, so it is taken out again along with any banner still showing.
            if (timer_) std::exchange(timer_, nullptr)->invalidate();
            hidePanel();
            view()->layoutIfNeeded();
            view()->removeFromSuperview();
            return true;
        }
        // The message belongs to another room: the room list is told to refresh, and the banner
        // still appears.
        NotificationCenter::defaultCenter().post(ext::NotificationName::messageUpdateRoomList);
    } else if (*host == Host(Host::Case::reservations)) {
        // Signed out, no badge is shown: the flags are already off.
        if (isLogin()) showTabBarBadge(TabBarMenu::reservation, true);
    }
    return false;
}

void KOZRemoteNotificationNoticeViewController::updateView(const Variant::Map& aps) {
    // Only the application's own links with a deep-link host are shown;
    // anything else leaves the banner on screen, if any, as it is.
    const std::string* path = bannerText(aps, "path");
    auto link = path ? URL::fromString(*path) : std::nullopt;
    // A link with a host must be one of the application's own. Without a host, a foreign scheme
    // such as "mailto:" drops the push, while a missing path or a bare one still shows the texts,
    // with nothing to open on a tap.
    if (link && link->host() && !link->host()->empty()) {
        if (link->scheme() != std::optional<std::string>("koz") || !Host::contain(*link->host())) return;
    } else if (link && link->scheme() && *link->scheme() != "koz") {
        return;
    } else {
        link = std::nullopt;
    }

    if (!parent()) {
        auto window = UIApplication::shared().keyWindow();
        if (!window) {
            KOZLog("Failed to show");
            return;
        }
        // Set before view() is first called, because loading the view runs viewDidLoad, which
        // reads this height.
        frame_ = CGRect{0, 0, SCREEN_WIDTH(), bannerHeight};
        window->addSubview(view());
    }
    // Comes before the constraints are used: loading the view is what creates them.
    auto root = view();
    auto top = top_.lock();
    auto height = height_.lock();
    // The panel also covers the status bar above the banner.
    height->setConstant(bannerHeight + root->safeAreaInsets().top);
    root->layoutIfNeeded();

    if (link && handledWithoutBanner(*link)) return;
    // Stored only for a push that is shown, so a tap opens the link belonging to the texts on
    // screen.
    url_ = link;

    const std::string* alert = bannerText(aps, "alert");
    std::vector<std::string> parts;
    if (alert) {
        static constexpr std::string_view separator = " : ";
        std::size_t from = 0;
        // Cuts at every separator: "Mina : Hello" gives "Mina" and "Hello", and a text without one
        // gives a single part.
        for (auto at = alert->find(separator); at != std::string::npos; at = alert->find(separator, from)) {
            parts.push_back(alert->substr(from, at - from));
            from = at + separator.size();
        }
        parts.push_back(alert->substr(from));
    }
    // Exactly two parts are read as sender and message. "A : B : C" has three, so it appears uncut
    // in the notice label; a push without an alert clears all three labels.
    if (parts.size() == 2) {
        senderLabel()->setText(parts[0] + " :");
        messageLabel()->setText(parts[1]);
        noticeLabel()->setText(std::nullopt);
    } else {
        senderLabel()->setText(std::nullopt);
        messageLabel()->setText(std::nullopt);
        noticeLabel()->setText(alert ? std::optional<std::string>(*alert) : std::nullopt);
    }

    if (timer_) {
        // Already on screen: the new texts replace the old ones in place.
        std::exchange(timer_, nullptr)->invalidate();
    } else {
        // Counts slide-ins, not pushes: a push that replaces the texts of a visible banner leaves
        // the number as it is.
        ++shown_;
        // Puts the panel back above the edge at its current height, which the safe area may have
        // changed, before the top constant goes to 0.
        hidePanel();
        root->layoutIfNeeded();
        top->setConstant(0);
        notificationView()->setFrame(CGRect{0, 0, root->bounds().size.width, height->constant()});
        UIView::animate(slideDuration, [root] { root->layoutIfNeeded(); });
    }
    // Each shown push starts a full countdown, and the weak capture keeps the timer from holding
    // the banner.
    auto weak = weakSelf();
    timer_ = Timer::scheduledTimer(showDuration, false, [weak](Timer&) {
        if (auto banner = weak.lock()) banner->close();
    });
}

void KOZRemoteNotificationNoticeViewController::hidePanel() {
    auto top = top_.lock();
    auto height = height_.lock();
    // Uses the current height, safe area included; bannerHeight alone would leave a strip of the
    // panel visible.
    top->setConstant(-height->constant());
    notificationView()->setFrame(CGRect{0, top->constant(), view()->bounds().size.width, height->constant()});
}

void KOZRemoteNotificationNoticeViewController::close() {
    KOZLog("close");
    // Whoever closes first ends the countdown, so a later push gets its own
    // full 3 seconds.
    if (timer_) std::exchange(timer_, nullptr)->invalidate();
    // Asking for view() here would otherwise load it just to close it.
    if (!isViewLoaded()) return;
    auto root = view();
    hidePanel();
    const auto closing = shown_;
    auto weak = weakSelf();
    UIView::animate(slideDuration, [root] { root->layoutIfNeeded(); }, [weak, closing](bool) {
        auto banner = weak.lock();
        // A push can arrive during the slide-out. If closing began with shown_ at 1, the new
        // slide-in makes it 2, and this late completion then leaves the view in the window.
        if (banner && banner->shown_ == closing && !banner->timer_) banner->view()->removeFromSuperview();
    });
}

void KOZRemoteNotificationNoticeViewController::tapped() {
    // Closing leaves url_ untouched, so the link is still there for the delegate. A banner without
    // a link, or without a living delegate, just closes.
    close();
    auto target = delegate.lock();
    if (url_ && target) target->didTouchView(*url_);
}

void KOZRemoteNotificationNoticeViewController::closeButtonAction() {
    KOZLog("close button");
    close();
}
