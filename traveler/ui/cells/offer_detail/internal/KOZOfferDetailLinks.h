#pragma once

#include "platform/foundation/url/URL.h"
#include "traveler/config/vocabulary/Constants.h"

#include <optional>
#include <string>

namespace koz_offer_detail {

// A link from the server the offer page may open: it parses, and its scheme
// is http or https, or the application's own when `appLinks` allows it.
// Anything else (empty, unparsable, script, file, telephone) is none.
inline std::optional<URL> openableLink(const std::optional<std::string>& link, bool appLinks) {
    if (!link || link->empty()) return std::nullopt;
    auto url = URL::fromString(*link);
    if (!url) return std::nullopt;
    const auto scheme = url->scheme().value_or("");
    if (scheme == "http" || scheme == "https" || (appLinks && scheme == KOZUNA_SCHEME)) return url;
    return std::nullopt;
}

}  // namespace koz_offer_detail
