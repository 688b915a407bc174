/*
 * Checks the colour arithmetic of the menu and how a title cell chooses its look. Configuring the
 * cell with an item, a selected flag and options sets the title and the full look; layout
 * attributes then carry a progress that blends the colours. The fixture gives each test its own
 * options and an unconfigured cell, so a test may change the options freely.
 */
#include "traveler/ui/paging_menu/cells/PagingTitleCell.h"

#include "tests/traveler/ui/paging_menu/PagingTestItems.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An item without a title.
struct Plain : PagingItem {
    int n = 0;
    friend bool operator==(const Plain& a, const Plain& b) { return a.n == b.n; }
    friend bool operator<(const Plain& a, const Plain& b) { return a.n < b.n; }
};

}  // namespace

// A std::hash specialisation must be declared in a scope that encloses std, so the unnamed
// namespace closes before it and reopens after it.
template <>
struct std::hash<Plain> {
    std::size_t operator()(const Plain& p) const noexcept { return static_cast<std::size_t>(p.n); }
};

namespace {

// The tolerance absorbs rounding in channels that come from divisions by 255.
void expectColor(const UIColor& color, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    const auto c = ext::components(color);
    EXPECT_NEAR(c.red, r, 1e-12);
    EXPECT_NEAR(c.green, g, 1e-12);
    EXPECT_NEAR(c.blue, b, 1e-12);
    EXPECT_NEAR(c.alpha, a, 1e-12);
}

TEST(ColourBlending, ComponentsAndInterpolation) {
    expectColor(UIColor::withWhite(0.5, 0.25), 0.5, 0.5, 0.5, 0.25);
    const PagingOptions o;
    // The default text colour is black, so the halfway channels are half of the selected colour's
    // 3, 125 and 233.
    expectColor(ext::interpolate(o.textColor, o.selectedTextColor, 0.5), 1.5 / 255, 62.5 / 255, 116.5 / 255, 1);
    expectColor(ext::interpolate(o.backgroundColor, o.selectedBackgroundColor, 0.7), 0, 0, 0, 0);
    // Progress outside 0 to 1 is clamped: -2 gives the first colour and 7 the second.
    expectColor(ext::interpolate(UIColor::black(), UIColor::white(), -2), 0, 0, 0, 1);
    expectColor(ext::interpolate(UIColor::black(), UIColor::white(), 7), 1, 1, 1, 1);
}

class PagingTitleCellTest : public ::testing::Test {
protected:
    PagingCellLayoutAttributes attributes(CGFloat progress) {
        PagingCellLayoutAttributes a(IndexPath(0, 0));
        a.frame = {0, 0, 100, 40};
        a.progress = progress;
        return a;
    }
    PagingOptions options;
    std::shared_ptr<PagingTitleCell> cell = std::make_shared<PagingTitleCell>(CGRect{});
};

TEST_F(PagingTitleCellTest, ShowsTheTitleInTheLookOfItsSelectedFlag) {
    cell->setPagingItem(item(3), true, options);
    auto label = cell->titleLabel();
    EXPECT_EQ(label->superview(), cell->contentView());
    EXPECT_EQ(label->text(), "T3");
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::center);
    EXPECT_EQ(label->textColor(), options.selectedTextColor);
    EXPECT_EQ(cell->backgroundColor(), options.selectedBackgroundColor);
    cell->setPagingItem(item(4), false, options);
    EXPECT_EQ(label->textColor(), options.textColor);
    // The cell was made with an empty rectangle; the 100 by 40 size arrives with the attributes,
    // and layoutSubviews passes it on to the label.
    cell->apply(attributes(0));
    cell->layoutSubviews();
    EXPECT_EQ(label->frame(), (CGRect{0, 0, 100, 40}));
}

TEST_F(PagingTitleCellTest, ProgressBlendsColoursButNotTheFontAndASelectionChangeRestores) {
    options.selectedFont = UIFont::systemFont(18, UIFont::Weight::bold);
    cell->setPagingItem(item(3), true, options);
    // Progress 0 is the unselected end of the blend, so the text turns black although the cell was
    // configured as selected. The font does not follow progress.
    cell->apply(attributes(0));
    EXPECT_EQ(cell->titleLabel()->textColor(), UIColor(0, 0, 0, 1));
    EXPECT_EQ(cell->titleLabel()->font(), options.selectedFont);
    cell->apply(attributes(0.5));
    expectColor(cell->titleLabel()->textColor(), 1.5 / 255, 62.5 / 255, 116.5 / 255, 1);
    // Passing the flag the cell already has is enough to drop the blend and bring back the full
    // selected colour.
    cell->setSelected(cell->isSelected());
    EXPECT_EQ(cell->titleLabel()->textColor(), options.selectedTextColor);
}

TEST_F(PagingTitleCellTest, AnItemWithoutATitleKeepsThePreviousModel) {
    cell->setPagingItem(item(3), false, options);
    // Without a title the call leaves the label as it was: the true flag has no effect on the text
    // colour either.
    cell->setPagingItem(Plain{}, true, options);
    EXPECT_EQ(cell->titleLabel()->text(), "T3");
    EXPECT_EQ(cell->titleLabel()->textColor(), options.textColor);
}

TEST_F(PagingTitleCellTest, AFreshCellIgnoresSelectionAndAttributes) {
    const auto before = cell->titleLabel()->textColor();
    cell->setSelected(true);
    cell->apply(attributes(1));
    EXPECT_EQ(cell->titleLabel()->text(), std::nullopt);
    EXPECT_EQ(cell->titleLabel()->textColor(), before);
    EXPECT_FALSE(cell->backgroundColor());
}

TEST_F(PagingTitleCellTest, OptionsChangedLaterReachTheCellOnlyAtTheNextConfiguration) {
    cell->setPagingItem(item(1), false, options);
    options.textColor = UIColor::red();
    // Redrawing uses the options as they were at configuration, so the text is still black here.
    cell->setSelected(false);
    EXPECT_EQ(cell->titleLabel()->textColor(), UIColor::black());
    cell->setPagingItem(item(1), false, options);
    EXPECT_EQ(cell->titleLabel()->textColor(), UIColor::red());
}

TEST(PagingCellDeathTest, TheBaseCellCannotShowAnItem) {
    auto cell = std::make_shared<PagingCell>(CGRect{});
    PagingOptions options;
    EXPECT_DEATH(cell->setPagingItem(item(1), false, options), "setPagingItem: not implemented");
}

}  // namespace
