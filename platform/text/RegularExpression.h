#pragma once

#include "platform/foundation/values/NSRange.h"
#include "platform/text/UnicodeText.h"

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why a pattern did not compile: ICU's error name ("U_REGEX_MISSING_CLOSE_BRACKET")
// and where in the pattern ICU stopped (a UTF-16 offset, -1 when unknown).
struct RegexError {
    std::string message;
    std::int64_t offset = -1;
};

// The flags the application compiles patterns with; all off by default.
struct RegexOptions {
    bool caseInsensitive = false;
    // "." also matches line terminators.
    bool dotMatchesLineSeparators = false;
    // "^" and "$" match at line starts and ends, not only at the text's ends.
    bool anchorsMatchLines = false;
};

// One match: group 0 is the whole match, groups 1… the capture groups in
// pattern order. A group that took no part in the match is absent; its
// NSRange is {NSNotFound, 0}, as the phone reports it.
struct RegexMatch {
    struct Group {
        text::ByteRange bytes;
        NSRange range;  // UTF-16 units
        std::string text;
    };
    std::vector<std::optional<Group>> groups;

    std::size_t numberOfRanges() const { return groups.size(); }
    // Group i's UTF-16 range; {NSNotFound, 0} when absent or out of range.
    NSRange range(std::size_t i = 0) const;
    std::optional<text::ByteRange> byteRange(std::size_t i = 0) const;
    // Group i's text; nothing when absent or out of range.
    std::optional<std::string> text(std::size_t i = 0) const;
};

// A compiled ICU regular expression (ICU's syntax, as the phone's
// NSRegularExpression uses it: lookbehind, \p{…}, Unicode classes), matched
// against UTF-8 text with results as byte ranges and UTF-16 ranges.
//
// Made only through make(), so every instance holds a valid pattern; a bad
// pattern is an error value, never an exception. Copies share the compiled
// pattern and are immutable; each call matches afresh, so one expression may
// be used from any thread. Bytes of the text that are not valid UTF-8 are
// matched as U+FFFD, one per byte.
//
// Example: make("(\\d{4})(\\d{4})")->stringByReplacingMatches("12345678", "$1-$2")
// gives "1234-5678".
class RegularExpression {
public:
    static std::expected<RegularExpression, RegexError> make(std::string_view pattern, RegexOptions options = {});

    const std::string& pattern() const;
    std::size_t numberOfCaptureGroups() const;

    // Every non-overlapping match, left to right.
    std::vector<RegexMatch> matches(std::string_view text) const;
    std::optional<RegexMatch> firstMatch(std::string_view text) const;
    std::size_t numberOfMatches(std::string_view text) const;
    // True when the pattern matches the whole text (not just a part of it).
    bool matchesEntireString(std::string_view text) const;

    // Every match replaced by the template, expanded the phone's way:
    // "$n" is group n's text ("" when the group took no part); after "$" only
    // as many digits are read as the group count has ("$12" with three groups
    // is group 1 then "2"), and a number above the count gives ""; a "$" not
    // followed by a digit is itself; "\" takes the next character literally
    // ("\$" → "$", "\\" → "\"); a trailing "\" is itself.
    std::string stringByReplacingMatches(std::string_view text, std::string_view templ) const;
    // The template expanded for one match (as above).
    std::string replacementString(const RegexMatch& match, std::string_view templ) const;

private:
    struct Impl;
    explicit RegularExpression(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};
