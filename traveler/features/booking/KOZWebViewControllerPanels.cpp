#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/config/vocabulary/Constants.h"

#include <string>

namespace {

// Above this vertical speed (points per millisecond) a drag down the page
// hides the bar; slower drags, and every drag up, show it.
constexpr CGFloat kBarHidingVelocity = 0.5;

// A page's completion handler must run once, whichever button (or none)
// answers.
template <class... Args>
std::function<void(Args...)> panelAnswerOnce(std::function<void(Args...)> completion) {
    auto pending = std::make_shared<std::function<void(Args...)>>(std::move(completion));
    return [pending](Args... args) {
        auto answer = std::move(*pending);
        *pending = nullptr;
        if (answer) answer(std::forward<Args>(args)...);
    };
}

std::shared_ptr<UIAlertAction> panelButton(std::string_view title, std::function<void()> tapped) {
    return std::make_shared<UIAlertAction>(std::string(title), UIAlertActionStyle::default_,
                                           [tapped = std::move(tapped)](UIAlertAction&) { tapped(); });
}

}  // namespace

// ---- Script panels ----------------------------------------------------------------------

void KOZWebViewController::runJavaScriptAlertPanel(WKWebView&, const std::string& message, const WKFrameInfo&,
                                                   std::function<void()> completionHandler) {
    auto answer = panelAnswerOnce<>(std::move(completionHandler));
    if (presentedViewController()) {
        answer();
        return;
    }
    auto alert = std::make_shared<UIAlertController>(std::nullopt, message, UIAlertControllerStyle::alert);
    alert->addAction(panelButton(Constants::StringValue::confirm, [answer] { answer(); }));
    present(alert, true);
}

void KOZWebViewController::runJavaScriptConfirmPanel(WKWebView&, const std::string& message, const WKFrameInfo&,
                                                     std::function<void(bool)> completionHandler) {
    auto answer = panelAnswerOnce<bool>(std::move(completionHandler));
    if (presentedViewController()) {
        answer(false);
        return;
    }
    auto alert = std::make_shared<UIAlertController>(std::nullopt, message, UIAlertControllerStyle::alert);
    alert->addAction(panelButton(Constants::StringValue::confirm, [answer] { answer(true); }));
    alert->addAction(panelButton(Constants::StringValue::cancel, [answer] { answer(false); }));
    present(alert, true);
}

void KOZWebViewController::runJavaScriptTextInputPanel(
    WKWebView&, const std::string& prompt, const std::optional<std::string>& defaultText, const WKFrameInfo&,
    std::function<void(std::optional<std::string>)> completionHandler) {
    auto answer = panelAnswerOnce<std::optional<std::string>>(std::move(completionHandler));
    if (presentedViewController()) {
        answer(std::nullopt);
        return;
    }
    auto alert = std::make_shared<UIAlertController>(std::nullopt, prompt, UIAlertControllerStyle::alert);
    const std::string initial = defaultText.value_or("");
    alert->addTextField([initial](UITextField& field) { field.setText(initial); });
    // The alert owns its buttons: they reach it weakly.
    std::weak_ptr<UIAlertController> weakAlert = alert;
    alert->addAction(panelButton(Constants::StringValue::confirm, [answer, weakAlert, defaultText] {
        auto shown = weakAlert.lock();
        if (shown && !shown->textFields().empty()) {
            answer(shown->textFields().front()->text());
        } else {
            answer(defaultText);
        }
    }));
    alert->addAction(panelButton("Cancel", [answer] { answer(std::nullopt); }));
    present(alert, true);
}

// ---- New windows ------------------------------------------------------------------------

std::shared_ptr<WKWebView> KOZWebViewController::createWebViewWith(WKWebView& webView,
                                                                   const WKWebViewConfiguration&,
                                                                   const WKNavigationAction& action) {
    // The screen has one web view: a page's new window opens in it. Only a
    // web address is loaded; the navigation decision has dealt with the rest.
    if (!action.targetFrame && action.request.url.isHTTP()) webView.load(action.request);
    return nullptr;
}

// ---- The bar while scrolling ----------------------------------------------------------------

void KOZWebViewController::scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint&) {
    // The booking forms keep their bar: it holds the way out of the booking.
    if (type.isBookingKind()) {
        setNavigationBarShown(true);
        return;
    }
    setNavigationBarShown(velocity.y <= kBarHidingVelocity);
}

void KOZWebViewController::setNavigationBarShown(bool shown) {
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(!shown, true);
    isShowNavigationBar = shown;
}
