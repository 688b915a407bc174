/*
 * Maps each page kind to its navigation title and its address. Addresses start from the web host's
 * root, read through webHostComponents, and a kind then fills in its path and query or puts a
 * given address in its place; url() turns the outcome into a URL. The same root serves the check
 * of whether an address is the web host, so building and checking follow one host setting. The
 * booking helpers at the end treat the kinds that carry an offer.
 */
#include "traveler/navigator/routes/WebViewType.h"

#include "platform/text/UnicodeText.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZOverloaded.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/routes/internal/KOZHostRoot.h"

namespace {

// Stands in wherever a page has no title of its own: customUrl without a title, testForDeeplink
// and none.
constexpr const char* kWebHomeTitle = "코주나";

// A missing offer counts as id 0, so building a path never dereferences null; the path then reads
// "/instants/offers/0/...".
std::int64_t webKindOfferID(const std::shared_ptr<KOZOfferProtocol>& offer) { return offer ? offer->ID() : 0; }

// `rest` must bring its own leading slash: offer 42 with "/reservations/new" gives
// "/instants/offers/42/reservations/new".
std::string webKindOffersPath(const std::shared_ptr<KOZOfferProtocol>& offer, std::string_view rest) {
    return "/instants/offers/" + std::to_string(webKindOfferID(offer)) + std::string(rest);
}

}  // namespace

// There is no catch-all arm, so a kind added to the variant does not compile until it gets a title
// here. Each arm spells out std::string because std::visit needs one return type, and some arms
// return literals.
std::string WebViewType::title() const {
    return std::visit(
        KOZOverloaded{
            [](const accessTerms& terms) -> std::string {
                // Only the invitation terms have a title of their own; the other terms, privacy
                // for example, share the general one.
                return terms.term == TermType::inviteFriend ? "친구 초대 약관" : "이용 약관";
            },
            [](const cancelRefundRelation&) -> std::string { return "취소 및 환불 규정"; },
            [](const reserveTourByDovarevev&) -> std::string { return "예약하기"; },
            [](const reserveTourFromConfirmationByDovarevev&) -> std::string { return "결제하기"; },
            [](const reserveTicketByDovarevev&) -> std::string { return "구매하기"; },
            [](const customUrl& custom) -> std::string { return custom.title.value_or(kWebHomeTitle); },
            [](const inviteFriendEvent&) -> std::string { return "친구초대"; },
            [](const aboutCompany&) -> std::string { return "회사 소개"; },
            [](const aboutService&) -> std::string { return "서비스 소개"; },
            [](const faq&) -> std::string { return "자주 묻는 질문"; },
            [](const contactToConsumer&) -> std::string { return "고객센터 문의"; },
            [](const firstReviewEvent&) -> std::string { return "첫 후기 이벤트"; },
            [](const kozunaGuide&) -> std::string { return "코주나가이드"; },
            [](const instantBooking&) -> std::string { return "바로사용"; },
            [](const testForDeeplink&) -> std::string { return kWebHomeTitle; },
            [](const none&) -> std::string { return kWebHomeTitle; },
        },
        value_);
}

