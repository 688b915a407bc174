// The URL parser over any text a link, an answer or a page may hold: what
// parses, taken apart and put together again, parses to the same parts.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/url/URL.h"
#include "platform/foundation/url/URLComponents.h"

// Parses one input and, if it is a URL, requires it to keep the exact text, then writes it out
// through URLComponents and parses the result. The two URLs are compared part by part and not as
// whole texts, so the second may be spelled differently as long as its parts agree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(fuzz::text(data, size));
    auto url = URL::fromString(input);
    if (!url) return 0;
    (void)url->path(), (void)url->lastPathComponent(), (void)url->isHTTP();
    FUZZ_CHECK(url->absoluteString() == input, input);

    const URLComponents parts(*url);
    (void)parts.user(), (void)parts.password(), (void)parts.host(), (void)parts.path();
    (void)parts.query(), (void)parts.queryItems(), (void)parts.fragment();
    auto written = parts.string();
    // Whatever parsed must also be writable, so an absent text is a failure here, while a refused
    // input above just ends the run.
    FUZZ_CHECK(written.has_value(), input);
    auto again = URL::fromString(*written);
    FUZZ_CHECK(again.has_value(), input + " → " + *written);
    FUZZ_CHECK(again->scheme() == url->scheme(), input + " → " + *written);
    FUZZ_CHECK(again->user() == url->user(), input + " → " + *written);
    FUZZ_CHECK(again->password() == url->password(), input + " → " + *written);
    FUZZ_CHECK(again->host() == url->host(), input + " → " + *written);
    FUZZ_CHECK(again->port() == url->port(), input + " → " + *written);
    FUZZ_CHECK(again->percentEncodedPath() == url->percentEncodedPath(), input + " → " + *written);
    FUZZ_CHECK(again->query() == url->query(), input + " → " + *written);
    FUZZ_CHECK(again->fragment() == url->fragment(), input + " → " + *written);
    return 0;
}
