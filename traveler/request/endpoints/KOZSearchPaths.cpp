/*
 * Keeps the address templates for search and fills them into complete addresses. Each kind of
 * search has a fallback template, and an accepted one from the latest server answer takes
 * precedence. Templates must lie on the https origin of the API base to be accepted. Callers share
 * one instance through searchPathState(): answers go in through setLastestSearchPaths, and
 * address() reads whatever is in force at that moment.
 */
#include "traveler/request/endpoints/KOZSearchPaths.h"

#include "platform/foundation/url/URL.h"
#include "platform/text/UnicodeText.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/models/search/KOZSearchForPath.h"

namespace {

// Stands in for a missing port, so an address without one matches the same host with ":443"
// written out.
constexpr int kHTTPSPort = 443;

struct Origin {
    std::string host;
    int port = kHTTPSPort;
};

// The https origin of an address, none for anything else (another scheme,
// no host, a user part, text that is no address).
std::optional<Origin> httpsOrigin(std::string_view address) {
    auto url = URL::fromString(address);
    if (!url || url->scheme() != "https" || !url->host() || url->host()->empty()) return std::nullopt;
    // A user part stands before the host and can itself look like one, so such an address has no
    // origin here.
    if (url->user() || url->password()) return std::nullopt;
    return Origin{*url->host(), url->port().value_or(kHTTPSPort)};
}

}  // namespace

// When the base has no https origin, host_ is not set here, and an empty host_ makes isOnAPIOrigin
// refuse every address.
KOZSearchPaths::KOZSearchPaths(std::string_view apiBase)
    : recommendedKeywords_{"가족과 가기 좋은 일본 온천", "그랜드캐년 캠핑카", "홍콩 디즈니랜드 입장권", "프라하 가이드투어"} {
    if (auto origin = httpsOrigin(apiBase)) {
        host_ = origin->host;
        port_ = origin->port;
    }
    const std::string base(apiBase);
    // The values are matched by position. The first has no ":page", which is why address() skips
    // the page for that kind.
    searchFallbackPaths_ = SearchPathSet{
        base + "/search/v/any/all/q/:query",
        base + "/search/v/any/offers/q/:query/p/:page",
        base + "/search/v/any/reviews/q/:query/p/:page",
        base + "/search/v/any/photo-reviews/q/:query/p/:page",
    };
}

bool KOZSearchPaths::isOnAPIOrigin(std::string_view address) const {
    auto origin = httpsOrigin(address);
    return origin && !host_.empty() && origin->host == host_ && origin->port == port_;
}

// A missing template counts as not accepted, so callers keep the value they had.
bool KOZSearchPaths::accepts(const std::optional<std::string>& searchTemplate) const {
    return searchTemplate && isOnAPIOrigin(*searchTemplate);
}

void KOZSearchPaths::setLastestSearchPaths(std::shared_ptr<KOZSearchForPathProtocol> answer) {
    // Stored before the null check: a failed fetch clears the last answer, yet templates already
    // copied into the fallbacks survive it.
    lastestSearchPaths_ = std::move(answer);
    if (!lastestSearchPaths_) return;
    // The fallback for all comes from fallbackPath(), the other three from paths(). So
    // paths()->all() applies while its answer is held and is gone after a failure.
    if (auto fallback = lastestSearchPaths_->fallbackPath()) {
        if (auto all = fallback->all(); accepts(all)) searchFallbackPaths_.all = *all;
    }
    if (auto paths = lastestSearchPaths_->paths()) {
        if (auto offers = paths->offers(); accepts(offers)) searchFallbackPaths_.offers = *offers;
        if (auto reviews = paths->reviews(); accepts(reviews)) searchFallbackPaths_.reviews = *reviews;
        if (auto photoReviews = paths->photoReviews(); accepts(photoReviews)) {
            searchFallbackPaths_.photoReviews = *photoReviews;
        }
    }
    recommendedKeywords_ = lastestSearchPaths_->recommendedKeywords();
}

SearchPathSet KOZSearchPaths::searchPaths() const {
    // Overlays a copy field by field: if just offers is accepted, the other three remain
    // fallbacks.
    SearchPathSet inForce = searchFallbackPaths_;
    auto paths = lastestSearchPaths_ ? lastestSearchPaths_->paths() : nullptr;
    if (!paths) return inForce;
    if (auto all = paths->all(); accepts(all)) inForce.all = *all;
    if (auto offers = paths->offers(); accepts(offers)) inForce.offers = *offers;
    if (auto reviews = paths->reviews(); accepts(reviews)) inForce.reviews = *reviews;
    if (auto photoReviews = paths->photoReviews(); accepts(photoReviews)) inForce.photoReviews = *photoReviews;
    return inForce;
}

// For offers, query "paris" and page 2, the built-in template ends as "/offers/q/paris/p/2".
std::string KOZSearchPaths::address(const SearchType& searchType) const {
    const SearchPathSet inForce = searchPaths();
    // Starting at all gives a kind outside the cases a template. The pointer refers into inForce,
    // which must live until the text is filled.
    const std::string* searchTemplate = &inForce.all;
    switch (searchType.kind) {
        case SearchType::Kind::all: searchTemplate = &inForce.all; break;
        case SearchType::Kind::offers: searchTemplate = &inForce.offers; break;
        case SearchType::Kind::photoReviews: searchTemplate = &inForce.photoReviews; break;
        case SearchType::Kind::reviews: searchTemplate = &inForce.reviews; break;
    }
    std::string filled = text::replacingOccurrences(*searchTemplate, ":query", searchType.query);
    if (searchType.kind != SearchType::Kind::all) {
        filled = text::replacingOccurrences(filled, ":page", std::to_string(searchType.page));
    }
    return filled;
}

KOZSearchPaths& searchPathState() {
    // Created on the first call, which is when the API base is read; later calls return the same
    // object.
    static KOZSearchPaths state(API_DOMAIN_PURE_STRING());
    return state;
}

SearchPathSet searchPaths() { return searchPathState().searchPaths(); }

// Returns a reference, whereas searchPaths() hands back a copy that later answers do not change.
const std::vector<std::string>& recommendedKeywords() { return searchPathState().recommendedKeywords(); }
