#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/buttons/ButtonBarTestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"
#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lintra_button_bars_tests {

namespace {

using button_bar_test::builtBar;
using button_bar_test::RecordingResponder;

const UIColor kRed(1, 0, 0, 1);
const UIColor kGreen(0, 1, 0, 1);

std::vector<CGFloat> constants(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    std::vector<CGFloat> values;
    for (const auto& constraint : constraints) values.push_back(constraint->constant());
    return values;
}

// The equal-width constraints between neighbouring buttons of a bar.
int equalWidthConstraintCount(const LintraButtonBar& bar) {
    int count = 0;
    for (const auto& constraint : bar.contentView()->constraints()) {
        const bool betweenButtons = std::dynamic_pointer_cast<UIButton>(constraint->firstItem()) &&
                                    std::dynamic_pointer_cast<UIButton>(constraint->secondItem());
        if (betweenButtons && constraint->firstAttribute() == NSLayoutAttribute::width &&
            constraint->secondAttribute() == NSLayoutAttribute::width) {
            ++count;
        }
    }
    return count;
}

void applyAppearance(LintraBar& bar, const std::function<void(LintraBarAppearance&)>& configure) {
    bar.setAppearance(std::make_shared<LintraBarAppearance>(configure));
}

// --- what every button bar shares

TEST(LintraButtonBarTest, ButtonsChainFromEdgeToEdgeWithTheSpacingAndEdgeInset) {
    auto bar = builtBar<LintraFixedButtonBar>(3);

    ASSERT_EQ(bar->buttons.size(), 3u);
    EXPECT_EQ(bar->buttons[1]->title(UIControlState::normal), "tab 1");
    EXPECT_EQ(constants(bar->edgeMarginConstraints), (std::vector<CGFloat>{16, -16}));
    EXPECT_EQ(constants(bar->horizontalMarginConstraints), (std::vector<CGFloat>{20, 20}));

    bar->setEdgeInset(0);
    bar->setInterItemSpacing(4);
    EXPECT_EQ(constants(bar->edgeMarginConstraints), (std::vector<CGFloat>{0, 0}));
    EXPECT_EQ(constants(bar->horizontalMarginConstraints), (std::vector<CGFloat>{4, 4}));
    bar->setEdgeInset(8);
    EXPECT_EQ(constants(bar->edgeMarginConstraints), (std::vector<CGFloat>{8, -8}));
}

TEST(LintraButtonBarTest, OneItemGetsBothEdgeMarginsAndNoGap) {
    auto bar = builtBar<LintraFixedButtonBar>(1);
    EXPECT_EQ(constants(bar->edgeMarginConstraints), (std::vector<CGFloat>{16, -16}));
    EXPECT_TRUE(bar->horizontalMarginConstraints.empty());
}

TEST(LintraButtonBarTest, ItemImagesAreScaledToTheirWidthKeepingTheAspect) {
    auto bar = LintraBar::make<LintraFixedButtonBar>(CGRect{0, 0, 375, 44});
    auto image = std::make_shared<UIImage>("tab", CGSize{50, 40});
    bar->setItems(std::vector<LintraBar::Item>{LintraBar::Item("Both", image), LintraBar::Item(image)});
    bar->clearAndConstructBar();

    ASSERT_EQ(bar->buttons.size(), 2u);
    const auto& both = *bar->buttons[0];
    EXPECT_EQ(both.image(UIControlState::normal)->size(), (CGSize{20, 16}));
    EXPECT_EQ(both.image(UIControlState::normal)->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(both.title(UIControlState::normal), "Both");
    EXPECT_EQ(bar->buttons[1]->image(UIControlState::normal)->size(), (CGSize{25, 20}));
    EXPECT_EQ(bar->buttons[1]->title(UIControlState::normal), std::nullopt);
}

struct TapCase {
    std::string name;
    int refusedIndex;
    std::vector<int> selected;
};

class LintraButtonBarTapTest : public CaseTest<TapCase> {};

CASE_TEST(LintraButtonBarTapTest, ATapReachesTheResponderUnlessItRefusesTheIndex) {
    auto bar = builtBar<LintraFixedButtonBar>(3);
    auto responder = std::make_shared<RecordingResponder>();
    responder->refusedIndex = GetParam().refusedIndex;
    bar->setResponder(responder);

    bar->buttons[2]->simulateTap();

    EXPECT_EQ(responder->asked, std::vector<int>{2});
    EXPECT_EQ(responder->selected, GetParam().selected);
}

INSTANTIATE_CASES(Taps, LintraButtonBarTapTest,
                  {TapCase{"allowed", -1, {2}}, TapCase{"refused", 2, {}}},
                  [](const auto& info) { return info.param.name; });

TEST(LintraButtonBarTest, AButtonOfAnEarlierBuildSelectsNothing) {
    auto bar = builtBar<LintraFixedButtonBar>(2);
    auto responder = std::make_shared<RecordingResponder>();
    bar->setResponder(responder);
    auto stale = bar->buttons[0];

    bar->clearAndConstructBar();
    bar->tabButtonPressed(*stale);

    EXPECT_TRUE(responder->asked.empty());
    EXPECT_TRUE(responder->selected.empty());
}

TEST(LintraButtonBarTest, FocusGivesTheNewButtonTheSelectedColourAndTheOldOneTheItemColour) {
    auto bar = builtBar<LintraFixedButtonBar>(2);
    bar->setColor(kRed);
    bar->setSelectedColor(kGreen);

    bar->setFocussedButton(bar->buttons[0]);
    bar->setFocussedButton(bar->buttons[1]);

    EXPECT_EQ(bar->buttons[1]->titleColor(UIControlState::normal), kGreen);
    EXPECT_EQ(bar->buttons[1]->tintColor(), kGreen);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), kRed);
    EXPECT_EQ(bar->buttons[0]->tintColor(), kRed);
}

