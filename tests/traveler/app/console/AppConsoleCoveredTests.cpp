// One rule of what shows and what a finger reaches, read alike by the
// printout, `tap` and the window's hit test, on small trees: a view shows
// while it and every view holding it show and something of it lies clear
// of the opaque views drawn in front of it (read by their shapes, in its
// window or a window in front); a finger reaches what the front-most
// window's hit test gives. A tap lands where a finger reaches the control,
// its middle where it can; a control no finger reaches is refused with one
// line saying what lies over it (or keeps a finger from it), and nothing is
// touched; what does not show is named by nothing.
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/app/console/ScreenReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koz_app_console_covered_tests {

// A button that keeps where a finger went down on it.
class TouchedButton : public UIButton {
public:
    using UIButton::UIButton;
    std::optional<CGPoint> downAt;
    bool beginTracking(CGPoint location) override {
        downAt = location;
        return UIButton::beginTracking(location);
    }
};

// One row, as a list behind an empty view holds it.
class OneRow : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::shared_ptr<app_console_test::Heard> heard;
    int numberOfRowsInSection(UITableView&, int) override { return 1; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        if (cell->contentView()->subviews().empty()) {
            auto label = std::make_shared<UILabel>(CGRect{0, 0, 300, 20});
            label->setText("오사카의 관광 명소");
            cell->contentView()->addSubview(label);
        }
        return cell;
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return 44; }
    void didSelectRowAt(UITableView&, const IndexPath&) override { (*heard)(); }
};

std::shared_ptr<UIView> plainView(CGRect frame, std::optional<UIColor> colour) {
    auto view = std::make_shared<UIView>(frame);
    if (colour) view->setBackgroundColor(*colour);
    return view;
}

// What a case puts on the screen: the view behind, and what the console
// and the hit test are to make of it.
struct Scene {
    std::shared_ptr<UIView> behind;
    std::shared_ptr<TouchedButton> button;
    std::shared_ptr<void> kept{};
};

using Heard = std::shared_ptr<app_console_test::Heard>;

struct CoveredCase {
    const char* name;
    // Builds the scene on the screen's root; `button` is the view behind
    // when the case is about a control.
    std::function<Scene(UIView& root, const Heard&)> build;
    // The line the view behind prints as, and whether it prints.
    std::string line;
    bool shown;
    // The name tapped, and the tap's whole answer: empty where it pressed.
    std::string tapName;
    std::string answer;
    // Where the finger goes down on the button, in its coordinates.
    std::optional<CGPoint> landsAt;
    // Whether a finger at the middle of the view behind reaches it.
    bool middleReached;
};

// The button behind, "전체보기" at (20, 300) 120 × 40 on the screen.
std::shared_ptr<TouchedButton> behindButton(UIView& holder, CGRect frame, const Heard& heard) {
    auto button = std::make_shared<TouchedButton>(frame);
    button->setTitle("전체보기", UIControlState::normal);
    (void)button->addTarget([heard](UIControl&) { (*heard)(); }, UIControlEvents::touchUpInside);
    holder.addSubview(button);
    return button;
}

constexpr CGRect kButton{20, 300, 120, 40};

// The button inside a holder laid over the screen, the holder made by `made`.
Scene inHolder(UIView& root, const Heard& heard, CGRect holderFrame, const std::function<void(UIView&)>& made) {
    auto holder = plainView(holderFrame, std::nullopt);
    root.addSubview(holder);
    made(*holder);
    const CGRect inside{kButton.minX() - holderFrame.minX(), kButton.minY() - holderFrame.minY(), kButton.size.width,
                        kButton.size.height};
    auto button = behindButton(*holder, inside, heard);
    return Scene{button, button};
}

// A second window over part of the screen, hidden again when the scene goes.
std::shared_ptr<void> windowInFront(CGRect frame, std::optional<UIColor> colour) {
    auto window = std::make_shared<UIWindow>(frame);
    if (colour) window->setBackgroundColor(*colour);
    window->setHidden(false);
    return std::shared_ptr<void>(nullptr, [window](void*) { window->setHidden(true); });
}

