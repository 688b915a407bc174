/*
 * Runs the legacy search from query to drawn state. search() and more() send requests,
 * applyFirstPage() and applyNextPage() check the answers, and update() fills the four records and
 * copies them into a new state. Every change then goes through setSearchState(), which compares it
 * with the previous state to decide whether records are emptied and whether the screen redraws.
 * generation_ ties the parts together: each request captures its number, and an answer whose
 * number is no longer current is ignored.
 */
#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"
#include "traveler/ui/base/KOZPagingAnswers.h"

#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/catalogue/KOZPopulars.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZRequest.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"

#include <utility>

namespace {

using LegacySearchState = KOZSearchViewControllerModel::SearchState;

LegacySearchState::notSearch legacySearchInitialContent() { return {}; }

}  // namespace

KOZSearchViewControllerModel::KOZSearchViewControllerModel()
    : pagination(KOZPagination::make()), searchState_{legacySearchInitialContent()} {}

KOZSearchViewControllerModel::~KOZSearchViewControllerModel() {
    KOZLog("### KOZSearchViewControllerModel deinit called");
}

bool KOZSearchViewControllerModel::isSearchEmpty() const {
    return !suggestQueries.isEnabled() && !locations.isEnabled() && !offers.isEnabled();
}

void KOZSearchViewControllerModel::emptyRecords() {
    suggestQueries.initialize();
    locations.initialize();
    findAccommodations.initialize();
    offers.initialize();
}

void KOZSearchViewControllerModel::setSearchState(SearchState::Value state) {
    // The new state is stored before any rule runs, so updateHandler already reads it from
    // searchState(), while the old one stays at hand for the comparisons below.
    const SearchState previous = std::exchange(searchState_, SearchState{std::move(state)});
    bool redraw = false;
    if (searchState_.is<SearchState::notSearch>() || searchState_.is<SearchState::resultIsEmpty>()) {
        emptyRecords();
        redraw = true;
    } else if (searchState_.is<SearchState::typing>()) {
        // Only the first step into typing redraws. Further calls while already typing draw
        // nothing.
        redraw = !previous.is<SearchState::typing>();
    } else if (const auto* result = searchState_.as<SearchState::result>()) {
        if (previous.is<SearchState::typing>()) {
            redraw = true;
        } else if (previous.is<SearchState::result>() || previous.is<SearchState::searching>()) {
            // A result that follows a result or a next-page request redraws only when it says
            // isMore. A caller that needs a redraw without that flag must call updateHandler
            // itself, as applyNextPage() does after a failure.
            redraw = result->isMore;
        } else {
            emptyRecords();
        }
    }
    if (redraw && updateHandler) updateHandler();
}

void KOZSearchViewControllerModel::initialize() {
    // Forgetting the query lets the same text be searched again from the initial content. Without
    // this, search() would take it for a repeat and return.
    requestedQuery_.reset();
    // Raised before the state changes, so an answer still on its way can no longer replace the
    // initial content.
    ++generation_;
    setSearchState(legacySearchInitialContent());
    getPopularCities();
}

void KOZSearchViewControllerModel::typing() { setSearchState(SearchState::typing{}); }

bool KOZSearchViewControllerModel::hasMorePages() const { return paging_.hasMore(); }

KOZSearchViewControllerModel::SearchState::result KOZSearchViewControllerModel::heldResult(bool haveMoreOffers,
                                                                                             bool isMore) const {
    // Copies the four records, so the state is a snapshot that later changes to the members do not
    // touch.
    return SearchState::result{suggestQueries, locations, findAccommodations, offers, haveMoreOffers, isMore};
}

void KOZSearchViewControllerModel::rollBack() {
    if (!searchState_.is<SearchState::typing>()) return;
    // Nothing of the requested query is held yet: its answer, not the older
    // records, ends the typing state (and draws the results).
    if (firstPageGeneration_ == generation_) return;
    setSearchState(heldResult(hasMorePages(), false));
}