// --- static bars

struct EqualWidthCase {
    std::string name;
    int items;
    int equalWidths;
};

class LintraStaticButtonBarWidthTest : public CaseTest<EqualWidthCase> {};

CASE_TEST(LintraStaticButtonBarWidthTest, EveryButtonAfterTheFirstIsAsWideAsTheOneBefore) {
    auto bar = builtBar<LintraFixedButtonBar>(GetParam().items);
    EXPECT_EQ(equalWidthConstraintCount(*bar), GetParam().equalWidths);
}

INSTANTIATE_CASES(Widths, LintraStaticButtonBarWidthTest,
                  {EqualWidthCase{"oneItem", 1, 0}, EqualWidthCase{"fiveItems", 5, 4}},
                  [](const auto& info) { return info.param.name; });

TEST(LintraStaticButtonBarTest, IsLimitedToFiveItemsWithASlidingLine) {
    auto bar = builtBar<LintraFixedButtonBar>(2);
    EXPECT_EQ(bar->itemCountLimit(), 5);
    EXPECT_EQ(bar->defaultIndicatorStyle(), LintraIndicatorStyle::line());
    ASSERT_TRUE(bar->indicator());
    EXPECT_EQ(bar->indicator()->superview(), bar->contentView());
    ASSERT_TRUE(bar->indicatorLeftMargin && bar->indicatorWidth);
    EXPECT_TRUE(bar->indicatorLeftMargin->isActive());
    EXPECT_EQ(bar->indicatorWidth->firstAttribute(), NSLayoutAttribute::width);
    EXPECT_EQ(LintraBar::make<LintraScrollingButtonBar>()->itemCountLimit(), std::nullopt);
}

TEST(LintraStaticButtonBarTest, EveryWriteOfTheSpacingInsetsTitlesAndImagesByHalfOfIt) {
    auto bar = builtBar<LintraFixedButtonBar>(3);
    bar->setInterItemSpacing(20);
    for (const auto& button : bar->buttons) {
        EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, 10, 0, 10}));
        EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{0, 10, 0, 10}));
    }

    bar->buttons[1]->setTitleEdgeInsets({});
    bar->setInterItemSpacing(20);
    EXPECT_EQ(bar->buttons[1]->titleEdgeInsets(), (UIEdgeInsets{0, 10, 0, 10}));
    EXPECT_EQ(constants(bar->horizontalMarginConstraints), (std::vector<CGFloat>{20, 20}));
}

