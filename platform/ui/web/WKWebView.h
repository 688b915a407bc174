#pragma once

#include "platform/ui/views/UIView.h"
#include "platform/ui/web/WKNavigationDelegate.h"
#include "platform/ui/web/WKUserContentController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIScrollView;

// One page of a web view's history.
struct WKBackForwardListItem {
    URL url;
    std::string title;
};

// The pages a web view has shown, oldest first, and where it stands.
class WKBackForwardList {
public:
    const std::optional<WKBackForwardListItem>& currentItem() const { return current_; }
    std::optional<WKBackForwardListItem> backItem() const;
    std::optional<WKBackForwardListItem> forwardItem() const;
    // Both in the order the pages were visited: the back list oldest first,
    // the forward list nearest first.
    const std::vector<WKBackForwardListItem>& backList() const { return back_; }
    const std::vector<WKBackForwardListItem>& forwardList() const { return forward_; }

private:
    friend class WKWebView;
    void push(WKBackForwardListItem item);
    bool moveBack();
    bool moveForward();

    std::vector<WKBackForwardListItem> back_;
    std::optional<WKBackForwardListItem> current_;
    std::vector<WKBackForwardListItem> forward_;
};

// The platform's web view, headless: no web engine runs and no host is
// reached. Loads are recorded (requests()) and become the pending
// navigation; what a page then does (its policy questions, start, commit,
// progress, finish or failure, script messages, panels) is played through
// the page side below, which tests drive with tests/support/WebPageHarness.h.
//
// The navigation and UI delegates are weak. `estimatedProgress` runs 0...1:
// 0.1 when a navigation starts, what the page reports while loading, 1.0 at
// the finish; observers hear each change. The history follows commits: a new
// page drops the forward pages, back and forward move along it, a reload
// keeps it. Main thread only.
class WKWebView : public UIView {
public:
    enum class LoadKind { request, html, reload, back, forward, link };
    // What the web view was asked to load, in order.
    struct LoadRecord {
        LoadKind kind;
        std::optional<URLRequest> request;  // none for HTML text
        std::optional<std::string> html;
        std::optional<URL> baseURL;
    };

