/*
 * Plays a web view without an engine: app calls record a load and set one pending navigation, and
 * the page side then drives that navigation through start, commit and finish or failure. The load
 * methods go through begin(), while history changes only at commit, so a load that never commits
 * leaves the history as it was. Policy and panel questions go to weakly held delegates, with
 * built-in answers when there is none. Script messages take a separate path, from the web view
 * through its content controller to the handler registered under the name. The process-wide
 * response cache at the end is independent of the navigation state.
 */
#include "platform/ui/web/WKWebView.h"

#include "platform/net/HTTPCookie.h"
#include "platform/ui/views/UIScrollView.h"

#include <algorithm>
#include <cctype>

// ---- Content controller ------------------------------------------------------

WKSecurityOrigin WKSecurityOrigin::of(const URL& url) {
    WKSecurityOrigin origin;
    origin.protocol = url.scheme().value_or("");
    origin.host = url.host().value_or("");
    origin.port = url.port().value_or(0);
    return origin;
}

WKFrameInfo WKFrameInfo::frame(const URL& url, bool isMainFrame) {
    return WKFrameInfo{isMainFrame, url, WKSecurityOrigin::of(url)};
}

bool WKUserContentController::add(std::weak_ptr<WKScriptMessageHandler> handler, const std::string& name) {
    // An expired pointer covers both a handler that was never set and one already destroyed. The
    // name check below ignores whether the earlier handler still lives.
    if (handler.expired()) return false;
    const bool taken = std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.name == name; });
    if (taken) return false;
    handlers_.push_back({name, std::move(handler)});
    return true;
}

void WKUserContentController::removeScriptMessageHandler(const std::string& name) {
    std::erase_if(handlers_, [&](const Entry& e) { return e.name == name; });
}

void WKUserContentController::removeAllScriptMessageHandlers() { handlers_.clear(); }

std::vector<std::string> WKUserContentController::handlerNames() const {
    std::vector<std::string> names;
    for (const auto& entry : handlers_) names.push_back(entry.name);
    return names;
}

std::shared_ptr<WKScriptMessageHandler> WKUserContentController::handler(const std::string& name) const {
    // Names are unique in the list, so the first match decides; lock() gives null if that handler
    // is gone.
    for (const auto& entry : handlers_)
        if (entry.name == name) return entry.handler.lock();
    return nullptr;
}

void WKUserContentController::addUserScript(WKUserScript script) { userScripts_.push_back(std::move(script)); }

void WKUserContentController::removeAllUserScripts() { userScripts_.clear(); }

// A main frame gets every script of the given time, a subframe only those not limited to the main
// frame. With two document-start scripts, one of them main-frame only, the main frame gets two
// sources and an iframe one.
std::vector<std::string> WKUserContentController::scriptSources(WKUserScript::InjectionTime time,
                                                                 bool mainFrame) const {
    std::vector<std::string> sources;
    for (const auto& script : userScripts_)
        if (script.injectionTime == time && (mainFrame || !script.forMainFrameOnly)) sources.push_back(script.source);
    return sources;
}

bool WKUserContentController::deliver(const WKScriptMessage& message) {
    // The strong pointer keeps the handler alive through its own call, even if it unregisters
    // itself and its last other owner lets go.
    auto target = handler(message.name);
    if (!target) return false;
    target->userContentController(*this, message);
    return true;
}

// ---- History -------------------------------------------------------------------

std::optional<WKBackForwardListItem> WKBackForwardList::backItem() const {
    if (back_.empty()) return std::nullopt;
    return back_.back();
}

std::optional<WKBackForwardListItem> WKBackForwardList::forwardItem() const {
    if (forward_.empty()) return std::nullopt;
    return forward_.front();
}

// With back [A], current B and forward [C], pushing D gives back [A, B], current D and an empty
// forward list. The first push has no current page to move.
void WKBackForwardList::push(WKBackForwardListItem item) {
    if (current_) back_.push_back(std::move(*current_));
    current_ = std::move(item);
    forward_.clear();
}

// With back [A], current B and forward [C], this gives back [], current A and forward [B, C]. The
// page being left goes to the front of the forward list, where forwardItem() looks for the nearest
// page.
bool WKBackForwardList::moveBack() {
    if (back_.empty() || !current_) return false;
    forward_.insert(forward_.begin(), std::move(*current_));
    current_ = std::move(back_.back());
    back_.pop_back();
    return true;
}

