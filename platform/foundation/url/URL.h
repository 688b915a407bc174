#pragma once

#include <optional>
#include <string>
#include <string_view>

// A URL as the phone's URL(string:) makes it: the text must be a valid URI
// reference (RFC 3986) made only of ASCII characters allowed in URLs, with
// well-formed percent escapes. An empty text, a space, a non-ASCII character
// or a broken escape gives no URL; a bare word ("offers") is a relative URL
// with only a path.
class URL {
public:
    static std::optional<URL> fromString(std::string_view text);

    const std::string& absoluteString() const { return text_; }
    // Components as written; nothing when absent. scheme and host are given in
    // lower case.
    const std::optional<std::string>& scheme() const { return scheme_; }
    const std::optional<std::string>& host() const { return host_; }
    std::optional<int> port() const { return port_; }
    const std::optional<std::string>& user() const { return user_; }
    const std::optional<std::string>& password() const { return password_; }
    // The path percent-decoded, as the phone's `path` gives it ("" when none).
    std::string path() const;
    // The path as written.
    const std::string& percentEncodedPath() const { return path_; }
    const std::optional<std::string>& query() const { return query_; }
    const std::optional<std::string>& fragment() const { return fragment_; }
    // The path's last segment, decoded.
    std::string lastPathComponent() const;

    bool isHTTP() const { return scheme_ == "http" || scheme_ == "https"; }

    friend bool operator==(const URL& a, const URL& b) { return a.text_ == b.text_; }

private:
    URL() = default;
    std::string text_;
    std::optional<std::string> scheme_, user_, password_, host_, query_, fragment_;
    std::optional<int> port_;
    std::string path_;
};