const std::string kNothing = "tap: nothing on screen matches \"전체보기\"\n";
const std::string kButtonLine = "  button \"전체보기\"";
constexpr CGPoint kMiddle{60, 20};

const std::vector<CoveredCase> kCoveredCases = {
    {"AnEmptyViewOverTheRows",
     [](UIView& root, const Heard& heard) {
         auto rows = std::make_shared<OneRow>();
         rows->heard = heard;
         auto table = std::make_shared<UITableView>(CGRect{0, 200, 375, 300});
         table->registerClass<UITableViewCell>("row");
         table->setDataSource(rows);
         table->setDelegate(rows);
         root.addSubview(table);
         table->reloadData();
         // The empty view stands over the whole list, its texts inside.
         auto empty = plainView(table->frame(), UIColor::white());
         auto text = std::make_shared<UILabel>(CGRect{0, 100, 375, 20});
         text->setText("상품이 없습니다.");
         empty->addSubview(text);
         root.addSubview(empty);
         root.layoutIfNeeded();
         return Scene{table->visibleCells().front(), nullptr, rows};
     },
     "  row 0.0 \"오사카의 관광 명소\"", false, "오사카의 관광 명소",
     "tap: nothing on screen matches \"오사카의 관광 명소\"\n", std::nullopt, false},
    {"AnErrorViewOverThePage",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         // The error view's opaque content fills a clear holder pinned
         // over the page: what it holds covers.
         auto holder = plainView({0, 200, 375, 467}, std::nullopt);
         holder->addSubview(plainView({0, 0, 375, 467}, UIColor::white()));
         root.addSubview(holder);
         return Scene{button, button};
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"ASheetOverItsScreen",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, {20, 560, 120, 40}, heard);
         // A sheet over the screen's lower part, under a dimmed backdrop
         // that lets touches through.
         auto backdrop = plainView({0, 0, 375, 667}, UIColor(0, 0, 0, 0.4));
         backdrop->setUserInteractionEnabled(false);
         root.addSubview(backdrop);
         root.addSubview(plainView({0, 467, 375, 200}, UIColor::white()));
         return Scene{button, button};
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"AButtonAboveTheSheetUnderItsBackdrop",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         auto backdrop = plainView({0, 0, 375, 667}, UIColor(0, 0, 0, 0.4));
         backdrop->setUserInteractionEnabled(false);
         root.addSubview(backdrop);
         root.addSubview(plainView({0, 467, 375, 200}, UIColor::white()));
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "", kMiddle, true},
    {"AButtonPartlyCovered",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         // Its right part and its middle lie under an opaque badge that
         // takes touches: the finger lands where it shows, nearest its middle.
         root.addSubview(plainView({60, 290, 120, 60}, UIColor::white()));
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "", CGPoint{120.0 * 1.5 / 7, 20}, false},
    {"AFadedCoverThatTakesNoTouches",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         auto cover = plainView({0, 200, 375, 300}, UIColor::white());
         cover->setAlpha(0.5);
         cover->setUserInteractionEnabled(false);
         root.addSubview(cover);
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "", kMiddle, true},
    {"AFadedCoverThatTakesTouches",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         auto cover = plainView({0, 200, 375, 300}, UIColor::white());
         cover->setAlpha(0.5);
         root.addSubview(cover);
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "tap: 전체보기 lies under a view (UIView)\n", std::nullopt, false},
    {"AClearViewOverTheScreenThatTakesTouches",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         root.addSubview(plainView({0, 0, 375, 667}, std::nullopt));
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "tap: 전체보기 lies under a view (UIView)\n", std::nullopt, false},
    {"AButtonBelowTheHitTestsAlpha",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         button->setAlpha(0.005);
         return Scene{button, button};
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"AHolderBelowTheHitTestsAlpha",
     [](UIView& root, const Heard& heard) {
         return inHolder(root, heard, {0, 200, 375, 300}, [](UIView& holder) { holder.setAlpha(0.005); });
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"AHiddenHolder",
     [](UIView& root, const Heard& heard) {
         return inHolder(root, heard, {0, 200, 375, 300}, [](UIView& holder) { holder.setHidden(true); });
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"AHolderThatTakesNoTouches",
     [](UIView& root, const Heard& heard) {
         return inHolder(root, heard, {0, 200, 375, 300},
                         [](UIView& holder) { holder.setUserInteractionEnabled(false); });
     },
     kButtonLine, true, "전체보기", "tap: 전체보기 lies in a view (UIView), which takes no touches\n", std::nullopt,
     false},
    {"AButtonOutsideItsHoldersBounds",
     [](UIView& root, const Heard& heard) { return inHolder(root, heard, {0, 200, 375, 50}, [](UIView&) {}); },
     kButtonLine, true, "전체보기",
     "tap: 전체보기 lies outside a view (UIView) holding it, where no finger reaches it\n", std::nullopt, false},
    {"AButtonOutsideTheBoundsOfAHolderThatClips",
     [](UIView& root, const Heard& heard) {
         return inHolder(root, heard, {0, 200, 375, 50}, [](UIView& holder) { holder.setClipsToBounds(true); });
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"AnOpaqueWindowInFront",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         return Scene{button, button, windowInFront({0, 250, 375, 200}, UIColor::white())};
     },
     kButtonLine, false, "전체보기", kNothing, std::nullopt, false},
    {"AClearWindowInFrontThatTakesTouches",
     [](UIView& root, const Heard& heard) {
         auto button = behindButton(root, kButton, heard);
         return Scene{button, button, windowInFront({0, 250, 375, 200}, std::nullopt)};
     },
     kButtonLine, true, "전체보기", "tap: 전체보기 lies under a window in front of it\n", std::nullopt, false},
    {"AScreensViewLeftInTheWindow",
     [](UIView& root, const Heard& heard) {
         // A clear full-screen view of a screen that says it is up while
         // nothing in the window's chain presents it (an alert whose
         // presenter went) is no screen shown: it covers nothing for the
         // console, though the phone's hit test still finds it.
         auto button = behindButton(root, kButton, heard);
         auto ghost = std::make_shared<UIViewController>();
         ghost->beginAppearanceTransition(true, false);
         ghost->endAppearanceTransition();
         root.window()->addSubview(ghost->view());
         return Scene{button, button, std::shared_ptr<void>(nullptr, [ghost](void*) { ghost->view()->removeFromSuperview(); })};
     },
     kButtonLine, true, "전체보기", "", kMiddle, false},
    {"AnOpaqueLabelOverIt",
     [](UIView& root, const Heard& heard) {
         // Drawn over the whole button, it hides it; a finger passes
         // through the label, which takes no touches, and presses the
         // button: the label's text names it.
         auto button = behindButton(root, kButton, heard);
         auto label = std::make_shared<UILabel>(CGRect{10, 290, 140, 60});
         label->setBackgroundColor(UIColor::white());
         label->setText("할인 중");
         root.addSubview(label);
         return Scene{button, button};
     },
     kButtonLine, false, "할인 중", "", kMiddle, true},
    {"AnOpaqueCoverTurnedOnItsCorner",
     [](UIView& root, const Heard& heard) {
         // Its box holds the button; its shape, a square on its corner,
         // leaves the button clear.
         auto button = behindButton(root, kButton, heard);
         auto cover = plainView({80, 320, 300, 300}, UIColor::white());
         cover->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 4));
         root.addSubview(cover);
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "", kMiddle, true},
    {"AnOpaqueCoverCutAwayByItsClippingHolder",
     [](UIView& root, const Heard& heard) {
         // The cover would hide the whole screen; its holder shows it only
         // down to the button's top part.
         auto button = behindButton(root, kButton, heard);
         auto holder = plainView({0, 250, 375, 60}, std::nullopt);
         holder->setClipsToBounds(true);
         holder->addSubview(plainView({0, 0, 375, 417}, UIColor::white()));
         root.addSubview(holder);
         return Scene{button, button};
     },
     kButtonLine, true, "전체보기", "", kMiddle, true},
};

