#pragma once

// The e-mail login and password reset screens as the login prompt opens
// them: a key window whose root stack shows a home screen, with the prompt's
// own navigation controller presented over it. Requests go to the API
// stand-in through the real client; analytics and toasts start empty.

#include "tests/support/ScreenTest.h"
#include "tests/support/ScreenViews.h"
#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace login_screen_test {

// The plain title a screen shows in its navigation bar.
inline std::optional<std::string> navigationTitle(UIViewController& screen) {
    auto label = std::dynamic_pointer_cast<UILabel>(screen.navigationItem()->titleView());
    return label ? label->text() : std::nullopt;
}

// Second-generation events (those naming their screen) sent so far:
// "name firebase_screen[ method]".
inline std::vector<std::string> sentEvents() {
    std::vector<std::string> events;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (!event.parameters.contains("firebase_screen")) continue;
        std::string line = event.name;
        for (const char* key : {"firebase_screen", "sign_up_method"}) {
            auto found = event.parameters.find(key);
            if (found == event.parameters.end()) continue;
            if (const auto* text = found->second.text()) line += " " + *text;
        }
        events.push_back(line);
    }
    return events;
}

class LoginScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
        home = std::make_shared<KOZViewController>();
        rootNavigation = window.showInNavigation(home);
    }

    // `screen` pushed on a presented stack whose root stands in for the
    // login prompt.
    template <class Screen>
    std::shared_ptr<Screen> pushOverPrompt(std::shared_ptr<Screen> screen) {
        prompt = std::make_shared<KOZViewController>();
        promptNavigation = std::make_shared<UINavigationController>(prompt);
        home->present(promptNavigation, false);
        promptNavigation->pushViewController(screen, false);
        settle();
        return screen;
    }

    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    bool waitForToast(const std::string& text) {
        return runMainUntil([&] { return toastText() == std::optional<std::string>(text); });
    }
    // The alert presented at the top of the presented chain, if any.
    std::shared_ptr<UIAlertController> topAlert() const {
        std::shared_ptr<UIViewController> screen = rootNavigation;
        while (auto presented = screen->presentedViewController()) screen = presented;
        return std::dynamic_pointer_cast<UIAlertController>(screen);
    }

    std::shared_ptr<KOZViewController> home;
    std::shared_ptr<UINavigationController> rootNavigation;
    std::shared_ptr<KOZViewController> prompt;
    std::shared_ptr<UINavigationController> promptNavigation;
};

}  // namespace login_screen_test
