/*
 * Holds the components in percent-encoded form, so string() only has to join them and the plain
 * getters decode at each call. The plain setters run their text through encode with the character
 * class of their component, while the percentEncoded setters check with isEncoded and store the
 * text as given. Setters may be called in any order, because combinations that would read back as
 * something else are refused only in string(). url() parses the joined text with URL::fromString,
 * so its result meets the same rules as a URL read from text.
 */
#include "platform/foundation/url/URLComponents.h"

#include "platform/foundation/url/PercentEscape.h"

#include "platform/foundation/url/URICharacters.h"

#include <cctype>

namespace {
using uri::isHexDigit;
using uri::isSubDelim;
using uri::isUnreserved;

// RFC 3986 character classes of each component. A host is a registered name;
// ":", "[" and "]" belong only to a bracketed address, which is kept whole.
bool hostAllowed(unsigned char c) { return isUnreserved(c) || isSubDelim(c); }
// Accepts hex digits, ":" and "." between brackets, such as "[::1]"; "[]" is too short. setHost
// asks this first, since encode would escape the brackets and colons.
bool isIPLiteral(std::string_view host) {
    if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
    for (char ch : host.substr(1, host.size() - 2)) {
        const auto c = static_cast<unsigned char>(ch);
        if (!(isHexDigit(c) || c == ':' || c == '.')) return false;
    }
    return true;
}
// "/" is allowed, so setPath("a/b") keeps two segments. "?" and "#" are not, so they are escaped
// and cannot start a query or fragment.
bool pathAllowed(unsigned char c) { return isUnreserved(c) || isSubDelim(c) || c == ':' || c == '@' || c == '/'; }
bool queryAllowed(unsigned char c) { return pathAllowed(c) || c == '?'; }
// A query item may not hold the separators of the query itself.
bool queryItemAllowed(unsigned char c) { return queryAllowed(c) && c != '&' && c != '='; }

template <class Allowed>
std::string encode(std::string_view text, Allowed allowed) {
    // Bytes from 0x80 up are escaped whatever the class says, which covers all of a multi-byte
    // UTF-8 character. "%" is in no class, so setPath("a%20b") stores "a%2520b" and path() gives
    // back "a%20b".
    return percentEscaped(text, [&allowed](unsigned char c) { return c < 0x80 && allowed(c); });
}

// True when `text` is already a valid encoded form: allowed characters and
// complete escapes only.
template <class Allowed>
bool isEncoded(std::string_view text, Allowed allowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // The length is tested before the two digits are read, so a text ending in "%4" is
            // refused without reading past its end. After a good escape, i stops on its last digit
            // and the loop steps over it.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return false;
            i += 2;
        } else if (c >= 0x80 || !allowed(c)) {
            return false;
        }
    }
    return true;
}

// Decodes each complete escape once; "+" is left alone.
std::string decode(std::string_view text) { return uri::percentDecodeLoosely(text); }

// Keeps an absent component apart from an empty one: none stays none, "" stays "".
std::optional<std::string> decoded(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return decode(*text);
}

bool isScheme(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return false;
    }
    return true;
}
}  // namespace

URLComponents::URLComponents(const URL& url, bool /*resolvingAgainstBaseURL*/)
    : scheme_(url.scheme()),
      user_(url.user()),
      password_(url.password()),
      host_(url.host()),
      query_(url.query()),
      fragment_(url.fragment()),
      port_(url.port()),
      path_(url.percentEncodedPath()) {}

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
    auto url = URL::fromString(text);
    if (!url) return std::nullopt;
    return URLComponents(*url);
}

bool URLComponents::setScheme(std::optional<std::string> scheme) {
    // None removes the scheme. An accepted text is stored as written, without the lower-casing
    // that URL applies.
    if (scheme && !isScheme(*scheme)) return false;
    scheme_ = std::move(scheme);
    return true;
}

std::optional<std::string> URLComponents::user() const { return decoded(user_); }
std::optional<std::string> URLComponents::password() const { return decoded(password_); }
std::optional<std::string> URLComponents::host() const { return decoded(host_); }

void URLComponents::setHost(std::optional<std::string> host) {
    // A bracketed address is stored whole; any other host is taken as a name, so "::1" without
    // brackets has its colons escaped.
    if (host && isIPLiteral(*host)) host_ = std::move(host);
    else host_ = host ? std::optional(encode(*host, hostAllowed)) : std::nullopt;
}

