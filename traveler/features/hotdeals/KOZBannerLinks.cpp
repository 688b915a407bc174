#include "traveler/features/hotdeals/KOZBannerLinks.h"

#include "platform/foundation/url/URL.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/navigator/Navigator.h"

bool openBannerLink(const std::string& link) {
    const auto url = URL::fromString(link);
    if (!url) return false;
    const auto scheme = url->scheme().value_or("");
    if (scheme != KOZUNA_SCHEME && scheme != "http" && scheme != "https") return false;
    return navigator().openURL(*url);
}
