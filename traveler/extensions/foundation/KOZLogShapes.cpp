#include "traveler/extensions/foundation/KOZLogShapes.h"

#include "traveler/extensions/foundation/KOZLogReading.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// What the shapes read in the place of a mark a person writes between the
// groups of a number, other than "- . / _" ("·", "ㆍ", "・", "．", "／"...):
// a separator that glues to nothing, and in an e-mail address a character
// of any script, as the mark is.
constexpr char kWideMark = '\x1F';

bool isShapeDigit(char c) { return c >= '0' && c <= '9'; }
bool isShapeLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A byte of a character of any script: 홍길동@example.kr, anna@예시.한국.
bool isWideByte(char c) { return static_cast<unsigned char>(c) >= 0x80 || c == kWideMark; }

bool isMailLocalChar(char c) {
    return isShapeLetter(c) || isShapeDigit(c) || isWideByte(c) || c == '.' || c == '_' || c == '%' || c == '+' ||
           c == '-';
}

bool isMailDomainChar(char c) { return isShapeLetter(c) || isShapeDigit(c) || isWideByte(c) || c == '.' || c == '-'; }

// What may not touch a number: it would make the number part of a longer word.
bool gluesToANumber(char c) { return isShapeLetter(c) || isShapeDigit(c) || c == '_' || c == '.' || c == '-'; }

// The end of a domain starting at `from`, 0 when none is there: labels
// split by single dots, the last of two letters or more.
std::size_t mailDomainEnd(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isMailDomainChar(text[end])) ++end;
    // A sentence's full stop or a dash after the address is no part of it.
    while (end > from && (text[end - 1] == '.' || text[end - 1] == '-')) --end;
    const std::string_view domain = text.substr(from, end - from);
    const auto lastDot = domain.rfind('.');
    if (domain.empty() || lastDot == std::string_view::npos || lastDot == 0) return 0;
    if (domain.find("..") != std::string_view::npos || domain.front() == '-') return 0;
    const std::string_view top = domain.substr(lastDot + 1);
    if (top.size() < 2) return 0;
    for (char c : top) {
        if (!isShapeLetter(c) && !isWideByte(c)) return 0;
    }
    return end;
}

// The digits of a group starting at `at`; 0 when no digit is there.
std::size_t phoneDigitRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isShapeDigit(text[end])) ++end;
    return end - at;
}

bool isPhoneMark(char c) { return c == '-' || c == '.' || c == '/' || c == '_' || c == kWideMark; }
bool isPhoneSeparator(char c) { return c == ' ' || isPhoneMark(c); }

// The end of the separator between two groups of a number at `at`: a run of
// blanks ("010  9876  5432"), one mark ("010·9876·5432"), or a mark with
// blanks around it ("010 - 9876 - 5432"); `at` when none is there.
std::size_t separatorEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && isPhoneMark(text[at])) {
        ++at;
        while (at < text.size() && text[at] == ' ') ++at;
    }
    return at;
}

// A Korean number from `at`: its prefix (already matched, `prefix` digits)
// then a group of 3 or 4 digits and one of 4, each split from the one before
// by a separator, or the two glued (010-12345678), or all glued. A number of
// 010 has a middle group of 4 digits, so "0101234567" is none. Gives the
// end, or 0.
std::size_t koreanNumberEnd(std::string_view text, std::size_t at, std::size_t prefix) {
    std::size_t pos = at + prefix;
    if (pos >= text.size()) return 0;
    const bool ten = prefix == 3 && text.substr(at, 3) == "010";
    const std::size_t shortest = ten ? 4 : 3;
    if (const std::size_t split = separatorEnd(text, pos); split > pos) {
        const std::size_t middle = phoneDigitRun(text, split);
        if (middle == shortest + 4 || middle == 8) return split + middle;
        if (middle < shortest || middle > 4) return 0;
        pos = split + middle;
        const std::size_t last = separatorEnd(text, pos);
        if (last == pos || phoneDigitRun(text, last) != 4) return 0;
        return last + 4;
    }
    const std::size_t rest = phoneDigitRun(text, pos);
    if (rest == shortest + 4 || rest == 8) return pos + rest;
    // The middle group glued to the prefix, the last split off ("0109876 1234").
    if (rest < shortest || rest > 4) return 0;
    const std::size_t last = separatorEnd(text, pos + rest);
    if (last == pos + rest || phoneDigitRun(text, last) != 4) return 0;
    return last + 4;
}


