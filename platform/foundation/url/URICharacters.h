#pragma once

#include <cctype>
#include <string>
#include <string_view>

// RFC 3986 character classes and percent decoding shared by the URL parser and
// URL components. Internal to platform/foundation.
namespace uri {

inline bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

inline bool isSubDelim(unsigned char c) {
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=': return true;
    default: return false;
    }
}

inline bool isHexDigit(unsigned char c) { return std::isxdigit(c) != 0; }

inline int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Decodes every well-formed %XX; anything else is kept as written. The result
// may be bytes that are not UTF-8.
inline std::string percentDecodeLoosely(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && isHexDigit(s[i + 1]) && isHexDigit(s[i + 2])) {
            out.push_back(static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace uri
