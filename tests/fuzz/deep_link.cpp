// A link from a push, another application or a page, read the ways the
// application reads one before it acts: its host and path, its query
// parameters, its logged (redacted) form, and the route patterns with
// every converter. None may fail badly, and a placeholder's value never
// carries a path separator or a parent step.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/foundation/url/URL.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/navigator/URLMatcher/URLMatcher.h"

#include <variant>

namespace {

const std::vector<std::string>& patterns() {
    static const std::vector<std::string> all = {
        "koz://offers/<int:id>",          "koz://cities/<keyName>",       "koz://rooms/<uuid:id>",
        "koz://reservations/<int:id>/reviews/create", "koz://guides/<float:score>", "koz://web/<path:rest>",
        "koz://offers",                   "koz://search",
    };
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(fuzz::text(data, size));
    (void)koz_log::redactedLink(input);
    const URLMatcher matcher;
    if (auto match = matcher.match(input, patterns())) {
        for (const auto& [key, value] : match->values) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                FUZZ_CHECK(text->find('/') == std::string::npos || match->pattern.find("<path:") != std::string::npos,
                           input + " → " + key + "=" + *text);
                FUZZ_CHECK(*text != "..", input + " → " + key);
            }
        }
    }
    auto url = URL::fromString(input);
    if (!url) return 0;
    (void)url->host(), (void)url->path();
    (void)ext::queryItemsWithArray(*url);
    return 0;
}
