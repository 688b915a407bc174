#pragma once

#include "platform/ui/web/WKWebView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Plays the pages of a web view, as a web engine would: no engine runs, so a
// test loads through the app's code, then tells the page what to do. Each
// step goes through the web view's page side, so delegates, progress
// observers, history and message handlers see what they would see.
class WebPageHarness {
public:
    explicit WebPageHarness(std::shared_ptr<WKWebView> webView) : webView_(std::move(webView)) {}

    WKWebView& webView() const { return *webView_; }

    // The addresses the web view was asked to load (requests, reloads, back
    // and forward, links), in order; HTML text gives its base address or "".
    std::vector<std::string> requestedURLs() const {
        std::vector<std::string> urls;
        for (const auto& load : webView_->loads()) {
            if (load.request) {
                urls.push_back(load.request->url.absoluteString());
            } else {
                urls.push_back(load.baseURL ? load.baseURL->absoluteString() : std::string());
            }
        }
        return urls;
    }
    std::optional<WKWebView::LoadRecord> lastLoad() const {
        if (webView_->loads().empty()) return std::nullopt;
        return webView_->loads().back();
    }

    // The pending navigation runs to its end: start, commit with `title`, the
    // progress steps, finish. False when nothing is pending.
    bool finishPending(const std::string& title = {}, std::initializer_list<double> steps = {0.5}) {
        if (!webView_->pageStart()) return false;
        webView_->pageCommit(title);
        for (double step : steps) webView_->pageProgress(step);
        return webView_->pageFinish();
    }
    bool start() { return webView_->pageStart(); }
    bool commit(const std::string& title = {}) { return webView_->pageCommit(title); }
    void progress(double value) { webView_->pageProgress(value); }
    bool finish() { return webView_->pageFinish(); }
    bool fail(int code = -1009, bool provisional = true) {
        return webView_->pageFail(WKError{code, "The Internet connection appears to be offline."}, provisional);
    }

    // Where a tapped link is followed: the main frame, an iframe of the page
    // (its own document, `subframeURL`), or a new window (target="_blank").
    enum class Frame { main, subframe, newWindow };
    static constexpr const char* subframeURL = "https://frame.example/embedded";

    // The page asks to go to `url`: a link in its main frame, or a new window.
    // The delegate's answer, none while it has not answered; an allowed link
    // becomes the pending navigation.
    std::optional<WKNavigationActionPolicy> tapLink(const std::string& url, bool newWindow = false,
                                                    std::shared_ptr<WKWebView>* created = nullptr) {
        return tapLink(url, newWindow ? Frame::newWindow : Frame::main, created);
    }
    // The same from and for the frame named: a subframe's link is asked
    // from that frame and for it.
    std::optional<WKNavigationActionPolicy> tapLink(const std::string& url, Frame frame,
                                                    std::shared_ptr<WKWebView>* created = nullptr) {
        auto target = URL::fromString(url);
        if (!target) {
            ADD_FAILURE() << "not an address: " << url;
            return std::nullopt;
        }
        const WKFrameInfo source =
            frame == Frame::subframe ? WKFrameInfo::frame(*URL::fromString(subframeURL), false) : currentFrame(true);
        WKNavigationAction action{URLRequest(*target), WKNavigationAction::NavigationType::linkActivated, source,
                                  std::nullopt};
        if (frame != Frame::newWindow) action.targetFrame = source;
        return webView_->pageDecidePolicy(action, created);
    }
    // The scripts a frame of the page runs at document start: the main
    // frame's, or an iframe's (only those meant for every frame).
    std::vector<std::string> documentStartScripts(Frame frame = Frame::main) const {
        return webView_->configuration().userContentController->scriptSources(
            WKUserScript::InjectionTime::atDocumentStart, frame != Frame::subframe);
    }
    std::optional<WKNavigationActionPolicy> decide(const WKNavigationAction& action) {
        return webView_->pageDecidePolicy(action);
    }
    std::optional<WKNavigationResponsePolicy> respond(const std::string& url, int status = 200,
                                                      HTTPHeaders headers = {}) {
        auto address = URL::fromString(url);
        if (!address) return std::nullopt;
        return webView_->pageDecidePolicy(WKNavigationResponse{*address, status, std::move(headers), true, true});
    }

    // A script message posted by a frame showing `pageURL` (the main frame
    // unless told); false when no live handler has the name.
    bool postMessage(const std::string& name, const Variant& body, const std::string& pageURL,
                     bool mainFrame = true) {
        auto address = URL::fromString(pageURL);
        WKFrameInfo frame = address ? WKFrameInfo::frame(*address, mainFrame) : WKFrameInfo{mainFrame, {}, {}};
        return webView_->pagePostMessage(name, body, frame);
    }
    // The same from the page currently shown.
    bool postMessage(const std::string& name, const Variant& body) {
        return webView_->pagePostMessage(name, body, currentFrame(true));
    }

private:
    WKFrameInfo currentFrame(bool mainFrame) const {
        if (const auto& url = webView_->url()) return WKFrameInfo::frame(*url, mainFrame);
        return WKFrameInfo{mainFrame, std::nullopt, {}};
    }

    std::shared_ptr<WKWebView> webView_;
};
