/*
 * Covers how a list of gallery settings turns into one options value. Each item carries a kind and
 * a value; `galleryOptions` folds a list of them over built-in values, with a later item replacing
 * an earlier one of the same kind. `defaultGalleryConfiguration` supplies such a list, and its
 * tests check both the raw items and the options they fold into. The close button's image is
 * looked up by asset name, so the fixture registers it before the list is made.
 */
#include "traveler/ui/gallery/GalleryConfiguration.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <gtest/gtest.h>

namespace {

using Item = GalleryConfigurationItem;

TEST(GalleryOptions, AnEmptyListGivesTheValuesForAbsentItems) {
    const GalleryOptions options = galleryOptions({});
    EXPECT_EQ(options.imageDividerWidth, 10);
    // Spinner style and colour stay unset rather than getting a value, so code that reads them
    // must handle their absence.
    EXPECT_FALSE(options.spinnerStyle);
    EXPECT_FALSE(options.spinnerColor);
    EXPECT_EQ(options.closeButton, nullptr);
    EXPECT_EQ(options.pagingMode, GalleryPagingMode::standard);
    EXPECT_EQ(options.closeLayout, CloseButtonLayout::pinLeft(25, 16));
    EXPECT_EQ(options.headerViewLayout, HeaderLayout::center(25));
    EXPECT_EQ(options.footerViewLayout, FooterLayout::center(25));
    EXPECT_FALSE(options.statusBarHidden);
    EXPECT_FALSE(options.hideDecorationViewsOnLaunch);
}

TEST(GalleryOptions, TheLastItemOfAKindWinsAndOtherKindsKeepTheirs) {
    auto first = std::make_shared<UIButton>();
    auto second = std::make_shared<UIButton>();
    // Close layout, close button and status bar flag each appear twice with other kinds in
    // between, so the later entry has to win by its place in the list, not by being adjacent.
    const GalleryOptions options = galleryOptions({
        Item::closeLayout(CloseButtonLayout::pinLeft(1, 2)),
        Item::pagingMode(GalleryPagingMode::carousel),
        Item::closeButton(first),
        Item::statusBarHidden(true),
        Item::closeLayout(CloseButtonLayout::pinRight(30, 12)),
        Item::closeButton(second),
        Item::headerViewLayout(HeaderLayout::pinBoth(5, 6, 7)),
        Item::footerViewLayout(FooterLayout::pinRight(8, 9)),
        Item::statusBarHidden(false),
        Item::hideDecorationViewsOnLaunch(true),
        Item::spinnerStyle(UIActivityIndicatorView::Style::gray),
        Item::spinnerColor(UIColor::red()),
        Item::imageDividerWidth(4),
    });
    EXPECT_EQ(options.closeLayout, CloseButtonLayout::pinRight(30, 12));
    EXPECT_EQ(options.closeButton, second);
    EXPECT_EQ(options.pagingMode, GalleryPagingMode::carousel);
    // The later false overrides the earlier true, although false is also the value for an absent
    // item.
    EXPECT_FALSE(options.statusBarHidden);
    EXPECT_TRUE(options.hideDecorationViewsOnLaunch);
    EXPECT_EQ(options.headerViewLayout, HeaderLayout::pinBoth(5, 6, 7));
    EXPECT_EQ(options.footerViewLayout, FooterLayout::pinRight(8, 9));
    EXPECT_EQ(options.spinnerStyle, UIActivityIndicatorView::Style::gray);
    EXPECT_EQ(options.spinnerColor, UIColor::red());
    EXPECT_EQ(options.imageDividerWidth, 4);
}

TEST(GalleryConfigurationItem, CarriesItsKindAndOnlyItsOwnValue) {
    const Item hidden = Item::statusBarHidden(true);
    EXPECT_EQ(hidden.kind(), Item::Kind::statusBarHidden);
    ASSERT_NE(hidden.value<bool>(), nullptr);
    EXPECT_TRUE(*hidden.value<bool>());
    // Asking for a type other than the stored one gives null instead of a conversion.
    EXPECT_EQ(hidden.value<CGFloat>(), nullptr);
    // This item is made from a bool too, so the kind is what tells it from `statusBarHidden`.
    EXPECT_EQ(Item::hideDecorationViewsOnLaunch(true).kind(), Item::Kind::hideDecorationViewsOnLaunch);
}

class DefaultGalleryConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty registry, so assets left by other tests cannot play a part.
        UIImage::removeAllAssets();
        UIImage::registerAsset("btn_reviewevent_close", {44, 44});
    }
    void TearDown() override { UIImage::removeAllAssets(); }
};

TEST_F(DefaultGalleryConfiguration, ListsTheTenItemsInOrder) {
    const GalleryConfiguration list = defaultGalleryConfiguration();
    using K = Item::Kind;
    const std::vector<K> kinds = {K::imageDividerWidth, K::spinnerStyle,     K::spinnerColor,    K::closeButton,
                                  K::pagingMode,        K::headerViewLayout, K::footerViewLayout, K::closeLayout,
                                  K::statusBarHidden,   K::hideDecorationViewsOnLaunch};
    // Stops the test on a length mismatch, because the loop indexes `list` by the expected kinds.
    ASSERT_EQ(list.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(list[i].kind(), kinds[i]) << i;

    const GalleryOptions options = galleryOptions(list);
    EXPECT_EQ(options.imageDividerWidth, 10);
    EXPECT_EQ(options.spinnerStyle, UIActivityIndicatorView::Style::white);
    EXPECT_EQ(options.spinnerColor, ColorName::white.color());
    EXPECT_EQ(options.pagingMode, GalleryPagingMode::standard);
    // The header and footer values differ from those for absent items, center(25) for both, so
    // they show that the list's own entries took effect.
    EXPECT_EQ(options.headerViewLayout, HeaderLayout::center(20));
    EXPECT_EQ(options.footerViewLayout, FooterLayout::center(0));
    EXPECT_EQ(options.closeLayout, CloseButtonLayout::pinLeft(statusBarHeight(), 8));
    EXPECT_FALSE(options.statusBarHidden);
    EXPECT_FALSE(options.hideDecorationViewsOnLaunch);

    ASSERT_NE(options.closeButton, nullptr);
    EXPECT_EQ(options.closeButton->frame(), (CGRect{0, 0, 44, 44}));
    auto image = options.closeButton->image(UIControlState::normal);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "btn_reviewevent_close");
}

TEST_F(DefaultGalleryConfiguration, MakesANewCloseButtonOnEveryCall) {
    // A view has one superview at a time, so a button shared between two galleries would be pulled
    // out of the first. Both options live until the comparison is done, so equal addresses could
    // not come from reused memory.
    EXPECT_NE(galleryOptions(defaultGalleryConfiguration()).closeButton,
              galleryOptions(defaultGalleryConfiguration()).closeButton);
}

}  // namespace
