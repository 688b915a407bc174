#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>

class UIActivityIndicatorView;
class UILabel;

// The spinning row at the end of a paged list. Every time the table produces
// its cell (first display, scrolling back, each reload while visible) it runs
// `willShowHandler` and then starts the spinner; the owner asks for its next
// page there, and must itself refuse a page already on its way. While
// `failed` answers true (the owner's last further page failed and waits for
// its new try) the row says kLoadMoreFailureText in the spinner's place and
// asks nothing: the owner asks the page again (the traveller's drag, the
// heal) and draws the row again. The model holds its handlers strongly, so
// they hold their owner weakly. Main thread only.
class KOZNewSearchMoreIndicatorTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchMoreIndicatorTableViewCellModel(std::function<void()> willShowHandler,
                                                         std::function<bool()> failed = nullptr);

    const std::function<void()> willShowHandler;
    const std::function<bool()> failed;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchMoreIndicatorTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the lists size the row by it.
    static constexpr CGFloat layoutHeight = 56;

    KOZNewSearchMoreIndicatorTableViewCell();

    std::weak_ptr<UIActivityIndicatorView> indicator;
    // The failed page's words, centred and wrapped, shown in the spinner's
    // place.
    std::weak_ptr<UILabel> failureLabel;

    // The spinner, or the failed page's words.
    void showFailure(bool says);

    void buildInterface();
    void awakeFromNib() override;
};