// The length of the Korean prefix at `at`: a mobile 01x, or an area code.
std::size_t koreanPrefix(std::string_view text, std::size_t at) {
    auto digit = [&](std::size_t i) { return at + i < text.size() && isShapeDigit(text[at + i]) ? text[at + i] : '\0'; };
    if (digit(0) != '0') return 0;
    const char second = digit(1);
    if (second == '1') return std::string_view("016789").find(digit(2)) != std::string_view::npos && digit(2) ? 3 : 0;
    if (second == '2') return 2;
    if (second >= '3' && second <= '6') return digit(2) ? 3 : 0;
    if (second == '7' && digit(2) == '0') return 3;
    return 0;
}

// A Korean number written for abroad without its "+": 0082 or 82, a
// separator, and the number without its leading 0 ("0082-10-9876-5432",
// "82-10-1234-5678"); a mobile number may follow it glued ("821098761234",
// "82109876 1234"). Gives the end, or 0.
std::size_t koreanAbroadNumberEnd(std::string_view text, std::size_t at) {
    const std::size_t code = text.substr(at).starts_with("0082") ? 4 : text.substr(at).starts_with("82") ? 2 : 0;
    if (code == 0) return 0;
    const std::size_t split = separatorEnd(text, at + code);
    const bool gluedMobile = split == at + code && text.substr(split, 1) == "1" && text.size() > split + 1 &&
                             std::string_view("016789").find(text[split + 1]) != std::string_view::npos;
    if ((split == at + code && !gluedMobile) || split >= text.size() || text[split] == '0') return 0;
    // The number as written at home, its 0 put back.
    std::string home = "0";
    std::size_t digits = 0;
    std::size_t pos = split;
    while (pos < text.size() && home.size() < 16) {
        const std::size_t run = phoneDigitRun(text, pos);
        if (run == 0) break;
        home.append(text.substr(pos, run));
        digits += run;
        pos += run;
        const std::size_t next = separatorEnd(text, pos);
        if (next == pos || phoneDigitRun(text, next) == 0) break;
        home += '-';
        pos = next;
    }
    const std::size_t prefix = digits >= 8 ? koreanPrefix(home, 0) : 0;
    if (prefix == 0) return 0;
    const std::size_t end = koreanNumberEnd(home, 0, prefix);
    if (end != home.size()) return 0;
    return pos;
}

// An international number from "+" at `at`: groups of digits split by
// separators, 8 to 15 digits in all, the country's code perhaps followed by
// the "(0)" a caller at home dials ("+82 (0)10 4567 1234"). Gives the end, or 0.
std::size_t internationalNumberEnd(std::string_view text, std::size_t at) {
    std::size_t pos = at + 1;
    if (pos >= text.size() || !isShapeDigit(text[pos]) || text[pos] == '0') return 0;
    std::size_t digits = 0;
    std::size_t end = pos;
    for (std::size_t group = 0; pos < text.size(); ++group) {
        const std::size_t run = phoneDigitRun(text, pos);
        if (run == 0) break;
        digits += run;
        pos += run;
        end = pos;
        std::size_t next = separatorEnd(text, pos);
        if (group == 0 && text.substr(next).starts_with("(0)")) next = separatorEnd(text, next + 3);
        if (next == pos || next >= text.size() || !isShapeDigit(text[next])) break;
        pos = next;
    }
    return digits >= 8 && digits <= 15 ? end : 0;
}

// Whether a number that ends at `end` ends there: no letter, digit or "_ . -"
// glues it to more, but a full stop ends a sentence when no digit follows.
bool endsANumber(std::string_view text, std::size_t end) {
    if (end >= text.size() || !gluesToANumber(text[end])) return true;
    return text[end] == '.' && (end + 1 >= text.size() || !isShapeDigit(text[end + 1]));
}

bool startsANumber(std::string_view text, std::size_t at) {
    return at == 0 || !(gluesToANumber(text[at - 1]) || text[at - 1] == '+');
}

