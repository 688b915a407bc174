#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace load_heal_tests {

namespace {

void postTheHeal() { NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain); }

// A key window on a clock that moves only when told, the retry policy's
// waits at their full length; `asked` counts the asks of every load by name.
class LoadHealTest : public ::testing::Test {
protected:
    void SetUp() override {
        KOZRetryPolicy::pinDrawForTesting([] { return 0.0; });
        window.show(nullptr);
        screen = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
        window->addSubview(screen);
    }
    void TearDown() override {
        window.close();
        UIApplication::shared().resetForTesting();
        KOZRetryPolicy::pinDrawForTesting(nullptr);
    }
    std::function<void()> counting(const std::string& name) {
        return [this, name] { ++asked[name]; };
    }

    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<UIView> screen;
    std::map<std::string, int> asked;
};

// Where a screen's watched view stands when the heal comes: in the key
// window, it is asked at once; anywhere else it waits, and is asked when the
// screen is shown again; either way once.
struct Standing {
    const char* name;
    // Given the screen in the key window and a second window to fill.
    std::function<std::shared_ptr<UIView>(UIView& screen, std::shared_ptr<UIWindow>& other)> place;
    bool askedByTheHeal;
};

const Standing kStandings[] = {
    {"InTheKeyWindow", [](UIView& screen, std::shared_ptr<UIWindow>&) { return screen.sharedView(); }, true},
    {"InsideAListInTheWindow",
     [](UIView& screen, std::shared_ptr<UIWindow>&) {
         auto list = std::make_shared<UIView>(screen.bounds());
         screen.addSubview(list);
         return list;
     },
     true},
    {"UnderAHiddenHolder",
     [](UIView& screen, std::shared_ptr<UIWindow>&) {
         auto tab = std::make_shared<UIView>(screen.bounds());
         screen.addSubview(tab);
         screen.setHidden(true);
         return tab;
     },
     false},
    {"OffTheWindow", [](UIView&, std::shared_ptr<UIWindow>&) { return std::make_shared<UIView>(CGRect{0, 0, 320, 480}); },
     false},
    {"InAWindowNotKey",
     [](UIView&, std::shared_ptr<UIWindow>& other) {
         other = std::make_shared<UIWindow>(CGRect{0, 0, 320, 480});
         other->setHidden(false);
         auto view = std::make_shared<UIView>(other->bounds());
         other->addSubview(view);
         return view;
     },
     false},
    {"WatchingNothingYet", [](UIView&, std::shared_ptr<UIWindow>&) { return std::shared_ptr<UIView>(); }, false},
};

class LoadHealStandingTest : public LoadHealTest, public WithCase<Standing> {
protected:
    std::shared_ptr<UIWindow> other;
};

CASE_TEST(LoadHealStandingTest, ScreensInTheWindowAreAskedFirstAndTheRestWhenShown) {
    const auto& row = GetParam();
    KOZLoadHeal heal;
    auto watched = row.place(*screen, other);
    if (watched) heal.watch(watched);
    EXPECT_EQ(heal.isInWindow(), row.askedByTheHeal);
    heal.failed("first page", counting("first page"));

    postTheHeal();
    EXPECT_EQ(asked["first page"], row.askedByTheHeal ? 1 : 0);
    EXPECT_EQ(heal.shown(), row.askedByTheHeal ? 0u : 1u) << "shown again, what the heal left is asked";
    EXPECT_EQ(asked["first page"], 1);
    postTheHeal();
    EXPECT_EQ(heal.shown(), 0u);
    EXPECT_EQ(asked["first page"], 1) << "asked once while its answer is on its way";
}

INSTANTIATE_CASES(Standings, LoadHealStandingTest, kStandings,
                  [](const auto& info) { return std::string(info.param.name); });

