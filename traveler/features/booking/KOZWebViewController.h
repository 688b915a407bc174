#pragma once

#include "traveler/navigator/routes/WebViewType.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>
#include <string>
#include <vector>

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
