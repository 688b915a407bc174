#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/foundation/values/Variant.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>

// Told when the user taps the in-app push banner, after it has closed.
class KOZRemoteNotificationNoticeViewControllerDelegate {
public:
    virtual ~KOZRemoteNotificationNoticeViewControllerDelegate() = default;
    virtual void didTouchView(const URL& url) = 0;
};

// The in-app banner for a push received while the application is in front.
// Least form: updateView keeps the payload's link and alert text and shows
// the banner only for a link whose host is a known deep-link host and that
// is not a link to the chat room on screen; touch() is the user's tap (the
// banner closes, then the delegate hears of the link). Main thread only.
class KOZRemoteNotificationNoticeViewController : public KOZViewController {
public:
    KOZRemoteNotificationNoticeViewController() = default;

    std::weak_ptr<KOZRemoteNotificationNoticeViewControllerDelegate> delegate;

    void updateView(const Variant::Map& aps);
    void touch();

    bool isShowing() const { return showing_; }
    const std::optional<URL>& url() const { return url_; }
    const std::optional<std::string>& alertText() const { return alert_; }

private:
    bool showing_ = false;
    std::optional<URL> url_;
    std::optional<std::string> alert_;
};
