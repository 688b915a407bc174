#include "traveler/app/console/ScreenFeedback.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/ui/kit/ToastView.h"
#include "traveler/ui/kit/ToastWindow.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace {

// The toasts on screen now, oldest first; one fading out (alpha 0) is gone.
std::vector<std::shared_ptr<ToastView>> toastsOnScreen() {
    std::vector<std::shared_ptr<ToastView>> toasts;
    for (const auto& window : UIApplication::shared().windows()) {
        if (!std::dynamic_pointer_cast<ToastWindow>(window) || window->isHidden()) continue;
        for (const auto& view : window->subviews()) {
            auto toast = std::dynamic_pointer_cast<ToastView>(view);
            if (toast && !toast->isHidden() && toast->alpha() > 0) toasts.push_back(toast);
        }
    }
    return toasts;
}

std::string toastLine(const ToastView& toast) { return "toast " + ScreenPrinter::quoted(toast.text().value_or("")); }

std::string alertLine(const UIAlertController& alert) {
    std::string buttons;
    for (const auto& action : alert.actions()) buttons += (buttons.empty() ? "" : " | ") + action->title().value_or("");
    return "alert " + ScreenPrinter::quoted(alert.title().value_or("")) + " " +
           ScreenPrinter::quoted(alert.message().value_or("")) + " [" + buttons + "]";
}

// What the push banner reads: "sender : message", or its one notice.
std::string bannerText(const KOZRemoteNotificationNoticeViewController& banner) {
    auto text = [](const std::shared_ptr<UILabel>& label) { return label ? label->text().value_or("") : std::string(); };
    const std::string sender = text(banner.senderLabel());
    if (sender.empty()) return text(banner.noticeLabel());
    return sender + " " + text(banner.messageLabel());
}

// The in-app push banner's line while it shows.
std::optional<std::string> bannerLine() {
    auto delegate = AppDelegate::shared();
    const auto& banner = delegate ? delegate->noticeViewController : nullptr;
    if (!banner || !banner->isShowing()) return std::nullopt;
    return "push banner " + ScreenPrinter::quoted(bannerText(*banner)) + " " +
           (banner->url() ? banner->url()->absoluteString() : std::string());
}

// Whether `object` is new to `seen`; remembers it. Forgets what is gone.
template <class T>
bool isNew(std::vector<std::weak_ptr<T>>& seen, const std::shared_ptr<T>& object) {
    std::erase_if(seen, [](const auto& weak) { return weak.expired(); });
    if (std::any_of(seen.begin(), seen.end(), [&](const auto& weak) { return weak.lock() == object; })) return false;
    seen.push_back(object);
    return true;
}

}  // namespace

void ScreenFeedback::report(std::ostream& out) {
    const auto print = [&](const std::string& line) {
        out << line << "\n";
        ++reported_;
    };
    for (const auto& toast : toastsOnScreen()) {
        if (isNew(seenToasts_, std::static_pointer_cast<UIView>(toast))) print(toastLine(*toast));
    }
    // An alert uncovered again when the one over it closes is not new.
    auto alert = std::dynamic_pointer_cast<UIAlertController>(ScreenPrinter::topScreen());
    if (alert && isNew(seenAlerts_, alert)) print(alertLine(*alert));
    const auto banner = bannerLine();
    if (banner && banner != seenBanner_) print(*banner);
    seenBanner_ = banner;
    out.flush();
}

std::string ScreenFeedback::overlays() {
    std::ostringstream lines;
    for (const auto& toast : toastsOnScreen()) lines << toastLine(*toast) << "\n";
    if (auto banner = bannerLine()) lines << *banner << " #pushBanner\n";
    // What the screen shows counts as seen: report() need not repeat it.
    std::ostringstream ignored;
    report(ignored);
    return lines.str();
}

std::vector<Tappable> ScreenFeedback::tappables() const {
    auto delegate = AppDelegate::shared();
    auto banner = delegate ? delegate->noticeViewController : nullptr;
    if (!banner || !banner->isShowing()) return {};
    std::weak_ptr<KOZRemoteNotificationNoticeViewController> weak = banner;
    return {{"push banner", bannerText(*banner), "pushBanner", "",
             [weak] {
                 auto target = weak.lock();
                 if (!target || !target->isShowing()) return false;
                 target->tapped();
                 return true;
             },
             nullptr}};
}
