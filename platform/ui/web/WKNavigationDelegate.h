#pragma once

#include "platform/net/HTTPTypes.h"
#include "platform/ui/web/URLRequest.h"
#include "platform/ui/web/WKUserContentController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class WKWebView;
struct WKWebViewConfiguration;

// One load a web view runs; compared by identity.
class WKNavigation {};

// A navigation a page (or the app) asks for: the request, how it came about,
// the frame asking and the frame it is for (none: a new window, as a link
// with target="_blank").
struct WKNavigationAction {
    enum class NavigationType { linkActivated, formSubmitted, backForward, reload, formResubmitted, other };
    URLRequest request;
    NavigationType navigationType = NavigationType::other;
    WKFrameInfo sourceFrame;
    std::optional<WKFrameInfo> targetFrame;
};

// The answer to a main-frame or subframe load: its address, status and headers.
struct WKNavigationResponse {
    URL url;
    int statusCode = 200;
    HTTPHeaders headers;
    bool isForMainFrame = true;
    bool canShowMIMEType = true;
};

enum class WKNavigationActionPolicy { cancel, allow };
enum class WKNavigationResponsePolicy { cancel, allow };

// A failed load: a code and a readable text.
struct WKError {
    int code = 0;
    std::string localizedDescription;
};

// Told about and asked for each navigation. Every member has a default: an
// action or response is allowed, the rest do nothing. A decision handler may
// be called later (it is kept until called) and is called at most once.
class WKNavigationDelegate {
public:
    virtual ~WKNavigationDelegate() = default;
    virtual void decidePolicyForNavigationAction(WKWebView& /*webView*/, const WKNavigationAction& /*action*/,
                                 std::function<void(WKNavigationActionPolicy)> decisionHandler) {
        decisionHandler(WKNavigationActionPolicy::allow);
    }
    virtual void decidePolicyForNavigationResponse(WKWebView& /*webView*/, const WKNavigationResponse& /*response*/,
                                 std::function<void(WKNavigationResponsePolicy)> decisionHandler) {
        decisionHandler(WKNavigationResponsePolicy::allow);
    }
    virtual void didStartProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&) {}
    virtual void didCommit(WKWebView&, const std::shared_ptr<WKNavigation>&) {}
    virtual void didFinish(WKWebView&, const std::shared_ptr<WKNavigation>&) {}
    virtual void didFail(WKWebView&, const std::shared_ptr<WKNavigation>&, const WKError&) {}
    virtual void didFailProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&, const WKError&) {}
};

// The page's windows and panels. Defaults: no new window, an alert is
// dismissed, a confirm answers false, a prompt answers none.
class WKUIDelegate {
public:
    virtual ~WKUIDelegate() = default;
    virtual std::shared_ptr<WKWebView> createWebViewWith(WKWebView&, const WKWebViewConfiguration&,
                                                         const WKNavigationAction&) {
        return nullptr;
    }
    virtual void runJavaScriptAlertPanel(WKWebView&, const std::string& /*message*/, const WKFrameInfo&,
                                         std::function<void()> completionHandler) {
        completionHandler();
    }
    virtual void runJavaScriptConfirmPanel(WKWebView&, const std::string& /*message*/, const WKFrameInfo&,
                                           std::function<void(bool)> completionHandler) {
        completionHandler(false);
    }
    virtual void runJavaScriptTextInputPanel(WKWebView&, const std::string& /*prompt*/,
                                             const std::optional<std::string>& /*defaultText*/, const WKFrameInfo&,
                                             std::function<void(std::optional<std::string>)> completionHandler) {
        completionHandler(std::nullopt);
    }
};
