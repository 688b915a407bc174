/*
 * Sends the unified search, search-paths, evaluation and hotel destination requests, mostly by
 * handing complete addresses or parameters to shared request helpers. Results requests pass
 * through one origin check before sending. Their addresses come from the shared searchPathState(),
 * which paths::get refreshes with each outcome, so templates fetched there shape later searches.
 * Before any fetch has succeeded, the built-in templates serve.
 */
#include "traveler/request/endpoints/KOZRequestSearch.h"

#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/KOZSearchForPath.h"
#include "traveler/request/core/KOZEndpoint.h"

namespace KOZRequest {

// Built on the first call and kept from then on, so the API base has to be settled before anyone
// asks.
const std::string& search::path() {
    static const std::string value = API_DOMAIN_PURE_STRING() + "/search";
    return value;
}

namespace {

void getSearchAddress(const std::string& address, const std::optional<KOZRequestParameters>& parameters,
                      KOZRequestCompletion<search::DataType> completionHandler,
                      const std::optional<std::string>& loggedAddress) {
    // Both search::get overloads meet here, so a template and a caller's own address face the same
    // test before getWithDomain.
    if (!searchPathState().isOnAPIOrigin(address)) {
        koz_endpoint::refuse(completionHandler);
        return;
    }
    koz_endpoint::getWithDomain<KOZSearch>(address, parameters, std::move(completionHandler), loggedAddress);
}

}  // namespace

void search::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                 KOZRequestCompletion<DataType> completionHandler) {
    // A missing path becomes "", which has no https origin, so the request ends in refusal.
    getSearchAddress(path.value_or(""), parameters, std::move(completionHandler), std::nullopt);
}

void search::get(const SearchType& searchType, KOZRequestCompletion<DataType> completionHandler) {
    // The query is the traveller's own words: the log shows the address with
    // the query masked, as it shows any other value it cannot vouch for.
    SearchType logged = searchType;
    // Masking is done on a copy; the address that is sent is still built from the untouched
    // searchType.
    logged.query = koz_log::masked(searchType.query);
    getSearchAddress(searchPathState().address(searchType), std::nullopt, std::move(completionHandler),
                     searchPathState().address(logged));
}

void search::pathTemplate(KOZRequestCompletion<KOZSearchForPathProtocol> completionHandler) {
    // Going through paths::get, not a direct request, is what gets the answer stored in the search
    // state.
    paths::get(std::nullopt, std::nullopt, std::move(completionHandler));
}

void search::evaluate(const std::string& query, std::int64_t score, std::function<void()> completionHandler) {
    KOZRequestParameters parameters;
    parameters["query"] = query;
    parameters["score"] = score;
    Evaluate::post(std::nullopt, parameters, std::nullopt,
                   [completionHandler = std::move(completionHandler)](const KOZRequestResult<KOZSearchEvaluateProtocol>&) {
                       // Calling an empty std::function throws, so a caller that passes none is
                       // skipped.
                       if (completionHandler) completionHandler();
                   });
}

const std::string& search::paths::path() {
    static const std::string value = API_DOMAIN_PURE_STRING() + "/search/paths";
    return value;
}

// The sub-path is joined as is and must bring its own slash: "/x" gives "/search/paths/x".
std::string search::paths::getPath(const std::optional<std::string>& path) { return paths::path() + path.value_or(""); }

// Every answer of this endpoint, however it was asked for, becomes the search
// state (none after a failure) before the caller hears of it.
void search::paths::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::getWithDomain<KOZSearchForPath>(
        getPath(path), parameters,
        KOZRequestCompletion<DataType>(
            [completionHandler = std::move(completionHandler)](const KOZRequestResult<DataType>& result) {
                // Storing first lets a handler that starts a search at once use the new templates.
                // A failure passes nullptr, which drops the last answer but leaves the fallback
                // templates.
                searchPathState().setLastestSearchPaths(result ? *result : nullptr);
                if (completionHandler) completionHandler(result);
            }));
}

namespace accommodations::hotels {

// Forwards to the inherited three-argument get, which this overload would hide without the using
// declaration in the struct.
void search::get(const std::string& query, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, KOZRequestParameters{{"key_word", query}}, std::move(completionHandler));
}

}  // namespace accommodations::hotels

}  // namespace KOZRequest

// The standard verbs of these endpoints, made here where their models are complete.
template struct PostVerb<KOZRequest::search::Evaluate, KOZSearchEvaluate, KOZSearchEvaluateProtocol>;
// Model and answer type are the same class here, while Evaluate answers through a separate
// protocol type.
template struct GetVerb<KOZRequest::accommodations::hotels::search, KOZHotelsSearch, KOZHotelsSearch>;
