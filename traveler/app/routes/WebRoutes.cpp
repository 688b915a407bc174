#include "traveler/app/routes/WebRoutes.h"

#include "platform/foundation/url/URLComponents.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/features/booking/KOZFlightWebViewController.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/navigator/routes/KOZWebLink.h"

namespace {

// An address text when it reads as an http or https address.
std::optional<std::pair<std::string, URLComponents>> webAddress(const std::string& link) {
    auto components = URLComponents::fromString(link);
    if (!components || !components->scheme()) return std::nullopt;
    std::string scheme = text::lowercased(*components->scheme());
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return std::make_pair(link, *components);
}

// The "url" value of a link when it reads as an http or https address.
std::optional<std::pair<std::string, URLComponents>> webAddress(const URLConvertible& url) {
    auto query = url.queryParameters();
    auto entry = query.find("url");
    if (entry == query.end()) return std::nullopt;
    return webAddress(entry->second);
}

// The page kind a route object pushed or presented carries: the web route's
// own or a feature's web link.
const WebViewType* contextWebKind(const std::any& context) {
    if (const auto* route = routeContext<KOZNavigatorWeb>(context)) return &route->type;
    if (const auto* link = routeContext<KOZWebLink>(context)) return &link->type();
    return nullptr;
}

}  // namespace

std::string KOZNavigatorWeb::deeplink() const { return KOZWebLink::deeplink(type); }

std::shared_ptr<UIViewController> KOZNavigatorWeb::viewControllerFactory(const URLConvertible& url,
                                                                         const URLMatchValues&,
                                                                         const std::any& context) const {
    const WebViewType* kind = contextWebKind(context);
    // A kind's own address is whole; the link's text is cut at its first "&".
    std::optional<std::pair<std::string, URLComponents>> address;
    if (kind) {
        if (auto own = kind->url()) address = webAddress(own->absoluteString());
    } else {
        address = webAddress(url);
    }
    if (!address) return nullptr;
    const auto& [addressText, components] = *address;
    if (components.percentEncodedHost() &&
        text::lowercased(*components.percentEncodedHost()) == text::lowercased(getFlightUrlHost())) {
        auto flights = std::make_shared<KOZFlightWebViewController>();
        flights->setPage(FlightWebViewPage::custom{addressText});
        flights->hidesBottomBarWhenPushed = true;
        return flights;
    }
    auto web = std::make_shared<KOZWebViewController>();
    web->type = kind ? *kind : WebViewType(WebViewType::customUrl{addressText, std::nullopt});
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
    if (const auto* route = routeContext<KOZNavigatorFlights>(context)) {
        flights->setPage(route->page);
    } else if (const auto* link = routeContext<KOZFlightsLink>(context)) {
        flights->setPage(link->page());
    }
    flights->hidesBottomBarWhenPushed = true;
    return flights;
}
