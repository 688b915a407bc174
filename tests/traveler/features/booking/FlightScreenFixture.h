/*
 * Presents the flights web screen modally over a root controller and drives its web view through a
 * page harness that plays the web engine's part. SetUp puts the web host, the API client and the
 * log sink in place before the window appears, so they are ready when a test calls show().
 * TearDown works backwards: the harness goes, pending work runs out, and the previous sink returns
 * before the base class cleans up.
 */
#pragma once

#include "tests/support/ScreenTest.h"
#include "tests/support/ScreenViews.h"
#include "tests/support/SignInFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebPageHarness.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/booking/KOZFlightWebViewController.h"
#include "traveler/models/account/KOZApiClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The flights screen presented in its own navigation controller over a plain
// root in a key window, as the trips tab shows it. The flights host is the
// built-in one (inside the marketplace domain), the web host "web.example"
// (outside it), the API client's token "tok". Debug lines are kept.
class FlightScreenTest : public ScreenTest {
protected:
    FlightScreenTest() : ScreenTest(ManualTime{}) {}
    static constexpr const char* kFlightsRoot = "https://flight.kozuna.com/air/b2c/AIR/MBL/";
    static constexpr const char* kSession = "&KSESID=KOZUNA_APP";

    void SetUp() override {
        ScreenTest::SetUp();
        Answers::resetForTesting();
        KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("web.example"));
        setApiClient(signin_fixture::model<KOZApiClient>(R"({"token":"tok"})"));
        previousSink_ = setKOZLogSink([this](const std::string& line) { logLines.push_back(line); });
        window.show(root);
    }
    void TearDown() override {
        page.reset();
        // Lets delayed work run out while the log sink is still this fixture's. The sink captures
        // this, so the previous one has to be back before the fixture is destroyed.
        RunLoop::main().advance(10);
        setKOZLogSink(previousSink_);
        ScreenTest::TearDown();
    }

    std::shared_ptr<KOZFlightWebViewController> show(FlightWebViewPage kind) {
        auto screen = std::make_shared<KOZFlightWebViewController>();
        // The page is chosen before the view can load, so the first request is already the one for
        // this page.
        screen->setPage(std::move(kind));
        root->present(std::make_shared<UINavigationController>(screen), false);
        RunLoop::main().drain();
        screen->loadViewIfNeeded();
        if (screen->webView()) page = std::make_unique<WebPageHarness>(screen->webView());
        return screen;
    }
    // Follows the chain of presented controllers to its top and returns that one only if it is an
    // alert. The result is null when nothing is presented and also when a plain controller is on
    // top.
    std::shared_ptr<UIAlertController> shownAlert() const {
        auto top = root->presentedViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }

    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    std::unique_ptr<WebPageHarness> page;
    std::vector<std::string> logLines;

private:
    KOZLogSink previousSink_;
};
