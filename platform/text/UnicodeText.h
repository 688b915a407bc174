#pragma once

#include "platform/foundation/values/NSRange.h"

#include <cstddef>
#include <optional>
#include <string>
#include <cstdint>
#include <string_view>
#include <vector>

// Unicode operations on UTF-8 text, counted the way the phone counts.
//
// A "character" is an extended grapheme cluster (Unicode's text-segmentation
// rules, as ICU implements them): a Hangul syllable, precomposed or written as
// conjoining jamo, a letter with its combining marks, an emoji with its skin
// tone or a ZWJ family each count as one. Character offsets and counts below
// are in these units; offsets past the end are clamped, never a failure.
//
// UTF-16 offsets and NSRange values count UTF-16 code units, as the phone's
// text-field edits and attribute runs do. A conversion that would fall past the
// end or inside a surrogate pair gives nothing.
//
// Bad input: bytes that are not valid UTF-8 count as one character and one
// UTF-16 unit each (as U+FFFD would), so every function still answers; the
// case mappings and normalisation replace them by U+FFFD.
//
// Pure functions, callable from any thread.
namespace text {

// A range of bytes in UTF-8 text.
struct ByteRange {
    std::size_t offset = 0;
    std::size_t length = 0;

    std::size_t end() const { return offset + length; }
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// --- characters (grapheme clusters) -----------------------------------------

std::size_t graphemeCount(std::string_view text);
// Whether graphemeCount(text) > count, reading only about as far as `count`
// characters reach: a minimum length judged at every key costs the same
// however long the text.
bool hasMoreCharactersThan(std::string_view text, std::size_t count);
// Each character of the text, in order, as views into it.
std::vector<std::string_view> graphemes(std::string_view text);
// Byte offset where the character at `index` starts; the text's size for
// index == count; nothing past that.
std::optional<std::size_t> byteOffsetOfCharacter(std::string_view text, std::size_t index);

// Slicing by characters; counts beyond the text are clamped.
std::string prefix(std::string_view text, std::size_t count);
std::string suffix(std::string_view text, std::size_t count);
std::string dropFirst(std::string_view text, std::size_t count = 1);
std::string dropLast(std::string_view text, std::size_t count = 1);
// Up to `length` characters starting at character `start` ("" when start is
// past the end).
std::string substring(std::string_view text, std::size_t start, std::size_t length);

// The text with `insertion` placed before the character at `index`; index ==
// count appends; an index past the end leaves the text unchanged.
std::string insert(std::string_view text, std::string_view insertion, std::size_t index);

// --- UTF-16 ------------------------------------------------------------------

std::size_t utf16Length(std::string_view text);
// Whether every byte belongs to a well-formed UTF-8 sequence: then two such
// texts joined at code point boundaries are too, and their UTF-16 lengths add.
bool isWellFormedUTF8(std::string_view text);
// The same count as a signed offset, the form text ranges use.
inline std::int64_t utf16Count(std::string_view text) { return static_cast<std::int64_t>(utf16Length(text)); }
// Byte offset of the UTF-16 offset; nothing past the end or inside a pair.
std::optional<std::size_t> byteOffset(std::string_view text, std::size_t utf16Offset);
// UTF-16 offset of a byte offset; nothing past the end or inside a UTF-8
// sequence.
std::optional<std::size_t> utf16Offset(std::string_view text, std::size_t byteOffset);

// The bytes a UTF-16 range covers. Nothing for NSNotFound, a negative field,
// an end past the text or an end inside a surrogate pair. The ends may fall
// inside a character (an attribute may cover half of a flag).
std::optional<ByteRange> byteRange(std::string_view text, NSRange range);
// The same for a text whose UTF-16 length is known (a text field keeps it):
// only the bytes between the range and the nearer end of the text are read,
// so an edit at the end of a long text costs what one of a short text does.
std::optional<ByteRange> byteRange(std::string_view text, NSRange range, std::size_t utf16Length);
// The UTF-16 range of a byte range; nothing when an end is not on a code point.
std::optional<NSRange> utf16Range(std::string_view text, ByteRange range);
// As byteRange, but both ends must also fall on character boundaries: the
// characters the UTF-16 range covers, or nothing.
std::optional<ByteRange> characterRange(std::string_view text, NSRange range);
// The text a UTF-16 range covers (as byteRange), or nothing.
std::optional<std::string> substringWithRange(std::string_view text, NSRange range);
// The text with a UTF-16 range replaced (as a text field applies an edit), or
// nothing when the range does not fit (as byteRange).
std::optional<std::string> replacingCharacters(std::string_view text, NSRange range, std::string_view replacement);

// --- edits of UTF-16 text ------------------------------------------------------
//
// A text system keeps its text as UTF-16 units and edits it in place; these
// answer about one edit while looking only at the characters around it, so
// an edit of a long text costs no more than one of a short one. Lone
// surrogates count as characters of their own.

// Whether `range` can be replaced in the units: the same answer byteRange
// gives for the same text in UTF-8.
bool fitsUTF16(std::u16string_view units, NSRange range);
// How many characters the text gains (negative: loses) when `range` is
// replaced by `replacement`; 0 for a range that does not fit.
std::int64_t characterCountChange(std::u16string_view units, NSRange range, std::u16string_view replacement);
// Characters of UTF-16 units, as graphemeCount counts the same text.
std::size_t characterCount(std::u16string_view units);
// Where the character the delete key removes starts: the last character
// boundary before `offset`. Nothing at 0, past the end or inside a pair.
std::optional<std::size_t> characterStartBefore(std::u16string_view units, std::size_t offset);

// Where a line may end after `from`, by Unicode's line-breaking rules over
// the whole text (only the text near `from` and after it is read), and
// whether it must end there; the text's end is always the last.
struct LineBreak {
    std::size_t offset = 0;
    bool hard = false;
};
std::vector<LineBreak> lineBreaksAfter(std::u16string_view units, std::size_t from);

// --- case and equivalence --------------------------------------------------

// Full Unicode case mapping, no locale tailoring: "ß" upper-cases to "SS".
std::string uppercased(std::string_view text);
std::string lowercased(std::string_view text);
// Both sides upper-cased, then compared byte for byte.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Canonical equivalence: both sides in NFD, then compared ("é" precomposed
// equals "e" + U+0301).
bool canonicallyEqual(std::string_view a, std::string_view b);

// --- trimming ----------------------------------------------------------------

enum class CharacterSet {
    // General category Zs and U+0009 tab: horizontal spaces only, line
    // breaks are kept.
    whitespaces,
    // Categories Z* (Zs, Zl, Zp), U+0009–U+000D and U+0085: exactly Unicode's
    // White_Space property.
    whitespacesAndNewlines,
    // Categories P* (Pc, Pd, Ps, Pe, Pi, Pf, Po).
    punctuation,
    // Categories L* and M*: letters and the marks that go with them.
    letters,
};

// True when the code point is in the set.
bool contains(CharacterSet set, char32_t codePoint);
// The text without code points of the set at either end.
std::string trimming(std::string_view text, CharacterSet set);

// --- searching, splitting, replacing ----------------------------------------

// Byte-for-byte search; the empty needle is contained in every text.
bool contains(std::string_view text, std::string_view needle);
// Prefix and suffix by characters: the text must start (end) with the bytes
// and the cut must fall on a character boundary of the text, so "e" is not a
// prefix of "e" + U+0301. The empty text is a prefix and a suffix of any text.
bool hasPrefix(std::string_view text, std::string_view prefix);
bool hasSuffix(std::string_view text, std::string_view suffix);

// The pieces between literal occurrences of the separator, empty pieces kept
// ("a;;b" → "a", "", "b"; "" → one empty piece). An empty separator gives the
// whole text as the one piece.
std::vector<std::string> components(std::string_view text, std::string_view separator);
enum class EmptyPieces { omit, keep };
// The pieces between characters equal to `separator` (itself one character,
// compared as a whole character, so "\n" does not split "\r\n"). By default
// empty pieces are dropped ("  a  b " on " " → "a", "b").
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               EmptyPieces empties = EmptyPieces::omit);
std::string joined(const std::vector<std::string>& pieces, std::string_view separator);

// Every literal occurrence of `target`, left to right without overlap,
// replaced; an empty target changes nothing.
std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement);

}  // namespace text
