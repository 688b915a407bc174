// A navigation bar places its top item's views by the phone's rules at the
// phone's widths: margins of 16 points at 320 and 375, 20 at 414; 8 between
// items; the title view centred in the bar where it fits between the items,
// else moved into the room between them, else cut to it; a view its code
// places by constraints at the size they give it, one placed by frame at
// its frame's size (else its fitting size). The bar's constraints leave no
// view of it open, and a finger reaches each view that takes touches where
// it stands.
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/layout/LayoutAmbiguity.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace navigation_bar_placement_tests {

// 476 points wide in the default font, 21 high: wider than any bar's room.
constexpr const char* kLongTitle = "오사카 난바 도톤보리 야경 투어와 쿠로몬 시장 먹거리 산책";

// A view made with no frame that fits itself in a size of its own.
struct FittingView : UIView {
    explicit FittingView(CGSize fits) : fits(fits) {}
    CGSize sizeThatFits(CGSize) const override { return fits; }
    CGSize fits;
};

enum class Side { left, right, title };
// At a frame of `size`; placed by constraints of `size` (its mask off, as a
// screen's bar button is made); made with no frame, fitting in `size`; a
// label of kLongTitle sized to fit by frame, or placed by constraints.
enum class Made { frame, constraints, fitting, labelByFrame, labelByConstraints };

struct ItemView {
    Side side;
    Made made;
    CGSize size;
};

constexpr std::array kWidths{320, 375, 414};

struct Layout {
    const char* name;
    // Pushed over a root titled "목록": the back button takes 13 + 6 + 34
    // points past the leading margin.
    bool pushed;
    std::vector<ItemView> views;
    // In the bar's coordinates, the views in order, at each of kWidths.
    std::array<std::vector<CGRect>, kWidths.size()> frames;
};

const Layout kLayouts[] = {
    {"ATitleViewPastTheBackButtonMovesIntoTheRoomOnlyWhereCentringWouldCoverIt",
     true,
     {{Side::title, Made::constraints, {200, 30}}},
     {{{{77, 7, 200, 30}}, {{87.5, 7, 200, 30}}, {{107, 7, 200, 30}}}}},
    {"ALongTitlePlacedByConstraintsIsCutToTheRoomBesideABackImageButton",
     false,
     {{Side::left, Made::constraints, {50, 44}}, {Side::title, Made::labelByConstraints, {}}},
     {{{{16, 0, 50, 44}, {74, 11.5, 230, 21}},
       {{16, 0, 50, 44}, {74, 11.5, 285, 21}},
       {{20, 0, 50, 44}, {78, 11.5, 316, 21}}}}},
    {"ALongTitleByFrameIsCutToTheRoomBesideARightTextButton",
     false,
     {{Side::right, Made::constraints, {60, 44}}, {Side::title, Made::labelByFrame, {}}},
     {{{{244, 0, 60, 44}, {16, 11.5, 220, 21}},
       {{299, 0, 60, 44}, {16, 11.5, 275, 21}},
       {{334, 0, 60, 44}, {20, 11.5, 306, 21}}}}},
    {"LeftAndRightItemsWithAndWithoutConstraintsRunFromTheMargins",
     false,
     {{Side::left, Made::frame, {30, 30}},
      {Side::left, Made::constraints, {40, 44}},
      {Side::right, Made::constraints, {44, 44}},
      {Side::right, Made::fitting, {24, 24}},
      {Side::title, Made::frame, {80, 30}}},
     {{{{16, 7, 30, 30}, {54, 0, 40, 44}, {260, 0, 44, 44}, {228, 10, 24, 24}, {120, 7, 80, 30}},
       {{16, 7, 30, 30}, {54, 0, 40, 44}, {315, 0, 44, 44}, {283, 10, 24, 24}, {147.5, 7, 80, 30}},
       {{20, 7, 30, 30}, {58, 0, 40, 44}, {350, 0, 44, 44}, {318, 10, 24, 24}, {167, 7, 80, 30}}}}},
    {"ATitleViewBesideARightItemMovesLeftWhereCentringWouldCoverIt",
     false,
     {{Side::right, Made::constraints, {60, 44}}, {Side::title, Made::frame, {200, 30}}},
     {{{{244, 0, 60, 44}, {36, 7, 200, 30}},
       {{299, 0, 60, 44}, {87.5, 7, 200, 30}},
       {{334, 0, 60, 44}, {107, 7, 200, 30}}}}},
};

struct PlacementCase {
    const Layout* layout;
    std::size_t widthIndex;
};

std::vector<PlacementCase> placementCases() {
    std::vector<PlacementCase> cases;
    for (const auto& layout : kLayouts)
        for (std::size_t i = 0; i < kWidths.size(); ++i) cases.push_back({&layout, i});
    return cases;
}

std::shared_ptr<UIView> make(const ItemView& v) {
    switch (v.made) {
        case Made::frame: return std::make_shared<UIView>(CGRect{0, 0, v.size.width, v.size.height});
        case Made::constraints: {
            auto view = std::make_shared<UIView>(CGRect{});
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->widthAnchor().constraintEqualToConstant(v.size.width)->setActive(true);
            view->heightAnchor().constraintEqualToConstant(v.size.height)->setActive(true);
            return view;
        }
        case Made::fitting: return std::make_shared<FittingView>(v.size);
        case Made::labelByFrame:
        case Made::labelByConstraints: {
            auto label = std::make_shared<UILabel>(CGRect{});
            label->setText(std::string(kLongTitle));
            if (v.made == Made::labelByFrame) label->sizeToFit();
            else label->setTranslatesAutoresizingMaskIntoConstraints(false);
            return label;
        }
    }
    return nullptr;
}

class NavigationBarPlacement : public ControllerTest, public WithCase<PlacementCase> {
protected:
    CGFloat width() const { return kWidths[GetParam().widthIndex]; }

    // The case's views in a navigation controller filling a window of the case's width.
    void showCase() {
        window = std::make_shared<UIWindow>(CGRect{0, 0, width(), 667});
        const auto& layout = *GetParam().layout;
        auto root = std::make_shared<UIViewController>();
        nav = std::make_shared<UINavigationController>(root);
        show(nav);
        auto screen = root;
        if (layout.pushed) {
            root->navigationItem()->title = "목록";
            screen = std::make_shared<UIViewController>();
        }
        std::vector<std::shared_ptr<UIBarButtonItem>> left, right;
        for (const auto& v : layout.views) {
            views.push_back(make(v));
            if (v.side == Side::left) left.push_back(std::make_shared<UIBarButtonItem>(views.back()));
            if (v.side == Side::right) right.push_back(std::make_shared<UIBarButtonItem>(views.back()));
            if (v.side == Side::title) screen->navigationItem()->setTitleView(views.back());
        }
        screen->navigationItem()->setLeftBarButtonItems(left);
        screen->navigationItem()->setRightBarButtonItems(right);
        if (layout.pushed) nav->pushViewController(screen, false);
        RunLoop::main().drain();
    }

    std::shared_ptr<UINavigationController> nav;
    std::vector<std::shared_ptr<UIView>> views;
};

CASE_TEST(NavigationBarPlacement, EachViewStandsWhereThePhonePutsItAndNothingIsLeftOpen) {
    showCase();
    const auto bar = nav->navigationBar();
    EXPECT_EQ(bar->frame(), (CGRect{0, 20, width(), 44}));
    const auto& frames = GetParam().layout->frames[GetParam().widthIndex];
    ASSERT_EQ(views.size(), frames.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(views[i]->superview(), bar);
        EXPECT_EQ(views[i]->frame(), frames[i]);
        // A label takes no touch of its own.
        if (!views[i]->isUserInteractionEnabled()) continue;
        const CGRect onScreen = views[i]->convert(views[i]->bounds(), static_cast<const UIView*>(nullptr));
        const auto reached = window->hitTest({onScreen.midX(), onScreen.midY()});
        ASSERT_TRUE(reached);
        EXPECT_TRUE(reached == views[i] || reached->isDescendant(*views[i])) << "a finger reaches the bar";
    }
    EXPECT_EQ(ambiguousLayoutTrace(*window), "");
}

CASE_TEST(NavigationBarPlacement, ASecondLayoutLeavesEveryViewWhereItStands) {
    showCase();
    std::vector<CGRect> first;
    for (const auto& view : views) first.push_back(view->frame());
    nav->navigationBar()->setNeedsLayout();
    window->layoutIfNeeded();
    for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->frame(), first[i]) << i;
}

