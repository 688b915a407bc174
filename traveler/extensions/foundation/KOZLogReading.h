#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// How the log's free-text scan (KOZLog.cpp) reads a key and where the value
// after it stands: the bytes of a key word, the signs between a key and its
// value, and where a bare value ends. Pure functions, any thread.
namespace koz_log::reading {

// A byte of a key: ASCII letters and digits, "_ - .", and every byte of a
// non-ASCII character, so that Korean keys (비밀번호, 휴대폰) are words too.
bool isKeyChar(char c);
bool isBlank(char c);
std::string lowered(std::string_view text);
std::size_t backslashRun(std::string_view text, std::size_t from);
// Where the line that holds `from` ends: its "\r" or "\n", or the text's end.
std::size_t lineEnd(std::string_view text, std::size_t from);

// The end of the word of key bytes and "\u" escapes from `at` (a printed
// text may double the backslash).
std::size_t keyWordEnd(std::string_view line, std::size_t at);
// A key word as it reads, its "\u" escapes decoded ("\u0070wd" is "pwd").
std::string keyWordText(std::string_view word);

// A sign between a key and its value at `at`: ":", "=", "=>", the
// full-width "：", an arrow ("->", "→") or a dash standing as a word ("-",
// "–", "—"). Its length in bytes, 0 when none is there. Only a bare "="
// makes a form pair (formPair).
std::size_t signLength(std::string_view line, std::size_t at, bool& formPair);

// Past the blanks from `from`, line breaks too: a key's value may stand on
// the next line ("password:\nhunter2").
std::size_t blanksAndBreaksEnd(std::string_view line, std::size_t from);

// Where a bare value written after a key's sign from `from` ends, at `to` at
// the latest (its argument's end or its line's): at a comma or semicolon
// before a blank ("phone: iPhone 15, screen 375x812" ends at ","), or before
// the next key that is followed by its sign ("token: abc password: def").
// Its first word is the value's whatever it reads like ("Bearer abc").
std::size_t bareValueEnd(std::string_view line, std::size_t from, std::size_t to);

// Where a value that a Literal gives its own key ends: before the next key
// the Literal names ("api-token : null password"), or at `to`.
std::size_t literalValueEnd(std::string_view line, std::size_t from, std::size_t to);

// "your code is 482913": the span of a one-time code (4 to 8 digits) after
// "code is" that ends at `codeEnd`, or an empty span. A status ("code is
// 200") or an error number ("code is -1009") is none.
std::pair<std::size_t, std::size_t> codeIsValue(std::string_view line, std::size_t codeStart, std::size_t codeEnd);

}  // namespace koz_log::reading
