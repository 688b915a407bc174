/*
 * Loads the fixed video's watch page into a web view and mirrors its loading progress on a thin
 * bar. The web view reports each progress value to a closure that passes it to observeValue(),
 * which updates the bar. The two set-ups may run in either order, since progress that arrives
 * before the bar exists is dropped.
 */
#include "traveler/features/screens/KOZYoutubePlayViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/url/URLComponents.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/web/URLRequest.h"
#include "platform/ui/web/WKUserContentController.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"

KOZYoutubePlayViewController::KOZYoutubePlayViewController() : disposeBag(std::make_shared<DisposeBag>()) {}

KOZYoutubePlayViewController::~KOZYoutubePlayViewController() {
    // The web view is a public shared pointer and may outlive the screen, so its observer is taken
    // off here. It is null when setupWKWebView() never ran.
    if (wkWebView) wkWebView->removeProgressObserver(progressObserver_);
    NotificationCenter::defaultCenter().removeObserver(this);
}

void KOZYoutubePlayViewController::setupWKWebView() {
    WKWebViewConfiguration configuration;
    // Without this an iPhone plays the video in the system's full-screen player instead of within
    // the page.
    configuration.allowsInlineMediaPlayback = true;
    auto web = std::make_shared<WKWebView>(CGRect{}, configuration);
    wkWebView = web;
    auto root = view();
    root->addSubview(web);
    ConstraintMaker::makeConstraints(web, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // Keeps whatever else the root view holds, such as controls, above the page.
    root->sendSubviewToBack(web);
    web->scrollView()->setContentInset(UIEdgeInsets{});
    URLCache::shared().removeAllCachedResponses();
    web->setFrame(root->bounds());

    // The screen owns the web view and the web view holds this closure, so a strong reference
    // would keep both alive for good.
    std::weak_ptr<KOZYoutubePlayViewController> weak =
        std::static_pointer_cast<KOZYoutubePlayViewController>(sharedController());
    progressObserver_ = web->addProgressObserver([weak](double progress) {
        if (auto screen = weak.lock()) screen->observeValue("estimatedProgress", progress);
    });

    URLComponents page;
    page.setScheme(std::string("https"));
    page.setHost(std::string(videoHost));
    page.setPath("/watch");
    page.setQueryItems(std::vector<URLQueryItem>{{"v", std::string(fixedVideoID)}});
    if (auto url = page.url()) web->load(URLRequest(*url));
}

void KOZYoutubePlayViewController::setupProgressView() {
    auto bar = std::make_shared<UIProgressView>();
    progressView = bar;
    const CGPoint origin = view()->bounds().origin;
    bar->setFrame(CGRect{origin.x, origin.y, SCREEN_WIDTH(), 2});
    bar->setProgress(0);
    bar->progressTintColor = UIColor::fromHex(0x51ABF3);
    bar->trackTintColor = UIColor::clear();
    bar->setBackgroundColor(UIColor::clear());
}

void KOZYoutubePlayViewController::observeValue(std::string_view keyPath, double value) {
    if (keyPath != "estimatedProgress" || !progressView) return;
    KOZLog(value);
    auto bar = progressView;
    bar->setProgress(static_cast<float>(value));
    // An exact comparison works because a finished load reports 1.0, which a float holds exactly;
    // 0.99 still counts as loading.
    if (bar->progress() == 1.0f) {
        UIView::animate(1.0, [bar] { bar->setAlpha(0); });
    } else {
        // Brings the bar back when another load starts after an earlier one has faded it out.
        bar->setAlpha(1);
    }
}