// "(02) 123-4567": an area code in parentheses from the "(" at `at`, then a
// blank or a separator or nothing, and the number's groups. Gives the end, or 0.
std::size_t parenthesisedNumberEnd(std::string_view text, std::size_t at) {
    const std::size_t prefix = koreanPrefix(text, at + 1);
    std::size_t pos = at + 1 + prefix;
    if (prefix == 0 || pos >= text.size() || text[pos] != ')') return 0;
    pos = separatorEnd(text, pos + 1);
    const std::size_t middle = phoneDigitRun(text, pos);
    if (middle == 7 || middle == 8) return pos + middle;
    if (middle < 3 || middle > 4) return 0;
    pos = separatorEnd(text, pos + middle);
    return phoneDigitRun(text, pos) == 4 ? pos + 4 : 0;
}

// The end of a telephone number starting at `at`, or 0.
std::size_t phoneEnd(std::string_view text, std::size_t at) {
    if (!startsANumber(text, at)) return 0;
    std::size_t end = 0;
    if (text[at] == '+') {
        end = internationalNumberEnd(text, at);
    } else if (text[at] == '(') {
        end = parenthesisedNumberEnd(text, at);
    } else if (const std::size_t abroad = koreanAbroadNumberEnd(text, at)) {
        end = abroad;
    } else if (const std::size_t prefix = koreanPrefix(text, at)) {
        end = koreanNumberEnd(text, at, prefix);
    }
    return end != 0 && endsANumber(text, end) ? end : 0;
}

