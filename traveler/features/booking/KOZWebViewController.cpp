/*
 * Runs a screen around one web view, with the kind in `type` choosing the address, the toolbar or
 * offer label, and whether leaving asks first. loadView makes the toolbar and label; viewDidLoad
 * then makes the progress bar and web view, adjusts them all to the kind and starts the load. The
 * first load and the reload on appearance share one token rule. Button, progress and alert
 * callbacks hold the screen weakly, while the script handlers receive a shared pointer and are
 * removed just before the screen goes back.
 */
#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <algorithm>

namespace {

// Also the side of the square toolbar buttons and the bottom inset of the web view, so a change
// here moves all three together.
constexpr CGFloat kWebToolbarHeight = 44;

// Whether `components` is an https address of the web host itself.
bool isWebHostOverHTTPS(const URLComponents& components) {
    // Scheme and host are optional and are dereferenced in the call, so an address lacking either
    // must be turned down first.
    return components.scheme() && components.host() &&
           WebViewType::isWebHostOverHTTPS(*components.scheme(), *components.host(), components.port());
}

// The screen view the kind reports; none for kinds without one.
std::optional<KOZStatisticsData> webScreenRecord(const WebViewType& type) {
    using Builder = KOZStatistics2::ScreenBuilder;
    // The invite-friend terms count as a screen of their own; all other terms share one record.
    if (const auto* terms = std::get_if<WebViewType::accessTerms>(&type.value()))
        return terms->term == TermType::inviteFriend ? Builder::invite_terms() : Builder::terms();
    if (type.is<WebViewType::cancelRefundRelation>()) return Builder::cr_policy();
    if (type.is<WebViewType::reserveTourByDovarevev>()) return Builder::reservation();
    if (type.is<WebViewType::reserveTicketByDovarevev>()) return Builder::purchase();
    if (type.is<WebViewType::faq>()) return Builder::faq();
    // With no record, viewDidAppear posts nothing and leaves the current screen name as it was.
    return std::nullopt;
}

std::shared_ptr<UIButton> webToolbarButton(const char* identifier, CGFloat x) {
    auto button = std::make_shared<UIButton>(CGRect{x, 0, kWebToolbarHeight, kWebToolbarHeight});
    button->setAccessibilityIdentifier(identifier);
    return button;
}

}  // namespace

KOZWebViewController::KOZWebViewController() : KOZViewController(std::string("KOZWebViewController")) {}

KOZWebViewController::~KOZWebViewController() {
    KOZLog("### KOZWebViewController deinit called");
    // The web view is held by shared pointer and may outlive this screen if something else still
    // holds it, so the scroll and navigation delegates and the progress observer are detached
    // here.
    if (wkWebView) {
        if (auto scroll = wkWebView->scrollView()) scroll->setDelegate({});
        wkWebView->setNavigationDelegate({});
        wkWebView->removeProgressObserver(progressObservation_);
    }
}

// ---- The address ---------------------------------------------------------------------

std::vector<URLQueryItem> KOZWebViewController::addAccessTokenToQueryItems(const URLComponents& urlComponents) const {
    std::vector<URLQueryItem> items = urlComponents.queryItems().value_or(std::vector<URLQueryItem>{});
    // The match is anywhere in the path, so "/a/instants/5" qualifies as well as "/instants/5".
    if (urlComponents.path().find("/instants/") == std::string::npos) return items;
    const auto token = KOZUserDefault::string(KOZKeys::token);
    // Without a stored token, or for another host, the items go back untouched, including an
    // access_token the address brought along itself.
    if (!token || !isWebHostOverHTTPS(urlComponents)) return items;
    // Erasing before appending leaves exactly one token, in last place: with T stored,
    // "access_token=old&a=1" becomes "a=1&access_token=T".
    std::erase_if(items, [](const URLQueryItem& item) { return item.name == ACCESS_TOKEN_STRING; });
    items.push_back({std::string(ACCESS_TOKEN_STRING), *token});
    return items;
}

// The result is not checked for being a web address; viewDidLoad does that before it loads
// anything.
std::optional<URL> KOZWebViewController::createURLWithComponents() const {
    auto components = type.urlComponents();
    if (!components) return type.url();  // a given address only the URL parser reads: no token
    auto items = addAccessTokenToQueryItems(*components);
    // An address without a query keeps none (not an empty "?").
    if (!items.empty() || components->percentEncodedQuery()) components->setQueryItems(items);
    return components->url();
}

// ---- Building the screen -----------------------------------------------------------------

