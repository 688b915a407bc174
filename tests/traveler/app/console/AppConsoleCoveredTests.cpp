// What lies behind an opaque view in front of it shows nothing and takes no
// finger: the console neither prints it nor taps it by its name or index,
// and the window's hit test at its middle lands on what covers it. A view
// partly covered prints, and a tap lands on it where it shows; a cover
// drawn faded, that lets touches through, hides nothing; a view drawn
// below the hit test's alpha shows nothing.
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/app/console/ScreenReading.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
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

struct CoveredCase {
    const char* name;
    // Builds the scene on the screen's root; `button` is the view behind
    // when the case is about a control.
    std::function<Scene(UIView& root, const std::shared_ptr<app_console_test::Heard>&)> build;
    // The line the view behind prints as, and the name that taps it.
    std::string line;
    std::string name_;
    bool shown;
    // Whether the hit test at the middle of the view behind lands on it.
    bool middleReached;
};

std::shared_ptr<TouchedButton> behindButton(UIView& root, CGRect frame,
                                            const std::shared_ptr<app_console_test::Heard>& heard) {
    auto button = std::make_shared<TouchedButton>(frame);
    button->setTitle("전체보기", UIControlState::normal);
    (void)button->addTarget([heard](UIControl&) { (*heard)(); }, UIControlEvents::touchUpInside);
    root.addSubview(button);
    return button;
}

const std::vector<CoveredCase> kCoveredCases = {
    {"AnEmptyViewOverTheRows",
     [](UIView& root, const auto& heard) {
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
     "  row 0.0 \"오사카의 관광 명소\"", "오사카의 관광 명소", false, false},
    {"AnErrorViewOverThePage",
     [](UIView& root, const auto& heard) {
         auto button = behindButton(root, {20, 300, 120, 40}, heard);
         // The error view's opaque content fills a clear holder pinned
         // over the page: what it holds covers.
         auto holder = plainView({0, 200, 375, 467}, std::nullopt);
         holder->addSubview(plainView({0, 0, 375, 467}, UIColor::white()));
         root.addSubview(holder);
         return Scene{button, button};
     },
     "  button \"전체보기\"", "전체보기", false, false},
    {"ASheetOverItsScreen",
     [](UIView& root, const auto& heard) {
         auto button = behindButton(root, {20, 560, 120, 40}, heard);
         // A sheet over the screen's lower part, under a dimmed backdrop
         // that lets touches through.
         auto backdrop = plainView({0, 0, 375, 667}, UIColor(0, 0, 0, 0.4));
         backdrop->setUserInteractionEnabled(false);
         root.addSubview(backdrop);
         root.addSubview(plainView({0, 467, 375, 200}, UIColor::white()));
         return Scene{button, button};
     },
     "  button \"전체보기\"", "전체보기", false, false},
    {"AButtonAboveTheSheetUnderItsBackdrop",
     [](UIView& root, const auto& heard) {
         auto button = behindButton(root, {20, 300, 120, 40}, heard);
         auto backdrop = plainView({0, 0, 375, 667}, UIColor(0, 0, 0, 0.4));
         backdrop->setUserInteractionEnabled(false);
         root.addSubview(backdrop);
         root.addSubview(plainView({0, 467, 375, 200}, UIColor::white()));
         return Scene{button, button};
     },
     "  button \"전체보기\"", "전체보기", true, true},
    {"AButtonHalfCovered",
     [](UIView& root, const auto& heard) {
         auto button = behindButton(root, {20, 300, 120, 40}, heard);
         // Its right part and its middle lie under an opaque badge.
         root.addSubview(plainView({60, 290, 120, 60}, UIColor::white()));
         return Scene{button, button};
     },
     "  button \"전체보기\"", "전체보기", true, false},
    {"AFadedCoverHidesNothing",
     [](UIView& root, const auto& heard) {
         auto button = behindButton(root, {20, 300, 120, 40}, heard);
         auto cover = plainView({0, 200, 375, 300}, UIColor::white());
         cover->setAlpha(0.5);
         cover->setUserInteractionEnabled(false);
         root.addSubview(cover);
         return Scene{button, button};
     },
     "  button \"전체보기\"", "전체보기", true, true},
    {"AButtonBelowTheHitTestsAlpha",
     [](UIView& root, const auto& heard) {
         auto button = behindButton(root, {20, 300, 120, 40}, heard);
         button->setAlpha(0.005);
         return Scene{button, button};
     },
     "  button \"전체보기\"", "전체보기", false, false},
};

class AppConsoleCoveredTest : public AppConsoleTest, public WithCase<CoveredCase> {};

CASE_TEST(AppConsoleCoveredTest, WhatAnOpaqueViewCoversIsNeitherPrintedNorTapped) {
    const auto& c = GetParam();
    const Scene scene = c.build(*screen->view(), heard);
    ASSERT_TRUE(scene.behind);
    EXPECT_EQ(screen_reading::isShown(*scene.behind), c.shown);

    const std::string printed = run("screen");
    EXPECT_EQ(printed.find(c.line + "\n") != std::string::npos, c.shown) << printed;

    const int before = heard->count;
    const std::string tapped = run("tap " + c.name_);
    EXPECT_EQ(heard->count, before + (c.shown ? 1 : 0)) << tapped;
    if (!c.shown) {
        EXPECT_NE(tapped.find("tap: nothing on screen matches"), std::string::npos) << tapped;
    }

    // The phone's hit test at its middle: on it, or on what covers it.
    auto window = scene.behind->window();
    ASSERT_TRUE(window);
    const CGRect bounds = scene.behind->bounds();
    const CGPoint middle = scene.behind->convert(CGPoint{bounds.midX(), bounds.midY()}, window);
    bool reached = false;
    for (auto at = window->hitTest(middle); at; at = at->superview()) reached = reached || at == scene.behind;
    EXPECT_EQ(reached, c.middleReached);

    // A control tapped where it is not covered: the hit test there finds it.
    if (c.shown && scene.button && !c.middleReached) {
        ASSERT_TRUE(scene.button->downAt) << "the finger went down on it somewhere";
        bool there = false;
        for (auto at = window->hitTest(scene.button->convert(*scene.button->downAt, window)); at; at = at->superview())
            there = there || at == scene.button;
        EXPECT_TRUE(there) << "where a finger reaches it";
    }
}

INSTANTIATE_CASES(Cases, AppConsoleCoveredTest, kCoveredCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_app_console_covered_tests
