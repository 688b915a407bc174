/*
 * Splits a URI reference into its parts and gives its path back decoded. fromString() checks
 * characters and escapes over the whole text first, then cuts a shrinking view: fragment and query
 * off the end, scheme and authority off the front, and what is left is the path. A text that
 * breaks a rule at any step yields nothing, so no half-filled URL gets out. Parts are stored with
 * their escapes as written; path() decodes when called, and lastPathComponent() works on that
 * decoded text.
 */
#include "platform/foundation/url/URL.h"

#include "platform/foundation/url/URICharacters.h"

#include <cctype>

namespace {
using uri::isSubDelim;
using uri::isUnreserved;
bool isHex(unsigned char c) { return uri::isHexDigit(c); }

// Characters allowed anywhere in a URI reference, escapes checked apart.
bool isURIChar(unsigned char c) {
    return isUnreserved(c) || isSubDelim(c) || c == ':' || c == '/' || c == '?' || c == '#' || c == '[' || c == ']' ||
           c == '@' || c == '%';
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::optional<URL> URL::fromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 || !isURIChar(c)) return std::nullopt;
        // An escape needs two more bytes: at the "%" of "%4", i + 2 is 2 and the size is 2, so it
        // is refused before text[i + 2] is read.
        if (c == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))) return std::nullopt;
    }
    // A second '#' is not allowed: the fragment may not hold one.
    if (auto hash = text.find('#'); hash != std::string_view::npos && text.find('#', hash + 1) != std::string_view::npos) {
        return std::nullopt;
    }

    URL url;
    url.text_ = std::string(text);
    std::string_view rest = text;

    // The fragment goes first because it may hold "?": "a#b?c" has the fragment "b?c" and no
    // query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment_ = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (auto q = rest.find('?'); q != std::string_view::npos) {
        url.query_ = std::string(rest.substr(q + 1));
        rest = rest.substr(0, q);
    }
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    if (auto colon = rest.find(':'); colon != std::string_view::npos) {
        // Query and fragment are gone by now, so a colon in them is not taken for a scheme's. A
        // colon after a slash, as in "/a:b", stays in the path.
        const auto candidate = rest.substr(0, colon);
        const bool beforeSlash = candidate.find('/') == std::string_view::npos;
        bool valid = beforeSlash && !candidate.empty() && std::isalpha(static_cast<unsigned char>(candidate[0]));
        for (char c : candidate) {
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) valid = false;
        }
        if (valid) {
            url.scheme_ = lower(std::string(candidate));
            rest = rest.substr(colon + 1);
        } else if (beforeSlash) {
            // A relative reference may not have a colon in its first segment
            // (":", ":/x" included): written back, it would read as a scheme.
            return std::nullopt;
        }
    }
    if (rest.starts_with("//")) {
        rest = rest.substr(2);
        const auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        // The slash stays with the path: "//h/p" leaves "h" as authority and "/p" as rest.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
        // The last "@" ends the userinfo, while its first colon ends the user: "u:p:q@h" gives
        // user "u" and password "p:q".
        if (auto at = authority.rfind('@'); at != std::string_view::npos) {
            const auto userinfo = authority.substr(0, at);
            authority = authority.substr(at + 1);
            if (auto colon = userinfo.find(':'); colon != std::string_view::npos) {
                url.user_ = std::string(userinfo.substr(0, colon));
                url.password_ = std::string(userinfo.substr(colon + 1));
            } else {
                url.user_ = std::string(userinfo);
            }
        }
        std::string_view host = authority;
        if (authority.starts_with('[')) {
            const auto close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            // The host keeps its brackets, so the colons inside are not read as a port.
            host = authority.substr(0, close + 1);
            authority = authority.substr(close + 1);
            if (!authority.empty() && authority[0] != ':') return std::nullopt;
        } else {
            const auto colon = authority.rfind(':');
            host = authority.substr(0, colon);
            // The colon is kept so that both branches hand the port step the same form, ":80" or
            // nothing.
            authority = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
            // A registered name holds no ":" ("//:v:" is no host ":v" with an
            // empty port): only a bracketed address may.
            if (host.find_first_of("[]:") != std::string_view::npos) return std::nullopt;
        }
        if (authority.starts_with(':')) {
            const auto digits = authority.substr(1);
            if (!digits.empty()) {
                // Five digits at most keep the sum within int; leading zeros count, so "00080" is
                // 80 but "000080" is refused.
                if (digits.size() > 5) return std::nullopt;
                int port = 0;
                for (char c : digits) {
                    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
                    port = port * 10 + (c - '0');
                }
                if (port > 65535) return std::nullopt;
                url.port_ = port;
            }
        }
        url.host_ = lower(std::string(host));
    }
    // Brackets belong to an IPv6 host; the phone's parser takes them in a
    // query or fragment ("?tags[]=pool") but not in a path.
    if (rest.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    url.path_ = std::string(rest);
    return url;
}

std::string URL::path() const { return uri::percentDecodeLoosely(path_); }

// An escaped slash separates here too: "/a%2Fb" gives "b". Trailing slashes are dropped, so
// "/a/b/" gives "b", and an empty path gives an empty text.
std::string URL::lastPathComponent() const {
    std::string p = path();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p == "/") return p;
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}