// What takes a finger at a point of the screen, as the phone finds it.
std::shared_ptr<UIView> takerAt(CGPoint onScreen) {
    return screen_reading::touchTaker(UIWindow::hitTestScreen(onScreen));
}

class AppConsoleCoveredTest : public AppConsoleTest, public WithCase<CoveredCase> {};

CASE_TEST(AppConsoleCoveredTest, ThePrintoutTheTapAndTheHitTestReadOneRule) {
    const auto& c = GetParam();
    const Scene scene = c.build(*screen->view(), heard);
    ASSERT_TRUE(scene.behind);
    EXPECT_EQ(screen_reading::isShown(*scene.behind), c.shown);

    const std::string printed = run("screen");
    EXPECT_EQ(printed.find(c.line + "\n") != std::string::npos, c.shown) << printed;

    const int before = heard->count;
    const std::string tapped = run("tap " + c.tapName);
    EXPECT_EQ(tapped, c.answer);
    const bool pressed = c.answer.empty();
    EXPECT_EQ(heard->count, before + (pressed ? 1 : 0)) << tapped;

    // The phone's hit test at its middle: on it, or on what lies over it.
    const CGRect bounds = scene.behind->bounds();
    const CGPoint middle = scene.behind->convertToScreen({bounds.midX(), bounds.midY()});
    EXPECT_EQ(takerAt(middle) == scene.behind, c.middleReached);

    if (!scene.button) return;
    ASSERT_EQ(scene.button->downAt.has_value(), c.landsAt.has_value());
    if (!c.landsAt) return;
    EXPECT_NEAR(scene.button->downAt->x, c.landsAt->x, 0.01);
    EXPECT_NEAR(scene.button->downAt->y, c.landsAt->y, 0.01);
    // Where the finger went down, the console's hit test finds the button.
    EXPECT_EQ(screen_reading::touchTaker(screen_reading::hitAt(scene.button->convertToScreen(*scene.button->downAt))),
              scene.button);
}

