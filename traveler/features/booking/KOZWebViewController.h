#pragma once

#include "platform/foundation/url/URL.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The kind of an in-app web page. Least form: no page, or an address (with
// an optional second text).
class WebViewType {
public:
    struct none {};
    struct customUrl {
        std::string url;
        std::optional<std::string> second;
    };

    WebViewType() = default;
    WebViewType(none value) : value_(value) {}
    WebViewType(customUrl value) : value_(std::move(value)) {}

    const std::variant<none, customUrl>& value() const { return value_; }
    // The page's address; none for `none` or a text that is not a URL.
    std::optional<URL> url() const {
        if (const auto* custom = std::get_if<customUrl>(&value_)) return URL::fromString(custom->url);
        return std::nullopt;
    }

private:
    std::variant<none, customUrl> value_;
};

// The in-app web view of booking, payment and document pages. Least form:
// the page it is to load, and the payment-application returns it waits for:
// a bank-pay address while a bank transfer is under way, the ISP flag while
// the card application is open. The two results are recorded; the screen
// takes a return only while it waits for one.
class KOZWebViewController : public KOZViewController {
public:
    KOZWebViewController() = default;
    WebViewType type;

    std::optional<std::string> bankPayUrlString;
    bool isWaitingForIspResult = false;
    bool isWaitingForPaymentReturn() const { return bankPayUrlString.has_value() || isWaitingForIspResult; }

    virtual void requestBankPayResult(const std::string& bodyString) {
        bankPayResults.push_back(bodyString);
        bankPayUrlString.reset();
    }
    virtual void requestIspPayResult(const std::string& urlString) {
        ispPayResults.push_back(urlString);
        isWaitingForIspResult = false;
    }
    std::vector<std::string> bankPayResults;
    std::vector<std::string> ispPayResults;
};
