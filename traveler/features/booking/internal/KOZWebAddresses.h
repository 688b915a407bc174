#pragma once

#include "platform/foundation/url/URL.h"

#include <optional>
#include <string_view>

// Addresses the in-app web view takes from pages and payment applications
// and acts on without the traveller seeing them first (payment results, the
// bank-transfer result address, insurance and promotion pages): only https
// ones with a host, so a page cannot send payment data, or the traveller,
// over plain http.
namespace koz_web {

inline bool isHTTPSAddress(const URL& url) {
    return url.scheme() == std::optional<std::string>("https") && url.host() && !url.host()->empty();
}

inline std::optional<URL> httpsAddress(std::string_view text) {
    auto url = URL::fromString(text);
    if (!url || !isHTTPSAddress(*url)) return std::nullopt;
    return url;
}

}  // namespace koz_web
