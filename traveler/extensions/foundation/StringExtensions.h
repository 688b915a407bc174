#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/values/Geometry.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class UIColor;
class UIFont;

// What the application adds to texts (UTF-8 std::string) and attributed
// texts: cleaning what the user typed before it goes into a request path,
// masking reviewers' names, tidying codes, measuring titles, the short Korean
// date of the date filter and the label's attributed text.
//
// Lengths and offsets count characters (grapheme clusters: a Hangul syllable,
// a letter, an emoji with its modifiers each count as one). "White space" is
// the phone's set of horizontal spaces (text::CharacterSet::whitespaces);
// "white space and line breaks" adds the line separators.
//
// Pure functions of their inputs (the date and measuring ones also read the
// current locale, calendar, zone and text metrics); the three that change a
// text in place take it by reference. Measuring and attributed texts belong
// to the main thread like the views that use them. Nothing here throws: a
// pattern that does not compile leaves the text as it was, an offset outside
// the text changes nothing, a text that is not a date gives nothing.
namespace ext {

// --- cleaning ----------------------------------------------------------------

// Without white space at either end; line breaks stay.
std::string trim(std::string_view text);
std::string trimWhiteSpaceAndNewLine(std::string_view text);
// Every "\r" removed, then trimmed of white space and line breaks.
std::string mobileString(std::string_view text);

// Every literal, case-sensitive occurrence of `target` replaced.
void replace(std::string& text, std::string_view target, std::string_view with);
// `string` placed before the character at `index`; index == length appends;
// an index below 0 or past the end changes nothing.
void insert(std::string& text, std::string_view string, std::int64_t index);
// Every match of `pattern` (case-insensitive) replaced by the template ($0,
// $1… name the match and its groups); a pattern that does not compile
// leaves the text unchanged.
void removingRegexMatches(std::string& text, std::string_view pattern, std::string_view replaceWith = "");
// The runs `pattern` matches, in order, joined by `separator` (by nothing
// without one); "" when nothing matches or the pattern does not compile.
std::string regexString(std::string_view text, std::string_view pattern,
                        std::optional<std::string_view> separator = std::nullopt);

// --- encoding ----------------------------------------------------------------

// Percent-encoded for a URL host: every byte outside the host-allowed ASCII
// set as %XX. Bytes that are not valid UTF-8 are encoded one by one.
std::string urlEncodedString(std::string_view text);
// "&" → "&amp;", then '"' → "&quot;" and "'" → "&apos;"; nothing else, so an
// entity already present is encoded again ("&amp;" → "&amp;amp;").
std::string htmlEntityString(std::string_view text);

// The search screens' query: only precomposed Hangul syllables, ASCII letters
// and digits and white space (line breaks included) are kept, runs of two or
// more white-space characters become one space, the ends are trimmed, and the
// result is percent-encoded for a URL path. Nothing only when the text cannot
// be encoded (bytes that are not UTF-8).
std::optional<std::string> validSearchQuery(std::string_view text);
// The same cleaning without the encoding; always present.
std::optional<std::string> validHotelSearchQuery(std::string_view text);
// Coupon codes: ASCII letters, digits and white space only; runs of four or
// more white-space characters become one space (two or three stay); trimmed.
// Always present.
std::optional<std::string> validCouponQuery(std::string_view text);

// A reviewer's name with all but its first character masked: "가나다" →
// "가**", "AB CD" → "A****" (inner blanks are masked too). A text of at most
// one character gives "*"; the trimmed text is masked, and a longer text of
// blanks only has nothing left to show, so it gives "".
std::string nameMasking(std::string_view text);

// True when `other` is present and both texts upper-cased are equal.
bool equalsIgnoreCase(std::string_view text, std::optional<std::string_view> other);

// --- measuring ---------------------------------------------------------------

// The text set in `font` within `width` (unbounded height), as the phone's
// bounding rectangle with uses-line-fragment-origin: its height rounded up
// to whole points. The width variant lays the text out on unbounded width.
CGFloat height(std::string_view text, CGFloat withConstrainedWidth, const UIFont& font);
CGFloat width(std::string_view text, CGFloat withConstrainedHeight, const UIFont& font);
// The same with the attributed text's own attributes.
CGFloat height(const NSAttributedString& text, CGFloat withConstrainedWidth);
CGFloat width(const NSAttributedString& text, CGFloat withConstrainedHeight);

// The message (an absent one as "") in one look over the whole text: font,
// colour, alignment, line spacing and kern in points (a kern of 0 is still
// set), truncating at the tail.
NSMutableAttributedString getAttributed(std::optional<std::string_view> message, const UIFont& font,
                                        const UIColor& color, NSTextAlignment align = NSTextAlignment::left,
                                        float lineSpacing = 0, float kern = 0);

// --- dates -------------------------------------------------------------------

struct DateKoreanFormatTypeCases {
    enum class Case : std::int8_t { shortDate = 0, shortDateWithWeekday = 1 };
    static constexpr std::array<std::pair<Case, int>, 2> rawValues{{
        {Case::shortDate, 0},
        {Case::shortDateWithWeekday, 1},
    }};
};

// The two short Korean date forms of stringDateKoreanFormat. A plain value
// compared by its raw value; fromRawValue() gives nothing outside 0…1.
class DateKoreanFormatType : public RawValueEnum<DateKoreanFormatType, DateKoreanFormatTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const DateKoreanFormatType shortDate;
    static const DateKoreanFormatType shortDateWithWeekday;
};

inline constexpr DateKoreanFormatType DateKoreanFormatType::shortDate{DateKoreanFormatType::Case::shortDate};
inline constexpr DateKoreanFormatType DateKoreanFormatType::shortDateWithWeekday{
    DateKoreanFormatType::Case::shortDateWithWeekday};

// An API date ("2019-03-05", read in the device's locale, calendar and zone)
// as "3월 5일", or "3월 5일 (화)" with the weekday; nothing when the text is
// not such a date.
std::optional<std::string> stringDateKoreanFormat(std::string_view text,
                                                  DateKoreanFormatType type = DateKoreanFormatType::shortDate);

// A calendar day of outside input, read strictly: exactly "yyyy-MM-dd" in the
// current calendar, and a day that exists (it writes back as given, so
// "2026-02-30" is none rather than rolled over into March).
std::optional<Date> strictCalendarDay(std::string_view text);

}  // namespace ext
