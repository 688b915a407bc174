#pragma once

#include "platform/foundation/url/URLComponents.h"
#include "platform/text/UnicodeText.h"
#include "traveler/config/settings/KOZGlobals.h"

#include <optional>
#include <string>
#include <string_view>

// The root of a host setting over https ("https://<host>", with the port the
// setting names, if any); `builtIn` when the setting does not read as a
// host. The host may carry a port (a development override): it is read as
// an address so the two land in their own components.
inline URLComponents httpsHostRoot(const std::string& hostSetting, std::string_view builtIn) {
    if (auto root = URLComponents::fromString(std::string(KOZUNA_URL_SCHEME) + "://" + hostSetting)) {
        root->setPath("");
        return *root;
    }
    URLComponents fallback;
    fallback.setScheme(std::string(KOZUNA_URL_SCHEME));
    fallback.setHost(std::string(builtIn));
    return fallback;
}

// Whether `host` on `port` (none: `defaultPort`, the address's scheme's) is
// `root`'s host on its port (none: 443): host names compared whole and
// without case, never as substrings.
inline bool isHostOfRoot(const URLComponents& root, std::string_view host, std::optional<int> port, int defaultPort) {
    const auto rootHost = root.host();
    if (host.empty() || !rootHost) return false;
    return text::lowercased(host) == text::lowercased(*rootHost) && port.value_or(defaultPort) == root.port().value_or(443);
}
