#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>

class KOZPaginationProtocol;
class UIButton;
class UIControl;

// The last row of the all-results list: a previous and a next button that
// page the offer hits. The row neither asks for nor counts pages: each
// button is enabled only where a page lies in its direction, read from the
// pagination whenever asked, and a tap hands its direction to the handler.
// A pagination that is missing enables neither button.
class KOZNewSearchUnifiedPagingTableViewCellModel : public TableViewCellModel {
public:
    enum class Paging { prev, next };
    using PagingHandler = std::function<void(Paging)>;

    explicit KOZNewSearchUnifiedPagingTableViewCellModel(std::shared_ptr<KOZPaginationProtocol> pagination,
                                                        PagingHandler pagingHandler = nullptr);

    std::shared_ptr<KOZPaginationProtocol> pagination;
    PagingHandler pagingHandler;

    // A page before the current one exists: the current page is above 1.
    bool isEnablePrevButton() const;
    // A page after the current one exists: the current page is below the total.
    bool isEnableNextButton() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Draws the two buttons ("results.prev", "results.next"). Their state
// changes only when the row is configured again; a tap changes nothing but
// reports. Main thread only.
class KOZNewSearchUnifiedPagingTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 72;

    KOZNewSearchUnifiedPagingTableViewCell();

    std::weak_ptr<UIButton> prevButton;
    std::weak_ptr<UIButton> nextButton;
    std::optional<KOZNewSearchUnifiedPagingTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;

    virtual void configureWithModel(const KOZNewSearchUnifiedPagingTableViewCellModel& model);
    virtual void updateButton(const KOZNewSearchUnifiedPagingTableViewCellModel& model);
    virtual void prevButtonAction(UIControl& sender);
    virtual void nextButtonAction(UIControl& sender);

private:
    void report(KOZNewSearchUnifiedPagingTableViewCellModel::Paging direction) const;
};
