#pragma once

#include "traveler/request/core/KOZRequest.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"

#include <cstdint>
#include <functional>

class KOZHotelsSearch;
class KOZSearch;
class KOZSearchEvaluate;
class KOZSearchEvaluateProtocol;
class KOZSearchForPathProtocol;

namespace KOZRequest {

// Unified search. Its addresses are not below the versioned base: the
// server publishes complete address templates (see KOZSearchPaths), so the
// GETs here take complete addresses on the API host. `path()` is a function
// because the API host is known only at the first read of the bases.
struct search {
    using DataType = KOZSearch;
    using SearchType = ::SearchType;

    // API_DOMAIN_PURE_STRING + "/search".
    static const std::string& path();

    // GET of the complete address `path` (none counts as ""), unchanged, with
    // the parameters. An address that is not https on the API host is refused
    // before anything is sent, so the token header stays on the API host.
    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);
    // One page of results: the template in force for the kind, filled with
    // the query and page, asked without parameters.
    static void get(const SearchType& searchType, KOZRequestCompletion<DataType> completionHandler);

    // GET API_DOMAIN_PURE_STRING + "/search/paths"; the outcome (none after a
    // failure) is stored in the search state before the completion runs.
    static void pathTemplate(KOZRequestCompletion<KOZSearchForPathProtocol> completionHandler);

    // POST /search/evaluate with "query" and "score". The answer is dropped:
    // the completion runs once when the request has ended, either way.
    static void evaluate(const std::string& query, std::int64_t score, std::function<void()> completionHandler);

    struct paths {
        using DataType = KOZSearchForPathProtocol;

        // API_DOMAIN_PURE_STRING + "/search/paths".
        static const std::string& path();
        static std::string getPath(const std::optional<std::string>& path = std::nullopt);
        // The pattern's GET on the complete address; its outcome (none after
        // a failure) is stored in the search state before the completion runs.
        static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
    };

    struct Evaluate : PostVerb<Evaluate, KOZSearchEvaluate, KOZSearchEvaluateProtocol> {
        static constexpr std::string_view path = "/search/evaluate";
        // An evaluation changes nothing the phone shows.
        static constexpr std::string_view writeSubject = {};
    };
};

// The hotel destination search of the accommodation screens (distinct from
// the catalogue's Accommodations endpoints).
namespace accommodations::hotels {

struct search : GetVerb<search, KOZHotelsSearch, KOZHotelsSearch> {
    static constexpr std::string_view path = "/accommodations/hotels/search";
    using GetVerb::get;

    // GET with "key_word" = query (cleaned by ext::validHotelSearchQuery).
    static void get(const std::string& query, KOZRequestCompletion<DataType> completionHandler);
};

}  // namespace accommodations::hotels

}  // namespace KOZRequest
