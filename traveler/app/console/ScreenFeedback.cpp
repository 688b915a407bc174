#include "traveler/app/console/ScreenFeedback.h"

#include "platform/location/CLLocationManager.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "platform/foundation/runtime/Operation.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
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

// Buttons as an alert's line lists them: "[취소 | 확인]", a title's line
// breaks read as blanks, so the line stays one.
std::string buttonList(const std::vector<std::string>& titles) {
    std::string buttons;
    for (const auto& title : titles) {
        if (!buttons.empty()) buttons += " | ";
        for (const char c : title) buttons += c == '\n' ? ' ' : c;
    }
    return "[" + buttons + "]";
}

std::string alertKind(const UIAlertController& alert) {
    return alert.preferredStyle() == UIAlertControllerStyle::actionSheet ? "sheet" : "alert";
}

std::string alertButtons(const UIAlertController& alert) {
    std::vector<std::string> titles;
    for (const auto& action : alert.actions()) titles.push_back(action->title().value_or(""));
    return buttonList(titles);
}

// An alert or sheet: its kind, its title and message while it shows
// either, its buttons.
std::string alertLine(const UIAlertController& alert) {
    const std::string kind = alertKind(alert);
    const std::string title = alert.title().value_or(""), message = alert.message().value_or("");
    if (title.empty() && message.empty()) return kind + " " + alertButtons(alert);
    return kind + " " + ScreenPrinter::quoted(title) + " " + ScreenPrinter::quoted(message) + " " + alertButtons(alert);
}

// Every presentation that stands, the lowest first: from the screen on top
// down through each presenter, the controller it presents.
std::vector<std::shared_ptr<UIViewController>> presentations() {
    std::vector<std::shared_ptr<UIViewController>> standing;
    auto current = ScreenWalk::topScreen();
    // Bounded: a presenter never presents what presents it, but a walk
    // through controllers must end whatever they hold.
    for (int depth = 0; current && depth < 64; ++depth) {
        auto presenter = current->presentingViewController();
        auto presented = presenter ? presenter->presentedViewController() : nullptr;
        if (!presented) break;
        standing.insert(standing.begin(), presented);
        current = presenter;
    }
    return standing;
}

// What a presentation shows: a presented stack shows its top screen.
std::shared_ptr<UIViewController> shownScreen(std::shared_ptr<UIViewController> presented) {
    for (auto stack = std::dynamic_pointer_cast<UINavigationController>(presented); stack && stack->topViewController();
         stack = std::dynamic_pointer_cast<UINavigationController>(presented))
        presented = stack->topViewController();
    return presented;
}

