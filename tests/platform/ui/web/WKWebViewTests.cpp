#include "tests/support/WebPageHarness.h"

#include "platform/net/HTTPCookie.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/web/WKWebView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

URL address(const std::string& text) { return *URL::fromString(text); }

// Records what the web view tells it and answers as told; an empty answer
// keeps the decision pending.
struct RecordingDelegate : WKNavigationDelegate, WKUIDelegate {
    std::vector<std::string> calls;
    std::function<std::optional<WKNavigationActionPolicy>(const WKNavigationAction&)> answer;
    std::function<void(WKNavigationActionPolicy)> kept;
    std::shared_ptr<WKWebView> newWindow;

    void decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                         std::function<void(WKNavigationActionPolicy)> decide) override {
        calls.push_back("decide " + action.request.url.absoluteString());
        auto policy = answer ? answer(action) : std::optional(WKNavigationActionPolicy::allow);
        if (policy) {
            decide(*policy);
            decide(WKNavigationActionPolicy::cancel);  // a second answer changes nothing
        } else {
            kept = decide;
        }
    }
    void didStartProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&) override {
        calls.push_back("start");
    }
    void didCommit(WKWebView&, const std::shared_ptr<WKNavigation>&) override { calls.push_back("commit"); }
    void didFinish(WKWebView& web, const std::shared_ptr<WKNavigation>&) override {
        calls.push_back("finish back:" + std::to_string(web.canGoBack()) + " forward:" + std::to_string(web.canGoForward()));
    }
    void didFailProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&, const WKError& e) override {
        calls.push_back("fail " + std::to_string(e.code));
    }
    std::shared_ptr<WKWebView> createWebViewWith(WKWebView&, const WKWebViewConfiguration&,
                                                 const WKNavigationAction& action) override {
        calls.push_back("window " + action.request.url.absoluteString());
        return newWindow;
    }
};

struct WebViewFixture : ::testing::Test {
    std::shared_ptr<WKWebView> web = std::make_shared<WKWebView>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    WebPageHarness page{web};

    void SetUp() override {
        web->setNavigationDelegate(delegate);
        web->setUIDelegate(delegate);
    }
    std::vector<std::string> history() const {
        std::vector<std::string> pages;
        for (const auto& item : web->backForwardList().backList()) pages.push_back(item.url.absoluteString());
        if (const auto& current = web->backForwardList().currentItem())
            pages.push_back("[" + current->url.absoluteString() + "]");
        for (const auto& item : web->backForwardList().forwardList()) pages.push_back(item.url.absoluteString());
        return pages;
    }
};

TEST_F(WebViewFixture, HistoryFollowsCommittedPages) {
    EXPECT_FALSE(web->reload());  // nothing to reload yet
    web->load(URLRequest(address("https://w.example/a")));
    EXPECT_EQ(web->url()->absoluteString(), "https://w.example/a");
    ASSERT_TRUE(page.finishPending("A"));
    EXPECT_EQ(page.tapLink("https://w.example/b"), WKNavigationActionPolicy::allow);
    ASSERT_TRUE(page.finishPending("B"));
    EXPECT_EQ(delegate->calls.back(), "finish back:1 forward:0");
    EXPECT_EQ(history(), (std::vector<std::string>{"https://w.example/a", "[https://w.example/b]"}));

    ASSERT_TRUE(web->goBack());
    ASSERT_TRUE(page.finishPending("A"));
    EXPECT_EQ(delegate->calls.back(), "finish back:0 forward:1");
    EXPECT_EQ(web->url()->absoluteString(), "https://w.example/a");
    EXPECT_FALSE(web->goBack());

    web->reload();
    ASSERT_TRUE(page.finishPending("A"));
    EXPECT_EQ(history(), (std::vector<std::string>{"[https://w.example/a]", "https://w.example/b"}));

    // A new page drops the pages ahead.
    EXPECT_EQ(page.tapLink("https://w.example/c"), WKNavigationActionPolicy::allow);
    ASSERT_TRUE(page.finishPending("C"));
    EXPECT_EQ(history(), (std::vector<std::string>{"https://w.example/a", "[https://w.example/c]"}));
    EXPECT_FALSE(web->goForward());
    EXPECT_EQ(page.requestedURLs(),
              (std::vector<std::string>{"https://w.example/a", "https://w.example/b", "https://w.example/a",
                                        "https://w.example/a", "https://w.example/c"}));
}

