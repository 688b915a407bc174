#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the log recognises by its shape alone, with no key before it: e-mail
// addresses and telephone numbers, and percent-encoded text to read decoded.
// Shared by the free-text masking of every KOZLog text (KOZLog.cpp) and the
// field-aware redaction (KOZLogRedaction.cpp). Pure functions, any thread.
//
// An e-mail address: a local part of letters, digits and ". _ % + -", "@", and
// a domain of at least two labels whose last is two letters or more.
// A telephone number:
//   - a Korean mobile number, 01[016789] then 3 or 4 digits then 4, split by
//     one kind of "-", "." or " " or not at all (010-1234-5678, 01012345678);
//   - a Korean landline, 02 or 0[3-6]x or 070 then 3 or 4 digits then 4, split
//     the same way (02-123-4567, 031 1234 5678);
//   - an international number, "+" and 8 to 15 digits in groups split by one
//     "-", "." or " " (+82 10 1234 5678, +1-202-555-0143).
// Neither is read inside a longer word or number: a letter, a digit or one of
// "_ . -" right before or after it makes it no number (ids, prices such as
// "₩ 35,000", dates such as 2026-12-17, times and counts stay).
namespace koz_log {

// The text with every e-mail address and telephone number replaced by `mask`.
std::string maskedContacts(std::string_view text, std::string_view mask);
// True when the text holds an e-mail address or a telephone number.
bool holdsContact(std::string_view text);
// "%XX" escapes decoded, anything else (a "%" without two hex digits after
// it, "+") kept as it is; the bytes need not be UTF-8.
std::string percentDecoded(std::string_view encoded);
// True when the text holds at least one "%XX" escape.
bool holdsPercentEscape(std::string_view text);

}  // namespace koz_log
