#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/navigator/routes/WebViewType.h"

#include <string>
#include <string_view>

// An in-app web page, "koz://web?url=<address>" (the address unescaped in
// the link; percent-decoded when read back). When a route object was pushed
// or presented (this route or a feature's KOZWebLink), the page is its kind,
// title and all, and the address is the kind's own; a plain link gives a
// customUrl page without title. An address on the flights web host (the
// whole host name, in any case) opens the flights web view. Links are outside
// input: only http and https addresses open; anything else gives no screen.
class KOZNavigatorWeb : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://web";

    KOZNavigatorWeb() = default;
    explicit KOZNavigatorWeb(WebViewType type) : type(std::move(type)) {}

    WebViewType type;

    std::string deeplinkPattern() const override { return std::string(pattern); }
    // The pattern alone for a kind without an address.
    std::string deeplink() const override;
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};

// A page opened outside the application, "koz://externalweb?url=<address>".
// Only http and https addresses are handed to the platform (true); a
// missing, unreadable or other address answers false. No screen.
class KOZNavigatorExternalWeb : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://externalweb";
    std::string deeplinkPattern() const override { return std::string(pattern); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// The flights web view, "koz://flights", on the page of the context (this
// route or a feature's KOZFlightsLink), else its main page; the link's own
// query is not read. The tab bar hides while it is pushed.
class KOZNavigatorFlights : public KOZNavigatorProtocol {
public:
    static constexpr std::string_view pattern = "koz://flights";

    KOZNavigatorFlights() = default;
    explicit KOZNavigatorFlights(FlightWebViewPage page) : page(std::move(page)) {}

    FlightWebViewPage page;

    std::string deeplinkPattern() const override { return std::string(pattern); }
    std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url, const URLMatchValues& values,
                                                            const std::any& context) const override;
};
