#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/navigator/Host.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/navigator/routes/WebViewType.h"
#include "traveler/request/core/KOZParameters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZGuideProtocol;
class KOZOfferLeastProtocol;
class KOZCountryProtocol;
class KOZCountry;
class KOZCity;
class URL;
class UIViewController;

// The older way some screens open others: a value naming a screen with the
// inputs it needs, presented over the top screen (inside a new navigation
// controller) or pushed onto a given screen's navigation stack. Also three
// presenters of the sign-up, login and guide-chat screens, and the test of
// whether a deep link's host is one this enumeration knows.
//
// Nothing is reported: no screen to present from, no navigation controller
// to push onto, does nothing. Main thread only.
class KOZNavigator {
public:
    struct webView { WebViewType type; };
    struct flightWebView { FlightWebViewPage page; };
    struct guide { std::shared_ptr<KOZGuideProtocol> with; };
    struct guideWithID { std::int64_t id = 0; };
    struct offer { std::shared_ptr<KOZOfferLeastProtocol> with; };
    struct offerWithID { std::int64_t id = 0; };
    struct offerList { Parameters::OfferList::ListType type; };
    struct verificationPhoneNumber {
        std::shared_ptr<UIViewController> parentVC;
        KOZVerifyInputPhoneNumberViewType type = KOZVerifyInputPhoneNumberViewType::verify;
    };
    struct featuredCountry { std::shared_ptr<KOZCountryProtocol> with; };
    struct hotdeals { std::string area, classification; };
    struct countryCity { std::shared_ptr<KOZCountry> country; std::shared_ptr<KOZCity> city; };
    struct accommodations { std::optional<std::string> tab; };
    struct lodgings {
        std::shared_ptr<KOZCountry> country;
        std::shared_ptr<KOZCity> city;
        std::optional<Variant::Map> param;
    };
    struct login {};
    struct themeList {};
    struct wishList {};
    struct invitation {};
    struct managingSleepingAccount {};
    struct experiences {};
    struct flights {};

    using Value = std::variant<webView, flightWebView, guide, guideWithID, offer, offerWithID, offerList,
                               verificationPhoneNumber, featuredCountry, hotdeals, countryCity, accommodations,
                               lodgings, login, themeList, wishList, invitation, managingSleepingAccount,
                               experiences, flights>;

    template <class C>
        requires std::constructible_from<Value, C>
    KOZNavigator(C value) : value_(std::move(value)) {}

    const Value& value() const { return value_; }

    // The case's screen, inside a new navigation controller when asked
    // (the verification always comes in its own).
    std::shared_ptr<UIViewController> viewController(bool withNavigationController) const;
    // Presented, animated, by Util::topViewController().
    void present(std::function<void()> completion = {}) const;
    // Pushed, animated, onto `viewController` when it is a navigation
    // controller, else onto its navigation controller.
    void push(const std::shared_ptr<UIViewController>& viewController, std::function<void()> completion = {}) const;

    // What the key window's root presents, else the root tab bar's selected screen.
    static std::shared_ptr<UIViewController> presenter();
    static void presentSignupSNS(SignUpType signupType, std::optional<std::string> name,
                                 std::optional<std::string> email, std::string token);
    static void presentLoginViewController();
    static void presentMessageDetailViewController(std::int64_t guideID,
                                                   std::optional<std::string> guideName = std::nullopt);

    // The link's host is known (any case); a reservations link needs a
    // whole-number path, an offers link a path or a query.
    static bool canNavigate(const URL& url);

    // Opens a deep link straight on the tabs and screens, without the route
    // table: a link with an unknown host does nothing. Writes the link
    // (redacted) to the debug log, refreshes the badges, marks the
    // "notification_id" it carries read, and dispatches the host; without an
    // API client the device's authentication is restored first and the host
    // dispatched once that ends, whatever its outcome.
    static void navigate(const URL& url);
    // One host's row: tabs, pushes onto the top screen, presentations over
    // it. `path` has no slashes at either end (none when empty); the
    // parameters are the link's query (queryItemsWithArray). With a root
    // that is not the main tab bar only `signup` acts, from the top screen
    // when that is a navigation controller. What a row needs and does not
    // find (a navigation controller, a whole-number path, a parameter) makes
    // it do nothing.
    static void switchForNavigate(Host host, const std::optional<std::string>& path,
                                  const Variant::Map& parameters);

private:
    Value value_;
};