TEST_F(WebViewFixture, TheDelegateDecidesEveryPageAction) {
    web->load(URLRequest(address("https://w.example/a")));
    page.finishPending();
    delegate->answer = [](const WKNavigationAction& action) -> std::optional<WKNavigationActionPolicy> {
        if (action.request.url.scheme() == "koz") return WKNavigationActionPolicy::cancel;
        if (action.request.url.host() == "later.example") return std::nullopt;
        return WKNavigationActionPolicy::allow;
    };
    EXPECT_EQ(page.tapLink("koz://reservation/complete"), WKNavigationActionPolicy::cancel);
    EXPECT_FALSE(web->pendingNavigation());  // a cancelled link loads nothing
    EXPECT_EQ(page.tapLink("https://later.example/x"), std::nullopt);
    ASSERT_TRUE(delegate->kept);

    // A new window is asked of the UI delegate once allowed.
    delegate->newWindow = std::make_shared<WKWebView>();
    std::shared_ptr<WKWebView> made;
    EXPECT_EQ(page.tapLink("https://w.example/popup", true, &made), WKNavigationActionPolicy::allow);
    EXPECT_EQ(made, delegate->newWindow);
    EXPECT_EQ(delegate->calls.back(), "window https://w.example/popup");
    EXPECT_EQ(web->url()->absoluteString(), "https://w.example/a");

    // Without delegates everything is allowed and panels get the default answers.
    auto bare = std::make_shared<WKWebView>();
    WebPageHarness barePage(bare);
    EXPECT_EQ(barePage.tapLink("https://w.example/b"), WKNavigationActionPolicy::allow);
    EXPECT_EQ(barePage.respond("https://w.example/b", 500), WKNavigationResponsePolicy::allow);
    EXPECT_EQ(bare->pageConfirm("ok?", WKFrameInfo{}), false);
    EXPECT_EQ(web->pageConfirm("ok?", WKFrameInfo{}), false);
    EXPECT_EQ(web->pagePrompt("name?", "kim", WKFrameInfo{}), std::optional<std::optional<std::string>>(std::in_place));
    EXPECT_TRUE(web->pageAlert("hi", WKFrameInfo{}));
}

TEST_F(WebViewFixture, ProgressObserversHearEachChange) {
    std::vector<double> heard, other;
    const auto token = web->addProgressObserver([&](double p) { heard.push_back(p); });
    const auto second = web->addProgressObserver([&](double p) { other.push_back(p); });
    EXPECT_NE(token, 0u);
    web->load(URLRequest(address("https://w.example/a")));
    page.start();
    page.commit();
    page.progress(0.5);
    page.progress(0.5);  // no change, no call
    page.progress(7);    // clamped
    web->removeProgressObserver(second);
    page.finish();       // already 1.0
    web->load(URLRequest(address("https://w.example/b")));
    EXPECT_TRUE(page.start());
    EXPECT_TRUE(page.fail());
    EXPECT_EQ(heard, (std::vector<double>{0.1, 0.5, 1.0, 0.1, 1.0}));
    EXPECT_EQ(other, (std::vector<double>{0.1, 0.5, 1.0}));
    EXPECT_EQ(delegate->calls.back(), "fail -1009");
    EXPECT_FALSE(web->isLoading());
    EXPECT_FALSE(page.finish());  // nothing pending any more
}

struct MessageLog : WKScriptMessageHandler {
    std::vector<WKScriptMessage> messages;
    void userContentController(WKUserContentController&, const WKScriptMessage& message) override {
        messages.push_back(message);
    }
};

TEST_F(WebViewFixture, ScriptMessagesReachTheirHandlerWithFrameAndOrigin) {
    auto log = std::make_shared<MessageLog>();
    auto controller = web->configuration().userContentController;
    EXPECT_TRUE(controller->add(log, "callbackHandler"));
    EXPECT_TRUE(controller->add(log, "shareLink"));
    EXPECT_FALSE(controller->add(log, "shareLink"));  // a name is taken once
    EXPECT_EQ(controller->handlerNames(), (std::vector<std::string>{"callbackHandler", "shareLink"}));

    Variant::Map body{{"type", Variant("purchase")}, {"amount", Variant(1000)}};
    EXPECT_TRUE(page.postMessage("callbackHandler", Variant(body), "https://w.example:8443/p", false));
    EXPECT_TRUE(page.postMessage("shareLink", Variant("text")));
    EXPECT_FALSE(page.postMessage("shareKakao", Variant("x")));
    ASSERT_EQ(log->messages.size(), 2u);
    const auto& first = log->messages[0];
    EXPECT_EQ(first.name, "callbackHandler");
    EXPECT_EQ(first.body, Variant(body));
    EXPECT_FALSE(first.frameInfo.isMainFrame);
    EXPECT_EQ(first.frameInfo.securityOrigin, (WKSecurityOrigin{"https", "w.example", 8443}));
    EXPECT_EQ(first.webView.lock(), web);
    EXPECT_TRUE(log->messages[1].frameInfo.isMainFrame);

    controller->removeScriptMessageHandler("callbackHandler");
    EXPECT_FALSE(page.postMessage("callbackHandler", Variant("x")));
    // Handlers are weak: one that is gone hears nothing and breaks nothing.
    log.reset();
    EXPECT_FALSE(page.postMessage("shareLink", Variant("x")));
}

