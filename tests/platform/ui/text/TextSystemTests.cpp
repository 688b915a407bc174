#include "platform/text/UnicodeText.h"
#include "platform/ui/text/NSLayoutManager.h"
#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/text/NSTextStorage.h"
#include "platform/ui/controls/UITextView.h"

#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// Size 10 keeps the arithmetic readable: Latin 5 points, Hangul and emoji
// 10, lines 12 tall.
NSAttributedString text10(std::string_view s) {
    return NSAttributedString(s, {{std::string(NSAttributedStringKey::font), UIFont::systemFont(10)}});
}

struct TextSystem {
    std::shared_ptr<NSTextStorage> storage;
    std::shared_ptr<NSLayoutManager> manager = std::make_shared<NSLayoutManager>();
    std::shared_ptr<NSTextContainer> container;

    TextSystem(std::string_view s, CGSize size, CGFloat padding = 0)
        : storage(std::make_shared<NSTextStorage>(text10(s))), container(std::make_shared<NSTextContainer>(size)) {
        container->setLineFragmentPadding(padding);
        manager->addTextContainer(container);
        storage->addLayoutManager(manager);
    }
    CGRect glyphBox(std::int64_t i) { return manager->boundingRect({i, 1}, *container); }
};

// --- glyph ↔ character ranges

struct RangeCase {
    const char* name;
    const char* text;
    NSRange asked;
    NSRange actual;
};

class GlyphCharacterRanges : public CaseTest<RangeCase> {};

CASE_TEST(GlyphCharacterRanges, WidenToWholeCharactersAndClampToText) {
    const auto& c = GetParam();
    TextSystem ts(c.text, {200, 200});
    NSRange actualCharacters, actualGlyphs;
    EXPECT_EQ(ts.manager->glyphRange(c.asked, &actualCharacters), c.actual);
    EXPECT_EQ(actualCharacters, c.actual);
    EXPECT_EQ(ts.manager->characterRange(c.asked, &actualGlyphs), c.actual);
    EXPECT_EQ(actualGlyphs, c.actual);
}

INSTANTIATE_CASES(
    Texts, GlyphCharacterRanges,
    {RangeCase{"latin_inside", "hello", {1, 3}, {1, 3}},
     RangeCase{"korean_syllables_are_one_unit", "안녕하세요", {1, 2}, {1, 2}},
     RangeCase{"korean_past_end_is_clamped", "안녕", {1, 5}, {1, 1}},
     RangeCase{"starting_inside_a_pair_takes_the_pair", "a😀b", {2, 2}, {1, 3}},
     RangeCase{"ending_inside_a_pair_takes_the_pair", "a😀b", {0, 2}, {0, 3}},
     RangeCase{"whole_pair_stays", "a😀b", {1, 2}, {1, 2}},
     RangeCase{"empty_range_inside_a_pair_moves_to_its_start", "😀", {1, 0}, {0, 0}},
     RangeCase{"location_past_end", "ab", {5, 1}, {2, 0}}},
    [](const auto& info) { return std::string(info.param.name); });

// --- exclusion paths

struct ExclusionCase {
    const char* name;
    std::vector<CGRect> exclusions;
    CGRect firstGlyph;  // 'a' at 0
    CGRect eleventhGlyph;  // the first 'c' at 10
    CGFloat usedHeight;
};

class ExclusionPaths : public CaseTest<ExclusionCase> {};

CASE_TEST(ExclusionPaths, LinesFlowAroundTheExcludedRectangles) {
    const auto& c = GetParam();
    // Four 25-point words fill a 100-point line; the fifth wraps.
    TextSystem ts("aaaa bbbb cccc dddd eeee", {100, 1000});
    std::vector<UIBezierPath> paths;
    for (const auto& r : c.exclusions) paths.push_back(UIBezierPath::rect(r));
    ts.container->setExclusionPaths(paths);
    EXPECT_EQ(ts.glyphBox(0), c.firstGlyph);
    EXPECT_EQ(ts.glyphBox(10), c.eleventhGlyph);
    EXPECT_EQ(ts.manager->usedRect(*ts.container).size.height, c.usedHeight);
    EXPECT_EQ(ts.manager->glyphRange(*ts.container), (NSRange{0, 24}));
}