void KOZWebViewController::loadView() {
    KOZViewController::loadView();
    auto root = view();
    const CGRect bounds = root->bounds();
    // The toolbar, with back, forward and reload.
    toolBar = std::make_shared<UIView>(
        CGRect{0, bounds.size.height - kWebToolbarHeight, bounds.size.width, kWebToolbarHeight});
    // It keeps to the screen's bottom edge as the screen is laid out beside
    // its bars, and the reload item to its right end.
    toolBar->setAutoresizingMask(UIViewAutoresizingMask::flexibleTopMargin | UIViewAutoresizingMask::flexibleWidth);
    // The buttons belong to this screen and keep these handlers, so a strong pointer here would
    // form a ring that never frees the screen.
    std::weak_ptr<UIViewController> weak = sharedController();
    // Turns a member function into a button handler. The actions are virtual, so a call through
    // the member pointer reaches a subclass's override.
    auto act = [weak](void (KOZWebViewController::*action)()) {
        return [weak, action](UIControl&) {
            if (auto self = std::dynamic_pointer_cast<KOZWebViewController>(weak.lock())) ((*self).*action)();
        };
    };
    // Back and forward show their arrows in every state: dimmed while the
    // page has nowhere to go, there to tap once it has.
    prevButton = webToolbarButton("web.prev", 0);
    prevButton->setImage(UIImage::named("ic_web_back_md_gray_800"), UIControlState::normal);
    prevButton->addTarget(act(&KOZWebViewController::prevButtonAction), UIControlEvents::touchUpInside);
    nextButton = webToolbarButton("web.next", kWebToolbarHeight);
    nextButton->setImage(UIImage::named("ic_web_forward_md_gray_800"), UIControlState::normal);
    nextButton->addTarget(act(&KOZWebViewController::nextButtonAction), UIControlEvents::touchUpInside);
    // Placed by the width at load time: 375 wide gives x = 331. The flexible left margin keeps it
    // at the right end when the width changes later.
    refreshButton = webToolbarButton("web.refresh", bounds.size.width - kWebToolbarHeight);
    refreshButton->addTarget(act(&KOZWebViewController::refreshButtonAction), UIControlEvents::touchUpInside);
    refreshButton->setAutoresizingMask(UIViewAutoresizingMask::flexibleLeftMargin);
    refreshButton->setImage(UIImage::named("ic_refresh"), UIControlState::normal);
    prevButton->setEnabled(false);
    nextButton->setEnabled(false);
    for (const auto& button : {prevButton, nextButton, refreshButton}) toolBar->addSubview(button);
    root->addSubview(toolBar);
    offerIDLabel = std::make_shared<UILabel>(CGRect{16, 8, bounds.size.width - 32, 20});
    offerIDLabel->setAccessibilityIdentifier("web.offerID");
    offerIDLabel->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    // Stays hidden until viewDidLoad has looked at the kind; booking kinds show it.
    offerIDLabel->setHidden(true);
    root->addSubview(offerIDLabel);
}

void KOZWebViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    installCloseButton();
    setupProgressView();
    // The web view must exist before the kind is examined below, because the booking branch
    // changes its inset and both load branches use it.
    setupWKWebView();
    updateNavigation(type.title());

    if (type.isBookingKind()) {
        if (offerIDLabel) {
            // A booking kind without an offer id shows "0".
            offerIDLabel->setText(std::to_string(type.offerID().value_or(0)));
            offerIDLabel->setHidden(false);
        }
        if (toolBar) toolBar->setHidden(true);
        // This kind brings its own delegate, which replaces whatever the creator had set on the
        // screen.
        if (const auto* payment = std::get_if<WebViewType::reserveTourFromConfirmationByDovarevev>(&type.value()))
            delegate = payment->delegate;
        // Booking kinds hide the toolbar, so the 44-point bottom inset given by setupWKWebView
        // would be an empty strip under the page.
        if (wkWebView) wkWebView->scrollView()->setContentInset(UIEdgeInsets::zero());
    } else {
        if (toolBar) toolBar->setHidden(false);
        if (offerIDLabel) offerIDLabel->setHidden(true);
    }

    // The test page is built in the application and skips the address check. Its base address is
    // the bundle's resource folder, so relative references in it resolve there.
    if (type.is<WebViewType::testForDeeplink>()) {
        placeWebView();
        if (wkWebView)
            wkWebView->loadHTMLString(getDeeplinkTestHtml(), URL::fromString("file://" + Bundle::main().resourcePath() + "/"));
    } else if (auto address = createURLWithComponents(); address && address->isHTTP()) {
        // The web view joins the screen just when there is something to load. When the address is
        // refused it still exists, but it is not among the root's subviews.
        placeWebView();
        if (wkWebView) wkWebView->load(URLRequest(*address));
    } else {
        // Outside input: never handed to the web view.
        KOZLog("### KOZWebViewController: no web address to load for \"" + type.title() + "\"");
    }

    if (wkWebView) {
        auto self = std::static_pointer_cast<KOZWebViewController>(sharedController());
        wkWebView->scrollView()->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self));
    }
    // Added after the web view and the toolbar, so the thin bar is drawn above the page.
    if (progressView) view()->addSubview(progressView);
    if (auto navigation = navigationController()) ext::makeOpaque(*navigation->navigationBar());
}

