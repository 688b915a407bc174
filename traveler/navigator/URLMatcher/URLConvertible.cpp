#include "traveler/navigator/URLMatcher/URLConvertible.h"

#include "platform/foundation/url/PercentEscape.h"

#include "platform/text/PercentEncoding.h"

#include <cctype>
#include <cstdio>

namespace {

// Letters, digits and the marks a URL's host, path, query and fragment may
// hold unescaped, together.
bool isURLAllowed(unsigned char c) {
    if (std::isalnum(c) && c < 0x80) return true;
    switch (c) {
    case '-': case '.': case '_': case '~': case '!': case '$': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case ';': case '=': case ':': case '@': case '/': case '?': case '[': case ']':
        return true;
    default:
        return false;
    }
}

std::string escapeOutsideURLCharacters(std::string_view text) { return percentEscaped(text, isURLAllowed); }

}  // namespace

std::optional<URL> URLConvertible::urlValue() const {
    if (const URL* url = std::get_if<URL>(&value_)) return *url;
    const std::string& text = std::get<std::string>(value_);
    if (auto url = URL::fromString(text)) return url;
    return URL::fromString(escapeOutsideURLCharacters(text));
}

std::string URLConvertible::urlStringValue() const {
    if (const URL* url = std::get_if<URL>(&value_)) return url->absoluteString();
    return std::get<std::string>(value_);
}

std::optional<std::string> URLConvertible::writtenScheme() const {
    auto url = urlValue();
    if (!url || !url->scheme()) return std::nullopt;
    // The scheme is ASCII, so escaping never moved it: read it back as written.
    return url->absoluteString().substr(0, url->scheme()->size());
}

std::map<std::string, std::string> URLConvertible::queryParameters() const {
    std::map<std::string, std::string> parameters;
    auto url = urlValue();
    if (!url || !url->query()) return parameters;
    const std::string& query = *url->query();
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string_view piece(query.data() + start, end - start);
        std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos) {
            std::string name(piece.substr(0, equals));
            std::string_view raw = piece.substr(equals + 1);
            auto decoded = text::removingPercentEncoding(raw);
            parameters[name] = decoded ? *decoded : std::string(raw);
        }
        start = end + 1;
    }
    return parameters;
}

std::optional<std::vector<URLQueryItem>> URLConvertible::queryItems() const {
    auto components = URLComponents::fromString(urlStringValue());
    if (!components) return std::nullopt;
    return components->queryItems();
}