INSTANTIATE_CASES(Widths, NavigationBarPlacement, placementCases(), [](const auto& info) {
    return std::string(info.param.layout->name) + "At" + std::to_string(kWidths[info.param.widthIndex]);
});

// Whether any constraint held by `holder` names `view`.
bool names(const UIView& holder, const std::shared_ptr<UIView>& view) {
    for (const auto& c : holder.constraints())
        if (c->firstItem() == view || c->secondItem() == view) return true;
    return false;
}

// A title placed by constraints is placed again as its text changes, and
// the bar's constraints on it leave with it, so a screen can show it elsewhere.
TEST_F(ControllerTest, ATitlePlacedByConstraintsFollowsItsTextAndTheBarsConstraintsLeaveWithIt) {
    auto root = std::make_shared<UIViewController>();
    auto nav = std::make_shared<UINavigationController>(root);
    auto title = std::make_shared<UILabel>(CGRect{});
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    title->setText(std::string("확인"));
    root->navigationItem()->setTitleView(title);
    show(nav);
    RunLoop::main().drain();
    EXPECT_EQ(title->frame(), (CGRect{170.5, 11.5, 34, 21}));
    title->setText(std::string("여행지"));
    RunLoop::main().drain();
    EXPECT_EQ(title->frame(), (CGRect{162, 11.5, 51, 21}));
    title->setText(std::string(kLongTitle));
    RunLoop::main().drain();
    EXPECT_EQ(title->frame(), (CGRect{16, 11.5, 343, 21}));

    const auto bar = nav->navigationBar();
    ASSERT_TRUE(names(*bar, title));
    auto pushed = std::make_shared<UIViewController>();
    nav->pushViewController(pushed, false);
    RunLoop::main().drain();
    EXPECT_EQ(title->superview(), nullptr);
    EXPECT_FALSE(names(*bar, title)) << "the bar keeps a constraint on a view it no longer holds";
    EXPECT_TRUE(title->constraints().empty());
    nav->popViewController(false);
    RunLoop::main().drain();
    EXPECT_EQ(title->frame(), (CGRect{16, 11.5, 343, 21}));
    EXPECT_EQ(ambiguousLayoutTrace(*window), "");
}

}  // namespace navigation_bar_placement_tests
