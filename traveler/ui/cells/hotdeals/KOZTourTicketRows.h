#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIControl;
class UIView;

// A full-width button row ("테마 더보기" and the like) whose tap goes to the
// model's handler. A value copied into its cell; owners capture themselves
// weakly in the handler.
class KOZMoreButtonTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZMoreButtonTableViewCellModel(std::string title, std::function<void()> touchHandler = nullptr);

    std::string title;
    std::function<void()> touchHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The more-button row's cell: one bordered button (`tourTicket.more`)
// titled from the model. No highlight, no separator line.
class KOZMoreButtonTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIButton> moreButton;

    const std::optional<KOZMoreButtonTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMoreButtonTableViewCellModel& model);
    void moreButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMoreButtonTableViewCellModel> model_;
};

// The paging-dot row under a pager of the tour-and-ticket home: a strip of
// dots, one per page, the current one filled. The home registers it; no row
// of the home uses it yet.
class KOZPagingDotIndicatorTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIView> dotsView;

    void buildInterface();
    void awakeFromNib() override;
};
