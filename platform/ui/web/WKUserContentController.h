#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/foundation/values/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class WKUserContentController;
class WKWebView;

// Where a frame's document comes from: scheme, host and port (0 when the
// address names none).
struct WKSecurityOrigin {
    std::string protocol;
    std::string host;
    int port = 0;

    // The origin of an address (scheme and host lower-cased).
    static WKSecurityOrigin of(const URL& url);
    friend bool operator==(const WKSecurityOrigin&, const WKSecurityOrigin&) = default;
};

// A frame of a page: the main frame or a subframe (an iframe), with the
// address of its document and that document's origin.
struct WKFrameInfo {
    bool isMainFrame = true;
    std::optional<URL> url;
    WKSecurityOrigin securityOrigin;

    // A frame showing `url`, its origin taken from the address.
    static WKFrameInfo frame(const URL& url, bool isMainFrame = true);
};

// What a page posted with window.webkit.messageHandlers.<name>.postMessage:
// the handler's name, the body (any JSON-like value: text, number, flag,
// list or map; null for none) and the frame that posted it.
struct WKScriptMessage {
    std::string name;
    Variant body;
    WKFrameInfo frameInfo;
    std::weak_ptr<WKWebView> webView;
};

class WKScriptMessageHandler {
public:
    virtual ~WKScriptMessageHandler() = default;
    virtual void userContentController(WKUserContentController& controller, const WKScriptMessage& message) = 0;
};

// A script the page runs before (document start) or after (document end) its
// own, in the main frame only or in every frame.
struct WKUserScript {
    enum class InjectionTime { atDocumentStart, atDocumentEnd };
    std::string source;
    InjectionTime injectionTime = InjectionTime::atDocumentStart;
    bool forMainFrameOnly = true;
};

// The page-facing side of a web view's configuration: message handlers by
// name and user scripts. Handlers are held weakly, so a screen registering
// itself makes no cycle; a name is registered once (a second add under the
// same name is refused until it is removed). Main thread only.
class WKUserContentController {
public:
    // False (nothing changes) when the name is taken or the handler is missing.
    bool add(std::weak_ptr<WKScriptMessageHandler> handler, const std::string& name);
    void removeScriptMessageHandler(const std::string& name);
    void removeAllScriptMessageHandlers();
    // The registered names, in the order they were added; a handler that is
    // gone still holds its name until removed.
    std::vector<std::string> handlerNames() const;
    std::shared_ptr<WKScriptMessageHandler> handler(const std::string& name) const;

    void addUserScript(WKUserScript script);
    void removeAllUserScripts();
    const std::vector<WKUserScript>& userScripts() const { return userScripts_; }
    // The sources a frame runs at `time`, in the order they were added.
    std::vector<std::string> scriptSources(WKUserScript::InjectionTime time, bool mainFrame) const;

    // Hands a page's message to the handler of its name; false when no live
    // handler has that name.
    bool deliver(const WKScriptMessage& message);

private:
    struct Entry {
        std::string name;
        std::weak_ptr<WKScriptMessageHandler> handler;
    };
    std::vector<Entry> handlers_;
    std::vector<WKUserScript> userScripts_;
};

// What a web view is made with. The content controller is shared with the
// web view (changes after creation reach its pages).
struct WKWebViewConfiguration {
    std::shared_ptr<WKUserContentController> userContentController = std::make_shared<WKUserContentController>();
    bool suppressesIncrementalRendering = false;
    bool allowsInlineMediaPlayback = false;
};