bool passesLuhn(std::string_view digits) {
    int sum = 0;
    bool doubled = false;
    for (std::size_t i = digits.size(); i > 0; --i) {
        int digit = digits[i - 1] - '0';
        if (doubled && (digit *= 2) > 9) digit -= 9;
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool isCardLength(std::size_t digits) { return digits >= 13 && digits <= 19; }

// Thirteen digits that read as an instant in milliseconds on a day the app
// handles (2000-01-01 to 2100-01-01): a time stamp, whatever card check it
// passes.
bool readsAsATimeInMilliseconds(std::string_view digits) {
    constexpr std::string_view kFirst = "0946684800000", kEnd = "4102444800000";
    return digits.size() == 13 && digits[0] != '0' && digits >= kFirst && digits < kEnd;
}

// A card number from `at`: glued, or four digits and groups of 3 to 6 split
// by one kind of " " or "-", as many groups as make a number that passes the
// Luhn check. Gives the end, or 0.
// A card number printed as a real: whole, "4111111111111111.0", or in
// exponent form, "4.111111111111111e+18", a whole number of a card's length
// whose digits a real rounds, so any that shows twelve digits or more (a
// round figure such as "1e+16" shows one). Gives the end, or 0.
std::size_t realCardEnd(std::string_view text, std::size_t at) {
    std::string digits(text.substr(at, phoneDigitRun(text, at)));
    std::size_t pos = at + digits.size();
    if (pos >= text.size() || text[pos] != '.') return 0;
    const std::size_t fraction = phoneDigitRun(text, pos + 1);
    const std::string_view decimals = text.substr(pos + 1, fraction);
    pos += 1 + fraction;
    if (fraction == 0) return 0;
    if (pos + 2 < text.size() && text[pos] == 'e' && text[pos + 1] == '+' && digits.size() == 1) {
        const std::size_t exponentDigits = phoneDigitRun(text, pos + 2);
        if (exponentDigits == 0 || exponentDigits > 2) return 0;
        const std::size_t exponent = static_cast<std::size_t>(std::stoi(std::string(text.substr(pos + 2, exponentDigits))));
        if (decimals.size() > exponent) return 0;
        digits.append(decimals).append(exponent - decimals.size(), '0');
        pos += 2 + exponentDigits;
        return isCardLength(digits.size()) && decimals.size() + 1 >= 12 && endsANumber(text, pos) ? pos : 0;
    } else if (decimals.find_first_not_of('0') != std::string_view::npos || readsAsATimeInMilliseconds(digits)) {
        return 0;
    }
    return isCardLength(digits.size()) && passesLuhn(digits) && endsANumber(text, pos) ? pos : 0;
}

std::size_t cardEnd(std::string_view text, std::size_t at) {
    if (!startsANumber(text, at)) return 0;
    if (const std::size_t real = realCardEnd(text, at)) return real;
    const std::size_t first = phoneDigitRun(text, at);
    if (first != 4) {
        const std::string_view digits = text.substr(at, first);
        const bool card = isCardLength(first) && passesLuhn(digits) && !readsAsATimeInMilliseconds(digits) &&
                          endsANumber(text, at + first);
        return card ? at + first : 0;
    }
    std::string digits(text.substr(at, 4));
    std::vector<std::pair<std::size_t, std::size_t>> ends{{at + 4, 4}};  // a group's end, the digits up to it
    std::size_t pos = at + 4;
    const char separator = pos < text.size() ? text[pos] : '\0';
    while (pos < text.size() && (separator == ' ' || separator == '-') && text[pos] == separator && digits.size() < 19) {
        const std::size_t group = phoneDigitRun(text, pos + 1);
        if (group < 3 || group > 6) break;
        digits.append(text.substr(pos + 1, group));
        pos += 1 + group;
        ends.emplace_back(pos, digits.size());
    }
    for (std::size_t k = ends.size(); k-- > 1;) {
        const auto [end, count] = ends[k];
        if (isCardLength(count) && passesLuhn(std::string_view(digits).substr(0, count)) && endsANumber(text, end))
            return end;
    }
    return 0;
}

bool isBirthDate(std::string_view text, std::size_t at) {
    const int month = (text[at + 2] - '0') * 10 + (text[at + 3] - '0');
    const int day = (text[at + 4] - '0') * 10 + (text[at + 5] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A resident registration number from `at`: a date of birth, a separator or
// none, and seven digits of which the first is 1 to 8. Gives the end, or 0.
std::size_t residentNumberEnd(std::string_view text, std::size_t at) {
    if (!startsANumber(text, at)) return 0;
    const std::size_t birth = phoneDigitRun(text, at);
    std::size_t pos = at + 6;
    if (birth == 13) {
        // Glued: the whole run. One that reads as a time stamp as well is
        // still masked: a date of birth and its seven digits are a person's.
    } else if (birth != 6 || pos + 1 >= text.size() || !isPhoneSeparator(text[pos]) ||
               phoneDigitRun(text, pos + 1) != 7) {
        return 0;
    } else {
        ++pos;
    }
    if (!isBirthDate(text, at) || text[pos] < '1' || text[pos] > '8') return 0;
    return endsANumber(text, pos + 7) ? pos + 7 : 0;
}

// A Korean passport number from `at`: its kind's letter (M, S, R, G, D, O)
// then eight digits, or three digits, a letter and four digits (M12345678,
// M123A4567). Gives the end, or 0.
std::size_t passportEnd(std::string_view text, std::size_t at) {
    if (std::string_view("MSRGDO").find(text[at]) == std::string_view::npos || !startsANumber(text, at)) return 0;
    std::size_t end = 0;
    if (phoneDigitRun(text, at + 1) == 8) {
        end = at + 9;
    } else if (phoneDigitRun(text, at + 1) == 3 && at + 4 < text.size() && text[at + 4] >= 'A' && text[at + 4] <= 'Z' &&
               phoneDigitRun(text, at + 5) == 4) {
        end = at + 9;
    }
    return end && endsANumber(text, end) ? end : 0;
}

bool isBase64URLChar(char c) { return isShapeLetter(c) || isShapeDigit(c) || c == '-' || c == '_'; }

std::size_t base64URLRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isBase64URLChar(text[end])) ++end;
    return end - at;
}

// A JSON web token from the "eyJ" at `at`: its header (a JSON object, so
// base64url of "{\""), its payload and its signature, split by dots. Gives
// the end, or 0.
std::size_t webTokenEnd(std::string_view text, std::size_t at) {
    if (!text.substr(at).starts_with("eyJ") || (at > 0 && (isBase64URLChar(text[at - 1]) || text[at - 1] == '.')))
        return 0;
    std::size_t pos = at + base64URLRun(text, at);
    if (pos - at < 8 || pos >= text.size() || text[pos] != '.') return 0;
    const std::size_t payload = base64URLRun(text, pos + 1);
    pos += 1 + payload;
    if (payload < 2 || pos >= text.size() || text[pos] != '.') return 0;
    return pos + 1 + base64URLRun(text, pos + 1);
}

// The marks a person writes between the groups of a number, besides "- . /
// _": middle dots of every script (U+00B7, U+2022, U+2024, U+2027, U+2219,
// U+30FB, U+318D, U+FF65) and the full-width full stop, solidus and low
// line. Their length in bytes at `at`, 0 when none is there.
std::size_t wideMarkLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0; };
    if (byte(0) == 0xC2 && byte(1) == 0xB7) return 2;
    const unsigned third = byte(2);
    if (byte(0) == 0xE2 && byte(1) == 0x80 && (third == 0xA2 || third == 0xA4 || third == 0xA7)) return 3;
    if (byte(0) == 0xE2 && byte(1) == 0x88 && third == 0x99) return 3;
    if (byte(0) == 0xE3 && ((byte(1) == 0x83 && third == 0xBB) || (byte(1) == 0x86 && third == 0x8D))) return 3;
    if (byte(0) == 0xEF && byte(1) == 0xBD && third == 0xA5) return 3;
    if (byte(0) == 0xEF && byte(1) == 0xBC && (third == 0x8E || third == 0x8F || third == 0xBF)) return 3;
    return 0;
}

