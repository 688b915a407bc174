/*
 * Checks the tab bar menu, the content view of its items and the badge view against fixed expected
 * values. The menu tests share a fixture that registers the icon assets under the names in the row
 * table, so the images the menu returns can be compared by name. The content view and badge tests
 * build their views directly and force a layout before reading fonts and frames. The badge test
 * runs once for each case and branches on the kind of value that case holds.
 */
#include "traveler/config/vocabulary/TabBarMenu.h"

#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/base/KOZTabBarItemContentView.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

struct MenuRow {
    int raw;
    const char* title;
    const char* normal;
    const char* selected;
};

// Each row serves twice: SetUp registers its two icon names, and the raw value test expects the
// menu to return images with those same names.
const MenuRow kRows[] = {
    {0, "홈", "ic_home_md_gray_600", "ic_home_md_blue_500"},
    {1, "위시리스트", "ic_wishlist_md_gray_600", "ic_wishlist_md_blue_500"},
    {2, "메시지", "ic_message_md_gray_600", "ic_message_md_blue_500"},
    {3, "예약내역", "ic_reservation_md_gray_600", "ic_reservation_md_blue_500"},
    {4, "프로필", "ic_person_md_gray_600", "ic_person_md_blue_500"},
};

class TabBarMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& r : kRows) {
            UIImage::registerAsset(r.normal, CGSize{24, 24});
            UIImage::registerAsset(r.selected, CGSize{24, 24});
        }
    }
    // The assets are registered through static calls, so they are removed here to keep them from
    // carrying over into later tests.
    void TearDown() override { UIImage::removeAllAssets(); }
};

TEST_F(TabBarMenuTest, RawValuesNameTheFiveTabsAndAll) {
    // The raw value -1 is a menu of its own, while -2 and 5 give none. Together with the loop over
    // 0 to 4 this pins both edges of the accepted range.
    EXPECT_EQ(TabBarMenu::fromRawValue(-1), TabBarMenu::all);
    EXPECT_EQ(TabBarMenu::fromRawValue(5), std::nullopt);
    EXPECT_EQ(TabBarMenu::fromRawValue(-2), std::nullopt);
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.title);
        auto menu = TabBarMenu::fromRawValue(r.raw);
        // The assertion ends the test on an empty optional, because the next line dereferences it.
        ASSERT_TRUE(menu.has_value());
        auto parts = menu->tabBar();
        EXPECT_EQ(parts.title, r.title);
        ASSERT_TRUE(parts.image && parts.selectedImage);
        EXPECT_EQ(parts.image->name(), r.normal);
        EXPECT_EQ(parts.selectedImage->name(), r.selected);
        // Drawn in their own colours, never tinted.
        EXPECT_EQ(parts.image->renderingMode(), UIImage::RenderingMode::alwaysOriginal);
    }
    // The menu for all tabs still returns two images, of zero size and not equal to each other, so
    // callers need no null check for it.
    auto all = TabBarMenu::all.tabBar();
    EXPECT_EQ(all.title, "");
    ASSERT_TRUE(all.image && all.selectedImage);
    EXPECT_EQ(all.image->size(), (CGSize{0, 0}));
    EXPECT_NE(all.image, all.selectedImage);
}

TEST_F(TabBarMenuTest, EveryReadMakesANewItemWithItsOwnView) {
    auto first = std::dynamic_pointer_cast<UIContentTabBarItem>(TabBarMenu::ask.item());
    auto second = std::dynamic_pointer_cast<UIContentTabBarItem>(TabBarMenu::ask.item());
    ASSERT_TRUE(first && second);
    // These compare pointers, not contents: two reads must give two item objects, and the items
    // must not share one content view.
    EXPECT_NE(first, second);
    EXPECT_NE(first->contentView(), second->contentView());
    EXPECT_EQ(first->title, "메시지");
    auto view = std::dynamic_pointer_cast<KOZTabBarItemContentView>(first->contentView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->textColor, ColorName::gray600.color());
    EXPECT_EQ(view->highlightTextColor, ColorName::blue500.color());
    EXPECT_EQ(view->renderingMode, UIImage::RenderingMode::alwaysOriginal);
    EXPECT_EQ(view->badgeOffset, (CGPoint{12.5, -18.0}));
    auto badge = view->badgeView();
    // The cast only proves the badge's concrete type; its colour is then read through the base
    // pointer.
    ASSERT_TRUE(std::dynamic_pointer_cast<KOZTabBarItemBadgeView>(badge));
    EXPECT_EQ(badge->badgeColor, ColorName::red400.color());
}

