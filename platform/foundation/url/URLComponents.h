#pragma once

#include "platform/foundation/url/URL.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One name=value pair of a query. A pair written without "=" has no value
// (absent, not empty): "?flag" gives {flag, none}, "?flag=" gives {flag, ""}.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    friend bool operator==(const URLQueryItem&, const URLQueryItem&) = default;
};

// A URL taken apart into its components, to read them decoded or to build a
// URL from pieces, as the phone's URL components do. Made from a URL (never
// resolved against a base) or from a text that is a valid URL.
//
// Reading: the plain getters give components percent-decoded once
// ("%2525" → "%25"); the percentEncoded* getters give them as written.
// queryItems splits the query at "&", then each pair at its first "=", and
// decodes each part once; "+" stays "+" (it is not a space here). A URL with
// an empty query ("x?") gives an empty list; one with no query gives none.
//
// Building: the plain setters percent-encode what the component does not
// allow. setQueryItems encodes, in names and values, every character a query
// may not hold and also "&" and "=" (so a value cannot split its pair); like
// the phone it leaves "+", "/", "?", ":", "@" and the other sub-delimiters
// unencoded, so a receiver that reads "+" as a space needs the caller to
// encode it. Space is "%20", Hangul its UTF-8 bytes.
//
// setPercentEncoded* refuse (return false, change nothing) a text with a
// broken escape or a character the component may not hold; string()/url()
// give none when the pieces cannot form a URL (a path not starting with "/"
// beside a host, a path starting with "//" without one). A value type;
// use from any thread.
class URLComponents {
public:
    URLComponents() = default;
    // `resolvingAgainstBaseURL` is accepted for the phone's signature; URLs
    // here carry no base, so it changes nothing.
    explicit URLComponents(const URL& url, bool resolvingAgainstBaseURL = false);
    static std::optional<URLComponents> fromString(std::string_view text);

    const std::optional<std::string>& scheme() const { return scheme_; }
    // A scheme must be a letter followed by letters, digits, "+", "-" or ".";
    // another text is refused (false).
    bool setScheme(std::optional<std::string> scheme);

    std::optional<std::string> user() const;
    std::optional<std::string> password() const;
    std::optional<std::string> host() const;
    const std::optional<std::string>& percentEncodedHost() const { return host_; }
    void setHost(std::optional<std::string> host);
    std::optional<int> port() const { return port_; }
    // A port outside 0-65535 is refused (false).
    bool setPort(std::optional<int> port);

    std::string path() const;
    const std::string& percentEncodedPath() const { return path_; }
    void setPath(std::string_view path);
    bool setPercentEncodedPath(std::string path);

    std::optional<std::string> query() const;
    const std::optional<std::string>& percentEncodedQuery() const { return query_; }
    void setQuery(std::optional<std::string> query);
    bool setPercentEncodedQuery(std::optional<std::string> query);

    std::optional<std::vector<URLQueryItem>> queryItems() const;
    // none removes the query; an empty list leaves an empty one ("x?").
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    std::optional<std::string> fragment() const;
    const std::optional<std::string>& percentEncodedFragment() const { return fragment_; }
    void setFragment(std::optional<std::string> fragment);

    std::optional<std::string> string() const;
    std::optional<URL> url() const;

private:
    std::optional<std::string> scheme_, user_, password_, host_, query_, fragment_;
    std::optional<int> port_;
    std::string path_;
};