// Full-width digits and "＠", the other dashes and the marks above read as
// ASCII digits, "@", "-" and a mark, each character of the text kept at the
// byte it came from.
struct ShapeText {
    std::string text;
    std::vector<std::size_t> origin;  // per byte of `text`, and its end
};

ShapeText shapeText(std::string_view original) {
    ShapeText out;
    out.text.reserve(original.size());
    out.origin.reserve(original.size() + 1);
    for (std::size_t i = 0; i < original.size();) {
        const auto byte = [&](std::size_t k) { return i + k < original.size() ? static_cast<unsigned char>(original[i + k]) : 0; };
        char read = 0;
        std::size_t length = 3;
        if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90 && byte(2) <= 0x99) {
            read = static_cast<char>('0' + (byte(2) - 0x90));  // ０ to ９
        } else if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) == 0xA0) {
            read = '@';  // ＠
        } else if (const std::size_t mark = wideMarkLength(original, i)) {
            read = kWideMark;
            length = mark;
        } else if (const std::size_t dash = koz_log::reading::unicodeDashLength(original, i)) {
            read = '-';
            length = dash;
        } else if (const std::size_t space = koz_log::reading::unicodeSpaceLength(original, i)) {
            read = ' ';
            length = space;
        }
        out.origin.push_back(i);
        if (read) {
            out.text += read;
            i += length;
        } else {
            out.text += original[i++];
        }
    }
    out.origin.push_back(original.size());
    return out;
}

// The span of an e-mail address around the "@" at `at`: [start, end), or
// an empty span.
std::pair<std::size_t, std::size_t> mailAround(std::string_view text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && isMailLocalChar(text[start - 1])) --start;
    while (start < at && text[start] == '.') ++start;
    if (start == at) return {0, 0};
    const std::size_t end = mailDomainEnd(text, at + 1);
    if (end == 0) return {0, 0};
    return {start, end};
}

// "****" or "****(12)", as the redaction writes a value it hides.
bool isRedactionMask(std::string_view text) {
    if (text == "****") return true;
    if (!text.starts_with("****(") || !text.ends_with(')') || text.size() < 7) return false;
    return text.substr(5, text.size() - 6).find_first_not_of("0123456789") == std::string_view::npos;
}

// What no address's authority holds unencoded: its end.
bool endsAnAuthority(char c) { return std::string_view("/?#\\ \t\r\n\"'<>[]{}|^`").find(c) != std::string_view::npos; }