TEST_F(WebViewFixture, DocumentStartScriptsRunAtEachCommit) {
    auto controller = web->configuration().userContentController;
    controller->addUserScript({"main()", WKUserScript::InjectionTime::atDocumentStart, true});
    controller->addUserScript({"late()", WKUserScript::InjectionTime::atDocumentEnd, false});
    controller->addUserScript({"all()", WKUserScript::InjectionTime::atDocumentStart, false});
    EXPECT_EQ(controller->scriptSources(WKUserScript::InjectionTime::atDocumentStart, false),
              (std::vector<std::string>{"all()"}));
    web->loadHTMLString("<p>x</p>", address("https://w.example/"));
    page.finishPending();
    EXPECT_EQ(web->documentStartScriptsRun(), (std::vector<std::string>{"main()", "all()"}));
    ASSERT_TRUE(page.lastLoad());
    EXPECT_EQ(page.lastLoad()->html, "<p>x</p>");
    EXPECT_EQ(page.requestedURLs(), (std::vector<std::string>{"https://w.example/"}));
}

TEST_F(WebViewFixture, TakenResponsesSetCookiesInTheSharedJar) {
    HTTPCookieStorage::shared().removeAllCookies();
    web->load(URLRequest(address("https://w.example/a")));
    page.start();
    EXPECT_EQ(page.respond("https://w.example/a", 200, {{"Set-Cookie", "session=s1; Path=/"}}),
              WKNavigationResponsePolicy::allow);
    struct RefuseResponses : WKNavigationDelegate {
        void decidePolicyForNavigationResponse(WKWebView&, const WKNavigationResponse&,
                             std::function<void(WKNavigationResponsePolicy)> decide) override {
            decide(WKNavigationResponsePolicy::cancel);
        }
    };
    auto refusing = std::make_shared<RefuseResponses>();
    web->setNavigationDelegate(refusing);
    EXPECT_EQ(page.respond("https://w.example/b", 200, {{"Set-Cookie", "other=o1"}}),
              WKNavigationResponsePolicy::cancel);
    const auto cookies = HTTPCookieStorage::shared().cookies(address("https://w.example/"));
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0].name(), "session");
    HTTPCookieStorage::shared().removeAllCookies();
}

TEST(URLCacheTest, EmptyingForgetsEveryResponse) {
    auto& cache = URLCache::shared();
    const auto before = cache.removeAllCount();
    cache.storeCachedResponse(address("https://w.example/a"), "A");
    cache.storeCachedResponse(address("https://w.example/a"), "A2");
    EXPECT_EQ(cache.cachedResponse(address("https://w.example/a")), "A2");
    cache.removeAllCachedResponses();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.removeAllCount(), before + 1);
}

TEST(URLCacheTest, ClearingByAddressKeepsTheOthers) {
    auto& cache = URLCache::shared();
    cache.removeAllCachedResponses();
    cache.storeCachedResponse(address("https://f.example/a"), "F");
    cache.storeCachedResponse(address("https://w.example/a"), "W");
    const auto before = cache.removeAllCount();
    cache.removeCachedResponses([](const URL& url) { return url.host() == "f.example"; });
    EXPECT_FALSE(cache.cachedResponse(address("https://f.example/a")));
    EXPECT_EQ(cache.cachedResponse(address("https://w.example/a")), "W");
    EXPECT_EQ(cache.removeAllCount(), before);
    cache.removeCachedResponses(nullptr);  // no rule removes nothing
    EXPECT_EQ(cache.count(), 1u);
    cache.removeAllCachedResponses();
}

}  // namespace
