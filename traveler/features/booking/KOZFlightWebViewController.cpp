#include "traveler/features/booking/KOZFlightWebViewController.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/system/Device.h"
#include "platform/foundation/url/URLComponents.h"
#include "platform/net/HTTPCookie.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/views/ShimmeringView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/web/WKWebView.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/models/account/KOZApiClient.h"

#include <algorithm>

namespace {

constexpr CGFloat kFlightBarButtonSize = 44;
constexpr double kFlightPlaceholderFade = 1.75;
constexpr std::string_view kFlightTokenItem = "token";
constexpr std::string_view kFlightSessionItem = "KSESID";

// The page as the first-generation analytics carry it.
KOZStatistics::event::FlightWebViewPage flightStatisticsPage(const FlightWebViewPage& page) {
    using Kind = KOZStatistics::event::FlightWebViewPage::Kind;
    using P = FlightWebViewPage;
    KOZStatistics::event::FlightWebViewPage carried;
    const auto& value = page.value();
    static constexpr Kind kKinds[] = {Kind::comparing, Kind::custom,  Kind::main,     Kind::default_,
                                      Kind::myPage,    Kind::passportInformation,    Kind::evidenceDocumentary,
                                      Kind::payment,   Kind::getTicket, Kind::reserving, Kind::list,
                                      Kind::completeReservation};
    static_assert(std::size(kKinds) == std::variant_size_v<P::Value>);
    carried.kind = kKinds[value.index()];
    if (const auto* leg = std::get_if<P::comparing>(&value)) carried.inbound = leg->inbound;
    if (const auto* address = std::get_if<P::custom>(&value)) carried.urlString = address->urlString;
    if (auto file = page.path()) carried.path = std::string(*file);
    return carried;
}

// The second-generation screen a page reports, for the four pages that have one.
std::optional<KOZStatisticsData> flightScreenRecord(const FlightWebViewPage& page) {
    using Builder = KOZStatistics2::ScreenBuilder;
    if (page.is<FlightWebViewPage::main>()) return Builder::flight_main();
    if (page.is<FlightWebViewPage::comparing>()) return Builder::flight_search();
    if (page.is<FlightWebViewPage::myPage>()) return Builder::flight_detail();
    if (page.is<FlightWebViewPage::list>()) return Builder::flight_myreservation();
    return std::nullopt;
}

// A text written inside a single-quoted script string: quotes, backslashes
// and line ends escaped, so a cookie part can neither end the string nor
// break the statement.
std::string flightScriptQuoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': quoted += "\\\\"; break;
        case '\'': quoted += "\\'"; break;
        case '"': quoted += "\\\""; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        default:
            // U+2028 and U+2029 end a line inside a script string too.
            if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
                (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
                quoted += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
                i += 2;
            } else {
                quoted += c;
            }
        }
    }
    return quoted;
}

std::shared_ptr<UIButton> flightBarButton(const char* identifier, CGFloat x) {
    auto button = std::make_shared<UIButton>(CGRect{x, 0, kFlightBarButtonSize, kFlightBarButtonSize});
    button->setAccessibilityIdentifier(identifier);
    return button;
}

}  // namespace

KOZFlightWebViewController::KOZFlightWebViewController()
    : KOZViewController(std::string("KOZFlightWebViewController")),
      shimmerLoadingView(std::make_shared<ShimmeringView>(CGRect{})) {
    setPage(FlightWebViewPage::main{});
}

KOZFlightWebViewController::~KOZFlightWebViewController() {
    auto& center = NotificationCenter::defaultCenter();
    for (const auto& token : observers_) center.removeObserver(token);
    if (webView_) {
        if (const auto& scroll = webView_->scrollView()) scroll->setDelegate({});
        webView_->setNavigationDelegate({});
    }
    KOZLog("KOZFlightWebViewController deinit");
}

std::shared_ptr<KOZFlightWebViewController> KOZFlightWebViewController::sharedSelf() {
    return std::static_pointer_cast<KOZFlightWebViewController>(sharedController());
}

// ---- The page ------------------------------------------------------------------------

void KOZFlightWebViewController::setPage(FlightWebViewPage page) {
    page_ = std::move(page);
    const bool placeholder = page_.is<FlightWebViewPage::main>();
    shimmerLoadingView->setAlpha(placeholder ? 1 : 0);
    shimmerLoadingView->setHidden(!placeholder);
}