bool URLComponents::setPort(std::optional<int> port) {
    if (port && (*port < 0 || *port > 65535)) return false;
    port_ = port;
    return true;
}

std::string URLComponents::path() const { return decode(path_); }

void URLComponents::setPath(std::string_view path) { path_ = encode(path, pathAllowed); }

bool URLComponents::setPercentEncodedPath(std::string path) {
    if (!isEncoded(path, pathAllowed)) return false;
    path_ = std::move(path);
    return true;
}

std::optional<std::string> URLComponents::query() const { return decoded(query_); }

void URLComponents::setQuery(std::optional<std::string> query) {
    query_ = query ? std::optional(encode(*query, queryAllowed)) : std::nullopt;
}

bool URLComponents::setPercentEncodedQuery(std::optional<std::string> query) {
    if (query && !isEncoded(*query, queryAllowed)) return false;
    query_ = std::move(query);
    return true;
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    if (!query_) return std::nullopt;
    std::vector<URLQueryItem> items;
    // Without this return, the loop below would give one item with an empty name for an empty
    // query.
    if (query_->empty()) return items;
    std::string_view rest = *query_;
    while (true) {
        const auto amp = rest.find('&');
        // With no "&" left, amp is npos and the pair is all of the rest. The split comes before
        // decoding, so an escaped "&" or "=" stays inside its name or value. "a=1&&b" gives {a,
        // "1"}, {"", none} and {b, none}.
        const auto pair = rest.substr(0, amp);
        if (const auto eq = pair.find('='); eq == std::string_view::npos) {
            items.push_back({decode(pair), std::nullopt});
        } else {
            items.push_back({decode(pair.substr(0, eq)), decode(pair.substr(eq + 1))});
        }
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return items;
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        query_.reset();
        return;
    }
    std::string query;
    bool first = true;
    for (const auto& item : *items) {
        if (!first) query.push_back('&');
        first = false;
        // The name "a&b" with the value "c&d" is written as "a%26b=c%26d", which queryItems splits
        // back into the same single pair. An item without a value gets no "=".
        query += encode(item.name, queryItemAllowed);
        if (item.value) {
            query.push_back('=');
            query += encode(*item.value, queryItemAllowed);
        }
    }
    query_ = std::move(query);
}

std::optional<std::string> URLComponents::fragment() const { return decoded(fragment_); }

void URLComponents::setFragment(std::optional<std::string> fragment) {
    // A fragment allows what a query does.
    fragment_ = fragment ? std::optional(encode(*fragment, queryAllowed)) : std::nullopt;
}

std::optional<std::string> URLComponents::string() const {
    // Any one of these parts brings the "//" into the text, so a port of 80 with no host gives
    // "//:80".
    const bool hasAuthority = host_ || user_ || password_ || port_;
    // Host "h" with path "a" would join to "//ha" and read as another host. Below, a path "//x"
    // with no authority would have its "x" read as a host.
    if (hasAuthority && !path_.empty() && path_.front() != '/') return std::nullopt;
    if (!hasAuthority && path_.starts_with("//")) return std::nullopt;
    // Without a scheme, a colon in the first segment would read as one.
    if (!scheme_ && !hasAuthority) {
        // Without a "/", the whole path is the first segment. "a:b/c" is refused, while "x/a:b"
        // passes.
        const auto firstSegment = std::string_view(path_).substr(0, path_.find('/'));
        if (firstSegment.find(':') != std::string_view::npos) return std::nullopt;
    }
    std::string out;
    if (scheme_) out += *scheme_ + ":";
    if (hasAuthority) {
        out += "//";
        if (user_ || password_) {
            out += user_.value_or("");
            if (password_) out += ":" + *password_;
            out += "@";
        }
        out += host_.value_or("");
        if (port_) out += ":" + std::to_string(*port_);
    }
    out += path_;
    // A present but empty query still writes its "?", and an empty fragment its "#", so both
    // survive a round trip.
    if (query_) out += "?" + *query_;
    if (fragment_) out += "#" + *fragment_;
    return out;
}

std::optional<URL> URLComponents::url() const {
    auto text = string();
    if (!text) return std::nullopt;
    if (text->empty()) return std::nullopt;
    return URL::fromString(*text);
}
