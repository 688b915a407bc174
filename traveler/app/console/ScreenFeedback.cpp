#include "traveler/app/console/ScreenFeedback.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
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

// The in-app push banner's line while it shows.
std::optional<std::string> bannerLine() {
    auto delegate = AppDelegate::shared();
    const auto& banner = delegate ? delegate->noticeViewController : nullptr;
    if (!banner || !banner->isShowing()) return std::nullopt;
    return "push banner " + ScreenPrinter::quoted(banner->alertText().value_or("")) + " " +
           (banner->url() ? banner->url()->absoluteString() : std::string());
}

}  // namespace

void ScreenFeedback::report(std::ostream& out) {
    std::erase_if(seenToasts_, [](const auto& weak) { return weak.expired(); });
    for (const auto& toast : toastsOnScreen()) {
        const bool seen = std::any_of(seenToasts_.begin(), seenToasts_.end(),
                                      [&](const auto& weak) { return weak.lock() == toast; });
        if (seen) continue;
        seenToasts_.push_back(toast);
        out << toastLine(*toast) << "\n";
    }
    auto alert = std::dynamic_pointer_cast<UIAlertController>(ScreenPrinter::topScreen());
    if (alert && alert != seenAlert_.lock()) out << alertLine(*alert) << "\n";
    seenAlert_ = alert;
    const auto banner = bannerLine();
    if (banner && banner != seenBanner_) out << *banner << "\n";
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
    return {{"push banner", banner->alertText().value_or(""), "pushBanner", "",
             [weak] {
                 auto target = weak.lock();
                 if (!target || !target->isShowing()) return false;
                 target->touch();
                 return true;
             },
             nullptr}};
}
