#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/buttons/ButtonBarTestSupport.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using button_bar_test::builtBar;
using button_bar_test::RecordingResponder;

// The constraint among `constraints` relating `item`'s `attribute` to
// anything, when there is one.
std::shared_ptr<NSLayoutConstraint> constraintOn(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints,
                                                 const std::shared_ptr<UIView>& item, NSLayoutAttribute attribute) {
    for (const auto& constraint : constraints) {
        if (constraint->firstItem() == item && constraint->firstAttribute() == attribute) return constraint;
    }
    return nullptr;
}

// Three buttons side by side, 100 points each, as the layout would put
// them (the bar is never laid out here).
class LintraButtonBarHitTest : public testing::Test {
protected:
    void SetUp() override {
        bar = builtBar<LintraFixedButtonBar>(3, 300);
        bar->contentView()->setFrame({0, 0, 300, 44});
        for (int i = 0; i < 3; ++i) bar->buttons[static_cast<std::size_t>(i)]->setFrame({100.0 * i, 0, 100, 44});
        responder = std::make_shared<RecordingResponder>();
        responder->refusedIndex = 2;
        bar->setResponder(responder);
    }

    std::shared_ptr<LintraFixedButtonBar> bar;
    std::shared_ptr<RecordingResponder> responder;
};

TEST_F(LintraButtonBarHitTest, ARefusedItemSwallowsTheTouchOthersKeepThePlatformsHit) {
    EXPECT_EQ(bar->hitTest({150, 20}), bar->buttons[1]);
    EXPECT_EQ(bar->hitTest({250, 20}), nullptr);
    EXPECT_EQ(responder->asked, (std::vector<int>{1, 2}));

    // A touch on the refused button's title is a touch on the button.
    auto title = bar->buttons[2]->titleLabel();
    title->setFrame({10, 10, 80, 24});
    EXPECT_EQ(bar->hitTest({250, 20}), nullptr);

    // And the refusal never lets a tap through either.
    bar->buttons[2]->simulateTap();
    EXPECT_TRUE(responder->selected.empty());
}

TEST_F(LintraButtonBarHitTest, HitsOffTheButtonsOrWithoutAResponderPassUnchanged) {
    bar->buttons[1]->setFrame({100, 0, 50, 44});
    EXPECT_EQ(bar->hitTest({175, 20}), bar->contentView());
    EXPECT_EQ(bar->hitTest({400, 20}), nullptr);
    EXPECT_EQ(responder->asked, std::vector<int>{});

    bar->setResponder(std::weak_ptr<LintraBarResponder>{});
    EXPECT_EQ(bar->hitTest({250, 20}), bar->buttons[2]);
}

TEST(LintraButtonBarTest, ButtonsGiveWayAtTheirPrioritiesAndFillTheBarsHeight) {
    auto bar = builtBar<LintraFixedButtonBar>(2);
    const auto& view = bar->contentView();
    for (const auto& button : bar->buttons) {
        auto height = constraintOn(button->constraints(), button, NSLayoutAttribute::height);
        ASSERT_TRUE(height);
        EXPECT_EQ(height->constant(), 40);
        EXPECT_EQ(height->priority(), UILayoutPriority(500));
        for (auto edge : {NSLayoutAttribute::top, NSLayoutAttribute::bottom}) {
            auto pin = constraintOn(view->constraints(), button, edge);
            ASSERT_TRUE(pin);
            EXPECT_EQ(pin->secondItem(), view);
            EXPECT_EQ(pin->priority(), UILayoutPriority::required);
        }
        EXPECT_EQ(button->contentCompressionResistancePriority(UILayoutConstraintAxis::horizontal),
                  UILayoutPriority(400));
        EXPECT_EQ(button->contentCompressionResistancePriority(UILayoutConstraintAxis::vertical),
                  UILayoutPriority::defaultHigh);
        EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{12, 0, 12, 0}));
        EXPECT_TRUE(button->titleLabel()->adjustsFontSizeToFitWidth);
    }
    for (const auto& list : {bar->edgeMarginConstraints, bar->horizontalMarginConstraints}) {
        for (const auto& constraint : list) EXPECT_EQ(constraint->priority(), UILayoutPriority(500));
    }
}

TEST(LintraButtonBarTest, NoItemsLeaveNoButtonsAndNoMargins) {
    auto bar = builtBar<LintraFixedButtonBar>(3);
    bar->setItems(std::vector<LintraBar::Item>{});
    bar->clearAndConstructBar();
    EXPECT_TRUE(bar->buttons.empty());
    EXPECT_TRUE(bar->edgeMarginConstraints.empty());
    EXPECT_TRUE(bar->horizontalMarginConstraints.empty());
}

