#pragma once

#include <cstdint>
#include <limits>

// The platform's "not found" location: a range whose location is this value
// names no text at all (a capture group that did not take part in a match).
inline constexpr std::int64_t NSNotFound = std::numeric_limits<std::int64_t>::max();

// A span of UTF-16 code units, as the phone's text APIs count them: edits to
// text fields, attribute runs and regular-expression matches all report their
// positions in these units. It is a plain value; whether it fits a given text
// is decided by the helpers that apply it (platform/text/UnicodeText.h), which
// refuse a range with a negative field, the NSNotFound location or an end past
// the text.
struct NSRange {
    static constexpr std::int64_t notFound = NSNotFound;

    std::int64_t location = 0;
    std::int64_t length = 0;

    // One past the last unit (NSMaxRange).
    constexpr std::int64_t max() const { return location + length; }
    constexpr std::int64_t upperBound() const { return location + length; }
    constexpr bool contains(std::int64_t index) const { return index >= location && index < location + length; }
    friend constexpr bool operator==(const NSRange&, const NSRange&) = default;
};

constexpr NSRange NSMakeRange(std::int64_t location, std::int64_t length) { return {location, length}; }