    explicit WKWebView(CGRect frame = {}, WKWebViewConfiguration configuration = {});
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    void setNavigationDelegate(std::weak_ptr<WKNavigationDelegate> delegate) { navigationDelegate_ = delegate; }
    std::shared_ptr<WKNavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setUIDelegate(std::weak_ptr<WKUIDelegate> delegate) { uiDelegate_ = delegate; }
    std::shared_ptr<WKUIDelegate> uiDelegate() const { return uiDelegate_.lock(); }
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }

    std::shared_ptr<WKNavigation> load(const URLRequest& request);
    std::shared_ptr<WKNavigation> loadHTMLString(const std::string& html, const std::optional<URL>& baseURL);
    // Nothing (none) without a current page.
    std::shared_ptr<WKNavigation> reload();
    std::shared_ptr<WKNavigation> goBack();
    std::shared_ptr<WKNavigation> goForward();
    void stopLoading();

    bool canGoBack() const { return !history_.backList().empty(); }
    bool canGoForward() const { return !history_.forwardList().empty(); }
    const WKBackForwardList& backForwardList() const { return history_; }
    // The address being loaded or shown; none before the first load.
    const std::optional<URL>& url() const { return url_; }
    const std::string& title() const { return title_; }
    bool isLoading() const { return isLoading_; }
    double estimatedProgress() const { return estimatedProgress_; }

    // Calls `observer` with the new value on each change of estimatedProgress
    // until removed. The token is never 0.
    std::uint64_t addProgressObserver(std::function<void(double)> observer);
    void removeProgressObserver(std::uint64_t token);
    std::size_t progressObserverCount() const { return progressObservers_.size(); }

    // Scripts the app asked the page to run, in order; none answer.
    void evaluateJavaScript(const std::string& script);
    const std::vector<std::string>& evaluatedScripts() const { return evaluatedScripts_; }

    const std::vector<LoadRecord>& loads() const { return loads_; }
    // The navigation a load started that has not finished or failed yet.
    const std::shared_ptr<WKNavigation>& pendingNavigation() const { return pending_.navigation; }

    // ---- The page side: what a web engine would do ---------------------------
    // The delegate's answer to an action; none while it has not answered. An
    // allowed main-frame action of a page (a link, a form) becomes the pending
    // navigation; an allowed action for a new window asks the UI delegate for
    // one, which is returned through `createdWebView`.
    std::optional<WKNavigationActionPolicy> pageDecidePolicy(const WKNavigationAction& action,
                                                             std::shared_ptr<WKWebView>* createdWebView = nullptr);
    // An allowed response stores its Set-Cookie cookies in the shared jar
    // (HTTPCookieStorage::shared(), platform/net/HTTPCookie.h).
    std::optional<WKNavigationResponsePolicy> pageDecidePolicy(const WKNavigationResponse& response);
    // The pending navigation starts, commits (the page's title, the document-
    // start scripts of the main frame run: documentStartScriptsRun()),
    // progresses, finishes or fails. Each does nothing (false) without a
    // pending navigation.
    bool pageStart();
    bool pageCommit(const std::string& title = {});
    void pageProgress(double progress);
    bool pageFinish();
    bool pageFail(const WKError& error, bool provisional = false);
    // A script message from a frame; false when no live handler has the name.
    bool pagePostMessage(const std::string& name, const Variant& body, const WKFrameInfo& frame);
    // Panels: whether and how the UI delegate answered (none: not yet).
    bool pageAlert(const std::string& message, const WKFrameInfo& frame);
    std::optional<bool> pageConfirm(const std::string& message, const WKFrameInfo& frame);
    std::optional<std::optional<std::string>> pagePrompt(const std::string& prompt,
                                                         const std::optional<std::string>& defaultText,
                                                         const WKFrameInfo& frame);
    const std::vector<std::string>& documentStartScriptsRun() const { return documentStartScriptsRun_; }

private:
    struct Pending {
        std::shared_ptr<WKNavigation> navigation;
        LoadKind kind = LoadKind::request;
        std::optional<URL> url;
    };
    std::shared_ptr<WKNavigation> begin(LoadKind kind, std::optional<URL> url);
    void setProgress(double progress);

    WKWebViewConfiguration configuration_;
    std::weak_ptr<WKNavigationDelegate> navigationDelegate_;
    std::weak_ptr<WKUIDelegate> uiDelegate_;
    std::shared_ptr<UIScrollView> scrollView_;
    WKBackForwardList history_;
    std::optional<URL> url_;
    std::string title_;
    bool isLoading_ = false;
    double estimatedProgress_ = 0;
    std::vector<std::pair<std::uint64_t, std::function<void(double)>>> progressObservers_;
    std::uint64_t nextObserverToken_ = 1;
    std::vector<LoadRecord> loads_;
    std::vector<std::string> evaluatedScripts_;
    std::vector<std::string> documentStartScriptsRun_;
    Pending pending_;
};

// The response cache web views read. Emptying it touches no other cache (the
// image cache, the HTTP sessions'). Main thread only.
class URLCache {
public:
    static URLCache& shared();
    void storeCachedResponse(const URL& url, std::string body);
    std::optional<std::string> cachedResponse(const URL& url) const;
    void removeAllCachedResponses();
    // Removes the responses of the addresses `matching` accepts, keeping the
    // rest (a screen clearing its own pages, not the others').
    void removeCachedResponses(const std::function<bool(const URL&)>& matching);
    std::size_t count() const { return responses_.size(); }
    // How many times it has been emptied.
    std::size_t removeAllCount() const { return removeAllCount_; }

private:
    std::vector<std::pair<std::string, std::string>> responses_;
    std::size_t removeAllCount_ = 0;
};
