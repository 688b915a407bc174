#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/foundation/url/URLComponents.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Anything that stands for a URL: a text as written, or a parsed URL. The
// router takes links in this form and route factories read their query
// through it.
//
// urlValue() parses a text; a text the parser refuses (a blank, a non-ASCII
// letter, "#" twice...) is parsed again with every character outside the
// URL's allowed characters (letters, digits and - . _ ~ ! $ & ' ( ) * + , ; =
// : @ / ? [ ]) percent-escaped as UTF-8, so "%" and "#" are escaped then too;
// none when that fails as well. urlStringValue() is the text as written (a
// URL's absolute text). Matching works on urlStringValue(), so escapes made
// only for parsing never reach a path value.
//
// queryParameters() splits the parsed URL's query (as written) at "&" and
// each piece at its first "=": the name is taken verbatim, the value
// percent-decoded (kept as written when it does not decode to UTF-8); "+" is
// not a space; a piece without "=" is skipped; a later name replaces an
// earlier one. queryItems() is the URL-components reading of the text: every
// item in order, names and values decoded, a value absent without "="; none
// when the text does not parse or has no query.
//
// A plain value; bad input gives empty results, never an error.
class URLConvertible {
public:
    URLConvertible(std::string text) : value_(std::move(text)) {}
    URLConvertible(const char* text) : value_(std::string(text ? text : "")) {}
    URLConvertible(std::string_view text) : value_(std::string(text)) {}
    URLConvertible(URL url) : value_(std::move(url)) {}

    std::optional<URL> urlValue() const;
    std::string urlStringValue() const;
    std::map<std::string, std::string> queryParameters() const;
    std::optional<std::vector<URLQueryItem>> queryItems() const;

    // The scheme exactly as written (the parser lower-cases it); none when
    // there is no URL or it has no scheme.
    std::optional<std::string> writtenScheme() const;

    bool isText() const { return std::holds_alternative<std::string>(value_); }

private:
    std::variant<std::string, URL> value_;
};
