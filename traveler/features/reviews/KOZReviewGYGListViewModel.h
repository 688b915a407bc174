#pragma once

#include <memory>
#include <vector>

class KOZIstanbulReviewProtocol;
class KOZReviewGYGListViewController;
class TableViewDataSource;
class UITableView;

// The rows of the partner review page: the one-line explanation, then one
// row per partner review in the order the menu handed them over. It loads
// nothing; the rows are built once, when the page's view loads. Holds its
// page weakly. Main thread only.
class KOZReviewGYGListViewModel {
public:
    enum class Section : int { topInfo = 0, reviews = 1 };

    KOZReviewGYGListViewModel() = default;
    explicit KOZReviewGYGListViewModel(std::weak_ptr<KOZReviewGYGListViewController> delegate)
        : delegate(std::move(delegate)) {}
    virtual ~KOZReviewGYGListViewModel() = default;

    std::weak_ptr<KOZReviewGYGListViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>> istanbulReviews;

    // Adds the explanation and the review rows and reloads the table;
    // nothing before the sections exist.
    virtual void updateNewValue();
    // Makes the two sections on the table, then fills them.
    virtual void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // Appends one row per review after the rows there are and reloads.
    virtual void addReviewModels(const std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>>& reviews);
};