// One heal asks every failed load of a screen once, whatever failed before
// or how often the screen said so: what an open asks, not more; a load that
// answered is not asked, and a second heal while they are on their way asks
// nothing.
TEST_F(LoadHealTest, OneHealAsksEachFailedLoadOnce) {
    KOZLoadHeal heal;
    heal.watch(screen);
    heal.failed("categories", counting("categories"));
    for (int told = 0; told < 5; ++told) heal.failed("page 1", counting("page 1"));
    heal.failed("landmarks", counting("landmarks"));
    heal.answered("landmarks");
    EXPECT_TRUE(heal.hasFailed("categories"));
    EXPECT_FALSE(heal.hasFailed("landmarks"));

    postTheHeal();
    postTheHeal();
    EXPECT_EQ(asked, (std::map<std::string, int>{{"categories", 1}, {"page 1", 1}}));

    // The categories fail again, the page answers: only the categories heal.
    heal.failed("categories", counting("categories"));
    heal.answered("page 1");
    RunLoop::main().advance(KOZLoadHeal::kLongestWait);
    postTheHeal();
    EXPECT_EQ(asked, (std::map<std::string, int>{{"categories", 2}, {"page 1", 1}}));
    heal.answered("categories");
    EXPECT_FALSE(heal.hasFailures());
}

// A screen let go by an earlier ask of the same heal is not asked: its ask
// may hold it as `this`.
TEST_F(LoadHealTest, AScreenLetGoByAnEarlierAskIsNotAsked) {
    KOZLoadHeal first;
    auto later = std::make_unique<KOZLoadHeal>();
    first.watch(screen);
    later->watch(screen);
    bool laterAsked = false;
    first.failed("page", [&later] { later.reset(); });
    later->failed("page", [&laterAsked] { laterAsked = true; });
    postTheHeal();
    EXPECT_FALSE(later);
    EXPECT_FALSE(laterAsked);
}

// A load that fails again after a try waits longer each time before a heal
// asks it (counted from its failure, on the clock in force): a heal that
// comes sooner asks it once the wait is over. An answer ends the wait, and
// without a heal the wait alone asks nothing.
TEST_F(LoadHealTest, ALoadFailingAgainWaitsLongerEachTime) {
    KOZLoadHeal heal;
    heal.watch(screen);
    heal.failed("place", counting("place"));
    RunLoop::main().advance(10);
    EXPECT_EQ(asked["place"], 0) << "the network has not answered";
    postTheHeal();
    EXPECT_EQ(asked["place"], 1) << "a first failure heals at the first heal";

    double wait = KOZLoadHeal::kFirstWait;
    for (int failure = 2; failure <= 4; ++failure, wait *= 2) {
        heal.failed("place", counting("place"));
        RunLoop::main().advance(wait / 4);
        postTheHeal();
        EXPECT_EQ(asked["place"], failure - 1) << "failed again, a heal " << wait / 4 << " s later waits";
        RunLoop::main().advance(wait / 2);
        EXPECT_EQ(asked["place"], failure - 1) << "still waiting, " << wait * 3 / 4 << " s of " << wait;
        RunLoop::main().advance(wait / 4);
        EXPECT_EQ(asked["place"], failure) << "asked once its wait of " << wait << " s is over";
    }

    // The longest wait holds, however often it fails.
    for (int failure = 0; failure < 8; ++failure) {
        heal.failed("place", counting("place"));
        postTheHeal();
        RunLoop::main().advance(KOZLoadHeal::kLongestWait);
    }
    EXPECT_EQ(asked["place"], 4 + 8);

    // Answered, its next failure heals at once.
    heal.answered("place");
    heal.failed("place", counting("place"));
    postTheHeal();
    EXPECT_EQ(asked["place"], 13);

    // Shown again, the user's coming back asks at once, whatever its wait.
    heal.failed("place", counting("place"));
    EXPECT_EQ(heal.shown(), 1u);
    EXPECT_EQ(asked["place"], 14);
}

// A heal that came while its screen was away asks nothing when the wait is
// over: the screen asks it when shown.
TEST_F(LoadHealTest, AWaitOverWhileItsScreenIsAwayLeavesTheAskToItsShowing) {
    KOZLoadHeal heal;
    heal.watch(screen);
    heal.failed("place", counting("place"));
    postTheHeal();
    heal.failed("place", counting("place"));
    postTheHeal();
    screen->removeFromSuperview();
    RunLoop::main().advance(KOZLoadHeal::kFirstWait);
    EXPECT_EQ(asked["place"], 1);
    window->addSubview(screen);
    EXPECT_EQ(heal.shown(), 1u);
    EXPECT_EQ(asked["place"], 2);
}

}  // namespace

}  // namespace load_heal_tests
