#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZLocationType;
class KOZPaginationProtocol;
class KOZSearch;
class KOZSearchGuideProtocol;
class KOZSearchOffer;
class TableViewDataSource;
class TableViewSection;
class UITableView;

// Turns one unified search answer into the sections of the all-results
// list, and pages through the answer's offers by itself.
//
// Layouts: placeholders while it holds no answer (a places loader alone, then
// a section-title loader above two offer loaders); with an answer, seven
// sections named after the answer's kinds and placed by its priority list
// (places, which this list leaves empty, offers with their more row, guides,
// the first two reviews with their more row, related queries, the
// satisfaction question until it is answered, and the offer pager when there
// is a next page); on an offers page other than the first, that page's offer
// rows, the related queries of the kept answer and the pager. Going back to
// page 1 rebuilds the list from the kept answer without a request.
//
// Priority lists that name a kind twice, leave one out or name unknown
// kinds still make one section per kind: the first mention of each known
// kind counts, kinds left out follow those named (in the order offers,
// places, guides, reviews, related queries), then the satisfaction question
// and the pager.
//
// Page requests: one page at a time per target (the page already asked for
// is not asked again); every request and every new answer takes a new
// generation, and an answer of an older generation (an earlier page, or any
// page of an earlier query) is dropped. A query that cleans to nothing sends
// nothing; previous on page 1 sends nothing.
//
// This pager stays outside KOZPaging and KOZPagedListsTests: the rule is for
// lists that grow page after page from an end row, while here the
// traveller's previous and next buttons go to any page in either direction
// and each page replaces the one shown, so there is no "page shown" for a
// repeated or empty answer to end, nothing to append and no end row to ask
// again after a failure; its own generation is what drops a late answer.
//
// It reloads its table itself and holds it weakly; handlers given to rows
// and requests hold the view model weakly. The reloads and scrolls it defers
// run on later main-queue turns and keep it alive until they ran. Main
// thread only.
class KOZNewSearchUnifiedTotallyResultsViewModel
    : public std::enable_shared_from_this<KOZNewSearchUnifiedTotallyResultsViewModel> {
public:
    using SelectLocationHandler = std::function<void(const KOZLocationType&)>;
    using SelectGuideHandler = std::function<void(const std::shared_ptr<KOZSearchGuideProtocol>&)>;
    using SelectRecommendedHandler = std::function<void(const std::string&)>;
    using CityTouchHandler = std::function<void(const std::shared_ptr<KOZCityProtocol>&)>;
    using ResultsResponseHandler = std::function<void(bool)>;

    // Sort orders of the page layout.
    enum class OfferSection { offers = 0, recommended = 1, paging = 2 };

    // The placeholders show at once.
    static std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> make(
        const std::shared_ptr<UITableView>& tableView, SelectLocationHandler selectLocationHandler,
        SelectGuideHandler selectGuideHandler, SelectRecommendedHandler selectRecommendedHandler,
        CityTouchHandler cityTouchHandler, ResultsResponseHandler resultsResponseHandler);

    const std::shared_ptr<TableViewDataSource>& dataSource() const { return dataSource_; }
    // The answer the all-results list was built from; kept while pages show.
    const std::shared_ptr<KOZSearch>& results() const { return results_; }
    // The query of the answer last handed in; none without one.
    const std::optional<std::string>& query() const { return query_; }
    bool didFinishedSearchEvaluate() const { return didFinishedSearchEvaluate_; }
    bool isChangedQuery() const { return isChangedQuery_; }
    // The offers page shown; never null.
    const std::shared_ptr<KOZPaginationProtocol>& paginationForOffer() const { return paginationForOffer_; }

    // Hands in an answer, or none (a failure, or a new search on its way):
    // none after an answer brings the placeholders back; none while nothing
    // is held, or an answer for the query shown, changes nothing.
    virtual void updateData(std::shared_ptr<KOZSearch> results);
    // The placeholder or all-results layout from `results`, reloaded.
    virtual void updateDataSourceForUnified();
    // The page layout of one offers page; the reload waits for the next
    // main-queue turn.
    virtual void updateDataSource(const std::vector<std::shared_ptr<KOZSearchOffer>>& offers,
                                  const std::shared_ptr<KOZPaginationProtocol>& responsePagination);
    virtual void prevPage();
    virtual void nextPage();
    // The outcome of an offers page request (already checked to be the
    // latest): an answer shows its page, a failure the standard alert.
    virtual void processResponse(const KOZRequestResult<KOZSearch>& result);

    SelectLocationHandler selectLocationHandler;
    SelectGuideHandler selectGuideHandler;
    SelectRecommendedHandler selectRecommendedHandler;
    CityTouchHandler cityTouchHandler;
    // Shows (false) or hides (true) the screen's no-results view; the
    // screen hands one over, and the list does not call it.
    ResultsResponseHandler resultsResponseHandler;

    virtual ~KOZNewSearchUnifiedTotallyResultsViewModel() = default;

protected:
    KOZNewSearchUnifiedTotallyResultsViewModel() = default;

private:
    void setQuery(std::optional<std::string> query);
    void setResults(std::shared_ptr<KOZSearch> results);
    void requestOffers(std::int64_t page);
    // Takes the satisfaction row out once it was answered and faded.
    void removeSatisfaction(const std::weak_ptr<TableViewSection>& section);
    std::shared_ptr<TableViewSection> relatedQueriesSection(int sortOrder);
    std::shared_ptr<TableViewSection> pagerSection(int sortOrder, const std::shared_ptr<KOZPaginationProtocol>& pagination);
    // Scrolls to the first row when the first section has one.
    void scrollToFirstRow() const;

    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<TableViewDataSource> dataSource_;
    std::shared_ptr<KOZSearch> results_;
    std::optional<std::string> query_;
    bool didFinishedSearchEvaluate_ = false;
    bool isChangedQuery_ = true;
    std::shared_ptr<KOZPaginationProtocol> paginationForOffer_;
    // The latest page request or answer; older page answers are dropped.
    std::uint64_t generation_ = 0;
    // The page asked for and not answered yet.
    std::optional<std::int64_t> loadingPage_;
};