INSTANTIATE_CASES(
    Shapes, ExclusionPaths,
    {
        ExclusionCase{"none", {}, {0, 0, 5, 12}, {50, 0, 5, 12}, 24},
        ExclusionCase{"right_half_of_first_line", {{50, 0, 50, 12}}, {0, 0, 5, 12}, {0, 12, 5, 12}, 24},
        ExclusionCase{"left_part_moves_the_line_start", {{0, 0, 40, 12}}, {40, 0, 5, 12}, {0, 12, 5, 12}, 24},
        ExclusionCase{"full_band_pushes_text_below", {{0, 0, 100, 12}}, {0, 12, 5, 12}, {50, 12, 5, 12}, 36},
        ExclusionCase{"tall_image_narrows_three_lines", {{50, 0, 50, 30}}, {0, 0, 5, 12}, {0, 12, 5, 12}, 36},
        ExclusionCase{"rect_below_the_text_changes_nothing", {{0, 40, 100, 20}}, {0, 0, 5, 12}, {50, 0, 5, 12}, 24}},
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextContainerLimits, LineLimitAndHeightStopTheLayout) {
    TextSystem ts("aaaa bbbb cccc dddd eeee", {100, 1000});
    ts.container->setMaximumNumberOfLines(1);
    EXPECT_EQ(ts.manager->glyphRange(*ts.container), (NSRange{0, 20}));
    EXPECT_EQ(ts.glyphBox(20), CGRect::zero());  // not laid out
    ts.container->setMaximumNumberOfLines(0);
    ts.container->setSize({100, 20});  // room for one 12-point line
    EXPECT_EQ(ts.manager->glyphRange(*ts.container), (NSRange{0, 20}));
    ts.container->setSize({100, 24});
    EXPECT_EQ(ts.manager->glyphRange(*ts.container), (NSRange{0, 24}));
}

TEST(TextContainerLimits, PaddingInsetsEveryLineFragment) {
    TextSystem ts("aaaa bbbb", {100, 1000}, 5);
    EXPECT_EQ(ts.glyphBox(0), (CGRect{5, 0, 5, 12}));
    EXPECT_EQ(ts.manager->usedRect(*ts.container), (CGRect{0, 0, 55, 12}));
}

TEST(TextStorageEdits, ReplacingTextLaysOutAgainOnlyWhenAsked) {
    TextSystem ts("aaaa", {100, 1000});
    EXPECT_EQ(ts.manager->usedRect(*ts.container).size.width, 20);
    EXPECT_EQ(ts.manager->usedRect(*ts.container).size.width, 20);
    EXPECT_EQ(ts.manager->layoutPasses(), 1);
    ts.storage->replaceCharacters({4, 0}, text10("안녕"));
    EXPECT_EQ(ts.storage->string(), "aaaa안녕");
    EXPECT_EQ(ts.manager->usedRect(*ts.container).size.width, 40);
    EXPECT_EQ(ts.manager->layoutPasses(), 2);
    NSRange actual;
    ts.manager->invalidateLayout({1, 1}, &actual);
    EXPECT_EQ(actual, (NSRange{0, 6}));
    ts.manager->ensureLayout(*ts.container);
    EXPECT_EQ(ts.manager->layoutPasses(), 3);
}

// The count is kept edit by edit; it must always be what counting the
// whole text again gives.
TEST(TextStorageEdits, KeptCharacterCountEqualsARecountAfterEveryEdit) {
    NSTextStorage storage(text10("가나다 e\u0301 \U0001F468\U0001F469 \U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5 abc"));
    ASSERT_EQ(storage.characterCount(), text::graphemeCount(storage.string()));
    const struct {
        const char* name;
        NSRange range;
        const char* replacement;
    } edits[] = {
        {"typedAtTheEnd", {24, 0}, "라"},
        {"vowelJamoAfterALeadingJamo", {0, 0}, "\u1112\u1161"},
        {"joinerBetweenTwoPeople", {11, 0}, "\u200D"},
        {"regionalIndicatorBeforeTheFlags", {15, 0}, "\U0001F1F0"},
        {"baseOfAMarkDeleted", {6, 1}, ""},
        {"rangeAcrossSeveralCharacters", {3, 8}, "xyz"},
        {"everythingDeleted", {0, 1000}, ""},
        {"typedIntoEmptyText", {0, 0}, "e\u0301\u0302"},
    };
    for (const auto& edit : edits) {
        storage.replaceCharacters(edit.range, std::string_view(edit.replacement));
        EXPECT_EQ(storage.characterCount(), text::graphemeCount(storage.string())) << edit.name;
    }
    storage.setAttributes({}, {0, 1});
    EXPECT_EQ(storage.characterCount(), text::graphemeCount(storage.string()));
    storage.replaceCharacters({1, 0}, text10("\U0001F3FD\u0301 더"));
    EXPECT_EQ(storage.characterCount(), text::graphemeCount(storage.string()));
    storage.setAttributedString(text10("한국 \U0001F1F0\U0001F1F7"));
    EXPECT_EQ(storage.characterCount(), 4u);
}

