#include "platform/ui/text/TextLayoutCache.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/text/NSTextStorage.h"
#include "platform/ui/text/TextMetrics.h"

#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace text_layout_cache_tests {
namespace {

const TextMeasurer::Defaults kFont10{UIFont::systemFont(10), NSLineBreakMode::byWordWrapping};

std::string times(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// What the cache gave must be what laying the whole text out again gives.
void expectSameAsAFreshLayout(const TextMeasurer::Layout& kept, const NSTextStorage& storage, CGFloat width,
                              int maximumLines, const std::string& step,
                              const TextMeasurer::Defaults& defaults = kFont10) {
    const auto fresh = TextMeasurer::layout(storage.attributedString(), width, maximumLines, defaults);
    ASSERT_EQ(kept.lines.size(), fresh.lines.size()) << step;
    for (std::size_t k = 0; k < fresh.lines.size(); ++k) {
        ASSERT_EQ(kept.lines[k], fresh.lines[k]) << step << ", line " << k;
        ASSERT_EQ(kept.origins[k], fresh.origins[k]) << step << ", line " << k;
    }
    ASSERT_EQ(kept.size, fresh.size) << step;
    ASSERT_EQ(kept.truncated, fresh.truncated) << step;
}

struct Edit {
    NSRange range;
    std::string replacement;
};

struct CacheCase {
    const char* name;
    std::string initial;
    // Typed at the end one character at a time, then the edits in turn.
    std::string typed;
    std::vector<Edit> edits;
    CGFloat width = 100;
    int maximumLines = 0;
    // Typing at the end must keep the lines before the last few.
    bool keepsLinesWhileTyping = true;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
};

class TextLayoutCacheAfterEdits : public CaseTest<CacheCase> {};

CASE_TEST(TextLayoutCacheAfterEdits, GivesWhatAFreshLayoutGivesAfterEveryEdit) {
    const auto& c = GetParam();
    const TextMeasurer::Defaults defaults{UIFont::systemFont(10), c.lineBreakMode};
    NSTextStorage storage(NSAttributedString(c.initial, {{std::string(NSAttributedStringKey::font), UIFont::systemFont(10)}}));
    TextLayoutCache cache;
    expectSameAsAFreshLayout(cache.layout(storage, c.width, c.maximumLines, defaults), storage, c.width,
                             c.maximumLines, "initial", defaults);
    std::size_t typed = 0, kept = 0;
    for (const auto character : text::graphemes(c.typed)) {
        storage.replaceCharacters({storage.length(), 0}, character);
        const auto& layout = cache.layout(storage, c.width, c.maximumLines, defaults);
        expectSameAsAFreshLayout(layout, storage, c.width, c.maximumLines, "typed " + std::to_string(++typed),
                                 defaults);
        if (cache.lastKeptLines() > 0) ++kept;
    }
    if (c.keepsLinesWhileTyping) {
        EXPECT_GT(kept, typed / 2);
    }
    std::size_t edited = 0;
    for (const auto& edit : c.edits) {
        storage.replaceCharacters(edit.range, edit.replacement);
        expectSameAsAFreshLayout(cache.layout(storage, c.width, c.maximumLines, defaults), storage, c.width,
                                 c.maximumLines, "edit " + std::to_string(++edited), defaults);
    }
}

const CacheCase kCacheCases[] = {
    {"hangulTypedAtTheEnd", "", times("가", 300), {}},
    {"wordsTypedAtTheEnd", "", times("the quick brown fox jumps over the lazy dog ", 6), {}, 80},
    {"numbersQuotesAndBrackets", "", times("(12.5%) $30, \"go\" 1/2-3 [x]! ", 8), {}},
    {"hardBreaksTyped", "", times("가나다\nline\r\n", 20), {}},
    {"emojiFlagsAndMarks", "", times("\U0001F468\u200D\U0001F469\u200D\U0001F467 e\u0301 \U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5 ", 10), {}},
    {"thaiBrokenByDictionary", "", times("สวัสดีครับ ", 12), {}, 100, 0, false},
    {"oneWordWiderThanTheLines", "", times("a", 200), {}},
    // Text without a break opportunity, as typed and as pasted, then edited
    // inside the long word: before a cut, at one, across one, and so that
    // the word ends or a break appears where there was none.
    {"addressTypedAtTheEnd", "", times("traveller.name+tag", 12) + "@example.com", {}},
    {"digitsTypedAtTheEnd", "", times("0123456789", 30), {}},
    {"tokenOfLettersDigitsAndSigns", "", times("eyJhbGciOiJIUzI1NiJ9.e30-_x", 10), {}},
    {"longWordsBetweenSpaces", "", times(times("q", 45) + " ", 6), {}},
    {"editsInsideALongWord",
     times("a", 300),
     times("b", 40),
     {{{150, 0}, "X"}, {{19, 2}, ""}, {{20, 0}, "가"}, {{200, 1}, " "}, {{5, 300}, ""}, {{1, 0}, times("c", 60)},
      {{30, 0}, "\n"}, {{0, 1}, ""}},
     100, 0, true},
    {"longWordNarrowLines", "", times("wxyz", 40), {{{33, 3}, ""}, {{77, 0}, "mn"}}, 12},
    {"longWordWrappedByCharacter", "", times("abc가 ", 40), {{{50, 5}, ""}, {{3, 0}, "defg"}}, 100, 0, true,
     NSLineBreakMode::byCharWrapping},
    {"longWordLinesLimited", "", times("k", 300), {{{10, 0}, "z"}}, 100, 4},
    // The word that starts a line, shortened far from its start, fits on
    // the line before it again.
    {"aWordShortenedBackOntoTheLineBefore", times("x", 10) + " " + times("y", 35), "", {{{36, 10}, ""}}, 200, 0,
     false},
    {"linesLimited", "", times("가나 ", 60), {}, 100, 3},
    {"editsInTheMiddle",
     times("여행 가요 ", 40),
     "",
     {{{100, 0}, "새 글자"}, {{50, 30}, ""}, {{10, 5}, "the quick brown fox"}, {{0, 3}, ""}, {{120, 0}, "\n"}},
     100, 0, false},
    // Lines of one or two characters, most of them cut out of words.
    {"narrowLinesOfPunctuationAndThai", "", times(",/aวว)$a\"\") ", 4), {}, 6, 0, false},
    {"narrowLinesOfQuotesAndNumbers", "", times("가.วั$\"ส”  b1 ́́)2가.$)”,👍가'", 3), {}, 11, 0, false},
    {"deletingFromTheEnd", times("abc 가나 ", 30), "",
     {{{209, 1}, ""}, {{208, 1}, ""}, {{207, 1}, ""}, {{170, 37}, ""}, {{120, 50}, ""}, {{0, 120}, ""}},
     100, 0, false},
};

INSTANTIATE_CASES(Cases, TextLayoutCacheAfterEdits, kCacheCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct WideMetric : TextMetrics {
    CGFloat advance(char32_t, const UIFont&) const override { return 25; }
};

TEST(TextLayoutCacheSettings, AnotherMetricOrWidthLaysOutAnew) {
    NSTextStorage storage(NSAttributedString(times("가나 ", 40), {{std::string(NSAttributedStringKey::font), UIFont::systemFont(10)}}));
    TextLayoutCache cache;
    (void)cache.layout(storage, 100, 0, kFont10);
    TextMetrics::install(std::make_shared<WideMetric>());
    const auto wide = cache.layout(storage, 100, 0, kFont10);
    const auto fresh = TextMeasurer::layout(storage.attributedString(), 100, 0, kFont10);
    TextMetrics::install(nullptr);
    EXPECT_EQ(wide.lines, fresh.lines);
    expectSameAsAFreshLayout(cache.layout(storage, 100, 0, kFont10), storage, 100, 0, "metric back");
    expectSameAsAFreshLayout(cache.layout(storage, 60, 0, kFont10), storage, 60, 0, "narrower");
}

// Where a random edit goes: at the end, or one time in `oneIn` anywhere,
// replacing nothing or up to `longest` units; never inside a pair.
NSRange randomEditRange(const NSTextStorage& storage, std::mt19937& random, unsigned oneIn, unsigned longest) {
    const auto& units = storage.attributedString().utf16();
    const auto insidePairAt = [&](std::int64_t at) {
        return at > 0 && at < storage.length() && (units[static_cast<std::size_t>(at)] & 0xFC00) == 0xDC00;
    };
    NSRange range{storage.length(), 0};
    if (random() % oneIn == 0 && storage.length() > 0) {
        std::int64_t at = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(storage.length() + 1));
        if (insidePairAt(at)) --at;
        std::int64_t end = random() % 2 ? std::min<std::int64_t>(at + 1 + random() % longest, storage.length()) : at;
        if (insidePairAt(end)) ++end;
        range = {at, end - at};
    }
    return range;
}

// Edits anywhere, of pieces the line rules treat differently, at widths of
// one to a few characters: the named cases above cannot cover every way an
// edit reaches back into the lines before it. Seeded, so every run is the
// same run.
TEST(TextLayoutCacheRandomEdits, GiveWhatAFreshLayoutGivesAtEveryStep) {
    const std::vector<std::string> pieces = {"a", "b", " ", "가", "(", ")", "1", "2", "$", "%", "-", "/", ".",
                                             ",", "\"", "\u201C", "\u201D", "\n", "\u0301", "\U0001F1F0",
                                             "\U0001F44D", "\u200D", "ส", "วั", "!", "?", "\u3001", "\u300C", "'"};
    const CGFloat widths[] = {6, 11, 12, 16, 21, 30, 45};
    std::mt19937 random(42);
    for (int round = 0; round < 500; ++round) {
        const CGFloat width = widths[random() % std::size(widths)];
        NSTextStorage storage;
        TextLayoutCache cache;
        for (int step = 0; step < 60; ++step) {
            const NSRange range = randomEditRange(storage, random, 4, 3);
            storage.replaceCharacters(range, random() % 5 == 0 ? std::string() : pieces[random() % pieces.size()]);
            expectSameAsAFreshLayout(cache.layout(storage, width, 0, kFont10), storage, width, 0,
                                     "round " + std::to_string(round) + " step " + std::to_string(step) + " [" +
                                         storage.string() + "]");
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// Edits anywhere in texts made mostly of long runs without a break (letters,
// digits, a few signs between them), which lines cut between characters, at
// narrow widths and wrapping by word and by character. Seeded.
TEST(TextLayoutCacheRandomEdits, InsideLongWordsGiveWhatAFreshLayoutGives) {
    const std::vector<std::string> pieces = {"a", "b", "c", "1", "2", "가", "-", ".", "/", " ", "\u0301", "\U0001F44D",
                                             times("x", 13), times("9", 7), "\n", "(", "\""};
    const CGFloat widths[] = {6, 12, 21, 45, 80};
    const NSLineBreakMode modes[] = {NSLineBreakMode::byWordWrapping, NSLineBreakMode::byCharWrapping};
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        const CGFloat width = widths[random() % std::size(widths)];
        const TextMeasurer::Defaults defaults{UIFont::systemFont(10), modes[random() % std::size(modes)]};
        NSTextStorage storage;
        TextLayoutCache cache;
        for (int step = 0; step < 60; ++step) {
            const NSRange range = randomEditRange(storage, random, 3, 4);
            // Mostly letters, so that words run on for many lines.
            const std::string piece = random() % 3 ? std::string(1, static_cast<char>('d' + random() % 5))
                                                   : pieces[random() % pieces.size()];
            storage.replaceCharacters(range, random() % 6 == 0 ? std::string() : piece);
            expectSameAsAFreshLayout(cache.layout(storage, width, 0, defaults), storage, width, 0,
                                     "round " + std::to_string(round) + " step " + std::to_string(step) + " [" +
                                         storage.string() + "]",
                                     defaults);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace text_layout_cache_tests
