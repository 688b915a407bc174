#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/models/search/KOZSearchHotelModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>

class KOZHotelsSearch;
class TableViewDataSource;
class UIView;

// The rows of the results list: one section (sort order 0) of destination
// rows, one per hit in the answer's order, each a destination of no list
// (its tap carries the results' own analytics). A new answer replaces the
// rows; an answer without hits leaves none. Every change reloads the table.
// Owned by the results screen; main thread only.
class KOZMainV3SearchForHotelResultsViewControllerModel {
public:
    // Makes the data source on the table, then starts empty.
    explicit KOZMainV3SearchForHotelResultsViewControllerModel(const std::shared_ptr<UITableView>& tableView);
    virtual ~KOZMainV3SearchForHotelResultsViewControllerModel() = default;

    std::shared_ptr<TableViewDataSource> dataSource;

    // No rows.
    virtual void setEmpty();
    virtual void initializeDataSource() { setEmpty(); }
    // The answer's hits as rows; none (or no hits) leaves no rows.
    virtual void updateData(const std::shared_ptr<KOZHotelsSearch>& response);
};

// The results list the destination search shows while the traveller types:
// destination rows over a shimmering loader while a query runs, an empty
// view when the answer has no results, the failure's words when the query
// failed (`failure`: never read as nothing found), and a tap that
// hands the chosen destination to `selectItemHandler` (after the "search"
// click). `response` and `isHiddenLoader` may be set before the view loads;
// they are applied when it does. Main thread only.
class KOZMainV3SearchForHotelResultsViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZMainV3SearchForHotelResultsViewController();

    std::shared_ptr<UIView> resultLoaderView;
    std::shared_ptr<UIView> resultEmptyView;
    std::weak_ptr<UITableView> tableView;
    std::function<void(const KOZSearchHotelModel&)> selectItemHandler;
    std::shared_ptr<KOZMainV3SearchForHotelResultsViewControllerModel> viewModel;

    bool isHiddenLoader() const { return isHiddenLoader_; }
    void setIsHiddenLoader(bool hidden);
    const std::shared_ptr<KOZHotelsSearch>& response() const { return response_; }
    void setResponse(std::shared_ptr<KOZHotelsSearch> response);
    // The words of a query that failed, said in place of the hits while no
    // answer is shown and the loader is hidden; none clears them.
    const std::optional<std::string>& failure() const { return failure_; }
    void setFailure(std::optional<std::string> words);
    std::shared_ptr<UIView> resultFailureView;

    // The first row's destination, if any.
    std::optional<KOZSearchHotelModel> getFirstItem() const;

    void loadView() override;
    void viewDidLoad() override;
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void applyResponse();
    // What stands behind the rows once the loader is hidden and no answer shows.
    std::shared_ptr<UIView> noAnswerView() const;

    bool isHiddenLoader_ = false;
    std::optional<std::string> failure_;
    std::shared_ptr<KOZHotelsSearch> response_;
    std::shared_ptr<UITableView> table_;
};