void KOZFlightWebViewController::updateURL(const URL& url) {
    if (!url.host() || url.host()->empty()) return;
    setPage(FlightWebViewPage::page(url));
    currentUrl_ = url;
}

URL KOZFlightWebViewController::updateURLParameter(const URL& url) const {
    if (!FlightWebViewPage::isFlightHostOverHTTPS(url)) return url;
    URLComponents components(url);
    std::vector<URLQueryItem> items = components.queryItems().value_or(std::vector<URLQueryItem>{});
    const auto named = [&items](std::string_view name) {
        return std::any_of(items.begin(), items.end(), [name](const URLQueryItem& item) { return item.name == name; });
    };
    if (!named(kFlightTokenItem)) {
        const auto& client = apiClient();
        items.push_back({std::string(kFlightTokenItem), client ? client->token() : std::nullopt});
    }
    if (!named(kFlightSessionItem)) items.push_back({std::string(kFlightSessionItem), flightEngineSessionID()});
    components.setQueryItems(items);
    return components.url().value_or(url);
}

void KOZFlightWebViewController::loadRequest(const URL& url) {
    if (webView_) webView_->load(URLRequest(updateURLParameter(url)));
}

void KOZFlightWebViewController::reloadPage() {
    if (currentUrl_) {
        loadRequest(*currentUrl_);
    } else if (webView_) {
        webView_->reload();
    }
}

void KOZFlightWebViewController::login() { reloadPage(); }

// ---- The app-version cookie ----------------------------------------------------------------

std::optional<HTTPCookie> KOZFlightWebViewController::getCookie() const {
    const auto* version = Bundle::main().object("CFBundleShortVersionString").text();
    if (!version) return std::nullopt;
    const auto& device = UIDevice::current();
    return HTTPCookie::make(Variant::Map{
        {"Name", Variant(std::string("KOZ-APP-VERSION"))},
        {"Value", Variant("ios/traveler," + *version + "," + device.model() + "," + device.systemVersion())},
        {"Path", Variant(std::string("/air/"))},
        {"Domain", Variant(getFlightUrlHost())},
    });
}

std::string KOZFlightWebViewController::getJSCookiesString(const std::vector<HTTPCookie>& cookies) const {
    DateFormatter formatter;
    if (auto utc = TimeZone::named("UTC")) formatter.setTimeZone(*utc);
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setDateFormat("EEE, d MMM yyyy HH:mm:ss zzz");
    std::string script;
    for (const auto& cookie : cookies) {
        script += "document.cookie='" + flightScriptQuoted(cookie.name()) + "=" + flightScriptQuoted(cookie.value()) +
                  "; domain=" + flightScriptQuoted(cookie.domain()) + "; path=" + flightScriptQuoted(cookie.path()) +
                  "; ";
        if (const auto& expires = cookie.expiresDate()) script += "expires=" + formatter.string(*expires) + "; ";
        if (cookie.isSecure()) script += "secure; ";
        script += "'; ";
    }
    return script;
}

// ---- Building the screen ---------------------------------------------------------------------

