#include "traveler/navigator/routes/KOZWebLink.h"

#include "platform/foundation/url/URLComponents.h"

std::string KOZWebLink::deeplink() const {
    if (type_.kind != WebLinkPage::Case::customUrl) return std::string(deeplinkPattern);
    URLComponents components;
    components.setScheme(std::string("koz"));
    components.setHost(std::string("web"));
    std::vector<URLQueryItem> items{{"url", type_.urlString}};
    if (type_.title) items.push_back({"title", *type_.title});
    components.setQueryItems(items);
    return components.string().value_or(std::string(deeplinkPattern));
}
