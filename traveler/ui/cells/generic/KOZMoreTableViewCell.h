#pragma once

#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <functional>
#include <memory>
#include <string>

class UIActivityIndicatorView;
class KOZMoreTableViewCell;
class TableViewSection;

// The reuse identifier of the load-more row, for screens that register and
// dequeue it by hand.
const std::string& kKOZMoreTableViewCell();

// The row at the end of a paged list: a spinning loader that, each time the
// table asks for the row, asks for the next page through `moreHandler`
// (before the cell is dequeued). With `more` false the row is empty and
// asks nothing. `isLoading`, when the owner gives it, is the owner's loading
// flag: while it answers true the handler is not called again, so one page
// request fires once however often the row comes into view. Shared by its
// section and its cell; the handler is kept strongly, so owners capture
// themselves weakly in it. Main thread only.
class KOZMoreTableViewModel : public TableViewCellModel {
public:
    explicit KOZMoreTableViewModel(bool more = true, std::function<void()> moreHandler = nullptr,
                                   std::function<bool()> isLoading = nullptr);

    std::function<void()> moreHandler;
    bool more;
    std::function<bool()> isLoading;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Keeps `rows` at one load-more row while `hasMore` (the owner's
// KOZPaging::hasMore()), and empty otherwise. The row calls `askNext` when
// the table draws it, only while `mayAsk` (the owner's
// KOZPaging::canAskNext(), read at each draw) says so. Both closures hold
// their owner weakly.
void updateLoadMoreRow(TableViewSection& rows, bool hasMore, std::function<void()> askNext,
                       std::function<bool()> mayAsk);

// The load-more row's cell: the loader in the one colour blue400, shown
// while the model has more pages and always spinning; no bottom line and no
// selection highlight.
class KOZMoreTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZMoreTableViewModel> model;
    std::weak_ptr<UIActivityIndicatorView> indicator;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZMoreTableViewModel> newModel);
};
