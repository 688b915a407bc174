#pragma once

#include "platform/foundation/url/URLComponents.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/web/WKNavigationDelegate.h"
#include "platform/ui/web/WKUserContentController.h"
#include "traveler/navigator/routes/WebViewType.h"
#include "traveler/ui/base/KOZViewController.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIButton;
class UILabel;
class UIProgressView;
class WKWebView;

// The in-app web view: one page of the web host (or a given address) by its
// kind. The kind sets the title, the address (with the client token on the
// web host's "/instants/" pages), whether the bottom toolbar (back, forward,
// reload) shows, whether leaving asks first (the booking kinds) and which
// screen view is reported. It owns its web view: registers for the pages'
// four script messages, draws a thin progress bar from the loading
// progress, and after a sign-in from the page reloads it with the token on
// every appearance.
//
// Addresses are outside input: one that does not parse or is not http(s)
// loads nothing and is logged. The token goes only over https to the web
// host itself (same host, same port) and replaces one already in the
// address. Set `type` (and `delegate`) before the view loads. Main thread.
//
// It is also its web view's navigation delegate (which links load, which go
// to payment, bank and App Store applications, and the "koz" links that end
// or leave a booking: KOZWebViewControllerNavigation.cpp and
// ...AppLinks.cpp), takes the payment applications' returns while it waits
// for one (...Returns.cpp) and is the UI delegate and scroll delegate of its
// web view (panels, new windows and the bar: ...Panels.cpp).
class KOZWebViewController : public KOZViewController,
                             public WKNavigationDelegate,
                             public WKUIDelegate,
                             public WKScriptMessageHandler,
                             public UIScrollViewDelegate {
public:
    // The names of the pages' script messages, in registration order.
    struct WebInterfaces {
        static constexpr std::string_view callbackHandler = "callbackHandler";
        static constexpr std::string_view shareKakao = "shareKakao";
        static constexpr std::string_view shareFacebook = "shareFacebook";
        static constexpr std::string_view shareLink = "shareLink";
        static constexpr std::array<std::string_view, 4> all{callbackHandler, shareKakao, shareFacebook, shareLink};
    };
    static constexpr std::string_view ACCESS_TOKEN_STRING = "access_token";

    // Schemes of the card and payment applications the navigation policy
    // hands addresses to, and the hosts it treats as the money-transfer
    // application's and the App Store's.
    static constexpr std::array<std::string_view, 20> appCardSchemes{
        "shinhan-sr-ansimclick", "smshinhanansimclick", "hdcardappcardansimclick", "smhyundaiansimclick",
        "mpocket.online.ansimclick", "scardcertiapp", "cloudpay", "nhappcardansimclick", "nonghyupcardansimclick",
        "kb-acp", "lotteappcard", "lottesmartpay", "kpay", "ispmobile", "paypin", "kftc-bankpay", "uppay", "banka",
        "supertoss", "kakaotalk"};
    static constexpr std::array<std::string_view, 29> ispMobileSchemes{
        "lguthepay", "lguthepay-xpay", "smartxpay-transfer", "nhappcash-acp", "smartbank2wb",
        "hdcardappcardansimclick", "smhyundaiansimclick", "shinhan-sr-ansimclick", "smshinhanansimclick", "kb-acp",
        "mpocket.online.ansimclick", "ansimclickscard", "tswansimclick", "ansimclickipcollect", "vguardstart",
        "samsungpay", "scardcertiapp", "lottesmartpay", "lotteappcard", "payco", "cloudpay", "nhappcardansimclick",
        "nhallonepayansimclick", "nonghyupcardansimclick", "citispay", "citicardappkr", "ispmobile", "uppay",
        "shinsegaeeasypayment"};
    static constexpr std::array<std::string_view, 1> tossHosts{"toss.im"};
    static constexpr std::array<std::string_view, 2> appStoreHost{"itunes.apple.com", "apps.apple.com"};
    // Where a traveller without the card (ISP) or bank-transfer application
    // is sent to install it.
    static constexpr std::string_view ispAppStoreURL = "https://itunes.apple.com/kr/app/id369125087";
    static constexpr std::string_view bankPayAppStoreURL = "https://itunes.apple.com/kr/app/id398456030";

    KOZWebViewController();
    ~KOZWebViewController() override;

    // ---- What the creator and the page set ------------------------------------
    WebViewType type;
    std::weak_ptr<KOZWebViewControllerDelegate> delegate;
    // Set when the page sends the traveller to sign up, sign in or verify:
    // from then on every appearance reloads the page with the token. Never
    // cleared.
    bool needReload = false;
    bool isShowNavigationBar = true;
    // Set when a payment link is handed to a payment or bank application,
    // cleared when the booking completes or is abandoned: only while it is
    // set does the screen take a payment application's return.
    bool isPurchasing = false;

    // ---- Views ------------------------------------------------------------------
    std::shared_ptr<WKWebView> wkWebView;
    std::shared_ptr<UIProgressView> progressView;
    std::shared_ptr<UIView> toolBar;
    std::shared_ptr<UIButton> prevButton;
    std::shared_ptr<UIButton> nextButton;
    std::shared_ptr<UIButton> refreshButton;
    std::shared_ptr<UILabel> offerIDLabel;

    // ---- The address ----------------------------------------------------------------
    // The address this screen loads for its kind, the token rule applied;
    // none when the kind has none.
    std::optional<URL> createURLWithComponents() const;
    // The query items `urlComponents` should carry: its own, with the client
    // token as the last "access_token" item when the address is an https page
    // of the web host (same host and port) whose path holds "/instants/" and
    // a token is stored; an "access_token" already there is replaced.
    std::vector<URLQueryItem> addAccessTokenToQueryItems(const URLComponents& urlComponents) const;
    // The development page of every deep link, shown for testForDeeplink.
    static std::string getDeeplinkTestHtml();

    // ---- Lifecycle and actions ----------------------------------------------------
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Booking kinds ask before closing; other kinds close at once.
    void back() override;

    virtual void setupProgressView();
    virtual void setupWKWebView();
    // The base screen's back: dismiss when presented, else pop.
    virtual void superBack();
    virtual void removeHandler();
    virtual void refreshButtonAction();
    virtual void prevButtonAction();
    virtual void nextButtonAction();

    // The web view's loading progress changed (key "estimatedProgress"; any
    // other key is ignored).
    void observeValue(std::string_view keyPath);

    // ---- Navigation (KOZWebViewControllerNavigation.cpp) ----------------------------
    // Decides every link a page follows; the handler is called exactly once,
    // before this returns.
    void decidePolicyForNavigationAction(WKWebView& webView, const WKNavigationAction& action,
                                         std::function<void(WKNavigationActionPolicy)> decisionHandler) override;
    // Copies the answer's cookies into the shared jar, then allows.
    void decidePolicyForNavigationResponse(WKWebView& webView, const WKNavigationResponse& response,
                                           std::function<void(WKNavigationResponsePolicy)> decisionHandler) override;
    void didStartProvisionalNavigation(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) override;
    void didCommit(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) override;
    void didFinish(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) override;
    // A failed load ends the loading signs as a finished one does.
    void didFail(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation, const WKError& error) override;
    void didFailProvisionalNavigation(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation,
                                      const WKError& error) override;
    // The pages' script messages (KOZWebViewControllerScriptMessages.cpp).
    void userContentController(WKUserContentController& controller, const WKScriptMessage& message) override;

    // ---- Panels, new windows, the bar (KOZWebViewControllerPanels.cpp) ----------------
    // A page's new window opens in this web view; never a second one (nil).
    std::shared_ptr<WKWebView> createWebViewWith(WKWebView& webView, const WKWebViewConfiguration& configuration,
                                                 const WKNavigationAction& action) override;
    void runJavaScriptAlertPanel(WKWebView& webView, const std::string& message, const WKFrameInfo& frame,
                                 std::function<void()> completionHandler) override;
    void runJavaScriptConfirmPanel(WKWebView& webView, const std::string& message, const WKFrameInfo& frame,
                                   std::function<void(bool)> completionHandler) override;
    void runJavaScriptTextInputPanel(WKWebView& webView, const std::string& prompt,
                                     const std::optional<std::string>& defaultText, const WKFrameInfo& frame,
                                     std::function<void(std::optional<std::string>)> completionHandler) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

    // ---- Payment-application returns (KOZWebViewControllerReturns.cpp) ----------------
    // The https address the bank-transfer result is posted to, taken from
    // the bank-transfer link when it is handed over; cleared once a result
    // has been shown, so a second return posts nothing.
    std::optional<std::string> bankPayUrlString;
    // Posts the return's query text (unchanged) to `bankPayUrlString` and
    // shows the answer, read as code page 949, once it is a 2xx answer that
    // decodes. Nothing is sent without an https address.
    virtual void requestBankPayResult(const std::string& bodyString);
    // Loads the card payment's result page; https addresses only.
    virtual void requestIspPayResult(const std::string& urlString);

private:
    // The decision itself, its effects started (KOZWebViewControllerNavigation.cpp).
    WKNavigationActionPolicy navigationPolicy(const WKNavigationAction& action);
    // Hands a payment or bank link to its application.
    void handOverToPaymentApplication(const URL& url);
    // The alert for a payment application that is not installed; its
    // confirm button opens the application's App Store page.
    void showMissingApplicationAlert(const std::string& message, std::string_view appStoreURL);
    // Carries out an application ("koz") link (KOZWebViewControllerAppLinks.cpp).
    void openAppLink(const URL& url);
    void completeReservation();
    // Shows what the bank answered, on the main thread.
    void showBankPayResult(const std::string& html);
    void setNavigationBarShown(bool shown);

    // Names the bar's close (or back) button "web.close", making one when
    // the base screen had no image for it.
    void installCloseButton();
    // Adds the web view behind the screen's other views, filling it.
    void placeWebView();
    void reloadWithAccessToken();
    std::uint64_t progressObservation_ = 0;
    // A bank-transfer result is being asked for: a return arriving meanwhile
    // sends nothing more.
    bool isRequestingBankPayResult_ = false;
};
