#include "traveler/extensions/foundation/StringExtensions.h"

#include "platform/foundation/url/PercentEscape.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/text/PercentEncoding.h"
#include "platform/text/RegularExpression.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/text/TextStyle.h"

#include <cctype>
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/UIFont.h"

#include <array>
#include <cmath>
#include <limits>

namespace ext {

namespace {

// The query cleaners' two steps before trimming: keep only the runs the
// allowed-character pattern matches, then fold long runs of white space.
std::string keepAndFold(std::string_view text, std::string_view allowed, std::string_view blankRun) {
    std::string kept = regexString(text, allowed);
    auto fold = RegularExpression::make(blankRun);
    if (fold) kept = fold->stringByReplacingMatches(kept, " ");
    return trimWhiteSpaceAndNewLine(kept);
}

constexpr std::string_view kSearchAllowed = "[가-힣a-zA-Z0-9\\s]+";
constexpr std::string_view kTwoOrMoreBlanks = "\\s{2,}";

constexpr std::array<std::string_view, 7> kWeekdayNames{"일", "월", "화", "수", "목", "금", "토"};

}  // namespace

std::string trim(std::string_view text) { return text::trimming(text, text::CharacterSet::whitespaces); }

std::string trimWhiteSpaceAndNewLine(std::string_view text) {
    return text::trimming(text, text::CharacterSet::whitespacesAndNewlines);
}

std::string mobileString(std::string_view text) {
    return trimWhiteSpaceAndNewLine(text::replacingOccurrences(text, "\r", ""));
}

void replace(std::string& text, std::string_view target, std::string_view with) {
    text = text::replacingOccurrences(text, target, with);
}

void insert(std::string& text, std::string_view string, std::int64_t index) {
    // Codes are hyphenated at fixed offsets; a short code must not take the
    // app down, so an offset outside the text leaves it as it is.
    if (index < 0 || static_cast<std::uint64_t>(index) > text::graphemeCount(text)) return;
    text = text::insert(text, string, static_cast<std::size_t>(index));
}

void removingRegexMatches(std::string& text, std::string_view pattern, std::string_view replaceWith) {
    auto regex = RegularExpression::make(pattern, RegexOptions{.caseInsensitive = true});
    if (!regex) return;
    text = regex->stringByReplacingMatches(text, replaceWith);
}

std::string regexString(std::string_view text, std::string_view pattern, std::optional<std::string_view> separator) {
    auto regex = RegularExpression::make(pattern);
    if (!regex) return {};
    std::string result;
    bool first = true;
    for (const auto& match : regex->matches(text)) {
        if (!first && separator) result += *separator;
        first = false;
        result += match.text().value_or("");
    }
    return result;
}

std::string urlEncodedString(std::string_view text) {
    if (auto encoded = text::addingPercentEncoding(text, text::URLCharacterSet::urlHostAllowed)) return *encoded;
    // Text that is not UTF-8 is still escaped byte by byte.
    return percentEscaped(text, [](unsigned char c) {
        return text::isAllowed(text::URLCharacterSet::urlHostAllowed, static_cast<char>(c));
    });
}

std::string htmlEntityString(std::string_view text) {
    std::string result = text::replacingOccurrences(text, "&", "&amp;");
    result = text::replacingOccurrences(result, "\"", "&quot;");
    return text::replacingOccurrences(result, "'", "&apos;");
}

std::optional<std::string> validSearchQuery(std::string_view text) {
    return text::addingPercentEncoding(keepAndFold(text, kSearchAllowed, kTwoOrMoreBlanks),
                                       text::URLCharacterSet::urlPathAllowed);
}

std::optional<std::string> validHotelSearchQuery(std::string_view text) {
    return keepAndFold(text, kSearchAllowed, kTwoOrMoreBlanks);
}

std::optional<std::string> validCouponQuery(std::string_view text) {
    return keepAndFold(text, "[a-zA-Z0-9\\s]+", "\\s{4,}");
}

std::string nameMasking(std::string_view text) {
    if (text::graphemeCount(text) <= 1) return "*";
    const std::string trimmed = trimWhiteSpaceAndNewLine(text);
    const std::size_t count = text::graphemeCount(trimmed);
    if (count == 0) return {};
    return text::prefix(trimmed, 1) + std::string(count - 1, '*');
}

bool equalsIgnoreCase(std::string_view text, std::optional<std::string_view> other) {
    return other && text::equalsIgnoringCase(text, *other);
}

CGFloat height(std::string_view text, CGFloat withConstrainedWidth, const UIFont& font) {
    const NSAttributes attributes{{std::string(NSAttributedStringKey::font), font}};
    const CGSize size{withConstrainedWidth, std::numeric_limits<CGFloat>::max()};
    return std::ceil(TextMeasurer::boundingRect(text, size, attributes).size.height);
}

CGFloat width(std::string_view text, CGFloat withConstrainedHeight, const UIFont& font) {
    const NSAttributes attributes{{std::string(NSAttributedStringKey::font), font}};
    const CGSize size{std::numeric_limits<CGFloat>::max(), withConstrainedHeight};
    return std::ceil(TextMeasurer::boundingRect(text, size, attributes).size.width);
}

CGFloat height(const NSAttributedString& text, CGFloat withConstrainedWidth) {
    const CGSize size{withConstrainedWidth, std::numeric_limits<CGFloat>::max()};
    return std::ceil(TextMeasurer::boundingRect(text, size).size.height);
}

CGFloat width(const NSAttributedString& text, CGFloat withConstrainedHeight) {
    const CGSize size{std::numeric_limits<CGFloat>::max(), withConstrainedHeight};
    return std::ceil(TextMeasurer::boundingRect(text, size).size.width);
}

NSMutableAttributedString getAttributed(std::optional<std::string_view> message, const UIFont& font,
                                        const UIColor& color, NSTextAlignment align, float lineSpacing, float kern) {
    TextStyle style;
    style.font = font;
    style.color = color;
    style.alignment = align;
    style.lineSpacing = static_cast<CGFloat>(lineSpacing);
    style.kern = static_cast<double>(kern);
    style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    return NSMutableAttributedString(style.apply(message.value_or("")));
}

std::optional<std::string> stringDateKoreanFormat(std::string_view text, DateKoreanFormatType type) {
    DateFormatter reader;
    reader.setDateFormat("yyyy-MM-dd");
    const auto date = reader.date(text);
    if (!date) return std::nullopt;

    DateFormatter writer;
    writer.setDateFormat("MM월 d일");
    std::string result = writer.string(*date);
    if (!result.empty() && result.front() == '0') result.erase(0, 1);

    if (type == DateKoreanFormatType::shortDateWithWeekday) {
        const int weekday = Calendar::current().component(Calendar::Component::weekday, *date);
        if (weekday >= 1 && weekday <= 7) {
            result += " (";
            result += kWeekdayNames[static_cast<std::size_t>(weekday - 1)];
            result += ")";
        }
    }
    return result;
}

std::optional<Date> strictCalendarDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    }
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    formatter.setCalendar(Calendar::current());
    auto date = formatter.date(text);
    if (!date || formatter.string(*date) != text) return std::nullopt;
    return date;
}

}  // namespace ext
