#pragma once

#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>
#include <string>

class UIActivityIndicatorView;
class UILabel;
class UIView;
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
//
// A row told of its list's failed page (`failed`, read at each draw) says
// kLoadMoreFailureText in place of its loader and asks nothing when drawn;
// the page is a failed load of the kit's heal (KOZLoadHeal, watching the
// table): when the network answers again `resume` allows a new try and, when
// it answers true, `moreHandler` asks the page once. Drawn again once the
// list may ask (its page answered), the row leaves the heal.
class KOZMoreTableViewModel : public TableViewCellModel {
public:
    explicit KOZMoreTableViewModel(bool more = true, std::function<void()> moreHandler = nullptr,
                                   std::function<bool()> isLoading = nullptr);

    std::function<void()> moreHandler;
    bool more;
    std::function<bool()> isLoading;
    std::function<bool()> failed;
    std::function<bool()> resume;
    // Whether the last draw said the failure.
    bool saysFailure = false;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    KOZLoadHeal heal_;
};

// What the list's end says while its next page failed.
inline constexpr const char* kLoadMoreFailureText = "목록을 더 불러오지 못했습니다.";

// The label a list's end says kLoadMoreFailureText in, at `fontSize`:
// wrapped whole and centred, grey, hidden until a next page fails. Added to
// `holder`, `inset` points from its sides, centred on it up and down, and
// with `inside` at least 4 points from its top and bottom.
std::shared_ptr<UILabel> addLoadMoreFailureLabel(UIView& holder, double fontSize, double inset, bool inside = false);
// The spinner turning, or the failure's words in its place when `says`.
void sayLoadMoreFailure(UIActivityIndicatorView* spinner, UILabel* words, bool says);

// What a load-more row reads of its list's paging at every draw (pagingWatch
// of KOZPagedTable.h makes one from the owner's KOZPaging): whether the next
// page may go out now, whether the last further page failed and waits, and
// the new try (true when the page is due now). Each holds its owner weakly.
struct KOZLoadMoreWatch {
    std::function<bool()> mayAsk;
    std::function<bool()> failed;
    std::function<bool()> resume;
};

// Keeps `rows` at one load-more row while `hasMore` (the owner's
// KOZPaging::hasMore()), and empty otherwise. The row calls `askNext` when
// the table draws it, only while `mayAsk` (the owner's
// KOZPaging::canAskNext(), read at each draw) says so. Both closures hold
// their owner weakly.
void updateLoadMoreRow(TableViewSection& rows, bool hasMore, std::function<void()> askNext,
                       std::function<bool()> mayAsk);
// The same, the row also saying a failed page and asking it again when the
// network answers (KOZMoreTableViewModel).
void updateLoadMoreRow(TableViewSection& rows, bool hasMore, std::function<void()> askNext, KOZLoadMoreWatch watch);

// The load-more row's cell: the loader in the one colour blue400, shown
// while the model has more pages and always spinning, or the failure's words
// (kLoadMoreFailureText, wrapped, centred) in its place while the model says
// a failed page; no bottom line and no selection highlight.
class KOZMoreTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZMoreTableViewModel> model;
    std::weak_ptr<UIActivityIndicatorView> indicator;
    std::weak_ptr<UILabel> failureLabel;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZMoreTableViewModel> newModel);
};
