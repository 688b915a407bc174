// URL components built from any pieces: whatever the setters accept either
// gives no text, or a text that parses to the same components.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/url/URL.h"
#include "platform/foundation/url/URLComponents.h"

#include <algorithm>
#include <cctype>

namespace {

std::optional<std::string> piece(const std::string& text) {
    // A piece starting with "-" stands for an absent component.
    if (text == "-") return std::nullopt;
    return text;
}

std::optional<std::string> lower(std::optional<std::string> text) {
    if (text) std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto p = fuzz::pieces(fuzz::text(data, size), 7);
    URLComponents parts;
    parts.setScheme(piece(p[0]));
    parts.setHost(piece(p[1]));
    if (!p[2].empty()) parts.setPort(static_cast<unsigned char>(p[2][0]) * 257 % 70000);
    parts.setPath(p[3]);
    if (!parts.setPercentEncodedPath(p[4])) parts.setPath(p[4]);
    parts.setQuery(piece(p[5]));
    parts.setFragment(piece(p[6]));

    auto text = parts.string();
    if (!text) return 0;
    auto url = URL::fromString(*text);
    // An empty text is no URL; every other text written must be one.
    FUZZ_CHECK(url.has_value() || text->empty(), *text);
    if (!url) return 0;
    const URLComponents again(*url);
    FUZZ_CHECK(lower(again.scheme()) == lower(parts.scheme()), *text);
    // A port or user without a host is written with an empty one ("//:80"):
    // the same address, read back as that empty host.
    const bool authority = parts.host() || parts.port() || parts.user() || parts.password();
    FUZZ_CHECK(lower(again.host()) == lower(authority ? parts.host().value_or("") : parts.host()), *text);
    FUZZ_CHECK(again.port() == parts.port(), *text);
    FUZZ_CHECK(again.percentEncodedPath() == parts.percentEncodedPath(), *text);
    FUZZ_CHECK(again.percentEncodedQuery() == parts.percentEncodedQuery(), *text);
    FUZZ_CHECK(again.percentEncodedFragment() == parts.percentEncodedFragment(), *text);
    return 0;
}
