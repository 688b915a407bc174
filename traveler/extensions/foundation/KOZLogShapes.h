#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the log recognises by its shape alone, with no key before it: e-mail
// addresses, telephone numbers, card numbers, resident registration numbers
// and JSON web tokens, and percent-encoded text to read decoded. Shared by
// the free-text masking of every KOZLog line (KOZLog.cpp) and the
// field-aware redaction (KOZLogRedaction.cpp). Pure functions, any thread.
//
// Digits may be ASCII or full-width ("０１０"); a dash between groups may be
// "-" or any dash of Unicode (U+2010 to U+2015, the minus sign, the small em
// dash, the small and the full-width hyphen-minus), and every space of
// Unicode (the no-break space, U+2000 to U+200A, the ideographic space...)
// reads as a blank. Between a number's groups a person also writes a middle
// dot of any script ("·", "ㆍ", "・", "•", "‧", "∙", "･", "․") or a
// full-width "．", "／" or "＿": each is a separator that glues to nothing.
// An e-mail address: a local part of letters of any script, digits and ". _
// % + -", "@" or the full-width "＠", and a domain of at least two labels
// whose last is two letters or more (홍길동@example.kr, anna＠mail.example).
// In an address's user information ("https://kim:hunter2@api.example.com")
// the password is the secret, or the user's name where no password follows
// it ("ssh://anna@git.example.com"); the host after it is no part of any
// shape, and a mask the redaction made there ("****") stays.
// A telephone number:
//   - a Korean mobile number, 01[016789] then 3 or 4 digits (4 after 010)
//     then 4, each group split from the next by one of "- . / _" or the
//     marks above, with blanks around it or none, or by a run of blanks, the
//     last two glued, the first two glued, or all glued (010-1234-5678,
//     010/1234/5678, 010·1234·5678, 010 - 1234 - 5678, 010  1234  5678,
//     010-12345678, 0101234 5678, 01012345678; "0101234567" is none);
//   - a Korean landline, 02 or 0[3-6]x or 070 then 3 or 4 digits then 4, split
//     the same way, its area code also in parentheses ("(02) 123-4567");
//   - either written for abroad: "0082" or "82", a separator and the number
//     without its leading 0 ("0082-10-9876-5432", "82-10-1234-5678"), a
//     mobile number also glued to it ("821098761234", "82109876 1234");
//   - an international number, "+" and 8 to 15 digits in groups split by
//     separators, the country's code perhaps followed by the "(0)" dialled
//     at home (+82 10 1234 5678, +1-202-555-0143, +82 (0)10 4567 1234).
// A card number: 13 to 19 digits that pass the Luhn check, glued or in
// groups (four digits, then groups of 3 to 6) split by one kind of " " or
// dash (4111 1111 1111 1111, 3782-822463-10005), or printed as a real
// ("4111111111111111.0"; in exponent form a whole number of that length
// shown with twelve digits or more). Thirteen glued digits that read as a
// time in milliseconds from 2000-01-01 to 2100-01-01 are a time stamp, no
// card and no resident number.
// A resident registration number: a date of birth (YYMMDD), then a digit 1
// to 8 and six more, split by any one separator of the above or glued
// (900101-1234567, 900101 1234567, 900101_1234567).
// A passport number: M, S, R, G, D or O, then eight digits, or three digits,
// a capital letter and four (M12345678, M123A4567).
// A JSON web token: "eyJ" and base64url, a ".", base64url, a "." and an
// optional signature.
// None is read inside a longer word or number: a letter, a digit or one of
// "_ . -" right before or after it makes it none (ids, prices such as
// "₩ 35,000", dates such as 2026-12-17, times and counts stay).
namespace koz_log {

// The text with every shape above replaced by `mask`.
std::string maskedShapes(std::string_view text, std::string_view mask);
// Where the shapes above stand in the text: [start, end) in bytes, in order.
std::vector<std::pair<std::size_t, std::size_t>> shapeSpans(std::string_view text);
// True when the text holds one of the shapes above.
bool holdsShape(std::string_view text);
// "%XX" escapes decoded, anything else (a "%" without two hex digits after
// it, "+") kept as it is; the bytes need not be UTF-8.
std::string percentDecoded(std::string_view encoded);
// The same, and where each byte of it stands in `encoded`.
struct PercentDecoding {
    std::string text;
    std::vector<std::size_t> origins;  // per byte of `text`, and its end: its first byte in `encoded`
};
PercentDecoding percentDecodedWithOrigins(std::string_view encoded);
// True when the text holds at least one "%XX" escape.
bool holdsPercentEscape(std::string_view text);

}  // namespace koz_log
