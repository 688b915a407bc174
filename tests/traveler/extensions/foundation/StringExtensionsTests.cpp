/*
 * Checks the text helpers of the `ext` namespace against fixed expected results: query cleaning,
 * name masking, encoding, trimming, regex edits, Korean dates, measuring and styled text. Helpers
 * with many input shapes are driven by tables, where each row becomes a test of its own that reads
 * its data through `GetParam()`; the others are checked by plain tests that call them step by
 * step. Most tests need no setup and can run in any order. The date tests are the exception: their
 * fixture changes the current locale and time zone before each test and puts them back afterwards.
 */
#include "traveler/extensions/foundation/StringExtensions.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/UIFont.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace string_extensions_tests {

namespace {

std::string caseName(const std::string& name) { return name; }

// ---- the three query cleaners, one row per typed text --------------------

struct QueryCase {
    // Becomes part of the googletest name, so it must be unique within its table and hold only
    // ASCII letters, digits and underscores.
    std::string name;
    std::string input;
    std::string search;  // validSearchQuery, encoded
    std::string hotel;   // validHotelSearchQuery
    std::string coupon;  // validCouponQuery
};

// The coupon column follows rules of its own: Hangul is dropped, and a run of up to three blanks
// inside the text survives while four fold into one. So "AB   CD    EF-12" keeps its first gap and
// closes its second, where the other two cleaners fold both. Blanks at either end go in all three
// columns.
const QueryCase kQueryCases[] = {
    {"HangulLatinPunctuationAndBlankRuns", "  서울  맛집!! tour ",
     "%EC%84%9C%EC%9A%B8%20%EB%A7%9B%EC%A7%91%20tour", "서울 맛집 tour", "tour"},
    {"PunctuationOnly", "!@#$%^&*()", "", "", ""},
    {"Empty", "", "", "", ""},
    {"SeparateJamoDisappear", "ㅋㅋ 호텔ㅎ abc123", "%ED%98%B8%ED%85%94%20abc123", "호텔 abc123", "abc123"},
    // Removed punctuation leaves no gap: EF-12 becomes EF12.
    {"CouponKeepsThreeBlanksFoldsFour", "AB   CD    EF-12", "AB%20CD%20EF12", "AB CD EF12", "AB   CD EF12"},
    {"TabsAndLineBreaksAreBlanks", "\n\t부산\t\t여행\n", "%EB%B6%80%EC%82%B0%20%EC%97%AC%ED%96%89", "부산 여행", ""},
    {"LatinDigitsAndPunctuation", "Seoul, 2019! (Tour)", "Seoul%202019%20Tour", "Seoul 2019 Tour", "Seoul 2019 Tour"},
    {"FullWidthAndEmojiDisappear", "Ａ서울😀 go", "%EC%84%9C%EC%9A%B8%20go", "서울 go", "go"},
    {"SingleBlankBetweenWordsStays", "a b", "a%20b", "a b", "a b"},
};

class QueryCleaning : public CaseTest<QueryCase> {};

CASE_TEST(QueryCleaning, KeepsOnlyAllowedCharactersAndFoldsBlanks) {
    const auto& c = GetParam();
    // The expected text is wrapped in an optional, so a row with nothing left must yield an empty
    // string that is present; a missing value would fail the row.
    EXPECT_EQ(ext::validSearchQuery(c.input), std::optional<std::string>(c.search));
    EXPECT_EQ(ext::validHotelSearchQuery(c.input), std::optional<std::string>(c.hotel));
    EXPECT_EQ(ext::validCouponQuery(c.input), std::optional<std::string>(c.coupon));
}

INSTANTIATE_CASES(StringExtensions, QueryCleaning, kQueryCases,
                  [](const auto& info) { return caseName(info.param.name); });

TEST(StringExtensionsTest, BytesThatAreNotUtf8AreDroppedBeforeEncoding) {
    // Such a byte matches no allowed character, so it never reaches the
    // encoder, which would refuse it.
    auto result = ext::validSearchQuery("abc\xff");
    // Stops the test here if there is no value, since the next line dereferences the optional.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, "abc");
}

// ---- name masking ------------------------------------------------------------

struct MaskCase {
    std::string name;
    std::string input;
    std::string expected;
};

// One star stands for each character after the first, counted once the blanks at the ends are
// gone. The lone star goes by the length before trimming: " " is one character and gives "*",
// while "   " is three, trims to nothing and gives "". A character is what a reader sees, so the
// thumb and its skin tone, two code points, count as one and stay together.
const MaskCase kMaskCases[] = {
    {"Empty", "", "*"},
    {"OneCharacter", "가", "*"},
    {"TwoCharacters", "가나", "가*"},
    {"FourHangul", "가나다라", "가***"},
    {"InnerBlankIsMasked", "AB CD", "A****"},
    {"LeadingBlankIsTrimmedFirst", " 가나", "가*"},
    {"TwoCharactersOneAfterTrimming", " 가", "가"},
    {"EmojiWithModifierIsOneCharacter", "👍🏽AB", "👍🏽**"},
    {"OneBlank", " ", "*"},
    {"BlanksOnly", "   ", ""},
    {"BlanksAndLineBreaksOnly", " \t\n ", ""},
};

class NameMasking : public CaseTest<MaskCase> {};

CASE_TEST(NameMasking, ShowsOnlyTheFirstCharacter) {
    EXPECT_EQ(ext::nameMasking(GetParam().input), GetParam().expected);
}

INSTANTIATE_CASES(StringExtensions, NameMasking, kMaskCases,
                  [](const auto& info) { return caseName(info.param.name); });

// ---- URL host encoding ----------------------------------------------------

struct EncodeCase {
    std::string name;
    std::string input;
    std::string expected;
};

// The percent sign is encoded like any other character a host cannot hold, so encoding twice
// changes the text again: "100%" becomes "100%25", then "100%2525". A byte that is not UTF-8 is
// kept as its own escape here, whereas the search query cleaner drops it.
const EncodeCase kEncodeCases[] = {
    {"PlainAscii", "abc-123_~.", "abc-123_~."},
    {"Space", "a b", "a%20b"},
    {"Hangul", "서울", "%EC%84%9C%EC%9A%B8"},
    {"HostDelimiters", "a/b?c@d#e", "a%2Fb%3Fc%40d%23e"},
    {"PercentSign", "100%", "100%25"},
    {"SubDelimitersStay", "x:y&z=1+2", "x:y&z=1+2"},
    {"BracketsStay", "[v6]", "[v6]"},
    {"InvalidUtf8ByteByByte", "a\xff", "a%FF"},
    {"Empty", "", ""},
};

class URLEncoding : public CaseTest<EncodeCase> {};

CASE_TEST(URLEncoding, EncodesWhatAHostCannotHold) {
    EXPECT_EQ(ext::urlEncodedString(GetParam().input), GetParam().expected);
}

INSTANTIATE_CASES(StringExtensions, URLEncoding, kEncodeCases,
                  [](const auto& info) { return caseName(info.param.name); });

// ---- the rest ----------------------------------------------------------------

TEST(StringExtensionsTest, HtmlEntityStringEncodesAmpersandFirst) {
    // Were the quotes replaced before the ampersand, the "&" of each new "&quot;" would be encoded
    // again, giving "&amp;quot;".
    EXPECT_EQ(ext::htmlEntityString("Tom & \"Jerry's\""), "Tom &amp; &quot;Jerry&apos;s&quot;");
    // Text that already holds an entity is not recognised as such, so the helper must be applied
    // just once.
    EXPECT_EQ(ext::htmlEntityString("&amp;"), "&amp;amp;");
    // Angle brackets pass through unchanged, so markup in the text stays markup.
    EXPECT_EQ(ext::htmlEntityString("<b>서울</b>"), "<b>서울</b>");
}

TEST(StringExtensionsTest, TrimmingKeepsOrDropsLineBreaks) {
    // The line break at the end is not a blank for `trim`, so it also shields the space in front
    // of it.
    EXPECT_EQ(ext::trim(" \tabc \n"), "abc \n");
    EXPECT_EQ(ext::trimWhiteSpaceAndNewLine(" \tabc \n"), "abc");
    // Each "\r\n" becomes a bare "\n", and the one at the very end is removed.
    EXPECT_EQ(ext::mobileString("line1\r\nline2\r\n"), "line1\nline2");
}

TEST(StringExtensionsTest, ReplaceIsLiteralAndCaseSensitive) {
    std::string text = "a.b.A.b";
    // Read as a regular expression, "." would match every character and turn the whole text into
    // dashes.
    ext::replace(text, ".", "-");
    EXPECT_EQ(text, "a-b-A-b");
    ext::replace(text, "a", "x");
    EXPECT_EQ(text, "x-b-A-b");
}

TEST(StringExtensionsTest, InsertCountsCharactersAndIgnoresOffsetsOutsideTheText) {
    std::string code = "ABCD1234";
    ext::insert(code, "-", 4);
    EXPECT_EQ(code, "ABCD-1234");

    std::string hangul = "가나다";
    // Each Hangul syllable takes three bytes in UTF-8, so a byte offset of 1 would cut the first
    // one apart.
    ext::insert(hangul, "|", 1);
    EXPECT_EQ(hangul, "가|나다");
    // The text now has four characters, so offset 4 is its end, which still counts as inside.
    ext::insert(hangul, "!", 4);
    EXPECT_EQ(hangul, "가|나다!");

    std::string shortCode = "AB";
    // Offset 4 lies past the two characters, so nothing is inserted, not even at the end.
    ext::insert(shortCode, "-", 4);
    EXPECT_EQ(shortCode, "AB");
    ext::insert(shortCode, "-", -1);
    EXPECT_EQ(shortCode, "AB");
}

TEST(StringExtensionsTest, RemovingRegexMatchesIgnoresCaseAndBadPatterns) {
    std::string code = "ab-12 CD_34";
    // The class names lower-case letters only; "CD" survives because matching ignores case.
    ext::removingRegexMatches(code, "[^a-z0-9]");
    EXPECT_EQ(code, "ab12CD34");

    std::string digits = "12345678";
    ext::removingRegexMatches(digits, "(\\d{4})(\\d{4})", "$1-$2");
    EXPECT_EQ(digits, "1234-5678");

    std::string untouched = "keep (me)";
    // The group is never closed, so the pattern does not compile and the text must come back as it
    // was.
    ext::removingRegexMatches(untouched, "(unclosed");
    EXPECT_EQ(untouched, "keep (me)");
}

TEST(StringExtensionsTest, RegexStringJoinsMatches) {
    EXPECT_EQ(ext::regexString("a1b22c333", "\\d+"), "122333");
    EXPECT_EQ(ext::regexString("a1b22c333", "\\d+", ","), "1,22,333");
    EXPECT_EQ(ext::regexString("abc", "\\d+", ","), "");
    // A pattern that does not compile gives the same empty string as one without matches, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(ext::regexString("abc", "(", ","), "");
}

TEST(StringExtensionsTest, EqualsIgnoreCase) {
    EXPECT_TRUE(ext::equalsIgnoreCase("abc", "ABC"));
    // "ß" folds to "ss", so six characters equal seven; comparing character by character would
    // fail here.
    EXPECT_TRUE(ext::equalsIgnoreCase("straße", "STRASSE"));
    EXPECT_FALSE(ext::equalsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(ext::equalsIgnoreCase("abc", std::nullopt));
    EXPECT_TRUE(ext::equalsIgnoreCase("", ""));
}

TEST(StringExtensionsTest, DateKoreanFormatTypeRawValues) {
    EXPECT_EQ(ext::DateKoreanFormatType::fromRawValue(1), ext::DateKoreanFormatType::shortDateWithWeekday);
    EXPECT_EQ(ext::DateKoreanFormatType::fromRawValue(0), ext::DateKoreanFormatType::shortDate);
    // Raw values other than 0 and 1 give no type, so a caller has to handle the empty result.
    EXPECT_FALSE(ext::DateKoreanFormatType::fromRawValue(2).has_value());
    EXPECT_FALSE(ext::DateKoreanFormatType::fromRawValue(-1).has_value());
}

// ---- dates, in the device settings the tests pin ---------------------------

struct KoreanDateCase {
    std::string name;
    std::string input;
    bool withWeekday;
    // No value means the input is not an existing day written year-month-day; "2019-02-30" is
    // refused and not rolled over into March.
    std::optional<std::string> expected;
};

const KoreanDateCase kKoreanDateCases[] = {
    {"SingleDigitMonthLosesItsZero", "2019-03-05", false, "3월 5일"},
    {"WithWeekday", "2019-03-05", true, "3월 5일 (화)"},
    {"TwoDigitMonthKeepsBothDigits", "2019-12-25", false, "12월 25일"},
    {"SundayIsIl", "2018-01-07", true, "1월 7일 (일)"},
    {"SaturdayIsTo", "2019-03-09", true, "3월 9일 (토)"},
    {"NotADate", "tomorrow", false, std::nullopt},
    {"WrongOrder", "05-03-2019", true, std::nullopt},
    {"ImpossibleDay", "2019-02-30", false, std::nullopt},
    {"Empty", "", false, std::nullopt},
};

class KoreanDate : public CaseTest<KoreanDateCase> {
protected:
    // Weekday names come from the locale and the day from the time zone, so both are pinned.
    // Midnight in Seoul is 15:00 of the day before in UTC, so reading in one zone and writing in
    // the other would show the wrong day.
    void SetUp() override {
        Locale::setCurrent(Locale("ko_KR"));
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    }
    // Both settings are static and would otherwise leak into tests that run later. googletest
    // calls this even when an assertion has ended the test body early.
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
    }
};

CASE_TEST(KoreanDate, FormatsAnApiDate) {
    const auto& c = GetParam();
    const auto type = c.withWeekday ? ext::DateKoreanFormatType::shortDateWithWeekday
                                    : ext::DateKoreanFormatType::shortDate;
    EXPECT_EQ(ext::stringDateKoreanFormat(c.input, type), c.expected);
}

INSTANTIATE_CASES(StringExtensions, KoreanDate, kKoreanDateCases,
                  [](const auto& info) { return caseName(info.param.name); });

// Outside dates are days that exist, written exactly: anything else is none
// rather than a nearby day.
TEST_F(KoreanDate, AStrictCalendarDayIsExactlyARealDay) {
    // Most refused rows differ from a good date in one respect. "+026-01-05" has the right length
    // and hyphens, and a number parser would take "+026" as a year, so checking the shape alone is
    // not enough. 2024 is a leap year and 2026 is not, which decides the two rows for 29 February.
    const std::pair<const char*, bool> cases[] = {
        {"2026-12-17", true}, {"2024-02-29", true},  {"2026-02-29", false}, {"2026-02-30", false},
        {"2026-13-01", false}, {"2026-1-05", false}, {"2026-01-05 ", false}, {"+026-01-05", false},
        {"2026/01/05", false}, {"", false},          {"abcd-ef-gh", false},
    };
    for (const auto& [text, valid] : cases) {
        // All rows share one test, so this puts the row's text into any failure message.
        SCOPED_TRACE(text);
        const auto day = ext::strictCalendarDay(text);
        ASSERT_EQ(day.has_value(), valid);
        if (day) {
            DateFormatter writer;
            writer.setDateFormat("yyyy-MM-dd");
            // Writing the day back must give the input again, which shows that the result is that
            // very day and not a neighbour.
            EXPECT_EQ(writer.string(*day), text);
        }
    }
}

// ---- measuring and attributed text -----------------------------------------

TEST(StringExtensionsTest, MeasuredSizesAreWholePointsAndWrapWithinTheWidth) {
    const UIFont font = UIFont::systemFont(14);
    const std::string title = "서울 시내 야경 투어와 한강 유람선 탑승 패키지";

    // A width of 10000 leaves room for the title on a single line, which gives the height to
    // compare the wrapped one with.
    const CGFloat oneLine = ext::height(title, 10000, font);
    const CGFloat wrapped = ext::height(title, 60, font);
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(wrapped, oneLine * 2);
    EXPECT_EQ(wrapped, std::ceil(wrapped));

    const CGFloat wide = ext::width(title, 20, font);
    EXPECT_GT(wide, ext::width("서울", 20, font));
    EXPECT_EQ(wide, std::ceil(wide));

    const NSAttributedString attributed(title, {{std::string(NSAttributedStringKey::font), font}});
    // Same font and same limits, so the overloads for attributed text must agree exactly with
    // those for plain text.
    EXPECT_EQ(ext::height(attributed, 60), wrapped);
    EXPECT_EQ(ext::width(attributed, 20), wide);
}

TEST(StringExtensionsTest, GetAttributedStylesTheWholeMessage) {
    const UIFont font = UIFont::systemFont(13, UIFont::Weight::bold);
    const UIColor color = UIColor::red();
    auto text = ext::getAttributed("안녕 hello", font, color, NSTextAlignment::center, 4, 0);
    EXPECT_EQ(text.string(), "안녕 hello");
    // A single run means that the attributes cover the whole message, Hangul and Latin alike, so
    // checking the first run is enough.
    ASSERT_EQ(text.runs().size(), 1u);
    const auto& attributes = text.runs().front().attributes;
    ASSERT_NE(attributeValue<UIFont>(attributes, NSAttributedStringKey::font), nullptr);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), font);
    ASSERT_NE(attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), nullptr);
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), color);
    // A kern of 0 is set, not left out.
    EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), std::optional<double>(0.0));
    const auto* paragraph = attributeValue<NSParagraphStyle>(attributes, NSAttributedStringKey::paragraphStyle);
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->alignment, NSTextAlignment::center);
    EXPECT_EQ(paragraph->lineSpacing, 4);
    // The call passes no line break mode; cutting at the tail is what `getAttributed` sets by
    // itself.
    EXPECT_EQ(paragraph->lineBreakMode, NSLineBreakMode::byTruncatingTail);

    EXPECT_TRUE(ext::getAttributed(std::nullopt, font, color).empty());
}

}  // namespace

}  // namespace string_extensions_tests
