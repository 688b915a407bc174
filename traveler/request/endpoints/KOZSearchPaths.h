#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZSearchForPathProtocol;

// What one unified search asks for: the kind of results, the query text
// (already cleaned and percent-encoded by the caller, e.g. with
// ext::validSearchQuery) and, except for `all`, the page.
struct SearchType {
    enum class Kind { all, offers, photoReviews, reviews };

    Kind kind = Kind::all;
    std::string query;
    std::int64_t page = 0;  // not used by `all`

    static SearchType all(std::string query) { return {Kind::all, std::move(query), 0}; }
    static SearchType offers(std::string query, std::int64_t page) { return {Kind::offers, std::move(query), page}; }
    static SearchType photoReviews(std::string query, std::int64_t page) {
        return {Kind::photoReviews, std::move(query), page};
    }
    static SearchType reviews(std::string query, std::int64_t page) { return {Kind::reviews, std::move(query), page}; }
};

// One search address template per kind: complete addresses holding ":query"
// and, except `all`, ":page".
struct SearchPathSet {
    std::string all;
    std::string offers;
    std::string reviews;
    std::string photoReviews;

    friend bool operator==(const SearchPathSet&, const SearchPathSet&) = default;
};

// The unified-search addressing state: the server's last answer of the
// template request, the fallback templates and the keywords suggested while
// the search screen is empty. In memory only; every launch starts from the
// built-in templates on the API base and four built-in keywords.
//
// The server's templates are complete addresses, so each one is used only
// when it stays on the API origin: scheme https, no user part, and the host
// and port of `apiBase` (443 when none is written). Any other template (http,
// another host or port, no host, text that is no address) is ignored and the
// fallback of its kind serves instead, so the token header never leaves the
// API host. A template the server sends for the fallbacks is kept only under
// the same rule.
//
// One process-wide instance (searchPathState()); owned by nobody else, read
// and written on the main thread only; not synchronised.
class KOZSearchPaths {
public:
    // `apiBase` is "https://<api host>" without a path; the built-in
    // fallbacks are made on it once, here.
    explicit KOZSearchPaths(std::string_view apiBase);

    const std::shared_ptr<KOZSearchForPathProtocol>& lastestSearchPaths() const { return lastestSearchPaths_; }
    // Keeps the answer (nullptr after a failure) and then updates the
    // fallbacks from it: `all` from the answer's fallback templates, the
    // other three kinds from its primary templates (the server's fallbacks
    // of those kinds are never taken), and the keywords, also to an empty
    // list. With nullptr the fallbacks and keywords stay as they are.
    void setLastestSearchPaths(std::shared_ptr<KOZSearchForPathProtocol> answer);

    // The templates in force, computed at each call: per kind, the last
    // answer's primary template when it is present and accepted, else the
    // fallback.
    SearchPathSet searchPaths() const;
    const std::vector<std::string>& recommendedKeywords() const { return recommendedKeywords_; }

    // The complete address of one search: the template of its kind with
    // every ":query" replaced by the query and then, except for `all`, every
    // ":page" by the page in decimal.
    std::string address(const SearchType& searchType) const;

    // True when `address` may carry the API's headers: https, no user part,
    // the API base's host and port.
    bool isOnAPIOrigin(std::string_view address) const;

private:
    bool accepts(const std::optional<std::string>& searchTemplate) const;

    std::string host_;
    int port_ = 443;
    std::shared_ptr<KOZSearchForPathProtocol> lastestSearchPaths_;
    SearchPathSet searchFallbackPaths_;
    std::vector<std::string> recommendedKeywords_;
};

// The process-wide search state, made at first use on API_DOMAIN_PURE_STRING
// (so the fallbacks keep the API host of that moment for the process).
KOZSearchPaths& searchPathState();

// Shorthands over searchPathState() for the search screens.
SearchPathSet searchPaths();
const std::vector<std::string>& recommendedKeywords();