TEST(LintraButtonBarTest, AnImageThatScalesToNothingIsLeftOutButTheTitleStays) {
    // The scrolling bar keeps the title inset the buttons are made with.
    auto empty = std::make_shared<UIImage>("empty", CGSize{0, 0});
    auto bar = builtBar<LintraScrollingButtonBar>({LintraBar::Item("Both", empty), LintraBar::Item(empty)});

    ASSERT_EQ(bar->buttons.size(), 2u);
    EXPECT_FALSE(bar->buttons[0]->image(UIControlState::normal));
    EXPECT_EQ(bar->buttons[0]->title(UIControlState::normal), "Both");
    EXPECT_EQ(bar->buttons[0]->titleEdgeInsets(), (UIEdgeInsets{0, 5, 0, 0}));
    EXPECT_FALSE(bar->buttons[1]->image(UIControlState::normal));
}

struct ContextCase {
    std::string name;
    std::optional<int> focussed;
    LintraButtonBar::ButtonContext context;
    std::vector<int> visited;
};

class LintraButtonBarContextTest : public CaseTest<ContextCase> {};

CASE_TEST(LintraButtonBarContextTest, VisitsTheButtonsOfTheContextInOrder) {
    const auto& row = GetParam();
    auto bar = builtBar<LintraFixedButtonBar>(3);
    if (row.focussed) bar->setFocussedButton(bar->buttons[static_cast<std::size_t>(*row.focussed)]);
    std::vector<int> visited;
    bar->updateButtons(row.context, [&](UIButton& button) {
        for (std::size_t i = 0; i < bar->buttons.size(); ++i) {
            if (bar->buttons[i].get() == &button) visited.push_back(static_cast<int>(i));
        }
    });
    EXPECT_EQ(visited, row.visited);
}

using Context = LintraButtonBar::ButtonContext;
INSTANTIATE_CASES(Contexts, LintraButtonBarContextTest,
                  {ContextCase{"all", 1, Context::all, {0, 1, 2}},
                   ContextCase{"target", 1, Context::target, {1}},
                   ContextCase{"unselected", 1, Context::unselected, {0, 2}},
                   ContextCase{"targetWithoutFocus", std::nullopt, Context::target, {}},
                   ContextCase{"unselectedWithoutFocus", std::nullopt, Context::unselected,
                               {0, 1, 2}}},
                  [](const auto& info) { return info.param.name; });

TEST(LintraButtonBarTest, AnUpdateNegatesTrailingAndAlreadyNegativeConstants) {
    auto bar = builtBar<LintraFixedButtonBar>(2);
    const auto& leading = bar->edgeMarginConstraints.front();
    const auto& gap = bar->horizontalMarginConstraints.front();
    gap->setConstant(-3);

    bar->updateConstraints(bar->horizontalMarginConstraints, 9);
    bar->updateConstraints(bar->edgeMarginConstraints, 7);
    EXPECT_EQ(gap->constant(), -9);
    EXPECT_EQ(leading->constant(), 7);
    EXPECT_EQ(bar->edgeMarginConstraints.back()->constant(), -7);
}

TEST(LintraButtonBarTest, SpacingRewritesEvenTheSameValueAndMovesTheIndicatorBack) {
    auto bar = builtBar<LintraFixedButtonBar>(3, 300);
    auto store = std::make_shared<LintraBarTransitionStore>();
    bar->transitionStore = store;
    bar->updatePosition(1, SorvikNavigationDirection::neutral);
    const CGFloat margin = bar->indicatorLeftMargin->constant();
    bar->indicatorLeftMargin->setConstant(-50);
    bar->horizontalMarginConstraints[0]->setConstant(1);

    bar->setInterItemSpacing(bar->interItemSpacing());

    EXPECT_EQ(bar->horizontalMarginConstraints[0]->constant(), 20);
    EXPECT_EQ(bar->indicatorLeftMargin->constant(), margin);

    bar->indicatorLeftMargin->setConstant(-50);
    bar->edgeMarginConstraints[1]->setConstant(3);
    bar->setEdgeInset(bar->edgeInset());
    EXPECT_EQ(bar->edgeMarginConstraints[1]->constant(), -16);
    EXPECT_EQ(bar->indicatorLeftMargin->constant(), margin);
}

