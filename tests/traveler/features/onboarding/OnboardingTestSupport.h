#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "traveler/features/onboarding/KOZOnboardingScreens.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace onboarding_test {

inline ApiTestServer::Reply clientRecord(const std::string& token) {
    return ApiTestServer::Reply{
        200, R"({"result":{"status":200,"message":"","code":0},"data":{"api_client":{"token":")" + token +
                 R"("},"user":null}})"};
}

// Screens the hooks hand out, told apart by type.
class StubLogin : public UIViewController {};
class StubSignUp : public UIViewController {};
class StubDialog : public UIViewController {};

}  // namespace onboarding_test

// Onboarding screens in a key window over the API stand-in, with hooks that
// record what onboarding asks of the application.
class OnboardingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto& screens = KOZOnboardingScreens::shared();
        screens.makeLogin = [] { return std::make_shared<onboarding_test::StubLogin>(); };
        screens.makeSignUp = [this](std::function<void()> didFinish) {
            didFinishSignUp = std::move(didFinish);
            return std::make_shared<onboarding_test::StubSignUp>();
        };
        screens.makeResultDialog = [this](bool agreed, std::function<void()> closed) {
            dialogAgreed = agreed;
            dialogClosed = std::move(closed);
            return std::make_shared<onboarding_test::StubDialog>();
        };
        screens.registRemoteNotification = [this] { ++registrations; };
        screens.changeApplicationWindowToMain = [this] { ++switchesToMain; };
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        // Answers still on their way belong to this test, not the next,
        // and reach its hooks.
        settle();
        ScreenTest::TearDown();
    }

    // `screen` as the root of a navigation stack in the key window.
    std::shared_ptr<KOZNavigationController> show(const std::shared_ptr<UIViewController>& screen) {
        auto stack = window.showInNavigation<KOZNavigationController>(screen);
        screen->loadViewIfNeeded();
        return stack;
    }

    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& event : FIRAnalytics::loggedEvents()) names.push_back(event.name);
        return names;
    }

    bool hasEvent(const std::string& name) const {
        const auto names = events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::function<void()> didFinishSignUp;
    std::function<void()> dialogClosed;
    bool dialogAgreed = false;
    int registrations = 0;
    int switchesToMain = 0;
};
