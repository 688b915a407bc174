/*
 * Checks that a block style becomes a band colour, a line colour and three layout constants on the
 * separator row, and that showing one style after another leaves nothing behind. A style travels
 * inside a model to the cell through showRow or produce, and lookOf reads the outcome back from
 * the cell's outlets for comparison. The order of the style cases matters, because a later case
 * proves that the former one was undone.
 */
#include "../CellTestSupport.h"

#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

class BlockSeparatorRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZCommonSeparatorForBlockTableViewCell>(*table);
    }
};

// The gaps above and below the line and its thickness add up to the row's height, so the default
// look gives 0 + 0.5 + 7 = 7.5 points.
struct Look {
    UIColor band, line;
    CGFloat above, below, thickness;
};

// The outlets are locked and dereferenced unchecked, so they must be connected and both background
// colours set before a cell is passed in.
Look lookOf(KOZCommonSeparatorForBlockTableViewCell& cell) {
    return {*cell.contentView()->backgroundColor(), *cell.lineView.lock()->backgroundColor(),
            cell.lineTopSpaceConstraint.lock()->constant(), cell.lineBottomSpaceConstraint.lock()->constant(),
            cell.lineHeightConstraint.lock()->constant()};
}

TEST_F(BlockSeparatorRow, EachStyleSetsAllFiveValuesEvenOnAReusedCell) {
    const UIColor white75 = UIColor::withWhite(0.75);
    const UIColor red = UIColor::red();
    // The single-line case carries red and 3 but expects this same look, so neither value reaches
    // the row.
    const Look defaultLook{ColorName::gray60.color(), ColorName::gray400.color(), 0, 7, 0.5};
    struct Case {
        const char* name;
        BlockCellStyle style;
        Look look;
    } cases[] = {
        {"top", BlockCellStyle::top{19, white75, ColorName::gray200.color(), 0.5},
         {ColorName::gray200.color(), white75, 19, 0, 0.5}},
        {"default after top", {}, defaultLook},
        {"bottom", BlockCellStyle::bottom{12, red, red, 2}, {red, red, 0, 12, 2}},
        {"single line draws the default look", BlockCellStyle::singleLine{red, 3}, defaultLook},
    };
    // Kept in this order, the default must undo the 19-point top gap, and the last case must drop
    // the 12-point bottom gap and the red.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZCommonSeparatorForBlockTableViewCell>(
            std::make_shared<KOZCommonSeparatorForBlockModel>(c.style));
        ASSERT_NE(cell, nullptr);
        auto look = lookOf(*cell);
        EXPECT_EQ(look.band, c.look.band);
        EXPECT_EQ(look.line, c.look.line);
        EXPECT_EQ(look.above, c.look.above);
        EXPECT_EQ(look.below, c.look.below);
        EXPECT_EQ(look.thickness, c.look.thickness);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        // The row's height follows from the spaces and the line.
        EXPECT_DOUBLE_EQ(cell->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height,
                         c.look.above + c.look.thickness + c.look.below);
    }
}

TEST_F(BlockSeparatorRow, NoModelAndAFreshCellShowTheDefaultHairline) {
    KOZCommonSeparatorForBlockModel model;
    EXPECT_EQ(model.reuseIdentifier, "KOZCommonSeparatorForBlockTableViewCell");
    EXPECT_FALSE(model.selected);
    EXPECT_TRUE(std::holds_alternative<BlockCellStyle::default_>(model.style().value));

    auto fresh = std::dynamic_pointer_cast<KOZCommonSeparatorForBlockTableViewCell>(
        UINib::loadNibNamed("KOZCommonSeparatorForBlockTableViewCell"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->lineHeightConstraint.lock()->constant(), 0.5);

    auto cell = produce<KOZCommonSeparatorForBlockTableViewCell>(
        *std::make_shared<KOZCommonSeparatorForBlockModel>(BlockCellStyle::bottom{12, UIColor::red(), UIColor::red(), 2}));
    // Dropping the model has to bring the lower gap from 12 back to 7 and the band from red to the
    // default gray.
    cell->setModel(nullptr);
    EXPECT_EQ(lookOf(*cell).below, 7);
    EXPECT_EQ(*cell->contentView()->backgroundColor(), ColorName::gray60.color());
}

}  // namespace
