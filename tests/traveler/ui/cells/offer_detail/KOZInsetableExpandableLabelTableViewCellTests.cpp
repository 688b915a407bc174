#include "OfferDetailRowsTestSupport.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "traveler/ui/cells/offer_detail/KOZInsetableExpandableLabelTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_insetable_expandable_label_table_view_cell_tests {

namespace {

using Model = KOZInsetableExpandableLabelTableViewCellModel;
using Cell = KOZInsetableExpandableLabelTableViewCell;

// At the label's 17-point default a line of the 375-point row holds 22
// Hangul syllables.
NSAttributedString hangul(int syllables) {
    std::string text;
    for (int i = 0; i < syllables; ++i) text += "가";
    return NSAttributedString(text);
}

class ExpandableLabelRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
    static std::string shown(const Cell& cell) { return cell.label.lock()->text().value_or(""); }
};

TEST_F(ExpandableLabelRow, ShortTextsShowWholeAndLongOnesCutToThreeLinesWithDots) {
    struct Case {
        const char* name;
        int syllables;
        bool cut;
    } cases[] = {{"one line", 10, false}, {"three full lines", 66, false}, {"just over", 67, true}, {"long", 300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = std::make_shared<Model>(hangul(c.syllables));
        auto cell = showRow<Cell>(row);
        ASSERT_NE(cell, nullptr);
        auto label = cell->label.lock();
        EXPECT_EQ(label->collapsedNumberOfLines(), 3);
        EXPECT_EQ(label->collapsedAttributedLink().string(), "...");
        EXPECT_TRUE(label->shouldCollapse());
        EXPECT_EQ(label->fullAttributedText(), hangul(c.syllables));
        EXPECT_EQ(text::hasSuffix(shown(*cell), "..."), c.cut) << shown(*cell);
        EXPECT_LE(label->sizeThatFits({375, 0}).height, 3 * std::ceil(1.2 * 17));
    }
}

TEST_F(ExpandableLabelRow, ATapOpensTheTextInPlaceAndTheModelKeepsItOpen) {
    auto row = std::make_shared<Model>(hangul(100), UIEdgeInsets{8, 16, 8, 16});
    auto cell = showRow<Cell>(row);
    ASSERT_NE(cell, nullptr);
    auto label = cell->label.lock();
    EXPECT_EQ(label->delegate.lock().get(), static_cast<ExpandableLabelDelegate*>(cell.get()));
    EXPECT_EQ(label->frame().size.width, 375 - 32);

    ASSERT_TRUE(label->tapRecognizer()->fire());
    EXPECT_FALSE(row->collapsed);
    EXPECT_EQ(shown(*cell), hangul(100).string());

    // Shown again later, it is still open; a second tap closes it.
    ASSERT_EQ(showRow<Cell>(row), cell);
    EXPECT_EQ(shown(*cell), hangul(100).string());
    label->tapRecognizer()->fire();
    EXPECT_TRUE(row->collapsed);
    EXPECT_TRUE(text::hasSuffix(shown(*cell), "..."));
}

TEST_F(ExpandableLabelRow, TheInsetReachesTheLabelAtTheConstraintPass) {
    auto cell = showRow<Cell>(std::make_shared<Model>(hangul(5)));
    ASSERT_NE(cell, nullptr);
    auto label = std::static_pointer_cast<UIView>(cell->label.lock());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(pinnedInsets(label), UIEdgeInsets{});

    auto inset = std::make_shared<Model>(hangul(5), UIEdgeInsets{4, 16, 4, 20});
    ASSERT_EQ(showRow<Cell>(inset), cell);
    cell->updateConstraints();
    EXPECT_EQ(pinnedInsets(label), (UIEdgeInsets{4, 16, 4, 20}));
}

TEST_F(ExpandableLabelRow, AReusedCellShowsNothingOfItsLastRowAndStartsFromTheNewModel) {
    auto opened = std::make_shared<Model>(hangul(100));
    auto cell = showRow<Cell>(opened);
    ASSERT_NE(cell, nullptr);
    cell->label.lock()->labelTapped();
    ASSERT_FALSE(opened->collapsed);

    cell->prepareForReuse();
    EXPECT_EQ(cell->label.lock()->text(), std::nullopt);
    EXPECT_EQ(cell->model(), nullptr);

    auto fresh = std::make_shared<Model>(hangul(90));
    ASSERT_EQ(showRow<Cell>(fresh), cell);
    EXPECT_TRUE(cell->label.lock()->isCollapsed());
    EXPECT_TRUE(text::hasSuffix(shown(*cell), "..."));
    // The old model hears nothing of the new row.
    cell->label.lock()->labelTapped();
    EXPECT_FALSE(fresh->collapsed);
    EXPECT_FALSE(opened->collapsed);
}

}  // namespace

}  // namespace koz_insetable_expandable_label_table_view_cell_tests
