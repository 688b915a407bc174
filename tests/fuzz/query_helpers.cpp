// The query readers over any link: the dictionaries the analytics copy from
// a link's query, and query items that must read back as they were set.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/url/URL.h"
#include "platform/foundation/url/URLComponents.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/URLExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);
    if (auto url = URL::fromString(input)) {
        (void)ext::queryItems(*url);
        (void)ext::queryItemsConcat(*url);
        (void)ext::parameterString(ext::queryItemsWithArray(*url));
    }

    // Items cut from the input ("name=value" per piece, no "=" for no value)
    // set on components read back unchanged.
    std::vector<URLQueryItem> items;
    for (const auto& piece : fuzz::pieces(input, 4)) {
        const auto eq = piece.find('=');
        if (eq == std::string::npos) items.push_back({piece, std::nullopt});
        else items.push_back({piece.substr(0, eq), piece.substr(eq + 1)});
    }
    URLComponents parts;
    parts.setScheme("koz");
    parts.setHost("x");
    parts.setQueryItems(items);
    auto back = parts.queryItems();
    FUZZ_CHECK(back.has_value() && *back == items, parts.percentEncodedQuery().value_or("<none>"));
    auto url = parts.url();
    FUZZ_CHECK(url.has_value(), parts.string().value_or("<none>"));
    FUZZ_CHECK(URLComponents(*url).queryItems() == back, url->absoluteString());
    return 0;
}
