#include "OfferDetailRowsTestSupport.h"

#include "platform/ui/controls/UITextView.h"
#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/offer_detail/KOZInsetableTextTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_insetable_text_table_view_cell_tests {

namespace {

using Model = KOZInsetableTextTableViewCellModel;
using Cell = KOZInsetableTextTableViewCell;

// The featured review's look: 15-point regular, 5 points between lines.
// Hangul advances 15 points, lines are 18 tall.
NSAttributedString reviewText(int syllables) {
    std::string text;
    for (int i = 0; i < syllables; ++i) text += "가";
    return TextStyle{.font = ext::font::regular(15), .lineSpacing = 5}.apply(text);
}

constexpr UIEdgeInsets kReviewInset{4, 16, 4, 16};

// The table is narrower than the screen: the row measures against the
// screen, never the table.
class TextRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
    CGFloat viewWidth() const override { return 200; }

    static CGFloat rowHeight(Cell& cell) {
        return cell.contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    }
};

TEST_F(TextRow, TheTextViewIsAsTallAsItsTextUpTo75PointsAsATable) {
    // The screen less the review inset holds 22 syllables a line.
    const int perLine = static_cast<int>((SCREEN_WIDTH() - 32) / 15);
    struct Case {
        const char* name;
        int syllables;
        UIEdgeInsets inset;
        CGFloat textHeight;
    } cases[] = {
        {"one full line", perLine, kReviewInset, 18},
        {"one more wraps", perLine + 1, kReviewInset, 18 + 5 + 18},
        {"three lines", 3 * perLine, kReviewInset, 3 * 18 + 2 * 5},
        {"five lines are cut to 75", 5 * perLine, kReviewInset, 75},
        {"no inset: the whole screen width", perLine + 2, {}, 18},
        // As on the phone, an empty text view is one line of its own font tall.
        {"empty text", 0, kReviewInset, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<Model>(reviewText(c.syllables), c.inset);
        auto cell = showRow<Cell>(model);
        ASSERT_NE(cell, nullptr);
        auto view = cell->textView.lock();
        const CGFloat textHeight = c.textHeight < 0 ? view->font->lineHeight() : c.textHeight;
        EXPECT_EQ(cell->textViewHeight(), textHeight);
        EXPECT_EQ(view->attributedText(), model->attrString);
        EXPECT_EQ(pin(view, NSLayoutAttribute::height), textHeight);
        EXPECT_EQ(pinnedInsets(view), c.inset);
        EXPECT_EQ(rowHeight(*cell), c.inset.top + textHeight + c.inset.bottom);
    }
}

TEST_F(TextRow, TheTextCannotBeScrolledEditedOrSelectedAndATapShowsNoSelection) {
    auto cell = showRow<Cell>(std::make_shared<Model>(reviewText(3)));
    ASSERT_NE(cell, nullptr);
    auto view = cell->textView.lock();
    EXPECT_FALSE(view->isScrollEnabled);
    EXPECT_FALSE(view->isEditable);
    EXPECT_FALSE(view->isSelectable);
    EXPECT_EQ(view->textContainer().lineFragmentPadding(), 0);
    EXPECT_EQ(view->textContainer().lineBreakMode(), NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(view->textContainerInset(), UIEdgeInsets{});
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
}

TEST_F(TextRow, AReusedCellTakesTheNewTextsHeightAndInsetAtOnce) {
    auto tall = std::make_shared<Model>(reviewText(200), kReviewInset);
    auto cell = showRow<Cell>(tall);
    ASSERT_NE(cell, nullptr);
    auto view = cell->textView.lock();
    EXPECT_EQ(pin(view, NSLayoutAttribute::height), 75);
    const auto constraints = builderConstraintCount(view);

    cell->prepareForReuse();
    EXPECT_EQ(view->attributedText().string(), "");
    EXPECT_EQ(cell->model(), tall);  // kept until the next binding

    auto shortText = std::make_shared<Model>(reviewText(2), UIEdgeInsets{10, 20, 10, 20});
    ASSERT_EQ(showRow<Cell>(shortText), cell);
    EXPECT_EQ(view->attributedText().string(), "가가");
    EXPECT_EQ(pin(view, NSLayoutAttribute::height), 18);
    EXPECT_EQ(pinnedInsets(view), (UIEdgeInsets{10, 20, 10, 20}));
    EXPECT_EQ(builderConstraintCount(view), constraints);
    EXPECT_EQ(rowHeight(*cell), 38);
}

}  // namespace

}  // namespace koz_insetable_text_table_view_cell_tests