TEST(LintraStaticButtonBarTest, ItemColoursReachTheirButtonsOnAChangeOnly) {
    auto bar = builtBar<LintraFixedButtonBar>(3);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::highlighted), bar->color().withAlphaComponent(0.3));
    bar->setFocussedButton(bar->buttons[0]);

    bar->setColor(kRed);
    EXPECT_EQ(bar->buttons[1]->titleColor(UIControlState::normal), kRed);
    EXPECT_EQ(bar->buttons[2]->tintColor(), kRed);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), bar->selectedColor());

    bar->setSelectedColor(kGreen);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), kGreen);
    EXPECT_EQ(bar->buttons[0]->tintColor(), kGreen);
    EXPECT_EQ(bar->buttons[1]->titleColor(UIControlState::normal), kRed);

    // The same colours again leave hand-made changes alone.
    bar->buttons[1]->setTitleColor(kGreen, UIControlState::normal);
    bar->buttons[0]->setTitleColor(kRed, UIControlState::normal);
    bar->setColor(kRed);
    bar->setSelectedColor(kGreen);
    EXPECT_EQ(bar->buttons[1]->titleColor(UIControlState::normal), kGreen);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), kRed);
}

// --- the scrolling bar

std::vector<CGFloat> minimumWidths(const LintraScrollingButtonBar& bar) {
    return constants(bar.itemMinimumWidthConstraints());
}

TEST(LintraScrollingButtonBarTest, ButtonsAndIndicatorLieInTheStripThatIsAsTallAsTheBar) {
    auto bar = builtBar<LintraScrollingButtonBar>(3);
    const auto& strip = bar->scrollView()->contentView();

    EXPECT_EQ(bar->scrollView()->superview(), bar->contentView());
    EXPECT_FALSE(bar->scrollView()->showsHorizontalScrollIndicator);
    ASSERT_EQ(bar->buttons.size(), 3u);
    for (const auto& button : bar->buttons) EXPECT_EQ(button->superview(), strip);
    ASSERT_TRUE(bar->indicator());
    EXPECT_EQ(bar->indicator()->superview(), strip);
    EXPECT_EQ(bar->indicatorLeftMargin->firstAttribute(), NSLayoutAttribute::left);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::highlighted), bar->color().withAlphaComponent(0.3));
}

TEST(LintraScrollingButtonBarTest, ANewMinimumItemWidthReachesTheButtonsWithoutARebuild) {
    auto bar = builtBar<LintraScrollingButtonBar>(3);
    ASSERT_EQ(bar->itemMinimumWidthConstraints().size(), 3u);
    EXPECT_EQ(minimumWidths(*bar), (std::vector<CGFloat>{44, 44, 44}));
    const auto& first = bar->itemMinimumWidthConstraints()[0];
    EXPECT_EQ(first->relation(), NSLayoutRelation::greaterThanOrEqual);
    EXPECT_EQ(first->holder(), bar->buttons[0]);
    const auto buttonsBefore = bar->buttons;

    applyAppearance(*bar, [](LintraBarAppearance& a) { a.layout.minimumItemWidth = 80; });

    EXPECT_EQ(minimumWidths(*bar), (std::vector<CGFloat>{80, 80, 80}));
    EXPECT_EQ(bar->buttons, buttonsBefore);
}

TEST(LintraScrollingButtonBarTest, TheScrollSwitchAnimatesTheIndicatorOnAChangeOnly) {
    auto bar = builtBar<LintraScrollingButtonBar>(3);
    EXPECT_TRUE(bar->isScrollEnabled());
    UIView::resetAnimationRecords();

    bar->setScrollEnabled(true);
    EXPECT_EQ(UIView::animationCount(), 0);

    applyAppearance(*bar, [](LintraBarAppearance& a) { a.interaction.isScrollEnabled = false; });
    EXPECT_FALSE(bar->isScrollEnabled());
    EXPECT_FALSE(bar->scrollView()->isScrollEnabled);
    EXPECT_EQ(UIView::animationCount(), 1);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.3);
}

TEST(LintraScrollingButtonBarTest, TheEdgeFadeMasksTheContentWhileTheAppearanceAsksForIt) {
    auto bar = builtBar<LintraScrollingButtonBar>(3);
    EXPECT_FALSE(bar->fadeGradientLayer());

    applyAppearance(*bar, [](LintraBarAppearance& a) { a.style.showEdgeFade = true; });
    auto fade = bar->fadeGradientLayer();
    ASSERT_TRUE(fade);
    EXPECT_EQ(bar->contentView()->layer().mask, fade);
    EXPECT_EQ(fade->frame(), (CGRect{0, 0, 375, 44}));
    EXPECT_EQ(fade->colors, (std::vector<UIColor>{ColorName::clear.color(), ColorName::white.color(),
                                                  ColorName::white.color(), ColorName::clear.color()}));
    EXPECT_EQ(fade->locations, (std::vector<double>{0.02, 0.05, 0.95, 0.98}));
    EXPECT_EQ(fade->startPoint, (CGPoint{0.0, 0.5}));
    EXPECT_EQ(fade->endPoint, (CGPoint{1.0, 0.5}));

    // Every layout pass sizes it to the bar.
    bar->setFrame({0, 0, 320, 48});
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    EXPECT_EQ(fade->frame(), (CGRect{0, 0, 320, 48}));

    applyAppearance(*bar, [](LintraBarAppearance& a) { a.style.showEdgeFade = true; });
    EXPECT_NE(bar->fadeGradientLayer(), fade);

    applyAppearance(*bar, [](LintraBarAppearance&) {});
    EXPECT_FALSE(bar->fadeGradientLayer());
    EXPECT_FALSE(bar->contentView()->layer().mask);
}

