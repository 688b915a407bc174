#pragma once

#include "traveler/features/search/legacy/KOZSearchStructure.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZPaging.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZPagination;
class KOZSearch;

// The legacy search's view model: the query last sent, the state the screen
// draws, the four result records of the last answer with its page counters,
// and one callback, `updateHandler`, through which it asks the screen to
// redraw from `searchState()`. It holds nothing of the screen.
//
// States: notSearch (the content before a search), typing (the traveller
// types, or a first page is on its way), result, searching (a next page of
// offers is on its way; nothing is redrawn; a failed one redraws the result
// once, its end saying so) and resultIsEmpty. Every
// assignment of the state runs the transition rules of setSearchState().
//
// Requests: the first page of a query is sent once (the same raw query again
// sends nothing); a query that cleans to nothing gives resultIsEmpty without a
// request. Only the latest request's answer is applied: an answer that comes
// after a newer search, a return to the initial content or a next page was
// asked is dropped. A failed first page shows the request layer's alert and
// the empty view, and forgets the query so it can be asked again; a failed
// next page shows the alert and keeps the results; an empty next page ends
// the paging. The popular cities are asked once per process; their answer
// redraws only the initial content, so a result on screen stays. Answers
// hold the model weakly. Main thread only.
class KOZSearchViewControllerModel : public std::enable_shared_from_this<KOZSearchViewControllerModel> {
public:
    struct SearchState {
        struct result {
            KOZSearchStructure::SuggestQueries suggestQueries;
            KOZSearchStructure::Locations locations;
            KOZSearchStructure::DoYouFindAccommodation findAccommodations;
            KOZSearchStructure::Offers offers;
            bool haveMoreOffers = false;
            bool isMore = false;
        };
        struct notSearch {
            KOZSearchStructure::NearBy nearby;
            KOZSearchStructure::RecentlySearching recentlySearching;
            KOZSearchStructure::PopularLocations popularLocations;
        };
        struct resultIsEmpty {};
        struct searching {};
        struct typing {};

        using Value = std::variant<result, notSearch, resultIsEmpty, searching, typing>;
        Value value;

        template <class T>
        bool is() const { return std::holds_alternative<T>(value); }
        template <class T>
        const T* as() const { return std::get_if<T>(&value); }
    };

    using SearchResult = KOZRequestResult<KOZSearch>;

    KOZSearchViewControllerModel();
    ~KOZSearchViewControllerModel();
    KOZSearchViewControllerModel(const KOZSearchViewControllerModel&) = delete;
    KOZSearchViewControllerModel& operator=(const KOZSearchViewControllerModel&) = delete;

    const std::optional<std::string>& requestedQuery() const { return requestedQuery_; }
    // Why the last query's first page failed; none once another search goes.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }
    // The query whose first page failed, while that failure stands: what the
    // screen asks again.
    const std::optional<std::string>& failedQuery() const { return failedQuery_; }
    const SearchState& searchState() const { return searchState_; }
    // Runs the transition rules against the state before.
    void setSearchState(SearchState::Value state);

    KOZSearchStructure::SuggestQueries suggestQueries;
    KOZSearchStructure::Locations locations;
    KOZSearchStructure::DoYouFindAccommodation findAccommodations;
    KOZSearchStructure::Offers offers;
    std::shared_ptr<KOZPagination> pagination;
    std::function<void()> updateHandler;

    bool isSearchEmpty() const;

    // The initial content, then the popular cities when none are known yet.
    void initialize();
    void typing();
    // From typing back to the results still held; nothing in any other state,
    // nor while a first page is on its way (its answer draws the results).
    void rollBack();
    // The first page of `query` (raw; cleaned before it is sent). The channel
    // only adds the first-generation search event after the answer.
    void search(const std::string& query, std::optional<std::string> channel = std::nullopt);
    // The next page of offers of the query shown, when the paging rule
    // (KOZPaging) lets one go out: one at a time, never past the total, a
    // repeated or empty page ends paging, a failed one waits for
    // resumePaging() (the screen calls it when the traveller drags).
    void more();
    void resumePaging();
    // Whether a next page of offers failed and waits for resumePaging() or a
    // new search: what the list's end says in place of its loader.
    bool furtherPageFailed() const { return paging_.hasFailedNext(); }
    // Whether a page of offers (the first page with the search) is on its way.
    bool isRequesting() const { return paging_.isLoading(); }
    void update(const std::shared_ptr<KOZSearch>& search, bool isMore = false);
    void getPopularCities();

private:
    void emptyRecords();
    void applyFirstPage(std::uint64_t generation, const KOZPaging::Ask& ask, const SearchResult& result);
    void applyNextPage(std::uint64_t generation, const KOZPaging::Ask& ask, const SearchResult& result);
    static KOZPaging::Answer offersAnswer(const KOZSearch& search);
    SearchState::result heldResult(bool haveMoreOffers, bool isMore) const;
    bool hasMorePages() const;

    std::optional<std::string> requestedQuery_;
    std::optional<KOZErrorData> loadFailure_;
    std::optional<std::string> failedQuery_;
    SearchState searchState_;
    // Bumped by every request and every return to the initial content; an
    // answer is applied only while its generation is the current one.
    std::uint64_t generation_ = 0;
    // The generation of the first page on its way, if any.
    std::optional<std::uint64_t> firstPageGeneration_;
    KOZPaging paging_;
    // The popular cities are asked once at a time, whoever asks.
    bool popularCitiesLoading_ = false;
};
