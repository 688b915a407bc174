/*
 * Binds inset label models to table rows and checks the text, the line limit, the edge constants
 * and the fitted row height. A model reaches the cell through the table's data, and the cell keeps
 * a pointer to it, so a later change to the model can still take effect. Reuse drops the model and
 * the text but leaves the constraints in place. The last test stays on the data side and reads a
 * row's action and values without a cell.
 */
#include "../CellTestSupport.h"

#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"

namespace {

class InsetableTextRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZInsetableLabelTableViewCell>(*table);
    }
};

TEST_F(InsetableTextRow, TheRowShowsItsModelAsATable) {
    struct Case {
        const char* name;
        int numberOfLines;
        UIEdgeInsets inset;
    } cases[] = {
        {"text alone fills the row", 0, {}},
        {"two lines inside an inset", 2, {4, 16, 0, 16}},
        {"recent search row", 0, {14, 16, 14, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<KOZInsetableLabelTableViewCellModel>(NSAttributedString("제목"), c.numberOfLines,
                                                                           std::nullopt, std::nullopt, c.inset);
        auto cell = produce<KOZInsetableLabelTableViewCell>(*model);
        ASSERT_NE(cell, nullptr);
        auto label = cell->label.lock();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->attributedText()->string(), "제목");
        // 0 means no limit, as in UILabel, so only the case with 2 caps the text.
        EXPECT_EQ(label->numberOfLines(), c.numberOfLines);
        EXPECT_EQ(pinnedInsets(label), c.inset);
        EXPECT_EQ(cell->model(), model);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        // The row is the label's height plus the inset above and below.
        auto height = cell->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
        // 375 is the row's width, so side insets of 16 leave 343 for the text; 10000 is high
        // enough not to limit the height. With the inset {14, 16, 14, 16} the row must be 28
        // higher than the label.
        auto labelHeight = label->sizeThatFits({375 - c.inset.left - c.inset.right, 10000}).height;
        EXPECT_DOUBLE_EQ(height, c.inset.top + labelHeight + c.inset.bottom);
    }
}

TEST_F(InsetableTextRow, ANewInsetMovesTheSameConstraintsAndReuseEmptiesTheLabel) {
    auto first = std::make_shared<KOZInsetableLabelTableViewCellModel>(NSAttributedString("a\nb"), 2, std::nullopt,
                                                                       std::nullopt, UIEdgeInsets{4, 16, 0, 16});
    auto cell = showRow<KOZInsetableLabelTableViewCell>(first);
    ASSERT_NE(cell, nullptr);
    auto label = cell->label.lock();
    auto constraints = builderConstraintCount(label);
    // One constraint for each edge; the count must stay at 4 when a new inset arrives.
    EXPECT_EQ(constraints, 4u);

    auto second = std::make_shared<KOZInsetableLabelTableViewCellModel>(NSAttributedString("c"), 0, std::nullopt,
                                                                        std::nullopt, UIEdgeInsets{14, 16, 14, 16});
    second->folded = true;  // carried, never shown
    tableData->section(0)->items = {second};
    table->reloadData();
    // The rest of the test reads through the label held from the first binding, so the reload has
    // to hand back the same cell.
    ASSERT_EQ(table->cellForRow(IndexPath(0, 0)), cell);
    EXPECT_EQ(pinnedInsets(label), (UIEdgeInsets{14, 16, 14, 16}));
    EXPECT_EQ(builderConstraintCount(label), constraints);
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->attributedText()->string(), "c");

    // A shared model's changed inset shows at the next constraint pass.
    second->inset = UIEdgeInsets{1, 2, 3, 4};
    cell->updateConstraints();
    EXPECT_EQ(pinnedInsets(label), (UIEdgeInsets{1, 2, 3, 4}));

    cell->prepareForReuse();
    EXPECT_EQ(cell->model(), nullptr);
    // Reuse removes the attributed text altogether; an empty string would fail here.
    EXPECT_EQ(label->attributedText(), std::nullopt);
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(pinnedInsets(label), (UIEdgeInsets{1, 2, 3, 4}));  // kept until the next model
}

TEST_F(InsetableTextRow, ATappedRowHandsItsActionAndValuesToTheScreen) {
    auto model = std::make_shared<KOZInsetableLabelTableViewCellModel>(
        NSAttributedString("도쿄"), 0, "recentlySearchText", Variant::Map{{"text", Variant("도쿄")}});
    tableData->addSection(0)->append(model);
    // A row's item doubles as its ActionValues, so the cast gives the action and values of the
    // model appended above.
    auto tapped = std::dynamic_pointer_cast<ActionValues>(tableData->item(IndexPath(0, 0)));
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->action, "recentlySearchText");
    EXPECT_EQ(tapped->values->at("text"), Variant("도쿄"));
    EXPECT_EQ(model->reuseIdentifier, "KOZInsetableLabelTableViewCell");
    EXPECT_FALSE(model->selected);
    EXPECT_FALSE(model->folded);
}

}  // namespace