void KOZFlightWebViewController::loadView() {
    KOZViewController::loadView();
    auto root = view();
    const CGFloat width = root->bounds().size.width;
    const CGFloat barHeight = statusBarHeight() + 45;

    navigationView = std::make_shared<UIView>(CGRect{0, 0, width, barHeight});
    navigationView->setAccessibilityIdentifier("flights.bar");
    std::weak_ptr<UIViewController> weak = sharedController();
    auto act = [weak](void (KOZFlightWebViewController::*action)()) {
        return [weak, action](UIControl&) {
            if (auto self = std::dynamic_pointer_cast<KOZFlightWebViewController>(weak.lock())) ((*self).*action)();
        };
    };
    const CGFloat buttonTop = barHeight - kFlightBarButtonSize - 1;
    backButton = flightBarButton("flights.back", 0);
    backButton->setFrame(CGRect{0, buttonTop, kFlightBarButtonSize, kFlightBarButtonSize});
    backButton->addTarget(act(&KOZFlightWebViewController::backButtonAction), UIControlEvents::touchUpInside);
    closeButton = flightBarButton("flights.close", width - kFlightBarButtonSize);
    closeButton->setFrame(CGRect{width - kFlightBarButtonSize, buttonTop, kFlightBarButtonSize, kFlightBarButtonSize});
    closeButton->addTarget(act(&KOZFlightWebViewController::closeButtonAction), UIControlEvents::touchUpInside);
    titleLabel = std::make_shared<UILabel>(
        CGRect{kFlightBarButtonSize, buttonTop, width - 2 * kFlightBarButtonSize, kFlightBarButtonSize});
    titleLabel->setTextAlignment(NSTextAlignment::center);
    navigationHairLineView = std::make_shared<UIView>(CGRect{0, barHeight - 1, width, 1});
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{backButton, closeButton, titleLabel,
                                                                 navigationHairLineView})
        navigationView->addSubview(part);

    navigationBottomMarginView = std::make_shared<UIView>(CGRect{0, barHeight, width, 0});
    loadingImageView = std::make_shared<UIImageView>(CGRect{});
    loadingImageView->setHidden(true);
    root->addSubview(navigationBottomMarginView);
    root->addSubview(loadingImageView);
    root->addSubview(navigationView);

    navigationViewHeightConstraint = navigationView->heightAnchor().constraintEqualToConstant(barHeight);
    navigationViewHeightConstraint->setActive(true);
    navigationBottomMarginViewHeightConstraint = navigationBottomMarginView->heightAnchor().constraintEqualToConstant(0);
    navigationBottomMarginViewHeightConstraint->setActive(true);
}

void KOZFlightWebViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    setupProgressView();
    setupWKWebView();
    setupNavigationView();
    loadWebView();
    setupLoadingView();

    std::weak_ptr<KOZFlightWebViewController> weak = sharedSelf();
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::successLogin, [weak](const Notification&) {
            if (auto self = weak.lock()) self->login();
        }));
    // The first request went out for the caller's page; from here on the page
    // is what its address maps to.
    if (auto address = page_.url()) updateURL(*address);
    KOZStatistics::event(KOZStatistics::event::flight{flightStatisticsPage(page_)}).post();
}

void KOZFlightWebViewController::setupProgressView() {
    const CGRect bounds = view()->bounds();
    progressView_ = std::make_shared<UIProgressView>(UIProgressView::Style::default_);
    progressView_->setFrame(CGRect{bounds.origin.x, bounds.origin.y, SCREEN_WIDTH(), 2});
    progressView_->setProgress(0);
    progressView_->progressTintColor = ext::RGBA(81, 171, 243);
    progressView_->trackTintColor = UIColor::clear();
    progressView_->setBackgroundColor(UIColor::clear());
}

