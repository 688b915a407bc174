#include "traveler/app/routes/WebRoutes.h"

#include "platform/foundation/url/URLComponents.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/config/settings/KOZGlobals.h"

namespace {

// The "url" value of a link when it reads as an http or https address.
std::optional<std::pair<std::string, URLComponents>> webAddress(const URLConvertible& url) {
    auto query = url.queryParameters();
    auto entry = query.find("url");
    if (entry == query.end()) return std::nullopt;
    auto components = URLComponents::fromString(entry->second);
    if (!components || !components->scheme()) return std::nullopt;
    std::string scheme = *components->scheme();
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return std::make_pair(entry->second, *components);
}

}  // namespace

std::string KOZNavigatorWeb::deeplink() const {
    auto address = type.url();
    return address ? "koz://web?url=" + address->absoluteString() : std::string(pattern);
}

std::shared_ptr<UIViewController> KOZNavigatorWeb::viewControllerFactory(const URLConvertible& url,
                                                                         const URLMatchValues&,
                                                                         const std::any& context) const {
    auto address = webAddress(url);
    if (!address) return nullptr;
    const auto& [text, components] = *address;
    if (components.percentEncodedHost() && *components.percentEncodedHost() == getFlightUrlHost()) {
        auto flights = std::make_shared<KOZFlightWebViewController>();
        flights->page = FlightWebViewPage::custom{text};
        flights->hidesBottomBarWhenPushed = true;
        return flights;
    }
    auto web = std::make_shared<KOZWebViewController>();
    if (const auto* route = routeContext<KOZNavigatorWeb>(context)) {
        web->type = route->type;
    } else {
        web->type = WebViewType::customUrl{text, std::nullopt};
    }
    web->hidesBottomBarWhenPushed = true;
    return web;
}

bool KOZNavigatorExternalWeb::handlerFactory(const URLConvertible& url, const URLMatchValues&,
                                             const std::any&) const {
    auto address = webAddress(url);
    if (!address) return false;
    auto target = address->second.url();
    if (!target) return false;
    UIApplication::shared().open(*target);
    return true;
}

std::shared_ptr<UIViewController> KOZNavigatorFlights::viewControllerFactory(const URLConvertible&,
                                                                             const URLMatchValues&,
                                                                             const std::any& context) const {
    auto flights = std::make_shared<KOZFlightWebViewController>();
    const auto* route = routeContext<KOZNavigatorFlights>(context);
    flights->page = route ? route->page : FlightWebViewPage(FlightWebViewPage::main{});
    flights->hidesBottomBarWhenPushed = true;
    return flights;
}
