#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/net/HTTPSession.h"
#include "platform/text/TextEncoding.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/features/booking/internal/KOZWebAddresses.h"

#include <string>

namespace {

// The payment gateway's answers come over a plain client: no API header
// (the gateway is no host of ours) and a small body cap (a result page).
HTTPSession& paymentResultSession() {
    static const auto* session = new std::shared_ptr<HTTPSession>(HTTPSession::make([] {
        HTTPSessionConfiguration configuration;
        configuration.maximumBodyBytes = 4 * 1024 * 1024;
        return configuration;
    }()));
    return **session;
}

}  // namespace

void KOZWebViewController::requestIspPayResult(const std::string& urlString) {
    if (!isPurchasing || !wkWebView) return;
    auto address = koz_web::httpsAddress(urlString);
    if (!address) {
        KOZLog("### KOZWebViewController: no https card result: " + koz_log::redactedLink(urlString));
        return;
    }
    wkWebView->load(URLRequest(*address));
    // The navigation decision for the result page hides it again.
    startIndicator();
}

void KOZWebViewController::requestBankPayResult(const std::string& bodyString) {
    if (!isPurchasing || isRequestingBankPayResult_ || !bankPayUrlString) return;
    auto address = koz_web::httpsAddress(*bankPayUrlString);
    if (!address) return;
    isRequestingBankPayResult_ = true;
    // The return's query goes as it came, escapes and all.
    HTTPRequest request{*address, HTTPMethod::POST, {}, dataFromString(bodyString)};
    std::weak_ptr<UIViewController> weak = sharedController();
    paymentResultSession().request(std::move(request))->responseData([weak](const DataResponse& answer) {
        auto self = std::dynamic_pointer_cast<KOZWebViewController>(weak.lock());
        if (!self) return;
        self->isRequestingBankPayResult_ = false;
        const int status = answer.response ? answer.response->statusCode : 0;
        if (status < 200 || status >= 300 || answer.data.empty()) {
            KOZLog("### KOZWebViewController: no bank transfer result, status " + std::to_string(status));
            self->stopIndicator();
            return;
        }
        auto text = text::decoded(stringFromData(answer.data), text::TextEncoding::dosKorean);
        if (!text) {
            KOZLog("### KOZWebViewController: the bank transfer result is no Korean text");
            self->stopIndicator();
            return;
        }
        self->showBankPayResult(*text);
    });
    startIndicator();
}

void KOZWebViewController::showBankPayResult(const std::string& html) {
    // Shown once: a later return has nothing to post to.
    bankPayUrlString.reset();
    KOZLog("responseString : [" + koz_log::masked(html) + "]");
    if (wkWebView) wkWebView->loadHTMLString(html, std::nullopt);
}
