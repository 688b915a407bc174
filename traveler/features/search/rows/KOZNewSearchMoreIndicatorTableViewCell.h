#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>

class UIActivityIndicatorView;

// The spinning row at the end of a paged list. Every time the table produces
// its cell (first display, scrolling back, each reload while visible) it runs
// `willShowHandler` and then starts the spinner; the owner asks for its next
// page there, and must itself refuse a page already on its way. The model
// holds the handler strongly, so the handler holds its owner weakly. Main
// thread only.
class KOZNewSearchMoreIndicatorTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchMoreIndicatorTableViewCellModel(std::function<void()> willShowHandler);

    const std::function<void()> willShowHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchMoreIndicatorTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the lists size the row by it.
    static constexpr CGFloat layoutHeight = 56;

    KOZNewSearchMoreIndicatorTableViewCell();

    std::weak_ptr<UIActivityIndicatorView> indicator;

    void buildInterface();
    void awakeFromNib() override;
};
