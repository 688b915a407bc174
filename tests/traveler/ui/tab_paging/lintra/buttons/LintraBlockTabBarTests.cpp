#include "traveler/ui/tab_paging/lintra/buttons/LintraBlockTabBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/traveler/ui/tab_paging/lintra/buttons/ButtonBarTestSupport.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lintra_block_tab_bar_tests {

namespace {

using button_bar_test::builtBar;

const UIColor kRed(1, 0, 0, 1);
const UIColor kGreen(0, 1, 0, 1);

std::vector<std::shared_ptr<UIButton>> buttonsIn(const std::shared_ptr<UIView>& view) {
    std::vector<std::shared_ptr<UIButton>> buttons;
    for (const auto& subview : view->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(subview)) buttons.push_back(button);
    }
    return buttons;
}

class LintraBlockTabBarTest : public testing::Test {
protected:
    void SetUp() override {
        bar = builtBar<LintraBlockTabBar>(3);
        maskButtons = buttonsIn(bar->maskContentView());
    }

    std::shared_ptr<LintraBlockTabBar> bar;
    std::vector<std::shared_ptr<UIButton>> maskButtons;
};

TEST_F(LintraBlockTabBarTest, DrawsEveryItemTwiceTheUpperLayerShowingOnlyThroughTheBlock) {
    ASSERT_TRUE(bar->buttonContentView() && bar->maskContentView());
    const auto& layers = bar->contentView()->subviews();
    const auto buttonLayer = std::find(layers.begin(), layers.end(), bar->buttonContentView());
    const auto maskLayer = std::find(layers.begin(), layers.end(), bar->maskContentView());
    ASSERT_NE(maskLayer, layers.end());
    EXPECT_LT(buttonLayer, maskLayer);

    EXPECT_EQ(bar->buttons, buttonsIn(bar->buttonContentView()));
    ASSERT_EQ(maskButtons.size(), 3u);
    EXPECT_EQ(maskButtons[2]->title(UIControlState::normal), "tab 2");
    EXPECT_FALSE(bar->maskContentView()->isUserInteractionEnabled());
    EXPECT_EQ(bar->maskContentView()->layer().mask, bar->indicatorMaskView()->layerPointer());

    for (const auto& button : maskButtons) {
        EXPECT_EQ(button->titleColor(UIControlState::normal), bar->selectedColor());
        EXPECT_EQ(button->actionCount(UIControlEvents::touchUpInside), 0u);
    }
    for (const auto& button : bar->buttons) {
        EXPECT_EQ(button->titleColor(UIControlState::normal), bar->color());
        EXPECT_EQ(button->actionCount(UIControlEvents::touchUpInside), 1u);
    }
}

TEST_F(LintraBlockTabBarTest, TheMaskFollowsTheBlockAsThePositionMoves) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    bar->transitionStore = store;
    bar->updatePosition(1, SorvikNavigationDirection::forward);
    bar->layoutIfNeeded();

    // The block stands where its constraints put it, on the second item.
    const CGRect block = bar->indicator()->frame();
    EXPECT_EQ(bar->indicatorMaskView()->frame(), block);
    EXPECT_TRUE(bar->buttons[1]->frame().contains({block.midX(), block.midY()})) << block.origin.x;
}

TEST_F(LintraBlockTabBarTest, TapsReachTheResponderThroughTheButtonLayer) {
    auto responder = std::make_shared<button_bar_test::RecordingResponder>();
    bar->setResponder(responder);
    bar->buttons[1]->simulateTap();
    maskButtons[2]->simulateTap();
    EXPECT_EQ(responder->selected, std::vector<int>{1});
}

TEST_F(LintraBlockTabBarTest, AlwaysShowsTheBlockWhateverTheAppearancePrefers) {
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraBlockIndicator>(bar->indicator()));
    EXPECT_FALSE(bar->usePreferredIndicatorStyle());

    bar->setAppearance(std::make_shared<LintraBarAppearance>(
        [](LintraBarAppearance& a) { a.indicator.preferredStyle = LintraIndicatorStyle::line(); }));

    EXPECT_TRUE(std::dynamic_pointer_cast<LintraBlockIndicator>(bar->indicator()));
    EXPECT_EQ(bar->itemCountLimit(), 5);
}

TEST_F(LintraBlockTabBarTest, TheItemColourRecoloursTheWholeButtonLayerAndNothingElse) {
    bar->setFocussedButton(bar->buttons[0]);
    bar->setColor(kRed);

    for (const auto& button : bar->buttons) {
        EXPECT_EQ(button->titleColor(UIControlState::normal), kRed);
        EXPECT_EQ(button->tintColor(), kRed);
    }
    for (const auto& button : maskButtons) EXPECT_EQ(button->titleColor(UIControlState::normal), bar->selectedColor());
}

TEST_F(LintraBlockTabBarTest, TheSelectedColourRecoloursTheMaskLayerOnly) {
    const UIColor before = bar->buttons[0]->titleColor(UIControlState::normal).value();
    bar->setSelectedColor(kGreen);

    for (const auto& button : maskButtons) {
        EXPECT_EQ(button->titleColor(UIControlState::normal), kGreen);
        EXPECT_EQ(button->tintColor(), kGreen);
    }
    for (const auto& button : bar->buttons) EXPECT_EQ(button->titleColor(UIControlState::normal), before);
}

TEST_F(LintraBlockTabBarTest, FontAndSpacingReachBothLayers) {
    const UIFont font = UIFont::systemFont(11, UIFont::Weight::bold);
    bar->setTextFont(font);
    bar->setInterItemSpacing(12);

    auto every = bar->buttons;
    every.insert(every.end(), maskButtons.begin(), maskButtons.end());
    for (const auto& button : every) {
        EXPECT_EQ(button->titleLabel()->font(), font);
        EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, 6, 0, 6}));
        EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{0, 6, 0, 6}));
    }
}

TEST(LintraBlockTabBarBeforeConstructionTest, ChangesNothingBeforeItsLayersExist) {
    auto bar = LintraBar::make<LintraBlockTabBar>(CGRect{0, 0, 375, 44});
    bar->setColor(kRed);
    bar->setSelectedColor(kGreen);
    bar->setTextFont(UIFont::systemFont(11));
    bar->setInterItemSpacing(4);
    EXPECT_FALSE(bar->buttonContentView());
    EXPECT_FALSE(bar->maskContentView());
    EXPECT_TRUE(bar->buttons.empty());
}

}  // namespace

}  // namespace lintra_block_tab_bar_tests