// The mirror of moveBack(): the page being left joins the end of the back list and the nearest
// forward page becomes current.
bool WKBackForwardList::moveForward() {
    if (forward_.empty() || !current_) return false;
    back_.push_back(std::move(*current_));
    current_ = std::move(forward_.front());
    forward_.erase(forward_.begin());
    return true;
}

// ---- Web view ------------------------------------------------------------------

WKWebView::WKWebView(CGRect frame, WKWebViewConfiguration configuration)
    : UIView(frame), configuration_(std::move(configuration)), scrollView_(std::make_shared<UIScrollView>(frame)) {
    // A caller may pass a configuration whose controller is null; pageCommit() and
    // pagePostMessage() dereference it unchecked, so one is put in here.
    if (!configuration_.userContentController)
        configuration_.userContentController = std::make_shared<WKUserContentController>();
}

WKWebView::~WKWebView() = default;

// Replaces any navigation still pending, without telling the delegate about the one dropped. The
// address changes at once, before any commit; without a URL, as for HTML with no base address, the
// previous one stays.
std::shared_ptr<WKNavigation> WKWebView::begin(LoadKind kind, std::optional<URL> url) {
    pending_ = Pending{std::make_shared<WKNavigation>(), kind, std::move(url)};
    if (pending_.url) url_ = pending_.url;
    return pending_.navigation;
}

std::shared_ptr<WKNavigation> WKWebView::load(const URLRequest& request) {
    loads_.push_back({LoadKind::request, request, std::nullopt, std::nullopt});
    return begin(LoadKind::request, request.url);
}

std::shared_ptr<WKNavigation> WKWebView::loadHTMLString(const std::string& html, const std::optional<URL>& baseURL) {
    loads_.push_back({LoadKind::html, std::nullopt, html, baseURL});
    return begin(LoadKind::html, baseURL);
}

std::shared_ptr<WKNavigation> WKWebView::reload() {
    const auto& current = history_.currentItem();
    // The committed page wins over url_, which may already name a load that has not committed.
    // With A shown and B still pending, a reload asks for A; before the first commit it falls back
    // to url_.
    std::optional<URL> address = current ? std::optional<URL>(current->url) : url_;
    if (!address) return nullptr;
    loads_.push_back({LoadKind::reload, URLRequest(*address), std::nullopt, std::nullopt});
    return begin(LoadKind::reload, address);
}

// Only asks for the previous page: the history position moves in pageCommit(), so a failed or
// stopped load leaves it in place.
std::shared_ptr<WKNavigation> WKWebView::goBack() {
    auto item = history_.backItem();
    if (!item) return nullptr;
    loads_.push_back({LoadKind::back, URLRequest(item->url), std::nullopt, std::nullopt});
    return begin(LoadKind::back, item->url);
}

std::shared_ptr<WKNavigation> WKWebView::goForward() {
    auto item = history_.forwardItem();
    if (!item) return nullptr;
    loads_.push_back({LoadKind::forward, URLRequest(item->url), std::nullopt, std::nullopt});
    return begin(LoadKind::forward, item->url);
}

// Clearing the pending navigation makes later pageStart(), pageCommit(), pageFinish() and
// pageFail() calls return false until a new load begins. The delegate is not called.
void WKWebView::stopLoading() {
    pending_ = {};
    isLoading_ = false;
}

std::uint64_t WKWebView::addProgressObserver(std::function<void(double)> observer) {
    // Tokens count up from 1 and are not reused after a removal, so setProgress() can tell by
    // token whether an observer is still registered.
    const auto token = nextObserverToken_++;
    progressObservers_.emplace_back(token, std::move(observer));
    return token;
}

void WKWebView::removeProgressObserver(std::uint64_t token) {
    std::erase_if(progressObservers_, [token](const auto& entry) { return entry.first == token; });
}

void WKWebView::evaluateJavaScript(const std::string& script) { evaluatedScripts_.push_back(script); }

void WKWebView::setProgress(double progress) {
    // Clamping comes before the comparison, so a report of 1.4 when progress is already 1.0 counts
    // as no change and no observer is called.
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == estimatedProgress_) return;
    estimatedProgress_ = progress;
    // An observer may remove itself (or others) while it is told.
    auto observers = progressObservers_;
    for (const auto& [token, observer] : observers) {
        // Checks the live list before each call, so an observer removed earlier in this round is
        // not told. One added during the round is not in the copy and waits for the next change.
        const bool stillThere = std::any_of(progressObservers_.begin(), progressObservers_.end(),
                                            [token](const auto& entry) { return entry.first == token; });
        if (stillThere && observer) observer(progress);
    }
}

