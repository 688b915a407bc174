/*
 * Tests a text row that folds to a few lines behind a link, unfolds on a tap and can carry an
 * image in a corner. The folded state lives in the model, so it outlasts reuse and reload of the
 * cell, while the text view and its height constraint are set again from it when the model is
 * bound. Taps, expand and fold change the state and report through the two handlers, which the
 * fixture records in events in call order.
 */
#include "../CellTestSupport.h"

#include "platform/ui/text/NSLayoutManager.h"
#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/text/NSTextStorage.h"
#include "traveler/ui/cells/insetable/KOZInsetableReadMoreTextTableViewCell.h"
#include "traveler/ui/kit/text/FoldingTextView.h"

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size check comes first because the unsigned subtraction would wrap round for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Ten lines of text at the row's width.
NSAttributedString longText() {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "여행 후기가 아주 길게 이어지는 줄입니다 여행 후기가 아주 길게 이어지는 줄입니다 ";
    return NSAttributedString(text);
}

class ReadMoreRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZInsetableReadMoreTextTableViewCell>(*table);
    }
    std::shared_ptr<KOZInsetableReadMoreTextTableViewCellModel> folding(
        std::optional<TextViewImageAttributes> image = std::nullopt, UIEdgeInsets inset = {16, 16, 16, 16}) {
        return std::make_shared<KOZInsetableReadMoreTextTableViewCellModel>(
            longText(),
            ReadMoreTruncationAttributes(NSAttributedString(" 더보기"), NSAttributedString(" 접기"),
                                         [this] { events.push_back("expand"); }, [this] { events.push_back("trim"); }),
            std::move(image), 3, inset);
    }
    // A tap on the last glyph shown: the link text at the end.
    static void tapLink(FoldingTextView& view) {
        auto& manager = view.layoutManager();
        const auto length = view.textStorage().length();
        // length - 2 picks the last character but one, which lies inside the link both for the
        // folded and for the unfolded text. The text must hold at least two characters.
        const CGRect rect = manager.boundingRect(NSRange{length - 2, 1}, view.textContainer());
        view.touchesEnded({rect.midX(), rect.midY()});
        // Lays out at once, so that the height read right after a tap is the new one.
        view.layoutIfNeeded();
    }
    static CGFloat heightConstraint(const KOZInsetableReadMoreTextTableViewCell& cell) {
        return *pin(cell.textView(), NSLayoutAttribute::height);
    }

    std::vector<std::string> events;
};

TEST_F(ReadMoreRow, AnUnlimitedTextShowsWholeWithoutImageOrLinks) {
    auto model = std::make_shared<KOZInsetableReadMoreTextTableViewCellModel>(NSAttributedString("짧은 글"));
    EXPECT_FALSE(model->folded);
    EXPECT_EQ(model->reuseIdentifier, "KOZInsetableReadMoreTextTableViewCell");
    auto cell = showRow<KOZInsetableReadMoreTextTableViewCell>(model);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textView()->text(), "짧은 글");
    EXPECT_TRUE(cell->customImageView()->isHidden());
    EXPECT_EQ(pinnedInsets(cell->textView()), UIEdgeInsets{});
    EXPECT_EQ(heightConstraint(*cell), cell->textViewHeight());
    EXPECT_GT(cell->textViewHeight(), 0);
}

