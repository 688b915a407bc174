#include "traveler/navigator/routes/FlightWebViewPage.h"

#include "platform/foundation/url/URLComponents.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZOverloaded.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/navigator/routes/internal/KOZHostRoot.h"

#include <array>

namespace {

constexpr std::string_view kFlightMainFile = "AIRMBLTRP0100100010.k1";
constexpr std::string_view kFlightInboundFile = "AIRMBLSCH0100100010.k1";
constexpr std::string_view kFlightOutboundFile = "AIRMBLSCH0100100090.k1";
constexpr std::string_view kFlightMyPageFile = "AIRMBLMYP0100100010.k1";
constexpr std::string_view kFlightReservingFile = "AIRMBLPAX1100100010.k1";
constexpr std::string_view kFlightListFile = "AIRMBLLST0100000010.k1";

URLComponents flightHostComponents() { return httpsHostRoot(getFlightUrlHost(), builtInFlightUrlHost()); }

}  // namespace

bool FlightWebViewPage::isFlightHost(const URL& url) {
    const bool http = url.scheme() && text::lowercased(*url.scheme()) == "http";
    return url.host() && isHostOfRoot(flightHostComponents(), *url.host(), url.port(), http ? 80 : 443);
}

bool operator==(const FlightWebViewPage& a, const FlightWebViewPage& b) {
    if (a.value_.index() != b.value_.index()) return false;
    if (const auto* left = std::get_if<FlightWebViewPage::comparing>(&a.value_))
        return left->inbound == std::get<FlightWebViewPage::comparing>(b.value_).inbound;
    if (const auto* left = std::get_if<FlightWebViewPage::custom>(&a.value_))
        return left->urlString == std::get<FlightWebViewPage::custom>(b.value_).urlString;
    return true;
}

std::optional<std::string_view> FlightWebViewPage::path() const {
    return std::visit(
        KOZOverloaded{
            [](const comparing& leg) -> std::optional<std::string_view> {
                return leg.inbound ? kFlightInboundFile : kFlightOutboundFile;
            },
            [](const custom&) -> std::optional<std::string_view> { return std::nullopt; },
            [](const main&) -> std::optional<std::string_view> { return kFlightMainFile; },
            [](const default_&) -> std::optional<std::string_view> { return std::nullopt; },
            [](const myPage&) -> std::optional<std::string_view> { return kFlightMyPageFile; },
            [](const passportInformation&) -> std::optional<std::string_view> { return "AIRMBLMYP0100100020.k1"; },
            [](const evidenceDocumentary&) -> std::optional<std::string_view> { return "AIRMBLMYP0100100050.k1"; },
            [](const payment&) -> std::optional<std::string_view> { return "AIRMBLPAY0100100011.k1"; },
            [](const getTicket&) -> std::optional<std::string_view> { return "AIRMBLPAY0100100040.k1"; },
            [](const reserving&) -> std::optional<std::string_view> { return kFlightReservingFile; },
            [](const list&) -> std::optional<std::string_view> { return kFlightListFile; },
            [](const completeReservation&) -> std::optional<std::string_view> { return "AIRMBLRSV0100100010.k1"; },
        },
        value_);
}

std::string FlightWebViewPage::title() const {
    return std::visit(KOZOverloaded{
                          [](const comparing&) -> std::string { return "항공권 가격 비교"; },
                          [](const custom&) -> std::string { return "코주나"; },
                          [](const main&) -> std::string { return "항공권"; },
                          [](const default_&) -> std::string { return "항공권"; },
                          [](const myPage&) -> std::string { return "예약상세"; },
                          [](const passportInformation&) -> std::string { return "여권정보"; },
                          [](const evidenceDocumentary&) -> std::string { return "증빙서류"; },
                          [](const payment&) -> std::string { return "결제"; },
                          [](const getTicket&) -> std::string { return "발권"; },
                          [](const reserving&) -> std::string { return "예약하기"; },
                          [](const list&) -> std::string { return "항공권 예약내역"; },
                          [](const completeReservation&) -> std::string { return "항공권"; },
                      },
                      value_);
}

std::optional<URL> FlightWebViewPage::url() const {
    if (const auto* address = std::get_if<custom>(&value_)) return URL::fromString(address->urlString);
    URLComponents components = flightHostComponents();
    components.setPath(std::string(basePath) + std::string(path().value_or("")));
    return components.url();
}

FlightWebViewPage::NavigationView FlightWebViewPage::navigationView() const {
    if (is<main>())
        return {ColorName::white.color(), ext::RGBA(23, 40, 59, 0.95), HairLine{true, std::nullopt}};
    if (is<comparing>() || is<reserving>())
        return {ColorName::white.color(), ColorName::blue400.color(), HairLine{false, ColorName::white.color()}};
    return {ColorName::gray800.color(), ColorName::white.color(), HairLine{false, ColorName::gray200.color()}};
}

UIStatusBarStyle FlightWebViewPage::statusBarStyle() const {
    if (is<custom>() || is<default_>() || is<myPage>() || is<list>()) return UIStatusBarStyle::default_;
    return UIStatusBarStyle::lightContent;
}

FlightWebViewPage::NavigationItemImages FlightWebViewPage::navigationItemImages() const {
    if (is<comparing>() || is<main>() || is<reserving>()) return {"icArrowMoreLgWhite", "closeWhite"};
    return {"icArrowMoreLgBlack", "closeBlack"};
}

FlightWebViewPage FlightWebViewPage::page(const URL& url) {
    const std::string urlPath = url.path();
    static const std::array<FlightWebViewPage, 6> kByPath{
        FlightWebViewPage(main{}),   FlightWebViewPage(comparing{true}), FlightWebViewPage(comparing{false}),
        FlightWebViewPage(myPage{}), FlightWebViewPage(reserving{}),     FlightWebViewPage(list{}),
    };
    for (const auto& candidate : kByPath) {
        if (urlPath.find(*candidate.path()) != std::string::npos) return candidate;
    }
    if (isFlightHost(url)) return default_{};
    return custom{url.absoluteString()};
}

bool FlightWebViewPage::isFlightHostOverHTTPS(const URL& url) {
    return url.scheme() && text::lowercased(*url.scheme()) == "https" && isFlightHost(url);
}
