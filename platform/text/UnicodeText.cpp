#include "platform/text/UnicodeText.h"

#include "platform/text/UTF16Buffer.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace text {
namespace {

using detail::UTF16Buffer;

icu::UnicodeString toUnicode(const UTF16Buffer& buffer) {
    return icu::UnicodeString(buffer.units.data(), static_cast<int32_t>(buffer.units.size()));
}

std::string toUTF8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// The character-break iterator is costly to make, so each thread keeps one.
icu::BreakIterator* characterBreaker() {
    thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return breaker.get();
}

bool insidePair(std::u16string_view units, std::size_t at) {
    return at > 0 && at < units.size() && (units[at] & 0xFC00) == 0xDC00 && (units[at - 1] & 0xFC00) == 0xD800;
}

// A shared breaker set on some units for as long as this lives, then let go
// of them; nothing when ICU could not make the breaker.
class AttachedBreaker {
public:
    AttachedBreaker(icu::BreakIterator* breaker, std::u16string_view units) : breaker_(breaker) {
        if (!breaker_) return;
        UErrorCode status = U_ZERO_ERROR;
        text_ = utext_openUChars(nullptr, units.data(), static_cast<int64_t>(units.size()), &status);
        if (U_SUCCESS(status)) breaker_->setText(text_, status);
        if (U_FAILURE(status)) breaker_ = nullptr;
    }
    ~AttachedBreaker() {
        if (breaker_) {
            static const char16_t kNothing[] = u"";
            UErrorCode status = U_ZERO_ERROR;
            UText* empty = utext_openUChars(nullptr, kNothing, 0, &status);
            breaker_->setText(empty, status);
            utext_close(empty);
        }
        if (text_) utext_close(text_);
    }
    AttachedBreaker(const AttachedBreaker&) = delete;
    AttachedBreaker& operator=(const AttachedBreaker&) = delete;

    icu::BreakIterator* operator->() const { return breaker_; }
    explicit operator bool() const { return breaker_ != nullptr; }

private:
    icu::BreakIterator* breaker_ = nullptr;
    UText* text_ = nullptr;
};

// ICU's line breaker, kept per thread as the character breaker is.
icu::BreakIterator* lineBreaker() {
    thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return breaker.get();
}

// Byte offsets of every character boundary, 0 and the text's size included.
std::vector<std::size_t> boundaries(std::string_view text) {
    std::vector<std::size_t> result{0};
    if (text.empty()) return result;
    const UTF16Buffer buffer(text);
    AttachedBreaker breaker(characterBreaker(), buffer.units);
    if (!breaker) {
        // Without ICU's rules, fall back to one character per code point.
        for (std::size_t i = 1; i < buffer.units.size(); ++i) {
            if (!buffer.isLowSurrogate(i)) result.push_back(buffer.byteOffsets[i]);
        }
        result.push_back(text.size());
        return result;
    }
    breaker->first();
    for (int32_t b = breaker->next(); b != icu::BreakIterator::DONE; b = breaker->next()) {
        result.push_back(buffer.byteOffsets[static_cast<std::size_t>(b)]);
    }
    if (result.back() != text.size()) result.push_back(text.size());
    return result;
}

bool isBoundary(const std::vector<std::size_t>& bounds, std::size_t offset) {
    return std::binary_search(bounds.begin(), bounds.end(), offset);
}

std::size_t clampedOffset(const std::vector<std::size_t>& bounds, std::size_t index) {
    return bounds[std::min(index, bounds.size() - 1)];
}

bool inGeneralCategory(char32_t c, uint32_t mask) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & mask) != 0;
}

}  // namespace

// --- characters ---------------------------------------------------------------

std::size_t graphemeCount(std::string_view text) { return boundaries(text).size() - 1; }

bool hasMoreCharactersThan(std::string_view text, std::size_t count) {
    // Whether a character ends at a place depends on what comes before it and
    // on the one code point after it, so every boundary a prefix cut at a
    // code point has before its end is one of the whole text: that many
    // characters and at least one more.
    for (std::size_t window = 4 * count + 16;; window *= 2) {
        if (window >= text.size()) return graphemeCount(text) > count;
        std::size_t cut = window;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        const auto bounds = boundaries(text.substr(0, cut));
        if (bounds.size() >= count + 2) return true;
    }
}

std::vector<std::string_view> graphemes(std::string_view text) {
    const auto bounds = boundaries(text);
    std::vector<std::string_view> result;
    result.reserve(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        result.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    }
    return result;
}

