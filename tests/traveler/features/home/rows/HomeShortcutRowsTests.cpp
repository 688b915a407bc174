/*
 * Tests two home rows without a collection strip: the row of vertical buttons and the thin line
 * row. Buttons are found by tag in the cell's content view and tapped, and the action stored in
 * the row model reports which vertical was chosen. The line row is checked through its height
 * calculation and the constraint that results in a shown cell.
 */
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/features/home/rows/KOZMainV2JoinTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV3VerticalButtonsTableViewCell.h"

namespace {

using VerticalCase = KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase;
using HomeShortcutRowTest = HomeRowTest;

// Looks only at direct subviews of the content view, not deeper, and returns null if no button has
// the tag.
std::shared_ptr<UIButton> buttonTagged(const std::shared_ptr<UITableViewCell>& cell, std::int64_t tag) {
    for (const auto& view : cell->contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->tag() == tag) return button;
    return nullptr;
}

TEST_F(HomeShortcutRowTest, ButtonsHandTheirVerticalByTag) {
    std::vector<VerticalCase> chosen;
    auto cell = showRow<KOZMainV3VerticalButtonsTableViewCell>(
        std::make_shared<KOZMainV3VerticalButtonsTableViewCellModel>([&](VerticalCase value) { chosen.push_back(value); }));
    ASSERT_TRUE(cell);
    struct Case { std::int64_t tag; VerticalCase vertical; };
    for (const Case& c : {Case{101, VerticalCase::tourAndTicket}, Case{102, VerticalCase::flight},
                          Case{103, VerticalCase::accommodations}, Case{104, VerticalCase::airtel}}) {
        SCOPED_TRACE(c.tag);
        chosen.clear();
        auto button = buttonTagged(cell, c.tag);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->simulateTap());
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0], c.vertical);
        // The enum's raw value equals the button's tag, so renumbering one side without the other
        // breaks the mapping.
        EXPECT_EQ(chosen[0].rawValue(), c.tag);
    }
    chosen.clear();
    // Tags just outside the range 101 to 104, and the default-like 0, match no vertical. The cell
    // has no such buttons, so the action is called directly with a stray one.
    for (std::int64_t tag : {0, 100, 105}) {
        UIButton stray(CGRect{});
        stray.setTag(tag);
        cell->buttonAction(stray);
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(HomeShortcutRowTest, NoModelOrNoActionDoesNothingAndANewModelReplacesTheOld) {
    registerHomeRowNibs();
    ext::register_<KOZMainV3VerticalButtonsTableViewCell>(*table);
    // Dequeues the cell directly, because showRow would go through a row model and the cell here
    // must not have one yet.
    auto fresh = std::dynamic_pointer_cast<KOZMainV3VerticalButtonsTableViewCell>(
        table->dequeueReusableCell(ext::reuseIdentifier<KOZMainV3VerticalButtonsTableViewCell>(), IndexPath(0, 0)));
    ASSERT_TRUE(fresh);
    buttonTagged(fresh, 101)->simulateTap();  // before any configure: nothing to call

    int first = 0, second = 0;
    // This model exists but holds no action, a different case from having no model at all.
    fresh->configureWithModel(KOZMainV3VerticalButtonsTableViewCellModel());
    buttonTagged(fresh, 102)->simulateTap();
    fresh->configureWithModel(KOZMainV3VerticalButtonsTableViewCellModel([&](VerticalCase) { ++first; }));
    // Two configures follow each other with no tap between. The later action must replace the
    // earlier one, so a single tap leaves first at 0 and second at 1.
    fresh->configureWithModel(KOZMainV3VerticalButtonsTableViewCellModel([&](VerticalCase) { ++second; }));
    buttonTagged(fresh, 103)->simulateTap();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(HomeShortcutRowTest, JoinLineIsOneDevicePixel) {
    struct Case { CGFloat scale; CGFloat height; };
    // The height is 1 divided by the scale, so scale 2 gives 0.5. The last case writes 1.0 / 3
    // because integer 1 / 3 would be 0.
    for (const Case& c : {Case{1, 1}, Case{2, 0.5}, Case{3, 1.0 / 3}}) {
        SCOPED_TRACE(c.scale);
        EXPECT_DOUBLE_EQ(KOZMainV2JoinTableViewCell::lineHeight(c.scale), c.height);
    }
    auto cell = showRow<KOZMainV2JoinTableViewCell>(std::make_shared<KOZMainV2JoinTableViewCellModel>());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_DOUBLE_EQ(cell->lineViewHeightConstraint.lock()->constant(), 0.5);  // the stand-in screen is scale 2
    KOZMainV2JoinTableViewCellModel model;
    EXPECT_EQ(model.reuseIdentifier, "KOZMainV2JoinTableViewCell");
    EXPECT_FALSE(model.selected);
}

}  // namespace