// Every command that touches finds a point a finger reaches first: under a
// clear view that takes touches, a row is neither tapped, swiped nor edited,
// and a field takes no focus nor a key; each answers in one line what lies
// over it.
TEST_F(AppConsoleTest, EveryCommandThatTouchesIsRefusedWhereNoFingerReaches) {
    auto rows = std::make_shared<OneRow>();
    showRows(rows);
    auto cover = plainView({0, 0, 375, 667}, std::nullopt);
    screen->view()->addSubview(cover);
    screen->view()->layoutIfNeeded();
    for (const auto& [command, answer] : std::vector<std::pair<std::string, std::string>>{
             {"tap 0.0", "tap: 0.0 lies under a view (UIView)\n"},
             {"swipe 0.0", "swipe: 0.0 lies under a view (UIView)\n"},
             {"edit 0.0 delete", "edit: 0.0 lies under a view (UIView)\n"},
             {"type signUp.name 김", "type: signUp.name lies under a view (UIView)\n"},
             {"clear signUp.note", "clear: signUp.note lies under a view (UIView)\n"}}) {
        EXPECT_EQ(run(command), answer);
    }
    EXPECT_EQ(heard->count, 0);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isEditing() || note->isEditing());
    EXPECT_TRUE(check->asked.empty());
    // Taken away, the same commands reach what they name.
    cover->removeFromSuperview();
    EXPECT_EQ(run("tap 0.0"), "");
    EXPECT_EQ(heard->count, 1);
    EXPECT_EQ(run("type signUp.name 김"), "");
    EXPECT_EQ(field->text(), "김");
}

INSTANTIATE_CASES(Cases, AppConsoleCoveredTest, kCoveredCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_app_console_covered_tests