void KOZSearchViewControllerModel::search(const std::string& query, std::optional<std::string> channel) {
    // What a traveller types is theirs: the log learns only that a query came.
    KOZLog("search query: " + koz_log::masked(query));
    // Compares the raw text, so "osaka" and "osaka " are two different queries here, whatever
    // cleaning makes of them.
    if (requestedQuery_ && *requestedQuery_ == query) return;
    loadFailure_.reset();
    failedQuery_.reset();
    const auto encoded = ext::validSearchQuery(query);
    if (!encoded || encoded->empty()) {
        // An earlier request may still be on its way. The new number makes its answer stale, so it
        // cannot replace the empty view.
        ++generation_;
        setSearchState(SearchState::resultIsEmpty{});
        return;
    }
    requestedQuery_ = query;
    // Passing through typing makes the answer draw. A result that came straight after an older
    // result with isMore false would be stored without a redraw.
    typing();
    const std::uint64_t generation = ++generation_;
    // Needs no clearing when something else takes over: once generation_ moves from 4 to 5, a
    // stored 4 no longer matches and rollBack() sees no first page pending.
    firstPageGeneration_ = generation;
    const auto ask = paging_.first();
    std::weak_ptr<KOZSearchViewControllerModel> weak = weak_from_this();
    // The request carries the cleaned query, while the raw one is kept for the event. The weak
    // pointer lets the model go before the answer comes, and with a channel the event is still
    // posted then, with found false.
    KOZRequest::search::get(SearchType::all(*encoded), [weak, generation, ask, query, channel](const SearchResult& result) {
        auto self = weak.lock();
        if (self) self->applyFirstPage(generation, ask, result);
        if (!channel) return;
        // Read after applyFirstPage(), because that call fills or empties the records this looks
        // at.
        const bool found = self && !self->isSearchEmpty();
        using event = KOZStatistics::event;
        event(event::searchQx{event::SearchTypeQx::search{query, found, *channel}}).post();
    });
}

void KOZSearchViewControllerModel::applyFirstPage(std::uint64_t generation, const KOZPaging::Ask& ask,
                                                  const SearchResult& result) {
    // Checked before anything is touched, so a stale answer cannot clear the mark of the newer
    // first page.
    if (generation != generation_) return;
    firstPageGeneration_.reset();
    // A first page never ends paging; a replaced one is a search of an
    // older generation, gone above.
    if (!admitAnswer(paging_, ask, result, offersAnswer, [] {})) return;
    if (!result) {
        // The failure is told, and the same query may be asked again.
        (void)KOZNetManager::showErrorAlertIfNeeded(&result.error());
        // Moving the query out, not copying it, leaves requestedQuery_ empty. That opens the
        // repeat check in search() and also keeps more() from asking for a page.
        failedQuery_ = std::exchange(requestedQuery_, std::nullopt);
        // Set before update(), whose redraw may lead the screen to read loadFailure() and
        // failedQuery() at once.
        loadFailure_ = result.error();
        update(nullptr, false);
        return;
    }
    update(*result, false);
}

// A null search is treated like an empty one. A first page then gives the empty view, while a next
// page leaves the offers in place.
void KOZSearchViewControllerModel::update(const std::shared_ptr<KOZSearch>& search, bool isMore) {
    if (!search || KOZSearchStructure::isEmpty(*search)) {
        if (isMore) {
            // An empty next page ends the paging: the offers shown stay, the
            // load-more row goes.
            if (searchState_.is<SearchState::searching>()) setSearchState(heldResult(false, true));
            return;
        }
        setSearchState(SearchState::resultIsEmpty{});
        return;
    }
    pagination = search->pagination() ? search->pagination() : KOZPagination::make();
    if (isMore) {
        // One local list supplies both iterators below, since two calls to offers() need not
        // return the same vector.
        const auto next = search->offers();
        // A next page only adds offers: 20 held and 20 new make 40. The other three records keep
        // what the first page gave.
        offers.items.insert(offers.items.end(), next.begin(), next.end());
    } else {
        suggestQueries = KOZSearchStructure::suggestQueriesModel(*search);
        locations = KOZSearchStructure::locationsModel(*search);
        offers = KOZSearchStructure::offersModel(*search);
        findAccommodations = KOZSearchStructure::findAccommodationsModel(*search);
    }
    setSearchState(heldResult(hasMorePages(), isMore));
}

