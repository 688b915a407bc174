#include "traveler/extensions/foundation/KOZLogShapes.h"

#include <utility>

namespace {

bool isShapeDigit(char c) { return c >= '0' && c <= '9'; }
bool isShapeLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isMailLocalChar(char c) {
    return isShapeLetter(c) || isShapeDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool isMailDomainChar(char c) { return isShapeLetter(c) || isShapeDigit(c) || c == '.' || c == '-'; }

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
        if (!isShapeLetter(c)) return 0;
    }
    return end;
}

// The digits of a group starting at `at`; 0 when no digit is there.
std::size_t phoneDigitRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isShapeDigit(text[end])) ++end;
    return end - at;
}

bool isPhoneSeparator(char c) { return c == '-' || c == '.' || c == ' '; }

// A Korean number from `at`: its prefix (already matched, `prefix` digits)
// then a group of 3 or 4 digits and one of 4, all split by one separator or
// all glued. Gives the end, or 0.
std::size_t koreanNumberEnd(std::string_view text, std::size_t at, std::size_t prefix) {
    std::size_t pos = at + prefix;
    if (pos >= text.size()) return 0;
    if (isPhoneSeparator(text[pos])) {
        const char separator = text[pos];
        const std::size_t middle = phoneDigitRun(text, pos + 1);
        if (middle < 3 || middle > 4) return 0;
        pos += 1 + middle;
        if (pos >= text.size() || text[pos] != separator) return 0;
        if (phoneDigitRun(text, pos + 1) != 4) return 0;
        return pos + 5;
    }
    const std::size_t rest = phoneDigitRun(text, pos);
    if (rest != 7 && rest != 8) return 0;
    return pos + rest;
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

// An international number from "+" at `at`: groups of digits split by single
// separators, 8 to 15 digits in all. Gives the end, or 0.
std::size_t internationalNumberEnd(std::string_view text, std::size_t at) {
    std::size_t pos = at + 1;
    if (pos >= text.size() || !isShapeDigit(text[pos]) || text[pos] == '0') return 0;
    std::size_t digits = 0;
    std::size_t end = pos;
    while (pos < text.size()) {
        const std::size_t run = phoneDigitRun(text, pos);
        if (run == 0) break;
        digits += run;
        pos += run;
        end = pos;
        if (pos + 1 < text.size() && isPhoneSeparator(text[pos]) && isShapeDigit(text[pos + 1])) ++pos;
        else break;
    }
    return digits >= 8 && digits <= 15 ? end : 0;
}

// The end of a telephone number starting at `at`, or 0.
std::size_t phoneEnd(std::string_view text, std::size_t at) {
    if (at > 0 && (gluesToANumber(text[at - 1]) || text[at - 1] == '+')) return 0;
    std::size_t end = 0;
    if (text[at] == '+') {
        end = internationalNumberEnd(text, at);
    } else if (const std::size_t prefix = koreanPrefix(text, at)) {
        end = koreanNumberEnd(text, at, prefix);
    }
    if (end == 0) return 0;
    if (end < text.size() && gluesToANumber(text[end])) {
        // A full stop ends a sentence, not a number, when no digit follows.
        const bool fullStop = text[end] == '.' && (end + 1 >= text.size() || !isShapeDigit(text[end + 1]));
        if (!fullStop) return 0;
    }
    return end;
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

std::string maskedContacts(std::string_view text, std::string_view mask) {
    std::string out;
    std::size_t copied = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '@') {
            const auto [start, end] = mailAround(text, i);
            if (end > start && start >= copied) {
                out.append(text.substr(copied, start - copied));
                out.append(mask);
                copied = i = end;
                continue;
            }
        } else if (isShapeDigit(text[i]) || text[i] == '+') {
            if (const std::size_t end = phoneEnd(text, i)) {
                out.append(text.substr(copied, i - copied));
                out.append(mask);
                copied = i = end;
                continue;
            }
        }
        ++i;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

bool holdsContact(std::string_view text) { return maskedContacts(text, "").size() != text.size(); }

std::string percentDecoded(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (isLogEscapeAt(encoded, i)) {
            out += static_cast<char>(logHexValue(encoded[i + 1]) * 16 + logHexValue(encoded[i + 2]));
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

bool holdsPercentEscape(std::string_view text) {
    for (auto at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (isLogEscapeAt(text, at)) return true;
    }
    return false;
}

}  // namespace koz_log
