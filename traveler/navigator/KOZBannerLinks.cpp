/*
 * Filters a banner's link by scheme before it can reach the router, so openBannerLink answers
 * false both for a refused address and for one no handler takes.
 */
#include "traveler/navigator/KOZBannerLinks.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/navigator/Navigator.h"

std::optional<URL> openableBannerLink(const std::string& link) {
    auto url = URL::fromString(link);
    if (!url) return std::nullopt;
    const auto scheme = url->scheme().value_or("");
    if (scheme != KOZUNA_SCHEME && scheme != "http" && scheme != "https") return std::nullopt;
    return url;
}

bool openBannerLink(const std::string& link) {
    const auto url = openableBannerLink(link);
    return url && navigator().openURL(*url);
}
