#pragma once

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "traveler/features/rewards/KOZRewardsScenes.h"
#include "traveler/app/KOZSearchScenes.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/hotdeals/KOZHotdealsNibs.h"
#include "traveler/features/places/country/KOZCountryTopRows.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/features/trips/KOZTripsNibs.h"
#include "traveler/app/routes/NavigationMap.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/auth/KOZLoginState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Who is signed in for a case.
enum class Login { out, verified, unverified, emailOnly };

// The main window as the application shows it: the five-tab bar as the key
// window's root, each tab a navigation stack of a root screen with an old
// screen pushed on it, the reservations tab selected; the routes registered
// on the global navigator; a fresh data folder and clock.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        ToastCenter::default_().cancelAll();
        window.show(nullptr);
        tabs = std::make_shared<KOZTabBarController>();
        // The real tab bar builds its five navigation stacks as its view
        // loads (as the root of the key window); only then can a screen be
        // pushed on each and a tab chosen, or loading would replace them.
        window->setRootViewController(tabs);
        tabs->loadViewIfNeeded();
        ASSERT_EQ(tabs->viewControllers().size(), 5u);
        for (const auto& tab : tabs->viewControllers()) {
            auto navigation = std::dynamic_pointer_cast<UINavigationController>(tab);
            ASSERT_TRUE(navigation);
            auto stale = std::make_shared<UIViewController>();
            stale->setTitle("stale");
            navigation->pushViewController(stale, false);
        }
        tabs->setSelectedIndex(3);
        NavigationMap::initialize(navigator());
        // The screens a route opens fill their lists as answers arrive, even
        // while the case ends: their cells' nibs are there as at start.
        registerCellNibs();
        registerCarouselCellNibs();
        registerRewardsScenes();
        registerHotdealsNibs();
        registerCountryTopNibs();
        registerSearchScenes();
        registerInsetableRowNibs();
        registerSearchRowNibs();
        registerAccommodationNibs();
        registerTripsNibs();
    }

    void TearDown() override {
        RunLoop::main().advance(1);
        ToastCenter::default_().cancelAll();
        signInForTesting(nullptr);
        UIApplication::shared().resetForTesting();
    }

    void signIn(Login login) {
        if (login == Login::out) {
            signInForTesting(nullptr);
            return;
        }
        KOZUserDefault::setValue(KOZKeys::token, std::string("T"));
        signInForTesting(makeModel<KOZUser>(*JSON::parse(userJSON(login))));
    }

    // The signed-in traveller of signIn(login), as the API sends a user.
    static const char* userJSON(Login login) {
        return login == Login::verified
                   ? R"({"id":1,"phone_verified":true,"email":"a@b.c","invite_friend_url":"https://kozuna.test/i/1"})"
               : login == Login::emailOnly ? R"({"id":1,"phone_verified":false,"email_verified":true})"
                                           : R"({"id":1,"phone_verified":false})";
    }

    std::shared_ptr<UINavigationController> selectedStack() const {
        return std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
    }

    // The screen the action brought up: the root of a presented navigation
    // controller, a presented screen, or a pushed screen.
    std::shared_ptr<UIViewController> shownScreen() const {
        if (auto presented = tabs->presentedViewController()) {
            auto navigation = std::dynamic_pointer_cast<UINavigationController>(presented);
            return navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().front()
                                                                         : presented;
        }
        auto stack = selectedStack();
        auto top = stack ? stack->topViewController() : nullptr;
        return top && top->title() != "stale" && stack->viewControllers().size() > 1 ? top : nullptr;
    }

    // What is on screen, in short: the tab (and "root" once it was reset),
    // what is pushed on it, what the tab bar presents, what went outside.
    std::string state() const {
        std::string text = "tab:" + std::to_string(tabs->selectedIndex());
        auto stack = selectedStack();
        if (stack && stack->viewControllers().size() == 1) text += " root";
        auto top = stack ? stack->topViewController() : nullptr;
        if (top && top->title() != "stale" && stack->viewControllers().size() > 1) {
            text += " pushed:" + ext::runtimeClassName(*top);
        }
        if (auto presented = tabs->presentedViewController()) {
            auto navigation = std::dynamic_pointer_cast<UINavigationController>(presented);
            if (navigation && !navigation->viewControllers().empty()) {
                auto root = navigation->viewControllers().front();
                text += " presented:nav(" + ext::runtimeClassName(*root) + ")";
            } else {
                text += " presented:" + ext::runtimeClassName(*presented);
            }
        }
        for (const URL& url : UIApplication::shared().openedURLs()) text += " external:" + url.absoluteString();
        return text;
    }

    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }

    ScopedTempHome home;
    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<KOZTabBarController> tabs;
};
