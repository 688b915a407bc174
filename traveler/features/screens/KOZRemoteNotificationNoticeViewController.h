#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/controllers/UIViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class Timer;
class UIButton;
class UILabel;
class UIView;

// Told when the user taps the in-app push banner, once it starts closing.
class KOZRemoteNotificationNoticeViewControllerDelegate {
public:
    virtual ~KOZRemoteNotificationNoticeViewControllerDelegate() = default;
    virtual void didTouchView(const URL& url) = 0;
};

// The in-app banner for a push received while the application is in front.
//
// One banner lives as long as the application delegate, which hands it each
// push's "aps" dictionary. The banner is no presented screen: its root view
// (the full width, 65 points high) is added to the key window above
// everything else, and its panel `notificationView` slides down over 0.3 s,
// stays 3 seconds on a one-shot timer of the run loop's clock and slides back
// up, after which the root view leaves the window. A tap on the panel closes
// it and then tells the delegate of the push's link; the close button only
// closes it. A push while one shows replaces the texts in place and counts
// the 3 seconds again.
//
// Only a link of the application's own `koz` scheme whose host is one of the
// deep-link hosts is shown (case does not matter); any other link, an
// outside address among them, is ignored and leaves a banner already showing
// as it is. A push without a usable "path" shows and its tap only closes. A
// chat push ("rooms") for the room on screen shows nothing and takes a
// showing banner away at once; one for another room asks the room list to
// reload; a reservation push lights the reservations tab.
//
// The "alert" text "sender : message" shows as sender and message, any other
// text whole; a missing or non-string "alert" shows an empty banner. Main
// thread only.
class KOZRemoteNotificationNoticeViewController : public UIViewController {
public:
    static constexpr CGFloat bannerHeight = 65;
    static constexpr double slideDuration = 0.3;
    static constexpr double showDuration = 3.0;

    KOZRemoteNotificationNoticeViewController();
    ~KOZRemoteNotificationNoticeViewController() override;

    std::weak_ptr<KOZRemoteNotificationNoticeViewControllerDelegate> delegate;

    void viewDidLoad() override;

    // Shows or refreshes the banner for one push's "aps" dictionary.
    void updateView(const Variant::Map& aps);
    // The panel's tap: closes, then hands the link to the delegate.
    void tapped();
    // Slides the panel up and takes the root view out of the window.
    void close();
    void closeButtonAction();

    // Counting down its 3 seconds on screen.
    bool isShowing() const { return timer_ != nullptr; }
    const std::optional<URL>& url() const { return url_; }

    std::shared_ptr<UILabel> senderLabel() const { return sender_.lock(); }
    std::shared_ptr<UILabel> messageLabel() const { return message_.lock(); }
    std::shared_ptr<UILabel> noticeLabel() const { return notice_.lock(); }
    std::shared_ptr<UIView> notificationView() const { return panel_.lock(); }
    std::shared_ptr<UIButton> closeButton() const { return closeButton_.lock(); }
    std::shared_ptr<NSLayoutConstraint> notificationViewTopSpaceConstraint() const { return top_.lock(); }
    std::shared_ptr<NSLayoutConstraint> notificationViewConstraintHeight() const { return height_.lock(); }

private:
    std::weak_ptr<KOZRemoteNotificationNoticeViewController> weakSelf();
    // True when the push needs no banner (and may have taken one away).
    bool handledWithoutBanner(const URL& link);
    void hidePanel();

    std::weak_ptr<UILabel> sender_;
    std::weak_ptr<UILabel> message_;
    std::weak_ptr<UILabel> notice_;
    std::weak_ptr<UIView> panel_;
    std::weak_ptr<UIButton> closeButton_;
    std::weak_ptr<NSLayoutConstraint> top_;
    std::weak_ptr<NSLayoutConstraint> height_;
    std::optional<URL> url_;
    std::shared_ptr<Timer> timer_;
    CGRect frame_{};
    // Counts slide-ins, so that a slide-out that ends after a newer banner
    // slid in leaves that one in the window.
    std::uint64_t shown_ = 0;
};