TEST(LintraButtonBarTest, FontPaddingAndRenderingReachTheButtonsOnAChangeOnly) {
    auto bar = builtBar<LintraFixedButtonBar>(
        {LintraBar::Item("a", std::make_shared<UIImage>("i", CGSize{10, 10})), LintraBar::Item("b")});
    auto& first = *bar->buttons[0];
    auto& second = *bar->buttons[1];
    const UIFont handMade = UIFont::systemFont(9);
    second.titleLabel()->setFont(handMade);
    second.setContentEdgeInsets({});
    first.setImage(first.image(UIControlState::normal)->withRenderingMode(UIImage::RenderingMode::automatic),
                   UIControlState::normal);

    // The same values again leave hand-made changes alone.
    bar->setTextFont(bar->textFont());
    bar->setItemVerticalPadding(bar->itemVerticalPadding());
    bar->setImageRenderingMode(bar->imageRenderingMode());
    EXPECT_EQ(second.titleLabel()->font(), handMade);
    EXPECT_EQ(second.contentEdgeInsets(), UIEdgeInsets{});
    EXPECT_EQ(first.image(UIControlState::normal)->renderingMode(), UIImage::RenderingMode::automatic);

    const UIFont bold = UIFont::boldSystemFont(14);
    bar->setTextFont(bold);
    bar->setItemVerticalPadding(6);
    bar->setImageRenderingMode(UIImage::RenderingMode::alwaysOriginal);
    EXPECT_EQ(first.titleLabel()->font(), bold);
    EXPECT_EQ(second.titleLabel()->font(), bold);
    EXPECT_EQ(first.contentEdgeInsets(), (UIEdgeInsets{6, 0, 6, 0}));
    EXPECT_EQ(second.contentEdgeInsets(), (UIEdgeInsets{6, 0, 6, 0}));
    EXPECT_EQ(first.image(UIControlState::normal)->renderingMode(), UIImage::RenderingMode::alwaysOriginal);
    EXPECT_FALSE(second.image(UIControlState::normal));
}

TEST(LintraButtonBarTest, FocussingTheFocussedButtonAgainLeavesEveryColour) {
    auto bar = builtBar<LintraFixedButtonBar>(2);
    bar->setFocussedButton(bar->buttons[0]);
    const UIColor handMade(0.1, 0.2, 0.3, 1);
    bar->buttons[0]->setTitleColor(handMade, UIControlState::normal);
    bar->buttons[1]->setTintColor(handMade);

    bar->setFocussedButton(bar->buttons[0]);

    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), handMade);
    EXPECT_EQ(bar->buttons[1]->tintColor(), handMade);

    bar->setFocussedButton(nullptr);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), bar->color());
}

struct ProgressiveMarginCase {
    std::string name;
    bool capable;
    bool progressive;
    CGFloat margin;
    CGFloat expected;
};

class LintraButtonBarProgressiveMarginTest : public CaseTest<ProgressiveMarginCase> {};

CASE_TEST(LintraButtonBarProgressiveMarginTest, TheLeftMarginFollowsTheProgressiveSetting) {
    const auto& row = GetParam();
    auto bar = builtBar<LintraFixedButtonBar>(3);
    bar->indicator()->setProgressiveCapable(row.capable);
    bar->indicatorLeftMargin->setConstant(row.margin);

    bar->setAppearance(std::make_shared<LintraBarAppearance>([&](LintraBarAppearance& a) {
        // The indicator the bar has, so that it is kept rather than remade.
        a.indicator.preferredStyle = LintraIndicatorStyle::line();
        a.indicator.isProgressive = row.progressive;
        a.layout.edgeInset = 16;
    }));

    EXPECT_EQ(bar->indicatorLeftMargin->constant(), row.expected);
}

INSTANTIATE_CASES(
    Margins, LintraButtonBarProgressiveMarginTest,
    {ProgressiveMarginCase{"slidingFromZeroStepsInsideTheInset", true, false, 0, -16},
     ProgressiveMarginCase{"progressiveReturnsToTheEdge", true, true, 40, 0},
     ProgressiveMarginCase{"progressiveAtTheEdgeStays", true, true, 0, 0},
     ProgressiveMarginCase{"slidingElsewhereStays", true, false, 40, 40},
     ProgressiveMarginCase{"anIndicatorThatCannotGrowIsLeftAlone", false, false, 0, 0}},
    [](const auto& info) { return info.param.name; });

}  // namespace