// ---- Page side -------------------------------------------------------------------

std::optional<WKNavigationActionPolicy> WKWebView::pageDecidePolicy(const WKNavigationAction& action,
                                                                    std::shared_ptr<WKWebView>* createdWebView) {
    std::optional<WKNavigationActionPolicy> answer;
    if (auto delegate = navigationDelegate()) {
        // The decision handler shares ownership of this slot, so a handler kept and called after
        // this method returns still writes to live memory. Only the first answer is stored.
        auto shared = std::make_shared<std::optional<WKNavigationActionPolicy>>();
        delegate->decidePolicyForNavigationAction(*this, action, [shared](WKNavigationActionPolicy policy) {
            if (!*shared) *shared = policy;
        });
        answer = *shared;
    } else {
        answer = WKNavigationActionPolicy::allow;
    }
    // Returns both for a cancel and for no answer yet, since an empty optional also differs from
    // allow.
    if (answer != WKNavigationActionPolicy::allow) return answer;
    if (!action.targetFrame) {
        auto ui = uiDelegate();
        auto made = ui ? ui->createWebViewWith(*this, configuration_, action) : nullptr;
        // Written only for an allowed new-window action, with null when there is no UI delegate or
        // it makes no window; on other paths the caller's pointer keeps its value.
        if (createdWebView) *createdWebView = made;
    } else if (action.targetFrame->isMainFrame && action.navigationType != WKNavigationAction::NavigationType::other) {
        // Actions of type `other` and those for subframes do not reach this point, so they leave
        // the pending navigation alone. The link kind makes the later commit push a new history
        // entry.
        loads_.push_back({LoadKind::link, action.request, std::nullopt, std::nullopt});
        begin(LoadKind::link, action.request.url);
    }
    return answer;
}

std::optional<WKNavigationResponsePolicy> WKWebView::pageDecidePolicy(const WKNavigationResponse& response) {
    // Allow stands only without a delegate; otherwise the delegate's answer replaces it, and that
    // is none if it has not answered yet.
    std::optional<WKNavigationResponsePolicy> answer = WKNavigationResponsePolicy::allow;
    if (auto delegate = navigationDelegate()) {
        auto shared = std::make_shared<std::optional<WKNavigationResponsePolicy>>();
        delegate->decidePolicyForNavigationResponse(*this, response, [shared](WKNavigationResponsePolicy policy) {
            if (!*shared) *shared = policy;
        });
        answer = *shared;
    }
    // A response that is taken sets its cookies in the shared jar.
    if (answer == WKNavigationResponsePolicy::allow)
        HTTPCookieStorage::shared().setCookies(HTTPCookie::cookies(response.headers, response.url), response.url);
    return answer;
}

bool WKWebView::pageStart() {
    if (!pending_.navigation) return false;
    // A local copy, because a progress observer may stop or start a load and so replace pending_
    // before the delegate is told.
    auto navigation = pending_.navigation;
    isLoading_ = true;
    setProgress(0.1);
    if (auto delegate = navigationDelegate()) delegate->didStartProvisionalNavigation(*this, navigation);
    return true;
}

bool WKWebView::pageCommit(const std::string& title) {
    if (!pending_.navigation) return false;
    auto navigation = pending_.navigation;
    title_ = title;
    // Without an address, as for HTML text with no base URL, the title changes but the history and
    // url() stay as they were.
    if (pending_.url) {
        switch (pending_.kind) {
            case LoadKind::back: history_.moveBack(); break;
            case LoadKind::forward: history_.moveForward(); break;
            case LoadKind::reload:
                // A reload keeps the existing entry; it adds one only when nothing has been
                // committed yet, as after a first load that failed.
                if (!history_.currentItem()) history_.push({*pending_.url, title});
                break;
            default: history_.push({*pending_.url, title}); break;
        }
        url_ = pending_.url;
    }
    // Read at commit, so scripts added after the load was requested still count. The list replaces
    // that of the previous page and is ready before didCommit.
    documentStartScriptsRun_ =
        configuration_.userContentController->scriptSources(WKUserScript::InjectionTime::atDocumentStart, true);
    if (auto delegate = navigationDelegate()) delegate->didCommit(*this, navigation);
    return true;
}