std::optional<std::size_t> byteOffsetOfCharacter(std::string_view text, std::size_t index) {
    const auto bounds = boundaries(text);
    if (index >= bounds.size()) return std::nullopt;
    return bounds[index];
}

std::string prefix(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, clampedOffset(boundaries(text), count)));
}

std::string suffix(std::string_view text, std::size_t count) {
    const auto bounds = boundaries(text);
    const std::size_t characters = bounds.size() - 1;
    return std::string(text.substr(bounds[characters - std::min(count, characters)]));
}

std::string dropFirst(std::string_view text, std::size_t count) {
    return std::string(text.substr(clampedOffset(boundaries(text), count)));
}

std::string dropLast(std::string_view text, std::size_t count) {
    const auto bounds = boundaries(text);
    const std::size_t characters = bounds.size() - 1;
    return std::string(text.substr(0, bounds[characters - std::min(count, characters)]));
}

std::string substring(std::string_view text, std::size_t start, std::size_t length) {
    const auto bounds = boundaries(text);
    const std::size_t begin = clampedOffset(bounds, start);
    const std::size_t startIndex = std::min(start, bounds.size() - 1);
    const std::size_t end = clampedOffset(bounds, startIndex + std::min(length, bounds.size()));
    return std::string(text.substr(begin, end - begin));
}

std::string insert(std::string_view text, std::string_view insertion, std::size_t index) {
    const auto offset = byteOffsetOfCharacter(text, index);
    if (!offset) return std::string(text);
    std::string result;
    result.reserve(text.size() + insertion.size());
    result.append(text.substr(0, *offset)).append(insertion).append(text.substr(*offset));
    return result;
}

// --- UTF-16 ---------------------------------------------------------------------

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto scalar = detail::decodeAt(text, offset);
        units += scalar.value >= 0x10000 ? 2 : 1;
        offset += scalar.length;
    }
    return units;
}

bool isWellFormedUTF8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const auto scalar = detail::decodeAt(text, offset);
        if (scalar.length == 1 && static_cast<unsigned char>(text[offset]) >= 0x80) return false;
        offset += scalar.length;
    }
    return true;
}

std::optional<std::size_t> byteOffset(std::string_view text, std::size_t utf16Offset) {
    const UTF16Buffer buffer(text);
    if (utf16Offset > buffer.units.size() || buffer.isLowSurrogate(utf16Offset)) return std::nullopt;
    return buffer.byteOffsets[utf16Offset];
}

std::optional<std::size_t> utf16Offset(std::string_view text, std::size_t byteOffset) {
    const UTF16Buffer buffer(text);
    const std::size_t unit = buffer.unitAt(byteOffset);
    if (unit == std::u16string::npos) return std::nullopt;
    return unit;
}

namespace {

bool isUsableRange(NSRange range) {
    return range.location != NSNotFound && range.location >= 0 && range.length >= 0 &&
           range.length <= std::numeric_limits<std::int64_t>::max() - range.location;
}

// The bytes of UTF-16 units [first, last), read from the text's start up to
// `last` only; nothing past the end or inside a pair.
std::optional<ByteRange> bytesReadFromStart(std::string_view text, std::size_t first, std::size_t last) {
    std::size_t unit = 0, offset = 0;
    std::optional<std::size_t> start;
    for (;;) {
        if (unit == first) start = offset;
        if (unit == last) return start ? std::optional(ByteRange{*start, offset - *start}) : std::nullopt;
        if (unit > last || offset >= text.size()) return std::nullopt;
        const auto scalar = detail::decodeAt(text, offset);
        unit += scalar.value >= 0x10000 ? 2 : 1;
        offset += scalar.length;
    }
}

// The same read back from the end of a text of `length` units, as far as
// `first` only. Bytes on the way that are not well-formed UTF-8 could be
// read back otherwise than forward: then the outer answer is nothing, and
// the caller reads forward.
std::optional<std::optional<ByteRange>> bytesReadFromEnd(std::string_view text, std::size_t length, std::size_t first,
                                                         std::size_t last) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t unit = length, offset = text.size();
    std::optional<std::size_t> end;
    for (;;) {
        if (unit == last) end = offset;
        if (unit == first) {
            if (!end) return std::optional<ByteRange>();
            return std::optional(ByteRange{offset, *end - offset});
        }
        if (unit < first) return std::optional<ByteRange>();  // `first` fell inside a pair
        if (offset == 0) return std::nullopt;                  // the length given was not the text's
        std::size_t lead = offset - 1;
        while (lead > 0 && offset - lead < 4 && (byte(lead) & 0xC0) == 0x80) --lead;
        const auto scalar = detail::decodeAt(text, lead);
        if (scalar.length != offset - lead || (scalar.length == 1 && byte(lead) >= 0x80)) return std::nullopt;
        const std::size_t units = scalar.value >= 0x10000 ? 2 : 1;
        if (units > unit) return std::nullopt;
        if (unit - units < last && last < unit) return std::optional<ByteRange>();  // `last` inside a pair
        unit -= units;
        offset = lead;
    }
}

}  // namespace