TEST(TextStorageEdits, UnchangedPrefixIsTheFirstUnitAnyLaterEditTouched) {
    NSTextStorage storage(text10("0123456789abcdefghij"));
    const int start = storage.editCount();
    EXPECT_EQ(storage.unchangedPrefix(start), 20);
    storage.replaceCharacters({12, 0}, std::string_view("x"));
    const int afterFirst = storage.editCount();
    storage.replaceCharacters({15, 2}, std::string_view(""));
    EXPECT_EQ(storage.unchangedPrefix(start), 12);
    EXPECT_EQ(storage.unchangedPrefix(afterFirst), 15);
    storage.addAttribute(NSAttributedStringKey::kern, 1.0, {4, 2});
    EXPECT_EQ(storage.unchangedPrefix(afterFirst), 4);
    EXPECT_EQ(storage.unchangedPrefix(storage.editCount()), storage.length());
    // Edits beyond those remembered leave nothing known.
    for (int i = 0; i < 20; ++i) storage.replaceCharacters({storage.length(), 0}, std::string_view("y"));
    EXPECT_EQ(storage.unchangedPrefix(start), std::nullopt);
}

// --- nearest glyph

struct NearestCase {
    const char* name;
    const char* text;
    CGPoint point;
    std::int64_t glyph;
    CGFloat fraction;
};

class NearestGlyph : public CaseTest<NearestCase> {};

CASE_TEST(NearestGlyph, FindsTheGlyphOnTheNearestLine) {
    const auto& c = GetParam();
    TextSystem ts(c.text, {100, 1000});
    CGFloat fraction = -1;
    EXPECT_EQ(ts.manager->glyphIndex(c.point, *ts.container, &fraction), c.glyph);
    EXPECT_DOUBLE_EQ(fraction, c.fraction);
}

INSTANTIATE_CASES(
    Points, NearestGlyph,
    {NearestCase{"inside_a_glyph", "abc\ndef", {7, 5}, 1, 0.4},
     NearestCase{"origin", "abc\ndef", {0, 0}, 0, 0},
     NearestCase{"past_line_end_skips_the_break", "abc\ndef", {100, 5}, 2, 1},
     NearestCase{"left_of_second_line", "abc\ndef", {-10, 20}, 4, 0},
     NearestCase{"below_all_lines", "abc\ndef", {12, 100}, 6, 0.4},
     NearestCase{"hangul_is_ten_wide", "안녕", {14, 3}, 1, 0.4},
     NearestCase{"surrogate_pair_is_one_place", "a😀b", {8, 0}, 1, 0.3},
     NearestCase{"after_the_pair", "a😀b", {16, 0}, 3, 0.2},
     NearestCase{"empty_text", "", {10, 10}, 0, 0}},
    [](const auto& info) { return std::string(info.param.name); });

// --- the text view's own text system

TEST(TextViewTextSystem, StorageEditsAreWhatTheViewShows) {
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 120, 50});
    view->setText("hello");
    view->font = UIFont::systemFont(10);  // plain text follows a later font
    EXPECT_EQ(view->layoutManager().usedRect(view->textContainer()).size.height, 12);
    view->textStorage().replaceCharacters({0, 5}, text10("안녕"));
    EXPECT_EQ(view->text(), "안녕");
    EXPECT_EQ(view->attributedText().length(), 2);
}

TEST(TextViewTextSystem, OwnContainerTracksWidthLessInset) {
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 120, 50});
    view->setTextContainerInset({0, 10, 0, 6});
    EXPECT_EQ(view->textContainer().size().width, 104);
    view->setFrame({0, 0, 200, 50});
    EXPECT_EQ(view->textContainer().size().width, 184);
}

TEST(TextViewTextSystem, GivenContainerBringsItsSystemAndKeepsItsSize) {
    TextSystem ts("shared", {77, 500});
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 300, 50}, ts.container);
    EXPECT_EQ(&view->textStorage(), ts.storage.get());
    EXPECT_EQ(view->text(), "shared");
    EXPECT_EQ(view->textContainer().size().width, 77);
}

}  // namespace