TEST_F(ReadMoreRow, TapsFoldAndUnfoldOnceEachAndTheStateSurvivesReuse) {
    auto model = folding();
    // A model with a line limit and links starts folded; one built from a text alone starts
    // unfolded.
    EXPECT_TRUE(model->folded);
    auto cell = showRow<KOZInsetableReadMoreTextTableViewCell>(model);
    ASSERT_NE(cell, nullptr);
    auto view = cell->textView();
    EXPECT_TRUE(endsWith(view->text(), " 더보기")) << view->text();
    const CGFloat folded = heightConstraint(*cell);
    // ceil(14.4) is 15 for a line, so three lines make 45.
    EXPECT_EQ(folded, std::ceil(1.2 * 12) * 3);  // three lines of the text view's 12-point default
    EXPECT_EQ(pinnedInsets(view), (UIEdgeInsets{16, 16, 16, 16}));

    tapLink(*view);
    EXPECT_FALSE(model->folded);
    EXPECT_TRUE(endsWith(view->text(), " 접기")) << view->text();
    EXPECT_GT(heightConstraint(*cell), folded);
    EXPECT_EQ(heightConstraint(*cell), cell->textViewHeight());
    EXPECT_EQ(events, std::vector<std::string>{"expand"});

    // Binding the unfolded model again shows the whole text at once.
    table->reloadData();
    EXPECT_TRUE(endsWith(view->text(), " 접기"));

    tapLink(*view);
    EXPECT_TRUE(model->folded);
    EXPECT_EQ(heightConstraint(*cell), folded);
    // The reload between the two taps adds no event: binding an unfolded model does not count as
    // an expansion.
    EXPECT_EQ((events), (std::vector<std::string>{"expand", "trim"}));

    // Folded again after unfolding, then scrolled away and back: still folded.
    tapLink(*view);
    tapLink(*view);
    // prepareForReuse empties the view and turns trimming off but does not touch the model's
    // folded flag, from which the next binding restores the state.
    cell->prepareForReuse();
    EXPECT_EQ(view->text(), "");
    EXPECT_FALSE(view->shouldTrim());
    table->reloadData();
    EXPECT_TRUE(model->folded);
    EXPECT_TRUE(endsWith(view->text(), " 더보기"));
    EXPECT_EQ((events), (std::vector<std::string>{"expand", "trim", "expand", "trim"}));
}

TEST_F(ReadMoreRow, ExpandAndFoldCallTheirHandlerOnceAndNothingWhenTheStateStays) {
    auto model = folding();
    auto cell = showRow<KOZInsetableReadMoreTextTableViewCell>(model);
    ASSERT_NE(cell, nullptr);
    cell->expand();
    EXPECT_FALSE(model->folded);
    EXPECT_EQ(events, std::vector<std::string>{"expand"});
    // The row is already unfolded, so the second call must not reach the handler.
    cell->expand();
    EXPECT_EQ(events, std::vector<std::string>{"expand"});
    cell->fold();
    EXPECT_TRUE(model->folded);
    EXPECT_EQ((events), (std::vector<std::string>{"expand", "trim"}));
}

TEST_F(ReadMoreRow, AnImageStandsInItsCornerAndTheTextKeepsClear) {
    auto model = folding(TextViewImageAttributes("https://i/a.jpg", {60, 40}, TextViewImageAttributes::Position::topRight));
    auto cell = showRow<KOZInsetableReadMoreTextTableViewCell>(model);
    ASSERT_NE(cell, nullptr);
    auto image = cell->customImageView();
    EXPECT_FALSE(image->isHidden());
    EXPECT_EQ(fetched, std::vector<std::string>{"https://i/a.jpg"});
    const auto& paths = cell->textView()->textContainer().exclusionPaths();
    ASSERT_EQ(paths.size(), 1u);
    // The container is 375 less two insets of 16, or 343 wide. The 60 by 40 image gets a gap of 8
    // towards the text, which makes 68 by 48, and x is 343 - 68 = 275.
    EXPECT_EQ(paths[0].bounds(), (CGRect{275, 0, 68, 48}));
    EXPECT_EQ(pin(image, NSLayoutAttribute::width), 60);
    EXPECT_EQ(pin(image, NSLayoutAttribute::top), 16);
    EXPECT_EQ(pin(image, NSLayoutAttribute::right), -16);

    // A tall image beside a short text sets the text view's height.
    auto tall = std::make_shared<KOZInsetableReadMoreTextTableViewCellModel>(
        NSAttributedString("짧은 글"), std::nullopt,
        TextViewImageAttributes("https://i/b.jpg", {50, 100}, TextViewImageAttributes::Position::bottomLeft));
    showRow<KOZInsetableReadMoreTextTableViewCell>(tall);
    // The table is expected to recycle the cell, so the new model's result is read through the
    // first pointer. The 100-point image is taller than the short text and decides the height.
    EXPECT_EQ(heightConstraint(*cell), 100);
    EXPECT_EQ(pin(image, NSLayoutAttribute::bottom), 0);
    EXPECT_EQ(pin(image, NSLayoutAttribute::left), 0);

    // Without an image the text takes the whole width again.
    showRow<KOZInsetableReadMoreTextTableViewCell>(
        std::make_shared<KOZInsetableReadMoreTextTableViewCellModel>(NSAttributedString("글")));
    EXPECT_TRUE(image->isHidden());
    EXPECT_TRUE(cell->textView()->textContainer().exclusionPaths().empty());
    // A hidden view still takes part in layout, so the width has to go to 0 as well.
    EXPECT_EQ(pin(image, NSLayoutAttribute::width), 0);
}

}  // namespace