void KOZWebViewController::installCloseButton() {
    auto item = navigationItem();
    if (!item) return;
    std::shared_ptr<UIButton> button;
    // Reuses the base screen's button when the first left item holds one. The cast gives null for
    // a missing or different custom view, and a new button is then made.
    if (!item->leftBarButtonItems().empty())
        button = std::dynamic_pointer_cast<UIButton>(item->leftBarButtonItems().front()->customView);
    if (!button) {
        // The base screen draws its close (or back) button from an image
        // asset; without the asset the screen still needs a way out.
        button = std::make_shared<UIButton>(CGRect{0, 0, 50, kWebToolbarHeight});
        // The navigation item keeps the button and its handler, so the handler refers to the
        // screen weakly.
        std::weak_ptr<UIViewController> weak = sharedController();
        button->addTarget(
            [weak](UIControl&) {
                if (auto self = std::dynamic_pointer_cast<KOZWebViewController>(weak.lock())) self->leftButtonAction();
            },
            UIControlEvents::touchUpInside);
        item->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(button));
    }
    button->setAccessibilityIdentifier("web.close");
}

void KOZWebViewController::placeWebView() {
    if (!wkWebView) return;
    auto root = view();
    wkWebView->setFrame(root->bounds());
    root->addSubview(wkWebView);
    // The toolbar and offer label were added in loadView, before the web view; without this step
    // the page would cover them and take their taps.
    root->sendSubviewToBack(wkWebView);
}

void KOZWebViewController::setupProgressView() {
    const CGRect bounds = view()->bounds();
    progressView = std::make_shared<UIProgressView>(UIProgressView::Style::default_);
    // Two points high along the top edge. The bar is not added to the screen here; viewDidLoad
    // does that once the web view is in place.
    progressView->setFrame(CGRect{bounds.origin.x, bounds.origin.y, SCREEN_WIDTH(), 2});
    progressView->setProgress(0);
    progressView->progressTintColor = ext::RGBA(81, 171, 243, 1.0);
    progressView->trackTintColor = UIColor::clear();
    progressView->setBackgroundColor(UIColor::clear());
}

void KOZWebViewController::setupWKWebView() {
    WKWebViewConfiguration configuration;
    // No page of this screen may come from an earlier screen's cache.
    URLCache::shared().removeAllCachedResponses();
    auto contentController = std::make_shared<WKUserContentController>();
    auto self = std::static_pointer_cast<KOZWebViewController>(sharedController());
    // Registers the same list that removeHandler walks, so a name added to WebInterfaces::all is
    // both registered and removed. The content controller goes into the configuration before the
    // web view is created from it.
    for (std::string_view name : WebInterfaces::all)
        (void)contentController->add(std::static_pointer_cast<WKScriptMessageHandler>(self), std::string(name));
    configuration.userContentController = contentController;
    configuration.suppressesIncrementalRendering = false;
    wkWebView = std::make_shared<WKWebView>(CGRect{}, configuration);
    wkWebView->setNavigationDelegate(std::static_pointer_cast<WKNavigationDelegate>(self));
    wkWebView->setUIDelegate(std::static_pointer_cast<WKUIDelegate>(self));
    // Leaves room for the toolbar, so the end of a page can be scrolled clear of it; viewDidLoad
    // sets this back to zero for booking kinds.
    wkWebView->scrollView()->setContentInset(UIEdgeInsets{0, 0, kWebToolbarHeight, 0});
    wkWebView->setFrame(view()->bounds());
    // Pinned to the screen's four edges, whatever size the screen is laid out at.
    wkWebView->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    // This screen owns the web view, and the web view keeps the observer, so a strong capture
    // would keep both alive. The returned id is what the destructor uses to remove the observer.
    std::weak_ptr<KOZWebViewController> weak = self;
    progressObservation_ = wkWebView->addProgressObserver([weak](double) {
        if (auto screen = weak.lock()) screen->observeValue("estimatedProgress");
    });
}

