#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZLocationType;
class KOZSearch;
class KOZSearchGuideProtocol;
class TableViewDataSource;
class UITableView;

// Turns one unified search answer into the sections of the all-results
// list. While it holds no answer the list shows placeholders: the places
// loader alone in a first section, a section-title loader and two offer
// loaders in a second. With an answer, each kind of hit that has any gets a
// section, placed where the answer's priority list puts that kind (kinds it
// does not name follow, in the order places, offers, guides, reviews,
// suggested queries): places as one row of cards; offers, guides, reviews
// and suggested queries under their titles ("여행 상품", "가이드",
// "여행 후기", "연관 검색어"); every section closed by a separator row.
//
// An answer for the query already shown changes nothing, so the pager can
// hand the same answer again whenever it shows the page. The handlers the
// rows report through hold the view model weakly. It reloads its table
// itself and keeps the table weakly. Main thread only.
class KOZNewSearchUnifiedTotallyResultsViewModel : public std::enable_shared_from_this<KOZNewSearchUnifiedTotallyResultsViewModel> {
public:
    using SelectLocationHandler = std::function<void(const KOZLocationType&)>;
    using SelectGuideHandler = std::function<void(const std::shared_ptr<KOZSearchGuideProtocol>&)>;
    using SelectRecommendedHandler = std::function<void(const std::string&)>;

    // The placeholders show at once.
    static std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewModel> make(
        const std::shared_ptr<UITableView>& tableView, SelectLocationHandler selectLocationHandler,
        SelectGuideHandler selectGuideHandler, SelectRecommendedHandler selectRecommendedHandler);

    const std::shared_ptr<TableViewDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<KOZSearch>& results() const { return results_; }
    // The query of the answer last handed in; none without one.
    const std::optional<std::string>& query() const { return query_; }

    // Hands in an answer, or none (a failure, or a new search on its way):
    // none after an answer brings the placeholders back; none while nothing
    // is held, or an answer for the query shown, changes nothing.
    virtual void updateData(std::shared_ptr<KOZSearch> results);
    // Rebuilds the list from `results` and reloads the table; with an answer,
    // returns the list to its first row on the next main-queue turn.
    virtual void updateDataSourceForUnified();

    SelectLocationHandler selectLocationHandler;
    SelectGuideHandler selectGuideHandler;
    SelectRecommendedHandler selectRecommendedHandler;

    virtual ~KOZNewSearchUnifiedTotallyResultsViewModel() = default;

protected:
    KOZNewSearchUnifiedTotallyResultsViewModel() = default;

private:
    void setQuery(std::optional<std::string> query);

    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<TableViewDataSource> dataSource_;
    std::shared_ptr<KOZSearch> results_;
    std::optional<std::string> query_;
    bool isChangedQuery_ = true;
};