// The arms return nothing and edit `components` in place, so a refusal has to leave the visit
// through `parsed`. Only customUrl clears it. The kind `none` changes nothing and yields the bare
// host root.
std::optional<URLComponents> WebViewType::urlComponents() const {
    URLComponents components = webHostComponents();
    bool parsed = true;
    std::visit(KOZOverloaded{
                   [&](const accessTerms& terms) {
                       components.setPath("/instants/terms/" + std::string(terms.term.rawValue()));
                   },
                   [&](const cancelRefundRelation& policy) {
                       components.setPath("/instants/offers/" + std::to_string(policy.offerID) + "/cancel-policy");
                   },
                   [&](const reserveTourByDovarevev& tour) {
                       components.setPath(webKindOffersPath(tour.offer, "/reservations/new"));
                       // Price 7 for 2 travelers gives "7" as the key and "2" as the travelers of
                       // a single choice, next to the chosen day.
                       components.setQueryItems(std::vector<URLQueryItem>{
                           {"choice_set[begin_at]", tour.selectedDate},
                           {"choice_set[choices][][key]", std::to_string(tour.priceID)},
                           {"choice_set[choices][][travelers]", std::to_string(tour.memberCount)},
                       });
                   },
                   [&](const reserveTourFromConfirmationByDovarevev& payment) {
                       components.setPath(webKindOffersPath(
                           payment.offer, "/reservations/" + std::to_string(payment.reservationID) + "/payment"));
                   },
                   [&](const reserveTicketByDovarevev& ticket) {
                       components.setPath(webKindOffersPath(ticket.offer, "/reservations/ticket-form"));
                   },
                   [&](const customUrl& custom) {
                       if (auto own = URLComponents::fromString(custom.url)) {
                           // Replaces the whole root, so the scheme, host and port are the given
                           // address's and nothing of the web host remains.
                           components = *own;
                       } else {
                           parsed = false;
                       }
                   },
                   [&](const inviteFriendEvent& event) {
                       // Unlike customUrl, an address that does not parse leaves the web host's
                       // root standing, so this kind still has an address.
                       if (auto own = URLComponents::fromString(event.url)) components = *own;
                   },
                   [&](const aboutCompany&) { components.setPath("/about/company"); },
                   [&](const aboutService&) { components.setPath("/about/introduce"); },
                   [&](const faq&) { components.setPath("/instants/faqs"); },
                   [&](const contactToConsumer&) { components.setPath("/instants/contacts/phone"); },
                   [&](const firstReviewEvent&) { components.setPath("/blog/review"); },
                   [&](const kozunaGuide&) { components.setPath("/about/kozunaguide"); },
                   [&](const testForDeeplink&) { components.setPath("/instants/campaigns/hongkong-test"); },
                   [&](const instantBooking&) { components.setPath("/instants/about/instantbooking"); },
                   [&](const none&) {},
               },
               value_);
    if (!parsed) return std::nullopt;
    return components;
}

// The host setting is asked for on each call and nothing is kept here.
URLComponents WebViewType::webHostComponents() { return httpsHostRoot(getWEBUrlHost(), builtInWEBUrlHost()); }

// Scheme and port are both tested: http on port 443 fails on the scheme. An address without a port
// counts as 443, which is right only because the scheme is already known to be https. If the
// setting names port 8443, an address without a port is therefore refused.
bool WebViewType::isWebHostOverHTTPS(std::string_view scheme, std::string_view host, std::optional<int> port) {
    return text::lowercased(scheme) == "https" && isHostOfRoot(webHostComponents(), host, port, 443);
}

std::optional<URL> WebViewType::url() const {
    // Once the components have parsed, their result is final; the fallback below is for a
    // customUrl they refused.
    if (auto components = urlComponents()) return components->url();
    // A given address the components parser refuses is what the URL parser
    // makes of it, if anything.
    if (const auto* custom = std::get_if<customUrl>(&value_)) return URL::fromString(custom->url);
    return std::nullopt;
}

bool WebViewType::isBookingKind() const {
    return is<reserveTourByDovarevev>() || is<reserveTourFromConfirmationByDovarevev>() ||
           is<reserveTicketByDovarevev>();
}

// The cases share no base type, so each is asked in turn. Keep this list in step with
// isBookingKind: a kind added only there would report offer id 0 through offerID even when it
// carries an offer.
std::shared_ptr<KOZOfferProtocol> WebViewType::offer() const {
    if (const auto* tour = std::get_if<reserveTourByDovarevev>(&value_)) return tour->offer;
    if (const auto* payment = std::get_if<reserveTourFromConfirmationByDovarevev>(&value_)) return payment->offer;
    if (const auto* ticket = std::get_if<reserveTicketByDovarevev>(&value_)) return ticket->offer;
    return nullptr;
}

std::optional<std::int64_t> WebViewType::offerID() const {
    // The kind is tested first because offer() returns nullptr both for other kinds and for a
    // booking without an offer; only the latter may become 0.
    if (!isBookingKind()) return std::nullopt;
    return webKindOfferID(offer());
}
