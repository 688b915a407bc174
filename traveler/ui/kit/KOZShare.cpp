#include "traveler/ui/kit/KOZShare.h"

#include "platform/foundation/url/URL.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/text/PercentEncoding.h"
#include "platform/ui/controllers/MFMessageComposeViewController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

// Present and not empty; the service treats an empty text as a missing one.
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    if (text && text->empty()) return std::nullopt;
    return text;
}

// A dictionary in the form the developer is used to reading in the log:
// ["key": "value", ...], and [:] when empty.
std::string printed(const std::optional<KLKTalkLinkCenter::Dictionary>& dictionary) {
    if (!dictionary || dictionary->empty()) return "[:]";
    std::string out = "[";
    bool first = true;
    for (const auto& [key, value] : *dictionary) {
        if (!first) out += ", ";
        first = false;
        // The service's answer is outside data: values of harmless keys only.
        out += "\"" + key + "\": \"" + *koz_log::redactedValue(Variant(value), key).text() + "\"";
    }
    return out + "]";
}

}  // namespace

// ---- KOZShareManager ----------------------------------------------------------

KOZShareManager::KOZShareManager() : item_(std::make_shared<KOZShareNone>()) {}

KOZShareManager::~KOZShareManager() { KOZLog("*** KOZShareManager deinit"); }

KOZShareManager& KOZShareManager::instance() {
    // Lives for the whole process: channels may still be answered late.
    static KOZShareManager* manager = new KOZShareManager();
    return *manager;
}

KOZShareManager& KOZShareManager::item(std::shared_ptr<ShareProtocol> item) {
    KOZShareManager& manager = instance();
    manager.setItem(std::move(item));
    return manager;
}

void KOZShareManager::setItem(std::shared_ptr<ShareProtocol> item) {
    item_ = item ? std::move(item) : std::make_shared<KOZShareNone>();
}

void KOZShareManager::share() {
    // Held for the call: a channel may hand the manager a new item while it runs.
    const auto current = item_;
    current->share();
}

// ---- KOZShareKakao ------------------------------------------------------------

KOZShareKakao::KOZShareKakao(Content content, SuccessHandler successHandler, FailureHandler failureHandler)
    : title_(std::move(content.title)),
      desc_(nonEmpty(std::move(content.desc))),
      webButtonTitle_(nonEmpty(std::move(content.webButtonTitle))),
      imageURL_(nonEmpty(std::move(content.imageURL))),
      link_(std::move(content.link)),
      successHandler_(std::move(successHandler)),
      failureHandler_(std::move(failureHandler)) {}

KOZShareKakao::~KOZShareKakao() { KOZLog("*** KOZShareKakao deinit"); }

void KOZShareKakao::share() { sendLinkFeed(); }

void KOZShareKakao::sendLinkFeed() {
    const std::string linkText = link_ ? *link_ : getWEBUrlHost();
    const KLKLinkObject linkObject{URL::fromString(linkText)};

    KLKFeedTemplate feed;
    feed.content.title = title_;
    feed.content.desc = desc_;
    if (imageURL_) feed.content.imageURL = URL::fromString(*imageURL_);
    feed.content.link = linkObject;
    feed.buttons.push_back({webButtonTitle_ ? *webButtonTitle_ : std::string(defaultWebButtonTitle), linkObject});

    // The answer may come after the caller has let the channel go; then only
    // the log lines remain.
    const auto weakSelf = std::weak_ptr<KOZShareKakao>(
        std::static_pointer_cast<KOZShareKakao>(weak_from_this().lock()));
    KLKTalkLinkCenter::sharedCenter().sendDefault(
        feed,
        [weakSelf](const std::optional<KLKTalkLinkCenter::Dictionary>& warningMsg,
                   const std::optional<KLKTalkLinkCenter::Dictionary>& argumentMsg) {
            KOZLog("warning message: " + printed(warningMsg));
            KOZLog("argument message: " + printed(argumentMsg));
            if (auto self = weakSelf.lock(); self && self->successHandler_) self->successHandler_();
        },
        [weakSelf](const SDKError& error) {
            KOZLog("error " + error.description());
            if (auto self = weakSelf.lock(); self && self->failureHandler_) {
                self->failureHandler_(error.localizedDescription);
            }
        });
}

// ---- KOZShareFacebook ---------------------------------------------------------

KOZShareFacebook::KOZShareFacebook(std::string webUrl, std::string hashtag,
                                   const std::shared_ptr<UIViewController>& viewController)
    : webUrl_(std::move(webUrl)), hashtag_(std::move(hashtag)), viewController_(viewController) {}

void KOZShareFacebook::share() {
    FBSDKShareLinkContent content;
    content.contentURL = URL::fromString(webUrl_);
    content.hashtag = FBSDKHashtag{hashtag_};
    if (auto controller = viewController_.lock()) {
        FBSDKShareDialog::showFromViewController(controller, content, {});
    }
}

// ---- KOZShareLine -------------------------------------------------------------

void KOZShareLine::share() {
    const auto encoded = text::addingPercentEncoding(text_, text::URLCharacterSet::urlHostAllowed);
    if (!encoded) return;
    const auto url = URL::fromString(std::string(urlPrefix) + *encoded);
    if (!url) return;

    auto& application = UIApplication::shared();
    if (application.canOpenURL(*url)) {
        application.open(*url);
        return;
    }
    showAlert(nullptr, std::string(notInstalledTitle), std::string(notInstalledMessage),
              UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::cancel)});
}

// ---- KOZShareSMS --------------------------------------------------------------

KOZShareSMS::KOZShareSMS(std::string text, const std::shared_ptr<UIViewController>& viewController)
    : text_(std::move(text)), viewController_(viewController) {}

void KOZShareSMS::share() {
    const auto controller = viewController_.lock();
    if (!controller) return;
    // A composer on a device that cannot send would leave the user with a
    // message that goes nowhere; say so instead.
    if (!MFMessageComposeViewController::canSendText()) {
        std::make_shared<KOZToast>(std::string(cannotSendMessage))->show();
        return;
    }
    auto composer = std::make_shared<MFMessageComposeViewController>();
    composer->body = text_;
    composer->recipients.clear();
    composer->setMessageComposeDelegate(std::dynamic_pointer_cast<MFMessageComposeViewControllerDelegate>(controller));
    KOZPresenter::present(composer, controller);
}

// ---- KOZShareURLLink ----------------------------------------------------------

void KOZShareURLLink::share() { UIPasteboard::general().setString(text_); }