// "scheme://user:password@host": where the "@" at `at` ends an address's
// user information (the last "@" after "//" before the host), the part of
// it that may be a secret: the password, or the user's name where no
// password follows (a name alone may be a mailbox's). An empty span
// elsewhere; the host is no part of it.
std::pair<std::size_t, std::size_t> userInformationSecret(std::string_view text, std::size_t at) {
    // Longer user information is read as no address's, so a line of many
    // "@" is read in a time that grows with its length only.
    constexpr std::size_t kLongest = 256;
    std::size_t start = at;
    while (start > 0 && at - start <= kLongest && !endsAnAuthority(text[start - 1])) --start;
    if (at - start > kLongest) return {0, 0};
    if (start == at || start < 2 || text.substr(start - 2, 2) != "//") return {0, 0};
    // After a scheme's ":", or where an address starts ("//host"), not in a path ("a/b//c").
    if (start > 2) {
        const char before = text[start - 3];
        if (before != ':' && (isShapeLetter(before) || isShapeDigit(before) || isWideByte(before) ||
                              std::string_view("/.-_%").find(before) != std::string_view::npos))
            return {0, 0};
    }
    for (std::size_t after = at + 1; after < text.size() && !endsAnAuthority(text[after]); ++after) {
        if (text[after] == '@' || after - at > kLongest) return {0, 0};
    }
    const std::string_view information = text.substr(start, at - start);
    const auto colon = information.find(':');
    const std::size_t from = colon == std::string_view::npos ? start : start + colon + 1;
    // A mask the redaction made there already ("https://****@host") stays.
    if (isRedactionMask(text.substr(from, at - from))) return {0, 0};
    return {from, at};
}

int logHexValue(char c) {
    if (isShapeDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isLogEscapeAt(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '%' && logHexValue(text[at + 1]) >= 0 && logHexValue(text[at + 2]) >= 0;
}

}  // namespace

namespace koz_log {

std::vector<std::pair<std::size_t, std::size_t>> shapeSpans(std::string_view original) {
    const ShapeText read = shapeText(original);
    const std::string_view text = read.text;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t i = 0;
    std::size_t taken = 0;  // where the last span ends
    const auto take = [&](std::size_t start, std::size_t end) {
        spans.emplace_back(read.origin[start], read.origin[end]);
        i = taken = end;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '@') {
            if (const auto [from, to] = userInformationSecret(text, i); to > from) {
                if (std::max(from, taken) < to) {
                    spans.emplace_back(read.origin[std::max(from, taken)], read.origin[to]);
                    taken = to;
                }
                ++i;
                continue;
            }
            // A local part that begins inside the span before goes on from
            // its end: what is left of it ("+trip@…") is an address too.
            const auto [start, end] = mailAround(text, i);
            if (end > start && std::max(start, taken) < i) {
                take(std::max(start, taken), end);
                continue;
            }
            ++i;
            continue;
        }
        // Right after the span before, a shape is read as the masked line
        // reads it: the mask in that span's place glues to nothing.
        const std::size_t base = i > 0 && i == taken ? i : 0;
        const std::string_view rest = text.substr(base);
        const std::size_t at = i - base;
        std::size_t end = 0;
        if (isShapeDigit(c) || c == '+' || c == '(') {
            if (isShapeDigit(c)) end = residentNumberEnd(rest, at);
            if (!end && isShapeDigit(c)) end = cardEnd(rest, at);
            if (!end) end = phoneEnd(rest, at);
        } else {
            end = c == 'e' ? webTokenEnd(rest, at) : passportEnd(rest, at);
        }
        if (end) {
            take(i, base + end);
            continue;
        }
        ++i;
    }
    return spans;
}

std::string maskedShapes(std::string_view text, std::string_view mask) {
    std::string out;
    std::size_t copied = 0;
    for (const auto& [start, end] : shapeSpans(text)) {
        out.append(text.substr(copied, start - copied));
        out.append(mask);
        copied = end;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

bool holdsShape(std::string_view text) { return !shapeSpans(text).empty(); }

std::string percentDecoded(std::string_view encoded) { return percentDecodedWithOrigins(encoded).text; }

PercentDecoding percentDecodedWithOrigins(std::string_view encoded) {
    PercentDecoding out;
    out.text.reserve(encoded.size());
    out.origins.reserve(encoded.size() + 1);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        out.origins.push_back(i);
        if (isLogEscapeAt(encoded, i)) {
            out.text += static_cast<char>(logHexValue(encoded[i + 1]) * 16 + logHexValue(encoded[i + 2]));
            i += 2;
        } else {
            out.text += encoded[i];
        }
    }
    out.origins.push_back(encoded.size());
    return out;
}

bool holdsPercentEscape(std::string_view text) {
    for (auto at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (isLogEscapeAt(text, at)) return true;
    }
    return false;
}

}  // namespace koz_log