void KOZWebViewController::observeValue(std::string_view keyPath) {
    if (keyPath != "estimatedProgress" || !wkWebView) return;
    // Read from the web view itself; the value passed to the observer is ignored.
    const double progress = wkWebView->estimatedProgress();
    KOZLog(progress);
    if (!progressView) return;
    progressView->setProgress(static_cast<float>(progress));
    // Exact comparison works because 1.0 converts to float without rounding. At 1.0 the bar fades
    // out over one second; a lower value, such as 0.1 from the next load, makes it fully visible
    // again.
    if (progressView->progress() == 1.0f) {
        // The animation may run after the screen is gone, so it holds the bar weakly.
        std::weak_ptr<UIProgressView> bar = progressView;
        UIView::animate(1.0, [bar] {
            if (auto shown = bar.lock()) shown->setAlpha(0);
        });
    } else {
        progressView->setAlpha(1.0);
    }
}

// ---- Appearing and leaving -------------------------------------------------------------------

void KOZWebViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (navigation) {
        ext::setBottomBorderLine(*navigation->navigationBar(), false);
        navigation->setNavigationBarHidden(!isShowNavigationBar, true);
    }
    setStatusBarStyleDefault();
    if (needReload) reloadWithAccessToken();
    if (navigation) ext::makeOpaque(*navigation->navigationBar());
}

void KOZWebViewController::reloadWithAccessToken() {
    if (!wkWebView) return;
    const auto& current = wkWebView->url();
    if (!current) {
        // With no current address there is nothing to attach a token to, so this falls back to a
        // plain reload.
        wkWebView->reload();
        return;
    }
    // Starts from the page now showing, not from the address of `type`, so a traveller who has
    // followed links stays on that page.
    URLComponents components(*current);
    auto items = addAccessTokenToQueryItems(components);
    if (!items.empty() || components.percentEncodedQuery()) components.setQueryItems(items);
    // Loads a new request because the token may have changed the address. An address that is not
    // http(s), such as the test page's file base, loads nothing.
    if (auto address = components.url(); address && address->isHTTP()) wkWebView->load(URLRequest(*address));
}

void KOZWebViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Runs on each appearance, so coming back to this screen reports it again.
    auto record = webScreenRecord(type);
    if (!record) return;
    record->post();
    // std::get throws if the record holds something other than a Screen. webScreenRecord builds
    // its records with ScreenBuilder alone, and a kind added there must keep to that.
    ext::setCurrentScreenName(*this, std::string(std::get<KOZStatistics2::Screen>(record->type).identifier()));
}

void KOZWebViewController::viewWillDisappear(bool animated) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
    KOZViewController::viewWillDisappear(animated);
}

void KOZWebViewController::viewDidDisappear(bool animated) {
    KOZViewController::viewDidDisappear(animated);
    // Cleared a second time, which covers anything that switched the indicator on while the screen
    // was moving away.
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
}

void KOZWebViewController::back() {
    if (!type.isBookingKind()) {
        // WebKit's content controller holds its script handlers strongly, so screen, web view and
        // controller would keep each other alive unless the handlers are removed before going
        // back.
        removeHandler();
        KOZViewController::back();
        return;
    }
    std::weak_ptr<UIViewController> weak = sharedController();
    // The text says that the process under way will be cancelled and asks whether to close the
    // screen. The cancel choice has no handler, so staying changes nothing; the close choice
    // follows the same order as above, handlers first and then back.
    showAlert(nullptr, std::string("안내"), std::string("진행중인 프로세스가 취소됩니다.\n화면을 닫으시겠습니까?"),
              UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string("닫기"), UIAlertActionStyle::default_,
                                               [weak](UIAlertAction&) {
                                                   auto self = std::dynamic_pointer_cast<KOZWebViewController>(
                                                       weak.lock());
                                                   if (!self) return;
                                                   self->removeHandler();
                                                   self->superBack();
                                               })});
}

// Gives the alert's handler a way to the base behaviour; calling back() there would ask the
// question again. Being virtual, it also lets a subclass replace the way out.
void KOZWebViewController::superBack() { KOZViewController::back(); }

void KOZWebViewController::removeHandler() {
    // The handlers are registered together with the creation of the web view, so without one there
    // is nothing to remove.
    if (!wkWebView) return;
    auto controller = wkWebView->configuration().userContentController;
    for (std::string_view name : WebInterfaces::all) controller->removeScriptMessageHandler(std::string(name));
}

void KOZWebViewController::refreshButtonAction() {
    // Reloads the page as it stands and does not renew the token, unlike reloadWithAccessToken.
    if (wkWebView) wkWebView->reload();
}

void KOZWebViewController::prevButtonAction() {
    // In WebKit, going back or forward with no page in that direction does nothing, so neither
    // action checks the history first.
    if (wkWebView) wkWebView->goBack();
}

void KOZWebViewController::nextButtonAction() {
    if (wkWebView) wkWebView->goForward();
}
