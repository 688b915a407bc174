// The return-link classifier over any address a web page may navigate to:
// only links in the application's scheme are recognised, and an address it
// hands on is always the tail of the link's own query.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/url/URL.h"
#include "traveler/features/booking/KOZWebReturnLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(fuzz::text(data, size));
    const auto url = URL::fromString(input);
    if (!url) return 0;
    const auto link = KOZWebReturnLink::classify(*url);
    using Kind = KOZWebReturnLink::Kind;

    if (url->scheme() != std::optional<std::string>("koz")) FUZZ_CHECK(link.kind == Kind::other, input);
    const bool carriesAddress = link.kind == Kind::insurance || link.kind == Kind::promotion;
    if (!carriesAddress) FUZZ_CHECK(!link.address.has_value(), input);
    if (link.address) {
        const auto query = url->query();
        FUZZ_CHECK(query.has_value(), input);
        FUZZ_CHECK(query->ends_with(*link.address), input);
    }
    return 0;
}
