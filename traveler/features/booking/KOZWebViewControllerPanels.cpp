#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/features/booking/internal/KOZScriptPanels.h"

#include <string>

namespace {

// Above this vertical speed (points per millisecond) a drag down the page
// hides the bar; slower drags, and every drag up, show it.
constexpr CGFloat kBarHidingVelocity = 0.5;

}  // namespace

// ---- Script panels ----------------------------------------------------------------------

void KOZWebViewController::runJavaScriptAlertPanel(WKWebView&, const std::string& message, const WKFrameInfo&,
                                                   std::function<void()> completionHandler) {
    koz_booking::runAlertPanel(*this, message, std::move(completionHandler));
}

void KOZWebViewController::runJavaScriptConfirmPanel(WKWebView&, const std::string& message, const WKFrameInfo&,
                                                     std::function<void(bool)> completionHandler) {
    koz_booking::runConfirmPanel(*this, message, std::move(completionHandler));
}

void KOZWebViewController::runJavaScriptTextInputPanel(
    WKWebView&, const std::string& prompt, const std::optional<std::string>& defaultText, const WKFrameInfo&,
    std::function<void(std::optional<std::string>)> completionHandler) {
    koz_booking::runPromptPanel(*this, prompt, defaultText, "Cancel", std::move(completionHandler));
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