struct DistributionCase {
    std::string name;
    LintraScrollingButtonBar::ItemDistribution distribution;
    bool progressive;
    std::optional<CGFloat> indicatorWidth;  // none: the bar has no indicator
    CGFloat expectedInset;
    bool expectsError;
};

class LintraScrollingButtonBarDistributionTest : public CaseTest<DistributionCase> {};

CASE_TEST(LintraScrollingButtonBarDistributionTest, ContentInsetsPlaceTheCurrentItem) {
    const auto& row = GetParam();
    auto bar = builtBar<LintraScrollingButtonBar>(3, 375);
    // A preferred line keeps the indicator as wide as its width constraint
    // says; a style without a class leaves the bar without one.
    if (row.indicatorWidth) bar->indicatorWidth->setConstant(*row.indicatorWidth);
    const auto preferred = row.indicatorWidth ? LintraIndicatorStyle::line()
                                              : LintraIndicatorStyle::custom(LintraClass<LintraIndicator>{});
    ScopedKOZLogCapture log;

    applyAppearance(*bar, [&](LintraBarAppearance& a) {
        a.indicator.preferredStyle = preferred;
        a.layout.itemDistribution = row.distribution;
        a.indicator.isProgressive = row.progressive;
        a.layout.edgeInset = 16;
    });

    EXPECT_EQ(bool(bar->indicator()), row.indicatorWidth.has_value());
    const UIEdgeInsets insets = bar->scrollView()->contentInset();
    EXPECT_EQ(insets.left, row.expectedInset);
    EXPECT_EQ(insets.right, row.expectedInset);
    const auto errors = std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("LintraScrollingButtonBar Error - 'centered' item distribution is not supported when "
                         "using a progressive indicator.") != std::string::npos;
    });
    EXPECT_EQ(errors, row.expectsError ? 1 : 0);
}

using Distribution = LintraScrollingButtonBar::ItemDistribution;
INSTANTIATE_CASES(
    Distributions, LintraScrollingButtonBarDistributionTest,
    {DistributionCase{"centredAroundTheIndicator", Distribution::centered, false, 80, 131.5, false},
     DistributionCase{"centredWithoutIndicator", Distribution::centered, false, std::nullopt, 171.5,
                      false},
     DistributionCase{"centredProgressiveFallsBackLeft", Distribution::centered, true, 80, 0, true},
     DistributionCase{"leftAligned", Distribution::leftAligned, false, 80, 0, false}},
    [](const auto& info) { return info.param.name; });

TEST(LintraScrollingButtonBarTest, ItemColoursReachTheirButtonsOnAChangeOnly) {
    auto bar = builtBar<LintraScrollingButtonBar>(3);
    bar->setFocussedButton(bar->buttons[1]);

    bar->setColor(kRed);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), kRed);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::highlighted), kRed.withAlphaComponent(0.3));
    EXPECT_EQ(bar->buttons[2]->tintColor(), kRed);
    EXPECT_EQ(bar->buttons[1]->titleColor(UIControlState::normal), bar->selectedColor());

    bar->setSelectedColor(kGreen);
    EXPECT_EQ(bar->buttons[1]->titleColor(UIControlState::normal), kGreen);
    EXPECT_EQ(bar->buttons[1]->tintColor(), kGreen);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), kRed);

    bar->buttons[0]->setTitleColor(kGreen, UIControlState::normal);
    bar->setColor(kRed);
    EXPECT_EQ(bar->buttons[0]->titleColor(UIControlState::normal), kGreen);
}

}  // namespace

}  // namespace lintra_button_bars_tests
