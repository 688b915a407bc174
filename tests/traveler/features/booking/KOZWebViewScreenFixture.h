/*
 * Presents a web screen and turns what it does outside its page into data a case can compare:
 * routes land in one list, opened addresses are read from the application and log lines from a
 * capture. SetUp puts its own closures into the shared navigator and screen hooks, and TearDown
 * takes them out, since they point back to the fixture and must not outlive it. show() also
 * finishes the first page, so a case starts from a loaded one.
 */
#pragma once

#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebPageHarness.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/HTTPCookie.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/features/booking/KOZWebViewScreens.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// The in-app web view presented in its own navigation controller over a
// plain root in a key window, its page played by the harness, with the
// routes it opens recorded instead of shown: "web <address>" for a web page
// (a "koz://web" route object), "open <link>" for a link the router opens,
// "signin", "verification", "signup". The web host is "web.example", the
// flights host "flights.example"; the debug log is captured. Installed
// applications are set per case (setInstalledSchemes).
class WebViewScreenTest : public ScreenTest {
protected:
    WebViewScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The cookie store is shared by all web views, so it is emptied before and after each
        // case.
        WKWebView::websiteCookieStore().removeAllCookies();
        KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("web.example"));
        KOZUserDefault::setValue(KOZKeys::debugFlightHost, std::string("flights.example"));
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        window.show(root);

        // Builds a route handler that notes a fixed word whatever the address. The word is copied
        // into the inner closure, which lives on in the navigator after SetUp returns.
        auto record = [this](std::string what) {
            return [this, what](const URLConvertible&, const URLMatchValues&, const std::any&) {
                routes.push_back(what);
                return std::make_shared<UIViewController>();
            };
        };
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            // The page to show travels in the context and not in the route's address. With no
            // link, or a link whose type has no address, "web ?" is recorded.
            const auto* link = routeContext<KOZWebLink>(context);
            const auto address = link ? link->type().url() : std::nullopt;
            routes.push_back("web " + (address ? address->absoluteString() : std::string("?")));
            return std::make_shared<UIViewController>();
        });
        navigator().register_("koz://verification", record("verification"));
        for (const char* pattern : {"koz://reservations", "koz://offers/<int:id>", "koz://reservation/other"}) {
            navigator().handle(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                routes.push_back("open " + url.urlStringValue());
                return true;
            });
        }
        KOZAuthScreens::shared().presentSignin = [this] { routes.push_back("signin"); };
        KOZWebViewScreens::shared().makeEmailSignUp = [this](std::function<void()> didFinish) {
            routes.push_back("signup");
            // Kept and not run, so that a case decides when the sign-up ends by calling it.
            finishSignUp = std::move(didFinish);
            return std::make_shared<UIViewController>();
        };
    }

    void TearDown() override {
        // The patterns have to match those in SetUp; one added there needs clearing here too, or
        // its closure stays behind with a dangling pointer to the fixture.
        for (const char* pattern : {"koz://web", "koz://verification"}) navigator().register_(pattern, nullptr);
        for (const char* pattern : {"koz://reservations", "koz://offers/<int:id>", "koz://reservation/other"})
            navigator().handle(pattern, nullptr);
        resetFeatureScreensForTesting();
        // Lets go of whatever the completion captured before the loop runs on.
        finishSignUp = nullptr;
        RunLoop::main().advance(10);
        ScreenTest::TearDown();
        WKWebView::websiteCookieStore().removeAllCookies();
    }

    // Presents over the root unless another controller is given, which is needed when the root is
    // already presenting. The newest screen and page replace the members, and the helpers below
    // look at those.
    std::shared_ptr<KOZWebViewController> show(WebViewType type = WebViewType::customUrl{"https://web.example/p", {}},
                                               std::shared_ptr<UIViewController> from = nullptr) {
        screen = std::make_shared<KOZWebViewController>();
        screen->type = std::move(type);
        (from ? from : root)->present(std::make_shared<UINavigationController>(screen), false);
        RunLoop::main().drain();
        screen->loadViewIfNeeded();
        if (screen->wkWebView) {
            page = std::make_unique<WebPageHarness>(screen->wkWebView);
            page->finishPending();
        }
        return screen;
    }
    // A booking form of a tour.
    static WebViewType tourBooking() {
        return WebViewType::reserveTourByDovarevev{KOZOffer::make(42), 7, 2, "2024-05-01"};
    }

    void install(std::set<std::string> schemes) {
        // Adds the plain schemes, so a case names just the applications it needs; an empty set
        // leaves these four.
        schemes.insert({"http", "https", "tel", "mailto"});
        UIApplication::shared().setInstalledSchemes(std::move(schemes));
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& url : UIApplication::shared().openedURLs()) out.push_back(url.absoluteString());
        return out;
    }
    std::shared_ptr<UIAlertController> shownAlert() const {
        // Looks at what the screen itself presents. The result is null without a screen, with
        // nothing presented, or when that is not an alert.
        return std::dynamic_pointer_cast<UIAlertController>(screen ? screen->presentedViewController() : nullptr);
    }
    // False as well before the screen has made its indicator.
    bool indicatorShown() const { return screen && screen->indicator && screen->indicator->isAnimating(); }
    std::string logText() const {
        std::string all;
        for (const auto& line : log.lines()) all += line + "\n";
        return all;
    }

    // Declared ahead of the screen and page and so destroyed after them, which lets it capture
    // what they log while going away.
    ScopedKOZLogCapture log;
    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    std::shared_ptr<KOZWebViewController> screen;
    std::unique_ptr<WebPageHarness> page;
    // In the order the routes were opened, so a case can compare the whole list.
    std::vector<std::string> routes;
    // Empty until the sign-up route has been opened; calling it earlier throws
    // std::bad_function_call.
    std::function<void()> finishSignUp;
};