TEST(KOZTabBarItemContentView, EveryLayoutSetsTheSemiboldTitle) {
    auto view = std::make_shared<KOZTabBarItemContentView>(CGRect{0, 0, 75, 49});
    // A font that layout has to replace is set first, so the check cannot pass on a semibold font
    // left from construction.
    view->titleLabel()->setFont(ext::font::regular(14));
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(view->titleLabel()->font(), ext::font::semiBold(10));
}

// Each choice bounces the icon, chosen again or not, animated or not; the
// completion runs at once, before the bounce is over.
TEST(KOZTabBarItemContentView, SelectAndReselectBounceAndCompleteAtOnce) {
    auto view = std::make_shared<KOZTabBarItemContentView>(CGRect{0, 0, 75, 49});
    int completions = 0;
    view->select(false, [&] { ++completions; });
    // Checked directly after the call, with no waiting, so the completion must have run inside
    // select itself and exactly once.
    EXPECT_EQ(completions, 1);
    view->reselect(true, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    auto& layer = view->imageView()->layer();
    // Two choices leave two animations under separate keys: the unanimated select adds a bounce
    // too, and the reselect does not replace it.
    ASSERT_EQ(layer.animationKeys().size(), 2u);
    auto bounce = std::dynamic_pointer_cast<CAKeyframeAnimation>(layer.animation(layer.animationKeys()[0]));
    ASSERT_TRUE(bounce);
    EXPECT_EQ(bounce->keyPath, "transform.scale");
    EXPECT_EQ(bounce->duration, 0.35);
    ASSERT_EQ(bounce->values.size(), 3u);
    // The middle of the three scale values is 0.9, so the icon shrinks by a tenth within the 0.35
    // seconds.
    EXPECT_EQ(std::get<CGFloat>(bounce->values[1]), 0.9);
}

// The optional value has three meanings: none hides the badge, an empty string shows a plain dot,
// and other text shows a label.
struct BadgeCase {
    const char* name;
    std::optional<std::string> value;
    CGRect bounds;
    bool shown;
};

class KOZTabBarItemBadgeViewTest : public CaseTest<BadgeCase> {};

CASE_TEST(KOZTabBarItemBadgeViewTest, SizeAndLayoutFollowTheValue) {
    const BadgeCase& c = GetParam();
    auto badge = std::make_shared<KOZTabBarItemBadgeView>(c.bounds);
    badge->badgeValue = c.value;
    badge->setNeedsLayout();
    badge->layoutIfNeeded();
    // The fitting size is what the badge asks for, while the frames checked below follow from the
    // bounds the case gave it; the two need not agree.
    const CGSize fitting = badge->sizeThatFits(CGSize{100, 100});
    EXPECT_EQ(fitting.height, 6);
    EXPECT_EQ(badge->imageView()->isHidden(), !c.shown);
    EXPECT_EQ(badge->badgeLabel()->isHidden(), !c.shown);
    if (!c.value) {
        EXPECT_EQ(fitting.width, 6);
    } else if (c.value->empty()) {
        // Only a lower bound is checked for the dot, since its width of 10 may grow by whatever a
        // label measures for empty text.
        EXPECT_GE(fitting.width, 10);
        const CGRect dot = badge->imageView()->frame();
        // The dot is a 6 point square centred in the bounds: for 20 by 14 its origin is (20 - 6) /
        // 2 = 7 and (14 - 6) / 2 = 4. A corner radius of 3, half the side, makes it a circle.
        EXPECT_EQ(dot, (CGRect{(c.bounds.size.width - 6) / 2, (c.bounds.size.height - 6) / 2, 6, 6}));
        EXPECT_EQ(badge->imageView()->layer().cornerRadius, 3);
    } else {
        // A plain label with no font set measures the text within a practically unlimited size, so
        // the badge must come out exactly 10 points wider than that label.
        UILabel label;
        label.setText(*c.value);
        EXPECT_EQ(fitting.width, label.sizeThatFits(CGSize{1e9, 1e9}).width + 10);
        EXPECT_EQ(badge->imageView()->frame(), (CGRect{0, 0, c.bounds.size.width, c.bounds.size.height}));
    }
}

INSTANTIATE_CASES(Values, KOZTabBarItemBadgeViewTest,
                  {BadgeCase{"None", std::nullopt, {0, 0, 20, 20}, false},
                   BadgeCase{"Dot", "", {0, 0, 20, 14}, true},
                   BadgeCase{"Text", "12", {0, 0, 24, 6}, true}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