void WKWebView::pageProgress(double progress) { setProgress(progress); }

bool WKWebView::pageFinish() {
    if (!pending_.navigation) return false;
    auto navigation = pending_.navigation;
    // The state is cleared before observers and the delegate are called, so a load they start from
    // the callback becomes the new pending navigation and is not wiped afterwards.
    pending_ = {};
    isLoading_ = false;
    setProgress(1.0);
    if (auto delegate = navigationDelegate()) delegate->didFinish(*this, navigation);
    return true;
}

bool WKWebView::pageFail(const WKError& error, bool provisional) {
    if (!pending_.navigation) return false;
    auto navigation = pending_.navigation;
    // Cleared first for the same reason as in pageFinish(): a delegate may retry from its failure
    // callback. Progress goes to 1.0 on failure too.
    pending_ = {};
    isLoading_ = false;
    setProgress(1.0);
    if (auto delegate = navigationDelegate()) {
        if (provisional) {
            delegate->didFailProvisionalNavigation(*this, navigation, error);
        } else {
            delegate->didFail(*this, navigation, error);
        }
    }
    return true;
}

bool WKWebView::pagePostMessage(const std::string& name, const Variant& body, const WKFrameInfo& frame) {
    auto self = std::static_pointer_cast<WKWebView>(sharedView());
    // The controller may be replaced by the handler; keep this one alive.
    auto controller = configuration_.userContentController;
    return controller->deliver(WKScriptMessage{name, body, frame, self});
}

// True means the alert was dismissed, which is at once when there is no UI delegate; false means
// the completion handler has not been called yet.
bool WKWebView::pageAlert(const std::string& message, const WKFrameInfo& frame) {
    auto ui = uiDelegate();
    if (!ui) return true;
    auto done = std::make_shared<bool>(false);
    ui->runJavaScriptAlertPanel(*this, message, frame, [done] { *done = true; });
    return *done;
}

std::optional<bool> WKWebView::pageConfirm(const std::string& message, const WKFrameInfo& frame) {
    auto ui = uiDelegate();
    if (!ui) return false;
    auto answer = std::make_shared<std::optional<bool>>();
    ui->runJavaScriptConfirmPanel(*this, message, frame, [answer](bool ok) {
        if (!*answer) *answer = ok;
    });
    return *answer;
}

std::optional<std::optional<std::string>> WKWebView::pagePrompt(const std::string& prompt,
                                                                const std::optional<std::string>& defaultText,
                                                                const WKFrameInfo& frame) {
    auto ui = uiDelegate();
    // An answer without text: the outer optional is set and the inner one is empty. Returning
    // std::nullopt here would instead mean that the prompt is still open.
    if (!ui) return std::optional<std::string>();
    auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
    ui->runJavaScriptTextInputPanel(*this, prompt, defaultText, frame, [answer](std::optional<std::string> text) {
        if (!*answer) *answer = std::move(text);
    });
    return *answer;
}

// ---- Response cache ---------------------------------------------------------------

URLCache& URLCache::shared() {
    // Allocated once and never deleted, so the cache stays usable while other static objects are
    // destroyed at exit.
    static URLCache* const cache = new URLCache();
    return *cache;
}

// The key is the address's full text. Storing the same address again replaces the body in place,
// so count() does not grow.
void URLCache::storeCachedResponse(const URL& url, std::string body) {
    for (auto& entry : responses_) {
        if (entry.first == url.absoluteString()) {
            entry.second = std::move(body);
            return;
        }
    }
    responses_.emplace_back(url.absoluteString(), std::move(body));
}

std::optional<std::string> URLCache::cachedResponse(const URL& url) const {
    for (const auto& entry : responses_)
        if (entry.first == url.absoluteString()) return entry.second;
    return std::nullopt;
}

void URLCache::removeCachedResponses(const std::function<bool(const URL&)>& matching) {
    // Calling an empty std::function would throw, so a missing filter removes nothing.
    if (!matching) return;
    std::erase_if(responses_, [&matching](const auto& entry) {
        // Keys are stored as text and parsed back for the filter; an entry whose key does not
        // parse is kept.
        auto url = URL::fromString(entry.first);
        return url && matching(*url);
    });
}

void URLCache::removeAllCachedResponses() {
    responses_.clear();
    // Counts calls, even on a cache already empty; removals through removeCachedResponses() do not
    // count.
    ++removeAllCount_;
}