void KOZFlightWebViewController::setupWKWebView() {
    WKWebViewConfiguration configuration;
    auto contentController = std::make_shared<WKUserContentController>();
    if (auto cookie = getCookie()) {
        contentController->addUserScript(
            WKUserScript{getJSCookiesString({*cookie}), WKUserScript::InjectionTime::atDocumentStart, false});
    }
    configuration.userContentController = contentController;
    configuration.suppressesIncrementalRendering = false;
    webView_ = std::make_shared<WKWebView>(CGRect{}, configuration);
    auto self = sharedSelf();
    webView_->setNavigationDelegate(std::static_pointer_cast<WKNavigationDelegate>(self));
    webView_->setUIDelegate(std::static_pointer_cast<WKUIDelegate>(self));
    webView_->scrollView()->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self));
    // Stale flights pages must not come back from the cache; other screens'
    // pages stay.
    URLCache::shared().removeCachedResponses([](const URL& url) { return FlightWebViewPage::isFlightHost(url); });

    auto root = view();
    root->addSubview(webView_);
    root->sendSubviewToBack(webView_);
    const CGFloat top = statusBarHeight() + 44;
    makeConstraints(webView_, [top](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(top);
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    const CGRect bounds = root->bounds();
    webView_->setFrame(CGRect{0, top, bounds.size.width, std::max<CGFloat>(0, bounds.size.height - top)});
}

void KOZFlightWebViewController::setupNavigationView() {
    if (navigationViewHeightConstraint) navigationViewHeightConstraint->setConstant(statusBarHeight() + 45);
}

void KOZFlightWebViewController::loadWebView() {
    if (auto address = page_.url()) loadRequest(*address);
}

void KOZFlightWebViewController::setupLoadingView() {
    auto image = UIImage::named("flightLoading");
    const CGFloat width = SCREEN_WIDTH();
    const CGSize imageSize = image ? image->size() : CGSize{};
    const CGFloat height = imageSize.width > 0 ? width * imageSize.height / imageSize.width : 0;
    const CGFloat top = (navigationViewHeightConstraint ? navigationViewHeightConstraint->constant() : 0) + 1;
    shimmerLoadingView->setFrame(CGRect{0, top, width, height});
    view()->addSubview(shimmerLoadingView);
    view()->bringSubviewToFront(shimmerLoadingView);
    auto picture = std::make_shared<UIImageView>(CGRect{0, 0, width, height});
    picture->setImage(image);
    picture->setContentMode(UIViewContentMode::scaleAspectFill);
    shimmerLoadingView->setContentView(picture);
    shimmerLoadingView->shimmeringPauseDuration = 0.2;
    shimmerLoadingView->setShimmering(true);
}

// ---- The bar ---------------------------------------------------------------------------------

void KOZFlightWebViewController::updateNavigationBar() {
    const auto look = page_.navigationView();
    if (navigationView) navigationView->setBackgroundColor(look.backgroundColor);
    if (navigationBottomMarginView) navigationBottomMarginView->setBackgroundColor(look.backgroundColor);
    if (navigationHairLineView) {
        navigationHairLineView->setHidden(look.hairLineView.isHidden);
        navigationHairLineView->setBackgroundColor(look.hairLineView.color);
    }
    const auto icons = page_.navigationItemImages();
    if (backButton) backButton->setImage(UIImage::named(icons.backButtonImage), UIControlState::normal);
    if (closeButton) closeButton->setImage(UIImage::named(icons.closeButtonImage), UIControlState::normal);
    if (titleLabel) {
        titleLabel->setText(page_.title());
        titleLabel->setTextColor(look.titleColor);
    }
    if (page_.statusBarStyle() == UIStatusBarStyle::default_) {
        setStatusBarStyleDefault();
    } else {
        setStatusBarStyleLight();
    }
    auto record = flightScreenRecord(page_);
    if (!record) return;
    record->post();
    ext::setCurrentScreenName(*this, std::string(std::get<KOZStatistics2::Screen>(record->type).identifier()));
}

void KOZFlightWebViewController::updateLoadingView() {
    std::weak_ptr<ShimmeringView> placeholder = shimmerLoadingView;
    UIView::animate(
        kFlightPlaceholderFade,
        [placeholder] {
            if (auto shown = placeholder.lock()) shown->setAlpha(0);
        },
        [placeholder](bool) {
            if (auto shown = placeholder.lock()) shown->setHidden(true);
        });
}

void KOZFlightWebViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat offset = scrollView.contentOffset().y;
    if (offset <= 0 && navigationBottomMarginViewHeightConstraint)
        navigationBottomMarginViewHeightConstraint->setConstant(-offset);
}

// ---- Appearing and leaving -------------------------------------------------------------------------

void KOZFlightWebViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    updateNavigationBar();
    if (auto navigation = navigationController()) {
        if (auto pop = navigation->interactivePopGestureRecognizer()) pop->setEnabled(false);
    }
}

void KOZFlightWebViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefreshForVisited);
    if (auto navigation = navigationController()) {
        if (auto pop = navigation->interactivePopGestureRecognizer()) pop->setEnabled(true);
    }
}

void KOZFlightWebViewController::backButtonAction() {
    if (webView_ && webView_->canGoBack()) {
        webView_->goBack();
        return;
    }
    back();
}

void KOZFlightWebViewController::closeButtonAction() {
    if (!webView_ || !webView_->canGoBack()) {
        back();
        return;
    }
    std::weak_ptr<KOZFlightWebViewController> weak = sharedSelf();
    showAlert(sharedController(), std::nullopt, std::string("항공권 화면을\n닫으시겠습니까?"),
              UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string(Constants::StringValue::close), UIAlertActionStyle::default_,
                                               [weak](UIAlertAction&) {
                                                   if (auto self = weak.lock()) self->back();
                                               })});
}