std::optional<ByteRange> byteRange(std::string_view text, NSRange range) {
    if (!isUsableRange(range)) return std::nullopt;
    return bytesReadFromStart(text, static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.max()));
}

std::optional<ByteRange> byteRange(std::string_view text, NSRange range, std::size_t utf16Length) {
    if (!isUsableRange(range) || static_cast<std::uint64_t>(range.max()) > utf16Length) return std::nullopt;
    const auto first = static_cast<std::size_t>(range.location);
    const auto last = static_cast<std::size_t>(range.max());
    if (utf16Length - last < first) {
        if (auto read = bytesReadFromEnd(text, utf16Length, first, last)) return *read;
    }
    return bytesReadFromStart(text, first, last);
}

std::optional<NSRange> utf16Range(std::string_view text, ByteRange range) {
    if (range.offset > text.size() || range.length > text.size() - range.offset) return std::nullopt;
    const UTF16Buffer buffer(text);
    const std::size_t first = buffer.unitAt(range.offset);
    const std::size_t last = buffer.unitAt(range.end());
    if (first == std::u16string::npos || last == std::u16string::npos) return std::nullopt;
    return NSRange{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last - first)};
}

std::optional<ByteRange> characterRange(std::string_view text, NSRange range) {
    const auto bytes = byteRange(text, range);
    if (!bytes) return std::nullopt;
    const auto bounds = boundaries(text);
    if (!isBoundary(bounds, bytes->offset) || !isBoundary(bounds, bytes->end())) return std::nullopt;
    return bytes;
}

std::optional<std::string> substringWithRange(std::string_view text, NSRange range) {
    const auto bytes = byteRange(text, range);
    if (!bytes) return std::nullopt;
    return std::string(text.substr(bytes->offset, bytes->length));
}

std::optional<std::string> replacingCharacters(std::string_view text, NSRange range, std::string_view replacement) {
    const auto bytes = byteRange(text, range);
    if (!bytes) return std::nullopt;
    std::string result;
    result.reserve(text.size() - bytes->length + replacement.size());
    result.append(text.substr(0, bytes->offset)).append(replacement).append(text.substr(bytes->end()));
    return result;
}

// --- edits of UTF-16 text ------------------------------------------------------------

namespace {

// Every character boundary of the units after 0, their end included.
std::vector<std::size_t> boundariesAfterStart(std::u16string_view units) {
    std::vector<std::size_t> result;
    if (units.empty()) return result;
    AttachedBreaker breaker(characterBreaker(), units);
    if (!breaker) {
        for (std::size_t i = 1; i <= units.size(); ++i) {
            if (!insidePair(units, i)) result.push_back(i);
        }
        return result;
    }
    breaker->first();
    for (int32_t b = breaker->next(); b != icu::BreakIterator::DONE; b = breaker->next()) {
        result.push_back(static_cast<std::size_t>(b));
    }
    return result;
}

}  // namespace

bool fitsUTF16(std::u16string_view units, NSRange range) {
    if (range.location == NSNotFound || range.location < 0 || range.length < 0) return false;
    const auto n = static_cast<std::int64_t>(units.size());
    if (range.location > n || range.length > n - range.location) return false;
    return !insidePair(units, static_cast<std::size_t>(range.location)) &&
           !insidePair(units, static_cast<std::size_t>(range.max()));
}

std::size_t characterCount(std::u16string_view units) { return boundariesAfterStart(units).size(); }

std::optional<std::size_t> characterStartBefore(std::u16string_view units, std::size_t offset) {
    if (offset == 0 || offset > units.size() || insidePair(units, offset)) return std::nullopt;
    AttachedBreaker breaker(characterBreaker(), units);
    if (!breaker) return offset - (insidePair(units, offset - 1) ? 2 : 1);
    const int32_t start = breaker->preceding(static_cast<int32_t>(offset));
    return start == icu::BreakIterator::DONE ? 0 : static_cast<std::size_t>(start);
}