// A presented screen as a prompt reads: its class and title as `screen`
// prints them, every text it shows outside its lists (a list's rows are
// for `screen`), then its buttons that have a title.
std::string presentedLine(const std::shared_ptr<UIViewController>& presented) {
    const auto nodes = ScreenWalk::walk(shownScreen(presented)).nodes;
    if (nodes.empty()) return "presented";
    std::string line = "presented " + ScreenPrinter::line(nodes.front());
    std::vector<std::string> buttons;
    // The depth of the row or item being passed over, with what it holds.
    std::optional<int> list;
    for (auto node = nodes.begin() + 1; node != nodes.end(); ++node) {
        if (list && node->depth > *list) continue;
        list.reset();
        if (node->kind == "row" || node->kind == "item") {
            list = node->depth;
            continue;
        }
        if (!node->text || node->text->empty()) continue;
        if (node->kind == "label" || node->kind == "message" || node->kind == "view") {
            line += " " + ScreenPrinter::quoted(*node->text);
        } else if (node->kind == "button" || node->kind == "bar button") {
            buttons.push_back(*node->text);
        }
    }
    return buttons.empty() ? line : line + " " + buttonList(buttons);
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

// The phone's own prompt for the location permission, as the system words
// it, and what each of its buttons answers.
constexpr const char* kLocationPromptTitle = "“KozunaTraveler”이(가) 사용자의 위치를 사용하도록 허용하겠습니까?";
struct LocationPromptButton {
    const char* title;
    CLAuthorizationStatus answer;
};
constexpr LocationPromptButton kLocationPromptButtons[] = {
    {"허용 안 함", CLAuthorizationStatus::denied},
    {"허용", CLAuthorizationStatus::authorizedWhenInUse},
};

std::string locationPromptButtons() {
    std::vector<std::string> titles;
    for (const auto& button : kLocationPromptButtons) titles.emplace_back(button.title);
    return buttonList(titles);
}

std::optional<std::string> locationPromptLine() {
    if (!CLLocationDevice::isPromptShowing()) return std::nullopt;
    return "alert " + ScreenPrinter::quoted(kLocationPromptTitle) + " \"\" " + locationPromptButtons();
}

// A link as a hand-off line shows it: masked as the log masks links.
std::string sharedLink(const std::optional<URL>& link) {
    return link ? koz_log::redactedLink(link->absoluteString()) : std::string("(no link)");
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

ScreenFeedback::ScreenFeedback()
    : seenOpened_(UIApplication::shared().openedURLs().size()),
      seenKakao_(KLKTalkLinkCenter::sharedCenter().sentLinks().size()),
      seenFacebook_(FBSDKShareDialog::shownDialogs().size()) {
    for (const auto& presented : presentations()) seenPresented_.push_back(presented);
}

std::optional<ScreenFeedback::ShownAlert> ScreenFeedback::shownAlert() {
    // The system's prompt lies over everything, an alert of ours too.
    if (CLLocationDevice::isPromptShowing()) return ShownAlert{"alert", locationPromptButtons(), nullptr};
    auto alert = std::dynamic_pointer_cast<UIAlertController>(ScreenWalk::topScreen());
    if (!alert) return std::nullopt;
    return ShownAlert{alertKind(*alert), alertButtons(*alert), alert};
}

std::size_t ScreenFeedback::eventsPosted() {
    return FIRAnalytics::loggedEvents().size() + Answers::loggedCalls().size() +
           Tallyra::sentEvents().size();
}

std::vector<std::shared_ptr<Toast>> ScreenFeedback::queuedToasts() {
    std::vector<std::shared_ptr<Toast>> toasts;
    for (const auto& operation : ToastCenter::default_().queue().operations())
        if (auto toast = std::dynamic_pointer_cast<Toast>(operation); toast && !toast->isCancelled()) toasts.push_back(toast);
    return toasts;
}

void ScreenFeedback::report(std::ostream& out, bool settled) {
    const auto print = [&](const std::string& line) {
        out << line << "\n";
        ++reported_;
    };
    for (const auto& toast : toastsOnScreen()) {
        if (isNew(seenToasts_, std::static_pointer_cast<UIView>(toast))) print(toastLine(*toast));
    }
    // Every presentation that stands, lowest first, each once. A screen is
    // news until it is announced, and again once it has been dismissed; it
    // is read at rest, when what it shows no longer depends on how soon its
    // answers came. An alert is printed as it appears, however soon another
    // came over it, unless it lies over a screen not yet announced: then
    // both wait for rest, the screen first. An alert uncovered again when
    // the one over it closes is not new.
    const auto standing = presentations();
    std::erase_if(seenPresented_, [&](const auto& weak) {
        return std::find(standing.begin(), standing.end(), weak.lock()) == standing.end();
    });
    bool unannouncedBeneath = false;
    for (const auto& presented : standing) {
        if (auto alert = std::dynamic_pointer_cast<UIAlertController>(presented)) {
            if (!unannouncedBeneath && isNew(seenAlerts_, alert)) print(alertLine(*alert));
            continue;
        }
        const bool announced = std::any_of(seenPresented_.begin(), seenPresented_.end(),
                                           [&](const auto& weak) { return weak.lock() == presented; });
        if (announced) continue;
        if (!settled) {
            unannouncedBeneath = true;
            continue;
        }
        seenPresented_.push_back(presented);
        print(presentedLine(presented));
    }
    const auto banner = bannerLine();
    if (banner && banner != seenBanner_) print(*banner);
    seenBanner_ = banner;
    const auto prompt = locationPromptLine();
    if (prompt && !seenLocationPrompt_) print(*prompt);
    seenLocationPrompt_ = prompt.has_value();
    // What went to the phone, as a web view's address is shown: a token in
    // it masked.
    const auto& opened = UIApplication::shared().openedURLs();
    // A list shorter than what was printed has started again (a test's reset).
    if (seenOpened_ > opened.size()) seenOpened_ = 0;
    for (; seenOpened_ < opened.size(); ++seenOpened_)
        print("opened outside: " + koz_log::redactedLink(opened[seenOpened_].absoluteString()));
    // What went to another application to share: the card or post as it
    // goes out.
    const auto& kakao = KLKTalkLinkCenter::sharedCenter().sentLinks();
    if (seenKakao_ > kakao.size()) seenKakao_ = 0;
    for (; seenKakao_ < kakao.size(); ++seenKakao_) {
        const auto& content = kakao[seenKakao_].templateObject.content;
        print("shared to kakao: " + ScreenPrinter::quoted(content.title) + " " + sharedLink(content.link.mobileWebURL));
    }
    const auto& facebook = FBSDKShareDialog::shownDialogs();
    if (seenFacebook_ > facebook.size()) seenFacebook_ = 0;
    for (; seenFacebook_ < facebook.size(); ++seenFacebook_) {
        const auto& content = facebook[seenFacebook_].content;
        print("shared to facebook: " +
              ScreenPrinter::quoted(content.hashtag ? content.hashtag->stringRepresentation : std::string()) + " " +
              sharedLink(content.contentURL));
    }
    out.flush();
}

std::string ScreenFeedback::overlays() {
    std::ostringstream lines;
    for (const auto& toast : toastsOnScreen()) lines << toastLine(*toast) << "\n";
    if (auto banner = bannerLine()) lines << *banner << " #pushBanner\n";
    if (auto prompt = locationPromptLine()) lines << *prompt << "\n";
    // What the screen shows counts as seen: report() need not repeat it.
    std::ostringstream ignored;
    report(ignored, true);
    return lines.str();
}

std::vector<Tappable> ScreenFeedback::tappables() const {
    std::vector<Tappable> taps;
    // The system's prompt lies over everything, the banner too.
    if (CLLocationDevice::isPromptShowing()) {
        for (const auto& button : kLocationPromptButtons)
            taps.push_back({"alert button", button.title, "", "",
                            [answer = button.answer] { return CLLocationDevice::answerPrompt(answer); }, nullptr});
        return taps;
    }
    auto delegate = AppDelegate::shared();
    auto banner = delegate ? delegate->noticeViewController : nullptr;
    if (!banner || !banner->isShowing()) return taps;
    std::weak_ptr<KOZRemoteNotificationNoticeViewController> weak = banner;
    taps.push_back({"push banner", bannerText(*banner), "pushBanner", "",
                    [weak] {
                        auto target = weak.lock();
                        if (!target || !target->isShowing()) return false;
                        target->tapped();
                        return true;
                    },
                    nullptr});
    return taps;
}