void KOZSearchViewControllerModel::more() {
    if (searchState_.is<SearchState::searching>()) return;
    if (!requestedQuery_) return;
    const auto encoded = ext::validSearchQuery(*requestedQuery_);
    if (!encoded) return;
    // The next page goes out when the paging rule lets it.
    const auto ask = paging_.next();
    if (!ask) return;
    KOZLog("more search query, request page: " + std::to_string(ask->page));
    // Set only once the paging has granted a page. Set earlier, a refusal would leave the state at
    // searching with no answer to end it.
    setSearchState(SearchState::searching{});
    // If a new search raises the number from 7 to 8 while this page is on its way, the answer
    // carrying 7 is dropped and its offers do not join the other query's list.
    const std::uint64_t generation = ++generation_;
    std::weak_ptr<KOZSearchViewControllerModel> weak = weak_from_this();
    KOZRequest::search::get(SearchType::offers(*encoded, ask->page), [weak, generation, ask = *ask](const SearchResult& result) {
        if (auto self = weak.lock()) self->applyNextPage(generation, ask, result);
    });
}

void KOZSearchViewControllerModel::resumePaging() {
    if (paging_.resume()) more();
}

KOZPaging::Answer KOZSearchViewControllerModel::offersAnswer(const KOZSearch& search) {
    return pagingAnswer(search.pagination(), search.offers().size());
}

void KOZSearchViewControllerModel::applyNextPage(std::uint64_t generation, const KOZPaging::Ask& ask,
                                                 const SearchResult& result) {
    if (generation != generation_) return;
    // Another page than the one asked: the offers shown stay, the load-more row goes.
    const auto ended = [this] { setSearchState(heldResult(false, true)); };
    // The ended callback passes isMore true, which is what makes the change from searching redraw.
    if (!admitAnswer(paging_, ask, result, offersAnswer, ended)) return;
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(&result.error());
        // The results stay, drawn again so that their end says the page
        // failed; the traveller's next drag or the heal asks again
        // (resumePaging).
        setSearchState(heldResult(hasMorePages(), false));
        // The change from searching to a result with isMore false draws nothing by itself, so the
        // redraw is asked for here.
        if (updateHandler) updateHandler();
        return;
    }
    update(*result, true);
}

void KOZSearchViewControllerModel::getPopularCities() {
    if (!popularCities().empty() || popularCitiesLoading_) return;
    popularCitiesLoading_ = true;
    std::weak_ptr<KOZSearchViewControllerModel> weak = weak_from_this();
    KOZRequest::cities::popular([weak](const KOZRequestResult<KOZPopularsProtocol>& result) {
        // Cleared before the result is looked at, so after a failure or an empty answer the cities
        // can be asked for again.
        if (auto self = weak.lock()) self->popularCitiesLoading_ = false;
        if (result) {
            if (!*result) return;
            // The list is app-wide, so it is stored even when this model is gone.
            setPopularCities((*result)->cities());
        }
        // Setting the initial content again is what redraws it. Its popular cities are read from
        // the app-wide list on each call, so the new ones show up then.
        auto self = weak.lock();
        // Only the initial content shows the popular cities: a result on
        // screen, from a link or typed, stays.
        if (self && self->searchState_.is<SearchState::notSearch>()) self->setSearchState(legacySearchInitialContent());
    });
}
