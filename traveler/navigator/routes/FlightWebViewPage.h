#pragma once

#include "platform/foundation/url/URL.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/models/core/KOZDeeplinkable.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

enum class UIStatusBarStyle;

// A page of the flights web service: which page file under the service's one
// path it is (search, fare comparison, booking, payment, ticketing, the
// traveller's flight reservations), or a given address. The page sets the
// flights screen's title, the look of its own navigation bar (colours,
// icons, status bar) and the address it first loads. A plain value; `main`
// when made without one.
//
// page(url) is the kind a loaded address maps to; only main, comparing,
// myPage, reserving, list, default_ and custom come out of it.
class FlightWebViewPage {
public:
    // The fare comparison, outbound or inbound leg.
    struct comparing {
        bool inbound = false;
    };
    // Any address; nothing loads when it does not parse.
    struct custom {
        std::string urlString;
    };
    struct main {};
    // A page of the flights host without a kind of its own.
    struct default_ {};
    struct myPage {};
    struct passportInformation {};
    struct evidenceDocumentary {};
    struct payment {};
    struct getTicket {};
    struct reserving {};
    struct list {};
    struct completeReservation {};

    using Value = std::variant<comparing, custom, main, default_, myPage, passportInformation, evidenceDocumentary,
                               payment, getTicket, reserving, list, completeReservation>;

    // The folder every page file lives in on the flights host.
    static constexpr std::string_view basePath = "/air/b2c/AIR/MBL/";

    FlightWebViewPage() : value_(main{}) {}
    template <class Case>
        requires std::is_constructible_v<Value, Case&&> &&
                 (!std::is_same_v<std::remove_cvref_t<Case>, FlightWebViewPage>)
    FlightWebViewPage(Case&& value) : value_(std::forward<Case>(value)) {}

    const Value& value() const { return value_; }
    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    friend bool operator==(const FlightWebViewPage& a, const FlightWebViewPage& b);

    // The page file under basePath; none for custom and default_.
    std::optional<std::string_view> path() const;
    std::string title() const;
    // custom: its text parsed (none when it does not parse); every other
    // page: "https://<flights host>" + basePath + its file (basePath alone
    // for default_), without a query.
    std::optional<URL> url() const;

    struct HairLine {
        bool isHidden = false;
        std::optional<UIColor> color;
    };
    struct NavigationView {
        UIColor titleColor;
        UIColor backgroundColor;
        HairLine hairLineView;
    };
    // The asset names of the bar's two icons.
    struct NavigationItemImages {
        std::string_view backButtonImage;
        std::string_view closeButtonImage;
    };
    NavigationView navigationView() const;
    UIStatusBarStyle statusBarStyle() const;
    NavigationItemImages navigationItemImages() const;

    // The kind of a loaded address; the first rule that holds wins: its path
    // holds the file of main, comparing inbound, comparing outbound, myPage,
    // reserving or list (in that order); else its host is the flights host
    // (the whole name, on the host's own port) → default_; else custom with
    // the address's text (also without a host).
    static FlightWebViewPage page(const URL& url);

    // Whether `url` names the flights host itself, whatever its scheme: the
    // host compared whole and without case, on the flights host's own port.
    static bool isFlightHost(const URL& url);
    // Whether `url` is an https address of the flights host itself: the host
    // compared whole and without case, on the flights host's own port (443
    // unless the host setting names another). The one rule for handing the
    // traveller's token to a flights page.
    static bool isFlightHostOverHTTPS(const URL& url);

private:
    Value value_;
};

// The link of the flights web view on a page, "koz://flights"; the page
// travels inside the object, which the navigator hands on as the context, so
// any feature can open a flights page: present(KOZFlightsLink(page)).
class KOZFlightsLink : public KOZDeeplinkable {
public:
    static constexpr std::string_view deeplinkPattern = "koz://flights";

    explicit KOZFlightsLink(FlightWebViewPage page) : page_(std::move(page)) {}

    const FlightWebViewPage& page() const { return page_; }
    std::string deeplink() const override { return std::string(deeplinkPattern); }

private:
    FlightWebViewPage page_;
};
