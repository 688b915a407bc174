/*
 * Turns a page kind into link text, appending the address as it stands after `?url=`, without
 * escaping.
 */
#include "traveler/navigator/routes/KOZWebLink.h"

std::string KOZWebLink::deeplink() const { return deeplink(type_); }

std::string KOZWebLink::deeplink(const WebViewType& type) {
    auto address = type.url();
    if (!address) return std::string(deeplinkPattern);
    return std::string(deeplinkPattern) + "?url=" + address->absoluteString();
}
