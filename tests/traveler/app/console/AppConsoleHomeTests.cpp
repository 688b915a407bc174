#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/app/routes/NavigationMap.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/ui/base/KOZTabBarController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The console over the application's own tab bar, wired as at launch: the
// home on its first tab, its feed answered empty (its first row, the four
// verticals, shows whatever the feed holds).
class AppConsoleHomeTest : public AppConsoleTest {
protected:
    void SetUp() override {
        AppConsoleTest::SetUp();
        tabs->dismiss(false);
        wireApplication();
        NavigationMap::initialize(navigator());
        // Built from the launch's feed, as after a launch with a device token.
        KOZUserDefault::setValue(KOZKeys::token, Variant("token"));
        startupMainV2Protocol() = makeModel<KOZMainV2>(*JSON::parse(R"({"banners": []})"));
        // A first home of the process shows the launch's splash, whose timer
        // holds the home for five seconds; the splash is not these tests'.
        setShouldShowSplashImage(false);
        home = std::make_shared<KOZTabBarController>();
        window->setRootViewController(home);
        settleRequestsForTesting();
        RunLoop::main().drain();
    }
    void TearDown() override {
        window->setRootViewController(tabs);
        std::vector<std::weak_ptr<UIViewController>> screens;
        const auto keep = [&screens](const auto& self, const std::shared_ptr<UIViewController>& screen) -> void {
            screens.emplace_back(screen);
            for (const auto& child : screen->children()) self(self, child);
        };
        keep(keep, home);
        home.reset();
        settleRequestsForTesting();
        // A home still alive would answer the next test's notifications (a
        // registered device prefetches its feed): its own delayed work lets
        // it go.
        EXPECT_TRUE(runMainUntil([&] {
            return std::all_of(screens.begin(), screens.end(), [](const auto& screen) { return screen.expired(); });
        })) << "the home outlived its test";
        startupMainV2Protocol() = nullptr;
        AppConsoleTest::TearDown();
        resetFeatureScreensForTesting();
    }

    std::shared_ptr<KOZTabBarController> home;
};

struct VerticalCase {
    const char* line;
    const char* opens;
};

// Each vertical by its title; the tour-and-ticket title is also words of a
// later row's text, which the button's own title outranks.
const VerticalCase kVerticals[] = {
    {"tap 투어·티켓", "KOZTourTicketViewController"},
    {"tap 항공", "KOZFlightWebViewController"},
    {"tap 숙소", "KOZAccommodationHomeViewController"},
    {"tap 항공+호텔", "KOZHotdealsViewController"},
};

}  // namespace

TEST_F(AppConsoleHomeTest, TheFirstRowsButtonsPrintBeneathItAndEachOpensItsVertical) {
    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  row 0.0 \"투어·티켓 · 항공 · 숙소 · 항공+호텔\"\n"
                           "    button \"투어·티켓\"\n"
                           "    button \"항공\"\n"
                           "    button \"숙소\"\n"
                           "    button \"항공+호텔\"\n"),
              std::string::npos)
        << printed;

    for (const VerticalCase& vertical : kVerticals) {
        EXPECT_EQ(run(vertical.line), "") << vertical.line;
        auto top = ScreenWalk::topScreen();
        ASSERT_TRUE(top) << vertical.line;
        EXPECT_EQ(ext::runtimeClassName(*top), vertical.opens) << vertical.line;
        (void)run("back");
        settleRequestsForTesting();
    }
}

TEST_F(AppConsoleHomeTest, ATapOnTheRowAroundTheButtonsSaysItDidNotReact) {
    EXPECT_EQ(run("tap 0.0"), "tap: row \"0.0\" did not react\n");
    EXPECT_EQ(ext::runtimeClassName(*ScreenWalk::topScreen()), "KOZMainV2ViewController");
}