namespace {

// How far back from where breaks are asked for a place to start the line
// rules afresh is looked for, in code points.
constexpr int kRestartSearch = 64;

// Letters and digits of the plain kinds: no line rule that decides a break
// after one looks back past it, or past spaces before it to one (the rules
// that look back far — marks taking their base's kind, spaces after an
// opening bracket, a quotation mark, a closing one or a zero-width space,
// pairs of regional indicators, numbers with their signs and separators,
// runs broken by dictionary — all need something else there).
bool isPlainLetterOrDigit(char32_t c) {
    const auto kind = static_cast<ULineBreak>(u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK));
    return kind == U_LB_ALPHABETIC || kind == U_LB_NUMERIC || kind == U_LB_HEBREW_LETTER;
}

bool isLineSpace(char32_t c) {
    return static_cast<ULineBreak>(u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) == U_LB_SPACE;
}

// The code point that starts at `at`, and its length in units.
std::pair<char32_t, std::size_t> codePointAt(std::u16string_view units, std::size_t at) {
    const char32_t high = units[at];
    if ((high & 0xFC00) == 0xD800 && at + 1 < units.size() && (units[at + 1] & 0xFC00) == 0xDC00) {
        return {0x10000 + ((high - 0xD800) << 10) + (units[at + 1] - 0xDC00), 2};
    }
    return {high, 1};
}

std::size_t codePointStartBefore(std::u16string_view units, std::size_t at) {
    return at - (insidePair(units, at - 1) ? 2 : 1);
}

// A place at or before `from` where the text after it gives the same line
// breaks after `from` when read from there on as when read from its start:
// a plain letter or digit after another or after spaces that follow one,
// the nearest within reach; else the start. ICU itself, asked for the breaks
// after a place, reads back to where its rules can start again, which in a
// long run of letters without a break (an address, a token, digits), or of
// short words, is far back.
std::size_t lineRestartBefore(std::u16string_view units, std::size_t from) {
    std::size_t at = from;
    if (insidePair(units, at)) --at;
    for (int looked = 0; at > 0 && at < units.size() && looked < kRestartSearch; ++looked) {
        const std::size_t before = codePointStartBefore(units, at);
        if (isPlainLetterOrDigit(codePointAt(units, at).first)) {
            std::size_t left = before;
            for (int spaces = 0; left > 0 && spaces < kRestartSearch && isLineSpace(codePointAt(units, left).first);
                 ++spaces) {
                left = codePointStartBefore(units, left);
            }
            if (isPlainLetterOrDigit(codePointAt(units, left).first)) return at;
        }
        at = before;
    }
    return 0;
}

}  // namespace

std::vector<LineBreak> lineBreaksAfter(std::u16string_view units, std::size_t from) {
    std::vector<LineBreak> breaks;
    if (from < units.size()) {
        const std::size_t restart = lineRestartBefore(units, from);
        AttachedBreaker breaker(lineBreaker(), units.substr(restart));
        if (breaker) {
            for (int32_t p = breaker->following(static_cast<int32_t>(from - restart)); p != icu::BreakIterator::DONE;
                 p = breaker->next()) {
                const int32_t tag = breaker->getRuleStatus();
                breaks.push_back(
                    {restart + static_cast<std::size_t>(p), tag >= UBRK_LINE_HARD && tag < UBRK_LINE_HARD_LIMIT});
            }
        }
    }
    if (breaks.empty() || breaks.back().offset != units.size()) breaks.push_back({units.size(), false});
    return breaks;
}

