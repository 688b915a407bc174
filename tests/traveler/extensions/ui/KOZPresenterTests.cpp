// The window's one queue of presentations: what is asked while a sheet
// rises, stands, closes or says it is closing is shown, on what stays, its
// completion run, in the order asked; what cannot be shown is said in the
// log, never dropped in silence.
#include "traveler/extensions/ui/KOZPresenter.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace koz_presenter_tests {

namespace {

class KOZPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        KOZPresenter::forgetForTesting();
        tabs = std::make_shared<UITabBarController>();
        detail = std::make_shared<UIViewController>();
        tabs->setViewControllers({std::make_shared<UINavigationController>(detail)});
        window.show(tabs);
        RunLoop::main().drain();
    }
    void TearDown() override {
        KOZPresenter::forgetForTesting();
        UIApplication::shared().resetForTesting();
    }

    // A sheet that fades in and out over 0.3 s, so its move is in flight
    // until the clock moves on.
    static std::shared_ptr<UIViewController> fadingSheet() {
        auto sheet = std::make_shared<UIViewController>();
        sheet->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
        sheet->modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
        return sheet;
    }

    static std::shared_ptr<UIAlertController> alert() {
        auto made = std::make_shared<UIAlertController>(std::nullopt, std::string("요청을 처리할 수 없습니다."),
                                                        UIAlertControllerStyle::alert);
        made->addAction(std::make_shared<UIAlertAction>("확인", UIAlertActionStyle::default_));
        return made;
    }

    // What the window's root presents, bottom first.
    std::vector<std::shared_ptr<UIViewController>> chain() const {
        std::vector<std::shared_ptr<UIViewController>> out;
        for (auto c = tabs->presentedViewController(); c && out.size() < 16; c = c->presentedViewController())
            out.push_back(c);
        return out;
    }

    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<UIViewController> detail;
};

enum class Moment { rising, standing, closing, closingItself };

struct QueueCase {
    const char* name;
    Moment moment;
    // Asked of the sheet itself (a link opened from it), else of the screen under it.
    bool ofTheSheet;
    bool anAlert;
};

const QueueCase kQueueCases[] = {
    {"AlertWhileASheetRises", Moment::rising, false, true},
    {"AlertOverAStandingSheet", Moment::standing, false, true},
    {"AlertWhileASheetCloses", Moment::closing, false, true},
    {"SheetWhileASheetRises", Moment::rising, false, false},
    {"SheetOverAStandingSheet", Moment::standing, false, false},
    {"SheetWhileASheetCloses", Moment::closing, false, false},
    {"LinkFromAClosingSheet", Moment::closing, true, false},
    {"AlertFromAClosingSheet", Moment::closing, true, true},
    {"LinkFromASheetAboutToClose", Moment::closingItself, true, false},
    {"SheetUnderASheetAboutToClose", Moment::closingItself, false, false},
};

class QueueTest : public KOZPresenterTest, public WithCase<QueueCase> {};

// Shown on what stays once the move has landed: over the sheet while it
// stays, over the screen under it once it has gone; the completion runs
// once, and the platform is never asked to present where it cannot.
CASE_TEST(QueueTest, WhatIsAskedDuringAMoveIsShownOnWhatStays) {
    const auto& c = GetParam();
    auto sheet = fadingSheet();
    detail->present(sheet, c.moment == Moment::rising);
    if (c.moment == Moment::closing) sheet->dismiss(true);
    if (c.moment == Moment::closingItself) {
        KOZPresenter::closing(sheet);
        DispatchQueue::main().asyncAfter(0.1, [sheet] { sheet->dismiss(true); });
    }
    auto asked = c.anAlert ? std::shared_ptr<UIViewController>(alert()) : std::make_shared<UIViewController>();
    int completions = 0;
    testing::internal::CaptureStderr();
    KOZPresenter::present(asked, c.ofTheSheet ? sheet : detail, true, [&completions] { ++completions; });
    RunLoop::main().advance(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const bool sheetStays = c.moment == Moment::rising || c.moment == Moment::standing;
    EXPECT_EQ(sheet->viewIfLoaded()->window() != nullptr, sheetStays);
    auto expected = sheetStays ? std::vector<std::shared_ptr<UIViewController>>{sheet, asked}
                               : std::vector<std::shared_ptr<UIViewController>>{asked};
    EXPECT_EQ(chain(), expected);
    EXPECT_NE(asked->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_CASES(Cases, QueueTest, kQueueCases, [](const auto& info) { return std::string(info.param.name); });

// Several asked during one move are each shown, in the order asked, each
// over the one before, every completion run.
TEST_F(KOZPresenterTest, EverythingAskedDuringAMoveIsShownInTurn) {
    auto sheet = fadingSheet();
    detail->present(sheet, true);
    std::string order;
    std::vector<std::shared_ptr<UIViewController>> asked{fadingSheet(), alert(), alert()};
    for (std::size_t i = 0; i < asked.size(); ++i)
        KOZPresenter::present(asked[i], detail, true, [&order, i] { order += std::to_string(i); });
    RunLoop::main().advance(3);
    EXPECT_EQ(chain(), (std::vector<std::shared_ptr<UIViewController>>{sheet, asked[0], asked[1], asked[2]}));
    EXPECT_EQ(order, "012");
}

// The navigator's wrapped present asks of the window's root while what the
// root presents presents another: it goes on top of that one.
TEST_F(KOZPresenterTest, ASheetAskedOfTheRootGoesOverWhatTheRootsScreenPresents) {
    auto screen = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    tabs->present(screen, false);
    auto rising = fadingSheet();
    screen->present(rising, true);
    auto wrapped = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    KOZPresenter::present(wrapped, tabs);
    RunLoop::main().advance(1);
    EXPECT_EQ(chain(), (std::vector<std::shared_ptr<UIViewController>>{screen, rising, wrapped}));
}

// A present that cannot be shown is said in the log with what it was: the
// screen that asked gone, or never in the window. An alert is words to the
// user: it is shown on the top-most screen instead.
TEST_F(KOZPresenterTest, APresentRefusedIsSaidInTheLog) {
    ScopedKOZLogCapture log;
    auto outside = std::make_shared<UIViewController>();
    auto sheet = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    KOZPresenter::present(sheet, outside);
    auto gone = std::make_shared<UIViewController>();
    KOZPresenter::present(std::make_shared<UIViewController>(), gone);
    gone.reset();
    RunLoop::main().advance(1);
    EXPECT_EQ(chain(), (std::vector<std::shared_ptr<UIViewController>>{}));
    std::string said;
    for (const auto& line : log.lines()) said += line + "\n";
    EXPECT_NE(said.find("refused to present UINavigationController on UIViewController: the screen that asked is "
                        "not in the window"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("refused to present UIViewController on a screen: the screen that asked is gone"),
              std::string::npos)
        << said;

    auto words = alert();
    KOZPresenter::present(words, std::make_shared<UIViewController>());
    RunLoop::main().advance(1);
    EXPECT_EQ(chain(), (std::vector<std::shared_ptr<UIViewController>>{words}));
}

}  // namespace

}  // namespace koz_presenter_tests
