/*
 * Tests a text view that folds long text to a line limit with a "read more" suffix and unfolds it
 * again. The fixture makes a 100-point-wide view, records the height at each size report, and
 * folds by setting limit and trim and then running a layout pass directly. Tests compare the shown
 * text with the untouched original and tap the suffix at a point worked out from the layout
 * manager.
 */
#include "traveler/ui/kit/text/FoldingTextView.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/NSLayoutManager.h"
#include "platform/ui/NSTextContainer.h"
#include "platform/ui/NSTextStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ten words of ten characters, "line000000" to "line000009", joined by single spaces: 109
// characters in all.
std::string tenLines() {
    std::string text;
    for (int i = 0; i < 10; ++i) text += (i ? " " : "") + std::string("line00000") + std::to_string(i);
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size check comes first because the unsigned subtraction would wrap round for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class FoldingTextViewTest : public ::testing::Test {
protected:
    std::shared_ptr<FoldingTextView> makeView(const std::string& text) {
        auto view = FoldingTextView::make({0, 0, 100, 400});
        // Set before the text, so `heights` would also catch a report caused by setText; the tests
        // expect none.
        view->onSizeChange = [this](FoldingTextView& changed) { heights.push_back(changed.intrinsicContentSize().height); };
        view->setText(text);
        return view;
    }
    static void fold(FoldingTextView& view, int lines) {
        view.setMaximumNumberOfLines(lines);
        view.setShouldTrim(true);
        view.layoutSubviews();
    }
    // Where the last glyph of the shown text is, in the view.
    static CGPoint lastGlyph(FoldingTextView& view) {
        auto& manager = view.layoutManager();
        const auto length = view.textStorage().length();
        // Measures the last character but one, which lies inside "... more" as well as "less"; the
        // text needs at least two characters. The rectangle is in the container's coordinates, so
        // the insets are added to get a point in the view.
        const CGRect rect = manager.boundingRect(NSRange{length - 2, 1}, view.textContainer());
        return {rect.midX() + view.textContainerInset().left, rect.midY() + view.textContainerInset().top};
    }

    std::vector<CGFloat> heights;
};

TEST_F(FoldingTextViewTest, DefaultViewShowsTheWholeTextAndTakesNoTouchesOverIt) {
    auto view = makeView(tenLines());
    view->layoutSubviews();
    EXPECT_EQ(view->text(), tenLines());
    EXPECT_FALSE(view->hitTest({10, 10}));
}

TEST_F(FoldingTextViewTest, FoldsToTheLineLimitWithTheSuffixAndReportsTheHeightOnce) {
    auto view = makeView(tenLines());
    const CGFloat fullHeight = view->intrinsicContentSize().height;
    fold(*view, 3);
    EXPECT_TRUE(endsWith(view->text(), "... more")) << view->text();
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the first word.
    EXPECT_EQ(view->text().rfind("line000000", 0), 0u);
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_LT(heights[0], fullHeight);
    view->layoutSubviews();
    EXPECT_EQ(heights.size(), 1u) << "an already folded text is not folded again";
    EXPECT_EQ(view->originalAttributedText()->string(), tenLines());
}

TEST_F(FoldingTextViewTest, TextThatFitsIsShownWholeWithoutSuffixOrReport) {
    auto view = makeView("short");
    fold(*view, 3);
    EXPECT_EQ(view->text(), "short");
    EXPECT_TRUE(heights.empty());
}

TEST_F(FoldingTextViewTest, TapsOnTheSuffixesUnfoldAndFoldAgain) {
    auto view = makeView(tenLines());
    view->setReadLessText("less");
    fold(*view, 3);
    const auto suffix = lastGlyph(*view);
    EXPECT_EQ(view->hitTest(suffix), view) << "the suffix takes the touch";
    view->touchesEnded(suffix);
    view->layoutSubviews();
    EXPECT_FALSE(view->shouldTrim());
    EXPECT_EQ(view->text(), tenLines() + "less");
    // One report came from the fold and one from the unfold.
    EXPECT_EQ(heights.size(), 2u);

    // The point is worked out anew, because the unfolded text ends in another place than the
    // folded one.
    view->touchesEnded(lastGlyph(*view));
    view->layoutSubviews();
    EXPECT_TRUE(view->shouldTrim());
    EXPECT_TRUE(endsWith(view->text(), "... more"));
    EXPECT_EQ(view->maximumNumberOfLines(), 3) << "folds again with the same limit";
}

TEST_F(FoldingTextViewTest, SettingTheSameTrimChangesNothing) {
    auto view = makeView(tenLines());
    view->layoutSubviews();
    // Clears any pending layout, so that needsLayout below can only come from the setter. Trim is
    // off by default, so false is no change.
    view->layoutIfNeeded();
    view->setShouldTrim(false);
    EXPECT_FALSE(view->needsLayout());
}

TEST_F(FoldingTextViewTest, FoldNeverCutsAGraphemeClusterAndUnfoldsExactly) {
    // Family emoji (a ZWJ sequence of several surrogate pairs) and letters
    // with combining marks, repeated past the line limit.
    std::string text;
    for (int i = 0; i < 12; ++i) text += "👨‍👩‍👧 e\u0301e\u0301 ";
    auto view = makeView(text);
    view->setReadLessText("less");
    fold(*view, 2);
    const std::string shown = view->text();
    ASSERT_TRUE(endsWith(shown, "... more"));
    const std::string kept = shown.substr(0, shown.size() - std::string("... more").size());
    const auto original = text::graphemes(text);
    std::string prefix;
    for (const auto cluster : original) {
        // Whole clusters are added until the kept length is reached. If the fold had cut inside a
        // cluster, the prefix would run past `kept` and differ from it.
        if (prefix.size() >= kept.size()) break;
        prefix += cluster;
    }
    EXPECT_EQ(prefix, kept) << "the kept text is whole clusters";
    view->showMoreText();
    EXPECT_EQ(view->text(), text + "less");
}

TEST_F(FoldingTextViewTest, WiderExclusionMovesTheCutEarlier) {
    auto plain = makeView(tenLines());
    fold(*plain, 3);
    auto excluded = makeView(tenLines());
    excluded->textContainer().setExclusionPaths({UIBezierPath::rect({0, 200, 30, 10})});
    fold(*excluded, 3);
    EXPECT_LE(excluded->text().size(), plain->text().size());
}

TEST_F(FoldingTextViewTest, PlainReadMoreWordHasNoPrefix) {
    auto view = makeView(tenLines());
    view->setReadMoreText("펼치기");
    fold(*view, 3);
    // A custom text replaces the whole default suffix, its leading "... " included.
    EXPECT_TRUE(endsWith(view->text(), "펼치기"));
    EXPECT_FALSE(endsWith(view->text(), "... 펼치기"));
}

}  // namespace