// A boundary before the edit stays one: whether a character ends there
// depends on what comes before it and on the one character after. And from
// any boundary on, the characters follow from the text after it alone. So
// the count changes only between the last boundary before the edit and the
// first place after it where the old and the new text break alike; both
// sides are segmented in a window that grows until that place is inside it.
std::int64_t characterCountChange(std::u16string_view units, NSRange range, std::u16string_view replacement) {
    if (!fitsUTF16(units, range)) return 0;
    const auto editStart = static_cast<std::size_t>(range.location);
    const auto editEnd = static_cast<std::size_t>(range.max());
    std::size_t from = 0;
    if (editStart > 0) {
        if (auto start = characterStartBefore(units, editStart)) from = *start;
        else from = editStart - 1;  // the edit starts inside a pair, which fitsUTF16 refused
    }
    const auto shift = static_cast<std::int64_t>(replacement.size()) - static_cast<std::int64_t>(editEnd - editStart);
    const std::size_t newEditEnd = editStart - from + replacement.size();
    for (std::size_t reach = 32;; reach *= 4) {
        const std::size_t until = std::min(units.size(), editEnd + reach);
        const bool wholeRest = until == units.size();
        const std::u16string_view before = units.substr(from, until - from);
        std::u16string after(units.substr(from, editStart - from));
        after.append(replacement).append(units.substr(editEnd, until - editEnd));
        const auto oldBounds = boundariesAfterStart(before);
        const auto newBounds = boundariesAfterStart(after);
        // The window's own end is a boundary only when it is the text's.
        const std::size_t oldLimit = wholeRest ? before.size() : before.size() - 1;
        const std::size_t newLimit = wholeRest ? after.size() : after.size() - 1;
        std::size_t k = 0;
        for (std::size_t j = 0; j < newBounds.size() && newBounds[j] <= newLimit; ++j) {
            if (newBounds[j] < newEditEnd) continue;
            const auto matching = static_cast<std::size_t>(static_cast<std::int64_t>(newBounds[j]) - shift);
            while (k < oldBounds.size() && oldBounds[k] < matching) ++k;
            if (k < oldBounds.size() && oldBounds[k] == matching && matching <= oldLimit) {
                return static_cast<std::int64_t>(j + 1) - static_cast<std::int64_t>(k + 1);
            }
        }
        if (wholeRest) return static_cast<std::int64_t>(newBounds.size()) - static_cast<std::int64_t>(oldBounds.size());
    }
}

// --- case and equivalence ---------------------------------------------------------

std::string uppercased(std::string_view text) {
    auto s = toUnicode(UTF16Buffer(text));
    s.toUpper(icu::Locale::getRoot());
    return toUTF8(s);
}

std::string lowercased(std::string_view text) {
    auto s = toUnicode(UTF16Buffer(text));
    s.toLower(icu::Locale::getRoot());
    return toUTF8(s);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) { return uppercased(a) == uppercased(b); }

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return false;
    const auto left = nfd->normalize(toUnicode(UTF16Buffer(a)), status);
    const auto right = nfd->normalize(toUnicode(UTF16Buffer(b)), status);
    return U_SUCCESS(status) && left == right;
}

// --- trimming -----------------------------------------------------------------------

bool contains(CharacterSet set, char32_t c) {
    switch (set) {
    case CharacterSet::whitespaces:
        return c == U'\t' || inGeneralCategory(c, U_GC_ZS_MASK);
    case CharacterSet::whitespacesAndNewlines:
        return (c >= U'\t' && c <= U'\r') || c == 0x85 || inGeneralCategory(c, U_GC_Z_MASK);
    case CharacterSet::punctuation:
        return inGeneralCategory(c, U_GC_P_MASK);
    case CharacterSet::letters:
        return inGeneralCategory(c, U_GC_L_MASK | U_GC_M_MASK);
    }
    return false;
}

std::string trimming(std::string_view text, CharacterSet set) {
    std::size_t begin = text.size(), end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto scalar = detail::decodeAt(text, offset);
        if (!contains(set, scalar.value)) {
            begin = std::min(begin, offset);
            end = offset + scalar.length;
        }
        offset += scalar.length;
    }
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

// --- searching, splitting, replacing ---------------------------------------------------

bool contains(std::string_view text, std::string_view needle) { return text.find(needle) != std::string_view::npos; }

bool hasPrefix(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    return prefix.empty() || prefix.size() == text.size() || isBoundary(boundaries(text), prefix.size());
}

bool hasSuffix(std::string_view text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    return suffix.empty() || suffix.size() == text.size() || isBoundary(boundaries(text), text.size() - suffix.size());
}

std::vector<std::string> components(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return {std::string(text)};
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyPieces empties) {
    std::vector<std::string> pieces;
    std::string piece;
    const auto flush = [&] {
        if (!piece.empty() || empties == EmptyPieces::keep) pieces.push_back(piece);
        piece.clear();
    };
    for (const auto character : graphemes(text)) {
        if (character == separator) flush();
        else piece.append(character);
    }
    flush();
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) result.append(separator);
        result.append(pieces[i]);
    }
    return result;
}

std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement) {
    if (target.empty()) return std::string(text);
    std::string result;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(target, start)) != std::string_view::npos;) {
        result.append(text.substr(start, found - start)).append(replacement);
        start = found + target.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace text
