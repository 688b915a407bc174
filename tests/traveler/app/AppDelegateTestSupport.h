/*
 * Builds the fixture for tests that drive an AppDelegate through launch, with two helpers that
 * assemble canned JSON replies. The helpers nest: one makes the client record, the other wraps it
 * in the response envelope, and the results are registered with the API test server before the
 * delegate exists. A test can then store a saved record, launch, and read back the logged event
 * names. Much of the state lives in process-wide singletons, so it is reset on both sides of a
 * test.
 */
#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/json/KeyedArchiver.h"
#include "platform/sdk/AppsFlyerTracker.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/LaunchServices.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/auth/KOZLoginState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

// The data text is pasted in as is, so it must be one complete JSON value: "{}" ends the body with
// "data":{}}, while an empty string would leave malformed JSON.
inline ApiTestServer::Reply ok(const std::string& data) {
    return ApiTestServer::Reply{200, R"({"result":{"status":200,"message":"","code":0},"data":)" + data + "}"};
}

// The token goes between quotes without escaping, so it must not contain quotes or backslashes.
inline std::string clientRecord(const std::string& token) {
    return R"({"api_client":{"token":")" + token + R"(","push_token":"server-push"},"user":null})";
}

}  // namespace app_test

// The application as the platform starts it: a fresh data folder, the
// application's state put back before and after (the reset), the API
// stand-in answering registration, launch and the home content, the main
// window with the tab bar, and an application delegate set as the shared
// application's delegate. Outside-service stand-ins start empty.
class AppDelegateTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        ToastCenter::default_().cancelAll();
        LaunchServices::resetForTesting();
        FIRRemoteConfig::remoteConfig().resetForTesting();
        Tallyra::resetForTesting();
        FIRAnalytics::resetForTesting();
        FBSDKAppEvents::resetForTesting();
        AppsFlyerTracker::sharedTracker().resetForTesting();
        if (auto naver = NaverThirdPartyLoginConnection::getSharedInstance()) naver->resetForTesting();
        setShouldUseTutorial(true);
        // The two replies carry different tokens, so a test can tell whether registration or
        // launch supplied the one in use.
        apiServer().setReply("POST /v2/auth", app_test::ok(app_test::clientRecord("registered")));
        apiServer().setReply("PUT /v2/launch", app_test::ok(app_test::clientRecord("launched")));
        apiServer().setReply("GET /v2/main/content", app_test::ok(R"({"popular_cities":[]})"));
        KOZTabBarController::badgeRefresh() = [] {};

        tabs = std::make_shared<KOZTabBarController>();
        window.show(tabs);
        delegate = std::make_shared<AppDelegate>();
        delegate->window = window.window();
        UIApplication::shared().setDelegate(delegate);
    }

    void TearDown() override {
        // Answers still on their way belong to this test, not the next.
        settleRequestsForTesting();
        // Clearing comes after settling, so that whatever a late answer changed is wiped too.
        ToastCenter::default_().cancelAll();
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
    }

    // A failed ASSERT_TRUE returns from this helper only; the calling test carries on unless it
    // checks for the failure.
    void launch(std::optional<Variant::Map> options = std::nullopt) {
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(options));
    }

    // Returns a copy of the names in logged order, without parameters; events logged later do not
    // appear in it.
    std::vector<std::string> analyticsEvents() const {
        std::vector<std::string> names;
        for (const auto& event : FIRAnalytics::loggedEvents()) names.push_back(event.name);
        return names;
    }

    // The parse result is dereferenced unchecked, so the text must be valid JSON.
    void storeRecord(const std::string& json) {
        KOZUserDefault::setValue(KOZKeys::authJSON, Variant(KeyedArchiver::archive(*JSON::parse(json))));
    }

    // Members are destroyed in reverse order, so the fixture releases its delegate and tabs before
    // the window goes.
    ScreenWindow window;
    std::shared_ptr<KOZTabBarController> tabs;
    std::shared_ptr<AppDelegate> delegate;
};
