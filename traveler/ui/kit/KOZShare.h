#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/settings/KOZGlobals.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIViewController;

// The share channels: KakaoTalk (a feed message through the KakaoTalk link
// service), Facebook (the share dialog), LINE (its URL scheme), SMS (the
// message composer) and copy link (the general pasteboard). A caller makes a
// channel with what to share and runs it through the one dispatcher:
//
//     KOZShareManager::item(std::make_shared<KOZShareURLLink>(url)).share();
//
// Channels are made with std::make_shared (KakaoTalk's answer reaches its
// channel through a weak reference). Everything runs on the main thread.
// Confirmation toasts and failure alerts that follow a share belong to the
// callers; only the two device checks (LINE installed, SMS possible) are
// answered by the channels themselves.

// A way of sharing: does it when asked; nothing is reported through here.
class ShareProtocol : public Object {
public:
    virtual void share() = 0;
};

// The process's share dispatcher. It keeps the last channel handed to it
// until the next one replaces it, so a channel lives at least until its
// share has been started. Made on first use and never released.
class KOZShareManager {
public:
    static KOZShareManager& instance();

    // Makes `item` the current channel (none: the do-nothing channel) and
    // gives the manager, so that share() can follow.
    static KOZShareManager& item(std::shared_ptr<ShareProtocol> item);
    const std::shared_ptr<ShareProtocol>& item() const { return item_; }
    void setItem(std::shared_ptr<ShareProtocol> item);

    // The manager itself: a link in a call chain.
    KOZShareManager& then() { return *this; }
    // Runs the current channel.
    void share();

    virtual ~KOZShareManager();

private:
    KOZShareManager();
    std::shared_ptr<ShareProtocol> item_;
};

// The channel that shares nothing: the manager's channel before any other.
class KOZShareNone : public ShareProtocol {
public:
    void share() override {}
};

// A KakaoTalk feed message: a card with title, optional description and
// image, linking to `link`, and one button to the same link.
//
// Empty texts for description, button title and image count as absent: a
// message without description or image, and the button reads "웹으로 보기".
// The link defaults to the web host (as getWEBUrlHost gives it, without a
// scheme); a link or image text that is not an address is left out.
//
// The service answers later on the main queue: success writes the service's
// warnings and arguments to the debug log and calls successHandler; failure
// logs the error and calls failureHandler with the error's text for the user.
// Exactly one of them runs, once, and neither when the channel has been
// released by then (the log lines are still written).
class KOZShareKakao : public ShareProtocol {
public:
    using SuccessHandler = std::function<void()>;
    using FailureHandler = std::function<void(const std::string& message)>;

    static constexpr std::string_view defaultWebButtonTitle = "웹으로 보기";

    // What the message shows; designated initialisers pick what differs.
    struct Content {
        std::string title = std::string(Constants::StringValue::kozuna);
        std::optional<std::string> desc = std::string();
        std::optional<std::string> webButtonTitle = std::string(defaultWebButtonTitle);
        std::optional<std::string> imageURL = std::string();
        std::optional<std::string> link = getWEBUrlHost();
    };

    KOZShareKakao(Content content, SuccessHandler successHandler, FailureHandler failureHandler);
    ~KOZShareKakao() override;

    const std::string& title() const { return title_; }
    const std::optional<std::string>& desc() const { return desc_; }
    void setDesc(std::optional<std::string> desc) { desc_ = std::move(desc); }
    const std::optional<std::string>& webButtonTitle() const { return webButtonTitle_; }
    void setWebButtonTitle(std::optional<std::string> title) { webButtonTitle_ = std::move(title); }
    const std::optional<std::string>& imageURL() const { return imageURL_; }
    void setImageURL(std::optional<std::string> url) { imageURL_ = std::move(url); }
    const std::optional<std::string>& link() const { return link_; }

    void share() override;
    virtual void sendLinkFeed();

private:
    std::string title_;
    std::optional<std::string> desc_;
    std::optional<std::string> webButtonTitle_;
    std::optional<std::string> imageURL_;
    std::optional<std::string> link_;
    SuccessHandler successHandler_;
    FailureHandler failureHandler_;
};

// A link posted to Facebook through the share dialog, shown from
// `viewController` (held weakly: when it is gone the share does nothing).
// A web address that does not read as one is shared without an address.
// The dialog's outcome is not reported.
class KOZShareFacebook : public ShareProtocol {
public:
    KOZShareFacebook(std::string webUrl, std::string hashtag = "#코주나",
                     const std::shared_ptr<UIViewController>& viewController = nullptr);

    const std::string& webUrl() const { return webUrl_; }
    void setWebUrl(std::string url) { webUrl_ = std::move(url); }
    const std::string& hashtag() const { return hashtag_; }
    void setHashtag(std::string hashtag) { hashtag_ = std::move(hashtag); }
    std::shared_ptr<UIViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<UIViewController>& controller) { viewController_ = controller; }

    void share() override;

private:
    std::string webUrl_;
    std::string hashtag_;
    std::weak_ptr<UIViewController> viewController_;
};

// A text sent through LINE: opens "line://msg/text/" and the text encoded
// for a URL host. Without LINE installed, the alert "라인 앱이 설치되지
// 않았습니다." on the top-most screen. A text that forms no address even
// encoded does nothing.
class KOZShareLine : public ShareProtocol {
public:
    explicit KOZShareLine(std::string text) : text_(std::move(text)) {}

    static constexpr std::string_view urlPrefix = "line://msg/text/";
    static constexpr std::string_view notInstalledTitle = "알림";
    static constexpr std::string_view notInstalledMessage = "라인 앱이 설치되지 않았습니다.";

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    void share() override;

private:
    std::string text_;
};

// A text message: the composer with `text` as its body and no recipients,
// presented from `viewController` (held weakly: when it is gone the share
// does nothing). The composer reports to that screen when it handles the
// composer's results. A device that cannot send texts gets a toast instead
// of a composer that could not send.
class KOZShareSMS : public ShareProtocol {
public:
    KOZShareSMS(std::string text, const std::shared_ptr<UIViewController>& viewController);

    static constexpr std::string_view cannotSendMessage = "이 기기에서는 문자 메시지를 보낼 수 없습니다.";

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    std::shared_ptr<UIViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<UIViewController>& controller) { viewController_ = controller; }

    void share() override;

private:
    std::string text_;
    std::weak_ptr<UIViewController> viewController_;
};

// Copy link: puts `text` on the general pasteboard. Cannot fail; the
// caller shows the confirmation.
class KOZShareURLLink : public ShareProtocol {
public:
    explicit KOZShareURLLink(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    void share() override;

private:
    std::string text_;
};
